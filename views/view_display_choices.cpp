/*
 * Turns the comma-separated list of a rendered picture into display switches and extra curves, and
 * gives the same names for the usage text.
 */
#include "views/view_display_choices.h"

#include <sstream>

namespace vx {

const char* DisplayChoiceNames() {
    return "gear, relative, means, work, cumdist, stops, intervals, zones, colouring, legend, "
           "sorted, temperature, climb, gradient, torque, share, perbeat";
}

// Items are compared exactly, with no trimming of spaces, and empty items from doubled or trailing
// commas are skipped. A repeated switch name just sets it again, but a repeated curve name is
// pushed twice. "colouring" also turns on the zone bands.
bool ParseDisplayChoices(const std::string& list, DisplayChoices* out, std::string* bad) {
    DisplayChoices c;
    std::stringstream in(list);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (name.empty()) continue;
        ViewDisplays& d = c.displays;
        if (name == "gear")
            d.gear = true;
        else if (name == "relative")
            c.relative_power_hr = true;
        else if (name == "means")
            d.running_means = true;
        else if (name == "work")
            d.cumulative_work = true;
        else if (name == "cumdist")
            d.cumulative_distance = true;
        else if (name == "stops")
            d.stops = true;
        else if (name == "intervals")
            d.intervals = true;
        else if (name == "zones")
            d.zone_bands = true;
        else if (name == "colouring")
            d.zone_bands = d.zone_colouring = true;
        else if (name == "legend")
            d.legend = true;
        else if (name == "sorted")
            d.sorted = true;
        else if (name == "temperature")
            c.curves.push_back(TripCurve::Temperature);
        else if (name == "climb")
            c.curves.push_back(TripCurve::ClimbRate);
        else if (name == "gradient")
            c.curves.push_back(TripCurve::Gradient);
        else if (name == "torque")
            c.curves.push_back(TripCurve::Torque);
        else if (name == "share")
            c.curves.push_back(TripCurve::RightShare);
        else if (name == "perbeat")
            c.curves.push_back(TripCurve::PowerPerBeat);
        else {
            // The first unknown item ends the parse at once, so later items are never looked at.
            if (bad) *bad = name;
            return false;
        }
    }
    // Only a fully parsed list reaches out, so a failed parse leaves the caller's choices as they
    // were.
    if (out) *out = c;
    return true;
}

}  // namespace vx
