// The control calculation's preset file "CONTROLL_RECH.TXT": read over the presets, written
// again, and each preset computed with.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/control_model.h"
#include "analysis/control_presets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::ControlPresets p;
    vx::ParseControlPresets(std::string_view(reinterpret_cast<const char*>(data), size), p);
    vx::ControlPresets again = p;
    vx::ParseControlPresets(vx::ControlPresetText(p), again);
    for (int c = 0; c < vx::kControlPresetCount; ++c) {
        const auto k = static_cast<std::size_t>(c);
        vx::ControlInputs in;
        in.rider_kg = p.values[vx::kPresetRiderKg][k];
        in.rider_height_m = p.values[vx::kPresetHeight][k];
        in.bike_kg = p.values[vx::kPresetBikeKg][k];
        in.luggage_kg = p.values[vx::kPresetLuggageKg][k];
        in.altitude_m = p.values[vx::kPresetAltitude][k];
        in.bike_type = p.choices[0][k];
        in.tyre = p.choices[1][k];
        const vx::ControlResult r = vx::ComputeControl(in);
        if (r.ok && (r.speed_kmh != r.speed_kmh || r.power_w != r.power_w)) __builtin_trap();
    }
    return 0;
}
