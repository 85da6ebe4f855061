// Clip files: a section written with its header, margin and caption, read back as a trip of its
// own, damaged files refused, and the pair of clips for a comparison.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/temp_dir.h"
#include "trip/byte_io.h"
#include "trip/file_io.h"
#include "views/clip_file.h"
#include "views/curve_fixture.h"

namespace vx {
namespace {

std::unique_ptr<Trip> Ride(std::int32_t count) {
    auto trip = test::CurveTrip(count, [](int i, TripRecord& r) {
        r.power_w = static_cast<float>(100 + i);
        r.interval_no = static_cast<std::uint8_t>(i % 3);
    });
    trip->records[0].power_w = 250;    // threshold
    trip->records[0].interval_no = 0;  // sport type
    return trip;
}

RiderZones Zones(std::uint16_t threshold) {
    RiderZones z{};
    z[0] = {threshold, 55, 75, 90, 105, 120, 150, 0, 0, 0};
    return z;
}

std::int32_t I32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(ByteReader::LoadU32(b.data() + at));
}
float F32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::bit_cast<float>(ByteReader::LoadU32(b.data() + at));
}

TEST(ClipFile, SectionRoundTripWithMarginAndCaption) {
    test::TempDir dir;
    const auto ride = Ride(301);
    const std::string caption(300, 'x');
    const std::string path = ClipPath(dir.path(), 1);
    EXPECT_EQ(path, dir.path() + "/CLIP1.DEO");
    ASSERT_TRUE(WriteClip(path, *ride, 100, 159, caption));

    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadFileBytes(path, bytes), ReadFileStatus::Ok);
    ASSERT_EQ(bytes.size(), 3344u);  // count, header, 70 records, caption block
    EXPECT_EQ(I32At(bytes, 0), 60);
    EXPECT_EQ(F32At(bytes, 4 + 8), 250.0f);             // the header as it is
    EXPECT_EQ(F32At(bytes, 44 + 4), 0.0f);              // sample 100 at distance 0
    EXPECT_EQ(F32At(bytes, 44 + 8), 200.0f);            // its power
    EXPECT_EQ(F32At(bytes, 44 + 69 * 40 + 8), 269.0f);  // sample 169, the last of the margin
    EXPECT_FLOAT_EQ(F32At(bytes, 44 + 69 * 40 + 4), 69 * 0.008f);
    EXPECT_EQ(bytes[44 + 70 * 40 + 499], 0);  // the caption ends with a NUL

    auto back = std::make_unique<Trip>();
    std::string read_caption;
    ASSERT_TRUE(ReadClipPath(path, *back, &read_caption, Zones(250)));
    EXPECT_EQ(read_caption, std::string(99, 'x'));
    EXPECT_EQ(back->count, 61);  // the header and all 60 samples
    EXPECT_EQ(back->records[0], ride->records[0]);
    for (int i = 1; i <= 60; ++i) {
        TripRecord want = ride->records[static_cast<std::size_t>(99 + i)];
        want.distance_km -= ride->records[100].distance_km;
        EXPECT_EQ(back->records[static_cast<std::size_t>(i)], want) << i;
    }
    EXPECT_EQ(back->records[61], TripRecord{});  // the margin stays in the file
    EXPECT_EQ(back->sample_interval_s, 1);
    EXPECT_FALSE(back->rewrite_pending);
    EXPECT_EQ(back->zone_bounds[0], kZoneBlockMarker);
}

TEST(ClipFile, SectionFromTheStartAndToTheEnd) {
    const auto ride = Ride(301);
    // a start of 0 is the first sample: count s1
    const std::vector<std::uint8_t> start = EncodeClip(*ride, 0, 80, "a");
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(I32At(start, 0), 80);
    EXPECT_EQ(F32At(start, 44 + 8), 101.0f);
    // the margin behind the last sample is empty room, not what lies in memory there
    ride->records[301].power_w = 999;
    const std::vector<std::uint8_t> end = EncodeClip(*ride, 250, 300, "b");
    ASSERT_EQ(end.size(), 4 + 40 * (1 + 51 + 10) + 500u);
    for (int k = 51; k < 61; ++k) EXPECT_EQ(F32At(end, 44 + 40 * k + 8), 0.0f) << k;
    // fewer than five samples, or beyond the trip: no clip
    EXPECT_TRUE(EncodeClip(*ride, 100, 103, "c").empty());
    EXPECT_TRUE(EncodeClip(*ride, 290, 301, "c").empty());
    EXPECT_TRUE(EncodeClip(*ride, 200, 100, "c").empty());
}

