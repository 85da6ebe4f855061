#include "analysis/marked_totals.h"

#include <algorithm>
#include <cmath>

#include "trip/trip_list.h"

namespace vx {

namespace {

double Value(float v) {
    return std::isfinite(v) ? v : 0.0;
}

struct Weighted {
    double sum = 0, weight = 0;
    void add(double v, double w) {
        sum += v * w;
        weight += w;
    }
    double mean() const { return weight > 0 ? sum / weight : 0.0; }
};

}  // namespace

MarkedTotals ComputeMarkedTotals(const std::vector<std::string>& lines, SummaryStore& store) {
    MarkedTotals t;
    Weighted hr, power, nonzero, climb_power, np, intensity, cadence, speed;
    for (const std::string& line : lines) {
        ++t.entries;
        if (line.find(';') == std::string::npos) continue;
        const int n = TripNumberOfLine(line);
        if (n < 0 || n >= static_cast<int>(store.summaries.size())) continue;
        TripSummary& s = store.summaries[n];
        const double time = std::max<std::int32_t>(s.total_time_s, 0);
        t.distance_km += Value(s.distance_km);
        t.time_s += static_cast<std::int64_t>(time);
        if (Value(s.avg_hr) != 0) hr.add(Value(s.avg_hr), time);
        if (IsManualEntry(line)) continue;
        if (!(s.np_w <= kMaxPlausibleNp)) {  // NaN too
            s.np_w = 0;
            s.intensity_factor = 0;
            s.tss = 0;
        }
        t.climb_distance_km += Value(s.climb_distance_km);
        t.ascent_m += Value(s.ascent_m);
        t.climb_time_s += std::max<std::int32_t>(s.climb_time_s, 0);
        power.add(Value(s.avg_power_w), time);
        nonzero.add(Value(s.avg_power_nonzero_w), time);
        climb_power.add(Value(s.avg_power_climb_w), time);
        np.add(Value(s.np_w), time);
        intensity.add(Value(s.intensity_factor), time);
        cadence.add(Value(s.avg_cadence), time);
        speed.add(Value(s.avg_speed_kmh), time);
        t.tss += Value(s.tss);
        t.work_kj += Value(s.work_kj);
        t.max_power_w = std::max(t.max_power_w, Value(s.max_power_w));
        t.max_hr = std::max(t.max_hr, Value(s.max_hr));
        t.max_cadence = std::max(t.max_cadence, Value(s.max_cadence));
        t.max_speed_kmh = std::max(t.max_speed_kmh, Value(s.max_speed_kmh));
    }
    t.avg_hr = hr.mean();
    t.avg_power_w = power.mean();
    t.avg_power_nonzero_w = nonzero.mean();
    t.avg_power_climb_w = climb_power.mean();
    t.np_w = np.mean();
    t.intensity_factor = intensity.mean();
    t.avg_cadence = cadence.mean();
    t.avg_speed_kmh = speed.mean();
    return t;
}

}  // namespace vx
