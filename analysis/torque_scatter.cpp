#include "analysis/torque_scatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/evaluation_passes.h"
#include "analysis/scan_quantities.h"

namespace vx {

PowerScatter ScatterPowerCadenceSpeed(const Trip& trip, int level, double distance_factor) {
    PowerScatter s;
    const std::vector<float> p = SmoothedQuantity(trip, ScanQuantity::Power, level);
    const std::vector<float> n = SmoothedQuantity(trip, ScanQuantity::Cadence, level);
    const std::vector<float> v = SmoothedQuantity(trip, ScanQuantity::Speed, level);
    for (std::size_t k = 1; k < p.size(); ++k) {
        s.max_power = std::max<double>(s.max_power, p[k]);
        if (n[k] > 40) {
            s.cadence.push_back({p[k], n[k]});
            s.max_vertical = std::max<double>(s.max_vertical, n[k]);
        }
        if (v[k] > 5) {
            const double speed = v[k] * distance_factor;
            s.speed.push_back({p[k], speed});
            s.max_vertical = std::max(s.max_vertical, speed);
        }
    }
    return s;
}

TorqueScatter ScatterTorqueCadence(const Trip& trip, int level) {
    TorqueScatter s;
    const std::vector<float> p = SmoothedQuantity(trip, ScanQuantity::Power, level);
    const std::vector<float> n = SmoothedQuantity(trip, ScanQuantity::Cadence, level);
    double max_torque = 0, sum_n = 0, sum_t = 0;
    std::int64_t counted = 0;
    s.points.reserve(p.size());
    for (std::size_t k = 1; k < p.size(); ++k) {
        const double torque = n[k] > 10 ? p[k] / n[k] * kTorqueFactor : 0.0;
        max_torque = std::max(max_torque, torque);
        if (n[k] > 20) {
            s.points.push_back({n[k], torque});
            sum_n += n[k];
            sum_t += torque;
            ++counted;
        } else {
            s.points.push_back({n[k], 0.0});
        }
    }
    s.max_torque = max_torque + 5;
    if (counted > 10) s.mean = ChartPoint{sum_n / counted, sum_t / counted};
    return s;
}

std::vector<ChartPoint> ConstantPowerLine(double bound_w) {
    std::vector<ChartPoint> line;
    if (!(bound_w > 0 && bound_w < 1000)) return line;
    for (int j = 5; j <= 149; ++j) line.push_back({double(j), bound_w / j * kTorqueFactor});
    return line;
}

std::string TorqueReadoutText(double torque_nm, double cadence) {
    char buf[96];
    if (!std::isfinite(torque_nm)) torque_nm = 0;
    if (!std::isfinite(cadence)) cadence = 0;
    std::snprintf(buf, sizeof buf, "  %5.1f [Nm] / %5.1f [RMP]   >>>%8.0f[W]  ", torque_nm, cadence,
                  PowerAtTorque(torque_nm, cadence));
    return buf;
}

std::string PowerReadoutText(double vertical, double power_w) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "  %5.1f    /  %8.0f  ", std::isfinite(vertical) ? vertical : 0,
                  std::isfinite(power_w) ? power_w : 0);
    return buf;
}

}  // namespace vx
