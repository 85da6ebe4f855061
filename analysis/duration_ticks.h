// The labels of the logarithmic duration axis of the power scans.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct DurationTick {
    double x = 0;       // where the label stands on the axis (s)
    int seconds = 0;    // the duration it names
    std::string label;  // "%i:%02i:%02i"
};

// Labels from 1 s up to (not including) axis_max_s, the step growing with the duration: 1 s,
// then 2 s from 6 s, 3 from 12, 5 from 15, 10 from 30, 15 from 60, 30 from 120, 60 from 180,
// 120 from 360, 180 from 720, 300 from 900, 600 from 1800, 1200 from 3600, 1800 from 7200,
// 3600 from 14400.
std::vector<DurationTick> DurationTicks(double axis_max_s);

// The readout at a point of a scan chart: "  h:mm:ss   > power  [ WATT ]  " above 30 s,
// "  s.s SEC  > power  [ WATT ]  " below.
std::string ScanReadoutText(double duration_s, double power_w);

}  // namespace vx
