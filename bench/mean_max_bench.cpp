// The season analyses. Target: the mean-max curve of a 199,999-sample trip under 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/critical_power.h"
#include "analysis/mean_max.h"

namespace {

// The fixed seed gives the same samples on every run: a slow sine of 200 +- 80 W plus normal noise
// with a deviation of 40, clipped at zero.
std::vector<float> LongRide(std::size_t samples) {
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0, 40);
    std::vector<float> power(samples);
    for (std::size_t i = 0; i < samples; ++i)
        power[i] =
            std::max(0.0f, 200 + 80 * std::sin(static_cast<float>(i) * 0.002f) + noise(random));
    return power;
}

void BM_MeanMaxCurve199999(benchmark::State& state) {
    const std::vector<float> power = LongRide(199999);
    // The whole series is processed on each iteration, and DoNotOptimize keeps the curve from
    // being discarded.
    for (auto _ : state) benchmark::DoNotOptimize(vx::MeanMaxCurve(power, 1));
}
BENCHMARK(BM_MeanMaxCurve199999)->Unit(benchmark::kMillisecond);

void BM_CriticalPowerFits(benchmark::State& state) {
    // The curve of an hour of samples is built once before the loop, so only FitCp2 and FitCp3 are
    // timed.
    const std::vector<vx::MeanMaxPoint> curve = vx::MeanMaxCurve(LongRide(3600), 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vx::FitCp2(curve));
        benchmark::DoNotOptimize(vx::FitCp3(curve));
    }
}
BENCHMARK(BM_CriticalPowerFits)->Unit(benchmark::kMillisecond);

}  // namespace
