// The settings file "GRD_DATA_01.GRD" read over the defaults, then written again.
#include "fuzz/fuzz_input.h"
#include "trip/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::Settings s = vx::DefaultSettings();
    vx::InfoList info;
    vx::DecodeSettings(vx::fuzz::Bytes(data, size), s, &info);
    const std::vector<std::uint8_t> bytes = vx::EncodeSettings(s);
    if (bytes.size() != vx::kSettingsFileSize) __builtin_trap();
    vx::Settings again = vx::DefaultSettings();
    vx::DecodeSettings(bytes, again, &info);
    return 0;
}
