// Reading the longest HRM, SRM and TCX files into a trip. Targets on the development machine:
// TCX of 200000 trackpoints (without watts and cadence) under 300 ms, HRM and SRM of 199999
// samples under 100 ms each. With VELOMATIX_TCX_FILE set, the file named there is read from
// disk as well (bench/tcx_compare.sh compares that with gpsbabel reading it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "import/hrm_import.h"
#include "import/srm_import.h"
#include "import/tcx_import.h"
#include "trip/base_name.h"
#include "trip/byte_io.h"

namespace {

// Returns 0 for every time, so imported times are taken as UTC.
const vx::UtcOffsetFn kUtc = [](std::int64_t) { return 0; };

// Builds a TCX document in memory with one trackpoint a second from a fixed Unix start; each point
// has position, altitude, distance and heart rate but no watts or cadence.
std::string LongTcx(std::int32_t trackpoints) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TrainingCenterDatabase "
        "xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">\n<Activities>\n"
        "<Activity Sport=\"Biking\">\n<Id>2014-07-05T06:00:00Z</Id>\n"
        "<Lap StartTime=\"2014-07-05T06:00:00Z\">\n<Track>\n";
    // About 400 bytes are reserved per trackpoint, so appending does not regrow the string over
    // and over.
    s.reserve(static_cast<std::size_t>(trackpoints) * 400);
    for (std::int32_t i = 0; i < trackpoints; ++i) {
        const vx::CivilTime t = vx::CivilFromUnixSeconds(1404540000 + i);
        char buf[512];
        // Latitude and longitude grow by 1e-6 degrees a point, the altitude cycles from 300 to
        // 399.9 m over 1000 points, the distance grows 8.25 m a point and the heart rate cycles
        // from 120 to 159; e.g. i = 1000 gives 300.0 m, 8250.00 m and 120.
        std::snprintf(buf, sizeof buf,
                      "<Trackpoint>\n <Time>%04i-%02i-%02iT%02i:%02i:%02iZ</Time>\n <Position>\n"
                      "  <LatitudeDegrees>%.7f</LatitudeDegrees>\n"
                      "  <LongitudeDegrees>%.7f</LongitudeDegrees>\n </Position>\n"
                      " <AltitudeMeters>%.1f</AltitudeMeters>\n"
                      " <DistanceMeters>%.2f</DistanceMeters>\n"
                      " <HeartRateBpm>\n  <Value>%i</Value>\n </HeartRateBpm>\n"
                      " <SensorState>Present</SensorState>\n</Trackpoint>\n",
                      t.year, t.month, t.day, t.hour, t.minute, t.second, 48.1 + i * 1e-6,
                      11.5 + i * 1e-6, 300 + (i % 1000) * 0.1, i * 8.25, 120 + i % 40);
        s += buf;
    }
    // Closes the track, lap, activity and database elements opened in the prefix.
    s += "</Track>\n</Lap>\n</Activity>\n</Activities>\n</TrainingCenterDatabase>\n";
    return s;
}

// Builds an HRM text with CRLF line endings: a parameter section, then one tab-separated line of
// five columns per sample, each cycling with its own period; e.g. i = 45 gives 125, 295, 90, 345
// and 225.
std::string LongHrm(std::int32_t samples) {
    std::string s =
        "[Params]\r\nVersion=106\r\nMonitor=22\r\nSMode=11110000\r\nDate=20140705\r\n"
        "StartTime=06:00:00.0\r\nLength=55:33:19.0\r\nInterval=1\r\n\r\n[HRData]\r\n";
    s.reserve(static_cast<std::size_t>(samples) * 24);
    for (std::int32_t i = 0; i < samples; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%i\t%i\t%i\t%i\t%i\r\n", 120 + i % 40, 280 + i % 30,
                      85 + i % 10, 300 + i % 100, 180 + i % 70);
        s += line;
    }
    return s;
}

