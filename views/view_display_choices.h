// The display choices of a rendered picture (`velomatix --render ... --show LIST`): a comma
// separated list of display and curve names.
#pragma once

#include <string>
#include <vector>

#include "views/trip_view_curves.h"
#include "views/view_display_scene.h"

namespace vx {

struct DisplayChoices {
    ViewDisplays displays;
    bool relative_power_hr = false;
    std::vector<TripCurve> curves;  // shown in addition to the trip's own
};

// Names: gear, relative, means, work, cumdist, stops, intervals, zones, colouring, legend,
// sorted, and the curves temperature, climb, gradient, torque, share, perbeat. False with the
// first unknown name in bad.
bool ParseDisplayChoices(const std::string& list, DisplayChoices* out, std::string* bad);
// The names, for the usage text.
const char* DisplayChoiceNames();

}  // namespace vx
