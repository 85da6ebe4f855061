// The scatter of a trip's samples: cadence and speed against power, and pedal torque against
// cadence with lines of constant power at the zone bounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/gradient_distribution.h"
#include "trip/trip.h"

namespace vx {

constexpr double kTorqueFactor = 9.55414;          // N m per W / (1/min)
constexpr double kPowerPerTorque = 0.10466666806;  // W per N m x 1/min

// Power, cadence and speed smoothed with one level; records 1 .. count - 1.
struct PowerScatter {
    std::vector<ChartPoint> cadence;  // (power, cadence) where the cadence is above 40
    std::vector<ChartPoint> speed;    // (power, speed x distance_factor) where the speed is above 5
    double max_power = 0;
    double max_vertical = 0;  // the larger of the largest cadence and the largest speed
};
PowerScatter ScatterPowerCadenceSpeed(const Trip& trip, int level, double distance_factor);

// Torque T = P / n x 9.55414 from power and cadence smoothed with one level; records 1 ..
// count - 1 (record 0 is the header).
struct TorqueScatter {
    std::vector<ChartPoint> points;  // (n, T); T = 0 where n is 20 or below
    double max_torque = 5;           // the largest T where n is above 10, plus 5
    std::optional<ChartPoint> mean;  // (mean n, mean T) over n above 20, when more than 10
};
TorqueScatter ScatterTorqueCadence(const Trip& trip, int level);

// The line of constant power b: (j, b / j x 9.55414) for j = 5 .. 149. None for a bound of 0
// or below, 1000 W and above, or not a number.
std::vector<ChartPoint> ConstantPowerLine(double bound_w);

// The power at torque T and cadence n: T x n x 0.10466666806.
inline double PowerAtTorque(double torque_nm, double cadence) {
    return torque_nm * cadence * kPowerPerTorque;
}

// "  %5.1f [Nm] / %5.1f [RMP]   >>>%8.0f[W]  ".
std::string TorqueReadoutText(double torque_nm, double cadence);
// "  %5.1f    /  %8.0f  " of the vertical value and the power.
std::string PowerReadoutText(double vertical, double power_w);

}  // namespace vx