// Builds an SRM image in memory: a header, a zeroed marker block, four block entries sharing out
// the samples, then one fixed-size record per sample.
std::vector<std::uint8_t> LongSrm(std::int32_t samples) {
    std::vector<std::uint8_t> out;
    out.reserve(400 + static_cast<std::size_t>(samples) * vx::kSrmRecordSize);
    vx::ByteWriter w(out);
    for (char c : std::string_view("SRM7")) w.u8(static_cast<std::uint8_t>(c));
    w.u16(48000);
    w.u16(2096);
    w.u8(1);
    w.u8(1);
    // Three blocks of 60000 samples and a last block holding the rest, which assumes more than
    // 180000 samples; 199999 samples leave 19999 for the last.
    const std::vector<std::uint16_t> blocks = {60000, 60000, 60000,
                                               static_cast<std::uint16_t>(samples - 180000)};
    w.u16(static_cast<std::uint16_t>(blocks.size()));
    w.u16(0);
    w.zeros(2 + 70);
    w.zeros(256);  // marker 0: note and active byte
    w.u16(1);
    w.u16(static_cast<std::uint16_t>(samples & 0xFFFF));  // 16 bits of the record count
    w.zeros(10);
    std::uint32_t start = 2160000;  // 06:00:00.00
    for (std::uint16_t n : blocks) {
        w.u32(start);
        w.u16(n);
        // Start values count hundredths of a second, as the 06:00:00.00 start shows, so each block
        // starts n * 100 after the previous one; e.g. the second block starts at 2160000 + 6000000
        // = 8160000.
        start += n * 100u;
    }
    w.zeros(7);
    // Each record is written as u16, u8, u8, i32, u16, u16, u16 in that order, 14 bytes; the
    // power, cadence, heart rate and the i32 value cycle per sample, and the last two fields are
    // constant.
    for (std::int32_t i = 0; i < samples; ++i) {
        w.u16(static_cast<std::uint16_t>(180 + i % 70));
        w.u8(static_cast<std::uint8_t>(85 + i % 10));
        w.u8(static_cast<std::uint8_t>(120 + i % 40));
        w.i32(8000 + i % 500);
        w.u16(static_cast<std::uint16_t>(300 + i % 100));
        w.u16(0);
        w.u16(215);
    }
    return out;
}

// The text is built once, outside the timing; each iteration converts it from memory into the same
// Trip object.
void BM_ReadTcx200000Trackpoints(benchmark::State& state) {
    const std::string text = LongTcx(200000);
    // A byte view over the string's data, valid because the string outlives the loop.
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    auto trip = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        const vx::TcxImport r = vx::ImportTcx(bytes, "RIDER", *trip, kUtc);
        // A failed import, or any count other than kMaxTripCount, ends the benchmark with the
        // import's message.
        if (!r.ok || r.count != vx::kMaxTripCount) state.SkipWithError(r.message.c_str());
    }
    // The size of the generated document in megabytes.
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadTcx200000Trackpoints)->Unit(benchmark::kMillisecond);

void BM_ReadHrm199999Samples(benchmark::State& state) {
    const std::string text = LongHrm(vx::kMaxTripCount);
    auto trip = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        const vx::HrmImport r = vx::ImportHrm(text, "RIDER", *trip);
        if (!r.ok || r.count != vx::kMaxTripCount) state.SkipWithError(r.message.c_str());
    }
}
BENCHMARK(BM_ReadHrm199999Samples)->Unit(benchmark::kMillisecond);

void BM_ReadSrm199999Samples(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = LongSrm(vx::kMaxTripCount);
    auto trip = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        const vx::SrmImport r = vx::ImportSrm(bytes, "RIDER", *trip);
        if (!r.ok || r.count != vx::kMaxTripCount) state.SkipWithError(r.message.c_str());
    }
}
BENCHMARK(BM_ReadSrm199999Samples)->Unit(benchmark::kMillisecond);

// The file of VELOMATIX_TCX_FILE, read from disk and converted, once per iteration.
void BM_ReadTcxFile(benchmark::State& state, std::string path) {
    // The file is read from disk on every iteration; only success is checked, because the file's
    // length is not known beforehand.
    auto trip = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        const vx::TcxImport r = vx::ImportTcxPath(path, "RIDER", *trip, kUtc);
        if (!r.ok) state.SkipWithError(r.message.c_str());
    }
}

// Runs at static initialization and registers the benchmark only when VELOMATIX_TCX_FILE is set,
// with the path copied in as its argument and three iterations; the bool only makes the lambda
// run.
const bool kTcxFileRegistered = [] {
    if (const char* path = std::getenv("VELOMATIX_TCX_FILE"))
        benchmark::RegisterBenchmark("BM_ReadTcxFile", BM_ReadTcxFile, std::string(path))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return true;
}();

}  // namespace
