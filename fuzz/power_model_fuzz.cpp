// The power model's parameter file "POW_CALC.GRD", and the bike selection on what it holds.
#include "analysis/power_model_file.h"
#include "fuzz/fuzz_input.h"
#include "trip/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    std::optional<vx::PowerModelFile> file =
        vx::DecodePowerModelFile(vx::fuzz::Bytes(data, size), &reason);
    if (!file) return 0;
    static const vx::Settings settings = vx::DefaultSettings();
    vx::PowerModelParams params = vx::LoadPowerModelParams(*file, settings.current());
    for (std::int32_t type = 0; type < 7; ++type) vx::SelectBikeType(params, *file, type, 1.8f);
    vx::AcceptBike(params, *file);
    if (vx::EncodePowerModelFile(*file).size() != vx::kPowerModelFileSize) __builtin_trap();
    return 0;
}
