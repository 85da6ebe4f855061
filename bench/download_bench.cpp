// The trip download: converting the blocks of the longest trip, and a download from the
// simulated Torkon at 208333 baud measured against the line rate.
#include <benchmark/benchmark.h>

#include <memory>

#include "device/block_conversion.h"
#include "device/download_run.h"
#include "tools/torkon-sim/torkon_sim.h"

namespace {

void BM_ConvertLongestTripBlocks(benchmark::State& state) {
    vx::BlockRecording rec;
    rec.samples.resize(200000);
    for (std::size_t i = 0; i < rec.samples.size(); ++i) {
        vx::BlockSample& s = rec.samples[i];
        s.power_w = static_cast<std::uint16_t>(150 + i % 200);
        s.cadence_rpm = 90;
        s.revolutions = 3;
        s.altitude = static_cast<std::uint16_t>(5500 + i % 300);
        s.speed_word = static_cast<std::uint16_t>(0x9000 | 300);
        s.heart_rate = 140;
        s.temperature = 80;
    }
    const std::vector<vx::BlockBytes> blocks = vx::RecordingBlocks(rec);  // 10000 blocks
    auto trip = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        const vx::BlockConversion c = vx::ConvertBlocks(blocks, *trip);
        benchmark::DoNotOptimize(c.samples);
    }
    state.counters["blocks"] = static_cast<double>(blocks.size());
}
BENCHMARK(BM_ConvertLongestTripBlocks)->Unit(benchmark::kMillisecond);

// share_of_line_rate: the line time of the blocks between the first and the last "O" (ten bits
// a byte) against the time they took, acknowledgements included.
void BM_DownloadAt208333Baud(benchmark::State& state) {
    constexpr long kSamples = 4000;  // 200 blocks
    double share = 0;
    for (auto _ : state) {
        vx::sim::SimConfig config;
        config.trips = {{1, 2014, 7, 5, 9, 30, 15, kSamples}};
        vx::sim::TorkonSim sim(config);
        if (!sim.ok()) {
            state.SkipWithError("no pseudo-terminal");
            return;
        }
        vx::DeviceEnvironment env;
        env.ports = {sim.path()};
        env.search = false;
        vx::DownloadRunOptions o;
        o.numbers = {1};
        o.speed_index = 4;
        std::size_t received = 0;
        o.received = [&](vx::DeviceDialogue& d) { received = d.TakeReceivedBlocks().size(); };
        vx::RunTripDownload(env, 0, o);
        if (received != kSamples / 20) {
            state.SkipWithError("download failed");
            return;
        }
        std::int64_t first = -1, last = -1;
        long acks = 0;
        for (const auto& c : sim.Commands())
            if (c.command == "O") {
                if (first < 0) first = c.ms;
                last = c.ms;
                ++acks;
            }
        const double line_ms = static_cast<double>(acks - 1) * 516 * 10 * 1000 / 208333.0;
        share = line_ms / static_cast<double>(last - first);
    }
    state.counters["share_of_line_rate"] = share;
}
BENCHMARK(BM_DownloadAt208333Baud)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
