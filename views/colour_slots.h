// The entries of the colour table (Settings::colours) the views draw with, and the plain
// colours several of them use.
#pragma once

#include <cstdint>

#include "trip/settings.h"

namespace vx {

enum ColourSlot : int {
    kSlotBackground = 0,  // the drawing area
    kSlotPower = 1,
    kSlotCadence = 2,
    kSlotHeartRate = 3,
    kSlotSpeed = 4,
    kSlotAltitude = 5,
    kSlotGear = 6,
    kSlotTemperature = 7,
    kSlotGrid = 8,
    kSlotText = 9,
    kSlotIntervals = 10,
    kSlotGradient = 12,
    kSlotClimbRate = 15,
};

constexpr std::int32_t kAqua = Rgb(0, 255, 255);
constexpr std::int32_t kBlack = Rgb(0, 0, 0);

}  // namespace vx
