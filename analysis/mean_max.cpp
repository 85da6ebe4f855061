#include "analysis/mean_max.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

#include "analysis/evaluation_passes.h"

namespace vx {

std::vector<std::int64_t> MeanMaxDurations(std::int32_t interval_s, std::int64_t length_s) {
    std::vector<std::int64_t> durations;
    const std::int64_t dt = std::max<std::int32_t>(interval_s, 1);
    std::int64_t d = dt;
    for (; d <= std::min(length_s, kMeanMaxDenseEnd_s); d += dt) durations.push_back(d);
    // an interval longer than the dense part still gives a curve from the interval on
    if (durations.empty()) {
        if (dt > length_s) return durations;
        durations.push_back(dt);
    }
    // grow the unrounded duration, so that rounding does not pile up from step to step
    const double start = static_cast<double>(durations.back());
    for (int step = 1;; ++step) {
        const double grown = start * std::pow(1.005, step);
        d = std::max<std::int64_t>(durations.back() + dt,
                                   std::llround(grown / static_cast<double>(dt)) * dt);
        if (d > length_s) break;
        durations.push_back(d);
    }
    return durations;
}

namespace {

// From this many samples on, the durations are shared out among the cores.
constexpr std::size_t kParallelSamples = 20000;

// two lanes: the SIMD width every x86-64 machine has
using Lanes = double __attribute__((vector_size(16)));

inline Lanes Broadcast(double v) {
    return Lanes{v, v};
}

inline Lanes Load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The best window sums of the durations k = first, first + step, ... over the prefix sums s of
// n samples, written into out[k].best_w as means.
void BestMeans(const std::vector<double>& s, std::int64_t dt, std::size_t first, std::size_t step,
               std::vector<MeanMaxPoint>& out) {
    const std::size_t n = s.size() - 1;
    for (std::size_t k = first; k < out.size(); k += step) {
        const std::size_t w = static_cast<std::size_t>(out[k].duration_s / dt);
        const std::size_t windows = n - w + 1;
        const double* lo = s.data();
        const double* hi = s.data() + w;
        // four running maxima of two lanes each keep several comparisons in flight
        Lanes m0 = Broadcast(hi[0] - lo[0]), m1 = m0, m2 = m0, m3 = m0;
        std::size_t i = 0;
        for (; i + 8 <= windows; i += 8) {
            const Lanes d0 = Load(hi + i) - Load(lo + i);
            const Lanes d1 = Load(hi + i + 2) - Load(lo + i + 2);
            const Lanes d2 = Load(hi + i + 4) - Load(lo + i + 4);
            const Lanes d3 = Load(hi + i + 6) - Load(lo + i + 6);
            m0 = d0 > m0 ? d0 : m0;
            m1 = d1 > m1 ? d1 : m1;
            m2 = d2 > m2 ? d2 : m2;
            m3 = d3 > m3 ? d3 : m3;
        }
        double best = hi[0] - lo[0];
        for (int l = 0; l < 2; ++l) best = std::max({best, m0[l], m1[l], m2[l], m3[l]});
        for (; i < windows; ++i) best = std::max(best, hi[i] - lo[i]);
        out[k].best_w = best / static_cast<double>(w);
    }
}

}  // namespace

std::vector<MeanMaxPoint> MeanMaxCurve(std::span<const float> power, std::int32_t interval_s) {
    const std::int64_t dt = std::max<std::int32_t>(interval_s, 1);
    const std::size_t n = power.size();
    std::vector<MeanMaxPoint> curve;
    for (std::int64_t d : MeanMaxDurations(interval_s, static_cast<std::int64_t>(n) * dt))
        curve.push_back({d, 0.0});
    if (curve.empty()) return curve;
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sums[i + 1] = sums[i] + Sample(power[i]);

    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const std::size_t workers = n >= kParallelSamples ? cores : 1;
    std::vector<std::thread> threads;
    // interleaved, so that each worker gets short and long windows alike
    for (std::size_t t = 1; t < workers; ++t)
        threads.emplace_back(BestMeans, std::cref(sums), dt, t, workers, std::ref(curve));
    BestMeans(sums, dt, 0, workers, curve);
    for (std::thread& t : threads) t.join();
    return curve;
}

std::vector<MeanMaxPoint> TripMeanMaxCurve(const Trip& trip) {
    const int last = LastSample(trip);
    std::vector<float> power;
    power.reserve(static_cast<std::size_t>(std::max(last, 0)));
    for (int i = 1; i <= last; ++i)
        power.push_back(trip.records[static_cast<std::size_t>(i)].power_w);
    return MeanMaxCurve(power, SampleInterval(trip));
}

std::vector<SeasonPoint> SeasonCurve(const std::vector<std::vector<MeanMaxPoint>>& curves,
                                     const std::vector<std::string>& trips) {
    std::map<std::int64_t, SeasonPoint> best;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const std::string id = k < trips.size() ? trips[k] : std::string();
        for (const MeanMaxPoint& p : curves[k]) {
            auto [it, inserted] =
                best.try_emplace(p.duration_s, SeasonPoint{p.duration_s, p.best_w, id});
            if (!inserted && p.best_w > it->second.best_w)
                it->second = {p.duration_s, p.best_w, id};
        }
    }
    std::vector<SeasonPoint> curve;
    curve.reserve(best.size());
    for (auto& [d, p] : best) curve.push_back(std::move(p));
    return curve;
}

}  // namespace vx