TEST(ClipFile, DamagedClipsAreRefusedAndLeaveTheTripAlone) {
    const auto ride = Ride(301);
    const std::vector<std::uint8_t> good = EncodeClip(*ride, 100, 159, "ride");
    auto with_count = [&](std::int32_t c) {
        std::vector<std::uint8_t> b = good;
        std::memcpy(b.data(), &c, 4);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        ClipProblem problem;
    };
    const std::size_t records_end = 4 + 40 * (60 + 11);
    const Case cases[] = {
        {"empty", {}, ClipProblem::Truncated},
        {"half a count", {60, 0}, ClipProblem::Truncated},
        {"count 4", with_count(4), ClipProblem::BadCount},
        {"count -1", with_count(-1), ClipProblem::BadCount},
        {"count 200000", with_count(200000), ClipProblem::BadCount},
        {"count beyond the file", with_count(80), ClipProblem::Truncated},
        {"one byte short of the margin",
         std::vector<std::uint8_t>(good.begin(), good.begin() + records_end - 1),
         ClipProblem::Truncated},
    };
    for (const Case& c : cases) {
        auto trip = Ride(1001);
        const std::vector<TripRecord> before = trip->records;
        std::string caption = "kept";
        const ClipResult r = ReadClipBytes(c.bytes, *trip, &caption, Zones(250));
        EXPECT_EQ(r.problem, c.problem) << c.what;
        EXPECT_EQ(trip->count, 1001) << c.what;
        EXPECT_TRUE(trip->records == before) << c.what;
        EXPECT_EQ(caption, "kept") << c.what;
    }
    // without its caption block a clip still reads, with an empty caption
    auto trip = std::make_unique<Trip>();
    std::string caption = "old";
    ASSERT_TRUE(ReadClipBytes(std::span(good).first(records_end), *trip, &caption, Zones(250)));
    EXPECT_EQ(caption, "");
    EXPECT_EQ(trip->count, 61);
}

TEST(ClipFile, ASmallClipReadOverALongTripLeavesOnlyZerosBehindIt) {
    const auto ride = Ride(301);
    auto trip = Ride(150001);
    ASSERT_TRUE(ReadClipBytes(EncodeClip(*ride, 10, 19, ""), *trip, nullptr, Zones(250)));
    EXPECT_EQ(trip->count, 11);
    for (std::size_t i : {std::size_t{11}, std::size_t{12}, std::size_t{5000}, std::size_t{150000},
                          trip->records.size() - 1})
        EXPECT_EQ(trip->records[i], TripRecord{}) << i;
}

TEST(ClipFile, PairForAComparison) {
    test::TempDir dir;
    auto ride = Ride(2001);
    ride->records[0].power_w = 0;  // no threshold of its own
    ASSERT_TRUE(WriteClip(ClipPath(dir.path(), 1), *ride, 100, 699, "first ride"));
    ASSERT_TRUE(WriteClip(ClipPath(dir.path(), 2), *ride, 1000, 1899, "second ride"));
    ClipPair pair;
    ASSERT_TRUE(ReadClipPair(dir.path(), Zones(280), pair));
    EXPECT_EQ(pair.first.count, 601);
    EXPECT_EQ(pair.second.count, 901);
    EXPECT_EQ(pair.caption1, "first ride");
    EXPECT_EQ(pair.caption2, "second ride");
    EXPECT_EQ(pair.first.records[0].power_w, 280.0f);  // the rider's threshold
    EXPECT_EQ(pair.first.records[602], TripRecord{});
    EXPECT_EQ(pair.second.records[902], TripRecord{});
    ClipPair without_rider;
    ASSERT_TRUE(ReadClipPair(dir.path(), Zones(0), without_rider));
    EXPECT_EQ(without_rider.second.records[0].power_w, 100.0f);

    // a clip under 60 samples, or a missing one, is refused and the pair stays as it was
    ASSERT_TRUE(WriteClip(ClipPath(dir.path(), 2), *ride, 1000, 1058, "short"));
    ClipResult r = ReadClipPair(dir.path(), Zones(280), pair);
    EXPECT_EQ(r.problem, ClipProblem::TooShortToCompare);
    EXPECT_EQ(pair.second.count, 901);
    EXPECT_EQ(pair.caption2, "second ride");
    ASSERT_TRUE(WriteClip(ClipPath(dir.path(), 2), *ride, 1000, 1059, "sixty"));
    EXPECT_TRUE(ReadClipPair(dir.path(), Zones(280), pair));
    std::filesystem::remove(ClipPath(dir.path(), 1));
    EXPECT_EQ(ReadClipPair(dir.path(), Zones(280), pair).problem, ClipProblem::Missing);
}

}  // namespace
}  // namespace vx
