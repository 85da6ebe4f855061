#include "analysis/power_model_file.h"

#include <algorithm>
#include <cmath>

#include "trip/byte_fields.h"
#include "trip/byte_io.h"
#include "trip/file_io.h"

namespace vx {

namespace {

bool SlotSound(const PowerModelSlot& s, int k) {
    if (s.bike_type != k || s.tyre >= kTyreCount) return false;
    for (float v : {s.efficiency, s.bike_kg, s.front_wheel_kg, s.rear_wheel_kg, s.load_kg,
                    s.rider_cwa, s.bike_cwa, s.rolling})
        if (!std::isfinite(v) || v < 0) return false;
    return std::isfinite(s.reserved);
}

// A slot's fields in file order; io is a ByteWriter (with a const slot) or a ByteReader.
template <class IO, class Slot>
void SlotFields(IO& io, Slot& s) {
    io.u8(s.bike_type);
    io.u8(s.tyre);
    Padding(io, 2);
    io.f32(s.efficiency);
    io.f32(s.bike_kg);
    io.f32(s.front_wheel_kg);
    io.f32(s.rear_wheel_kg);
    io.f32(s.load_kg);
    io.f32(s.rider_cwa);
    io.f32(s.bike_cwa);
    Padding(io, 8);
    io.f32(s.reserved);
    io.f32(s.rolling);
}

// The values a slot keeps for its bike besides bike type, tyre and efficiency.
struct SlotValue {
    float PowerModelSlot::*slot;
    float PowerModelParams::*params;
};
constexpr SlotValue kSlotValues[] = {
    {&PowerModelSlot::bike_kg, &PowerModelParams::bike_kg},
    {&PowerModelSlot::front_wheel_kg, &PowerModelParams::front_wheel_kg},
    {&PowerModelSlot::rear_wheel_kg, &PowerModelParams::rear_wheel_kg},
    {&PowerModelSlot::load_kg, &PowerModelParams::load_kg},
    {&PowerModelSlot::rider_cwa, &PowerModelParams::rider_cwa},
    {&PowerModelSlot::bike_cwa, &PowerModelParams::bike_cwa},
    {&PowerModelSlot::reserved, &PowerModelParams::reserved},
    {&PowerModelSlot::rolling, &PowerModelParams::rolling},
};

}  // namespace

bool SlotConfigured(const PowerModelSlot& slot) {
    return slot.bike_kg > 3.0f;
}

std::vector<std::uint8_t> EncodePowerModelFile(const PowerModelFile& file) {
    std::vector<std::uint8_t> out;
    out.reserve(kPowerModelFileSize);
    ByteWriter w(out);
    w.i32(file.selected_bike);
    for (const PowerModelSlot& s : file.slots) SlotFields(w, s);
    return out;
}

std::optional<PowerModelFile> DecodePowerModelFile(std::span<const std::uint8_t> bytes,
                                                   std::string* reason) {
    auto refuse = [&](const std::string& why) -> std::optional<PowerModelFile> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (bytes.size() < kPowerModelFileSize)
        return refuse("power model file too short: " + std::to_string(bytes.size()) +
                      " bytes, 484 expected");
    ByteReader r(bytes);
    PowerModelFile file;
    r.i32(file.selected_bike);
    if (file.selected_bike < 0 || file.selected_bike >= kBikeTypeCount)
        return refuse("power model file selects bike type " + std::to_string(file.selected_bike) +
                      ", outside 0..6");
    for (int k = 0; k < kPowerModelSlotCount; ++k) {
        PowerModelSlot s;
        SlotFields(r, s);
        if (k >= kBikeTypeCount || !SlotConfigured(s) || !SlotSound(s, k)) continue;
        s.efficiency = ValidEfficiency(s.efficiency);
        file.slots[static_cast<std::size_t>(k)] = s;
    }
    return file;
}

PowerModelFile ReadPowerModelFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(path, bytes) != ReadFileStatus::Ok) return {};
    return DecodePowerModelFile(bytes).value_or(PowerModelFile{});
}

bool WritePowerModelFile(const std::string& path, const PowerModelFile& file, std::string* error) {
    return WriteFileAtomically(path, EncodePowerModelFile(file), error);
}

void SelectBikeType(PowerModelParams& params, const PowerModelFile& file, std::int32_t bike_type,
                    float height_m) {
    if (bike_type < 0 || bike_type >= kBikeTypeCount) bike_type = kDefaultBikeType;
    const PowerModelSlot& s = file.slots[static_cast<std::size_t>(bike_type)];
    if (!SlotConfigured(s) || !SlotSound(s, bike_type)) {
        ApplyBikePresets(params, bike_type, height_m);
        return;
    }
    params.bike_type = bike_type;
    params.tyre = s.tyre;
    params.tyre_drag = kTyrePresets[s.tyre].drag;
    params.efficiency = ValidEfficiency(s.efficiency);
    for (const SlotValue& v : kSlotValues) params.*v.params = s.*v.slot;
}

PowerModelParams LoadPowerModelParams(const PowerModelFile& file, const RiderRecord& rider,
                                      PowerModelParams params) {
    if (rider.weight_kg > 20.0f) params.rider_kg = rider.weight_kg;
    SelectBikeType(params, file, file.selected_bike, rider.height_m);
    return params;
}

void AcceptBike(PowerModelParams& params, PowerModelFile& file) {
    params.efficiency = ValidEfficiency(params.efficiency);
    if (params.bike_type < 0 || params.bike_type >= kBikeTypeCount)
        params.bike_type = kDefaultBikeType;
    PowerModelSlot& s = file.slots[static_cast<std::size_t>(params.bike_type)];
    s.bike_type = static_cast<std::uint8_t>(params.bike_type);
    s.tyre = static_cast<std::uint8_t>(std::clamp(params.tyre, 0, kTyreCount - 1));
    s.efficiency = params.efficiency;
    for (const SlotValue& v : kSlotValues) s.*v.slot = params.*v.params;
    file.selected_bike = params.bike_type;
}

}  // namespace vx
