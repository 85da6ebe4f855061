// The one entry for ride files: names, gzip-compressed files, zip archives with folders, the
// limit on what is unpacked, and the real GPX files of the shared sample folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "import/ride_file.h"
#include "storing/store_new_trip.h"
#include "tests/import/import_fixtures.h"
#include "tests/support/ride_texts.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

const UtcOffsetFn kUtc = [](std::int64_t) { return 0; };

TEST(RideFile, KindsByName) {
    EXPECT_EQ(RideKindOfName("a/B.FIT"), RideKind::Fit);
    EXPECT_EQ(RideKindOfName("ride.Fit.Gz"), RideKind::Fit);
    EXPECT_EQ(RideKindOfName("x.tcx.gz"), RideKind::Tcx);
    EXPECT_EQ(RideKindOfName("x.GPX"), RideKind::Gpx);
    EXPECT_EQ(RideKindOfName("x.pwx"), RideKind::Pwx);
    EXPECT_EQ(RideKindOfName("x.hrm"), RideKind::Hrm);
    EXPECT_EQ(RideKindOfName("x.srm.gz"), RideKind::Srm);
    for (const char* other : {"x.gz", "x.zip", "x.deo", "fit", ".fit", "x.fit/y", "x.gpx.zip"})
        EXPECT_FALSE(RideKindOfName(other)) << other;
    EXPECT_TRUE(IsRideFileName("Export.ZIP"));
    EXPECT_FALSE(IsRideFileName("x.tar.gz"));
}

// A FIT file compressed with gzip decodes as the file itself does.
TEST(RideFile, AGzipFileIsUnpacked) {
    const std::vector<std::uint8_t> fit =
        test::ReadBytes(test::ImportFixture("plain_activity.fit"));
    const std::vector<std::uint8_t> gz = test::Packed({{"plain_activity.fit", fit}}, false);
    ASSERT_LT(gz.size(), fit.size());
    const RideSources s = RideSourcesOfBytes("in/plain_activity.FIT.gz", gz);
    ASSERT_TRUE(s.ok) << s.message;
    ASSERT_EQ(s.sources.size(), 1u);
    EXPECT_EQ(s.sources[0].name, "in/plain_activity.FIT");
    EXPECT_EQ(s.sources[0].kind, RideKind::Fit);
    EXPECT_EQ(s.sources[0].bytes, fit);
    auto packed = std::make_unique<Trip>(), plain = std::make_unique<Trip>();
    const DecodedRide a = DecodeRide(s.sources[0], 0, "ANNA", *packed, kUtc);
    const DecodedRide b =
        DecodeRide({.name = "p.fit", .kind = RideKind::Fit, .bytes = fit}, 0, "ANNA", *plain, kUtc);
    ASSERT_TRUE(a.ok) << a.message;
    EXPECT_EQ(a.base_name, b.base_name);
    EXPECT_EQ(packed->count, plain->count);
    EXPECT_TRUE(a.store);
}

// A FIT file that says it is a run is a run by default whether it comes plain or compressed.
TEST(RideFile, AFitRunIsARunInAnyPacking) {
    const std::vector<std::uint8_t> fit =
        test::ReadBytes(test::ImportFixture("run_with_cadence.fit"));
    const RideSources s = RideSourcesOfBytes("run.fit.gz", test::Packed({{"run.fit", fit}}, false));
    ASSERT_TRUE(s.ok) << s.message;
    auto trip = std::make_unique<Trip>();
    const DecodedRide d = DecodeRide(s.sources[0], 0, "ANNA", *trip, kUtc);
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.default_sport_type, 2);
    EXPECT_TRUE(d.buttons.run);
}

// The workouts of one document are read from it once and come out as decoding each part
// alone gives them.
TEST(RideFile, AFileOfSeveralWorkoutsIsReadOnce) {
    const std::string two = test::GpxDocument(
        "1.1", "<trk><trkseg>\n" + test::GpxPoints(0, 200, 8, "", true, "2024-05-04") +
                   "</trkseg></trk>\n<trk><trkseg>\n" +
                   test::GpxPoints(0, 300, 8, "", true, "2024-05-05") + "</trkseg></trk>\n");
    const RideSource source{.name = "two.gpx", .kind = RideKind::Gpx, .bytes = test::Bytes(two)};
    auto trip = std::make_unique<Trip>(), alone = std::make_unique<Trip>();
    std::int32_t part = 0;
    DecodeRides(
        source, "ANNA", *trip,
        [&](const DecodedRide& d) {
            const DecodedRide a = DecodeRide(source, part++, "ANNA", *alone, kUtc);
            ASSERT_TRUE(d.ok && a.ok) << d.message << a.message;
            EXPECT_EQ(d.parts, 2);
            EXPECT_EQ(d.base_name, a.base_name);
            ASSERT_EQ(trip->count, alone->count);
            for (std::int32_t i = 0; i <= trip->count; ++i)
                EXPECT_EQ(trip->records[i], alone->records[i]) << i;
        },
        kUtc);
    EXPECT_EQ(part, 2);
}

// Every ride file of an archive, in folders and compressed too; other members give warnings.
TEST(RideFile, AZipArchiveGivesEachRideFile) {
    const std::vector<std::uint8_t> gpx = test::Bytes(test::GpxRide(150));
    const std::vector<std::uint8_t> pwx = test::ReadBytes(test::ImportFixture("pwx/ride.pwx"));
    const std::vector<std::uint8_t> zip =
        test::Packed({{"history/2024/ride.gpx", gpx},
                      {"notes.txt", test::Bytes("hello")},
                      {"history/2024/May/ride.pwx.gz", test::Packed({{"ride.pwx", pwx}}, false)},
                      {"broken.fit.gz", test::Bytes("not gzip")},
                      {"inner.zip", test::Packed({{"c.gpx", gpx}}, true)}},
                     true);
    const RideSources s = RideSourcesOfBytes("export.zip", zip);
    ASSERT_TRUE(s.ok) << s.message;
    ASSERT_EQ(s.sources.size(), 2u);
    EXPECT_EQ(s.sources[0].name, "export.zip/history/2024/ride.gpx");
    EXPECT_EQ(s.sources[0].bytes, gpx);
    EXPECT_EQ(s.sources[1].name, "export.zip/history/2024/May/ride.pwx");
    EXPECT_EQ(s.sources[1].kind, RideKind::Pwx);
    EXPECT_EQ(s.sources[1].bytes, pwx);
    ASSERT_EQ(s.warnings.size(), 3u);
    EXPECT_NE(s.warnings[0].find("notes.txt: not a ride file"), std::string::npos);
    EXPECT_NE(s.warnings[1].find("broken.fit.gz: The file is not compressed with gzip"),
              std::string::npos);
    EXPECT_NE(s.warnings[2].find("inner.zip: an archive inside an archive"), std::string::npos);
    for (const RideSource& source : s.sources) {
        auto trip = std::make_unique<Trip>();
        const DecodedRide d = DecodeRide(source, 0, "ANNA", *trip, kUtc);
        EXPECT_TRUE(d.ok) << source.name << ": " << d.message;
    }
}

// More than the limit unpacked is refused; members before it are kept.
TEST(RideFile, DecompressionBombsAreRefused) {
    const std::vector<std::uint8_t> zeros(std::size_t{4} << 20, 0);
    const std::vector<std::uint8_t> gz = test::Packed({{"big.gpx", zeros}}, false);
    ASSERT_LT(gz.size(), std::size_t{64} << 10);
    const std::size_t limit = std::size_t{1} << 20;
    const RideSources one = RideSourcesOfBytes("big.gpx.gz", gz, limit);
    EXPECT_FALSE(one.ok);
    EXPECT_NE(one.message.find("decompression bomb"), std::string::npos) << one.message;

    const std::vector<std::uint8_t> gpx = test::Bytes(test::GpxRide(150));
    const std::vector<std::uint8_t> zip =
        test::Packed({{"a.gpx", gpx}, {"b.gpx", zeros}, {"c.gpx", gpx}}, true);
    const RideSources some = RideSourcesOfBytes("x.zip", zip, limit);
    ASSERT_TRUE(some.ok) << some.message;
    ASSERT_EQ(some.sources.size(), 1u);
    EXPECT_EQ(some.sources[0].name, "x.zip/a.gpx");
    ASSERT_EQ(some.warnings.size(), 1u);
    EXPECT_NE(some.warnings[0].find("x.zip/b.gpx: It unpacks to more than 1 MB"),
              std::string::npos);
    // within the limit everything is unpacked
    EXPECT_EQ(RideSourcesOfBytes("x.zip", zip, 8 << 20).sources.size(), 3u);
}

TEST(RideFile, RefusalsNameTheirReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const std::vector<std::uint8_t> gz = test::Packed({{"x", test::Bytes("<gpx/>")}}, false);
    const std::vector<Case> cases = {
        {"ride.fit.gz", test::Bytes("plain text"), "not compressed with gzip"},
        {"ride.fit.gz", std::vector<std::uint8_t>(gz.begin(), gz.begin() + 12), "damaged"},
        {"x.zip", test::Bytes("PK no zip"), "no ride file"},
        {"x.zip", test::Packed({{"a.txt", test::Bytes("a")}}, true), "no ride file"},
        {"x.kml", test::Bytes("<kml/>"), "not a FIT, TCX, GPX, PWX, HRM or SRM file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RideSources s = RideSourcesOfBytes(c.name, c.bytes);
        EXPECT_FALSE(s.ok);
        EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
    }
}

std::string RealFiles() {
    for (const char* up : {"/../shared/realfiles", "/../../shared/realfiles"}) {
        const fs::path p = fs::path(VELOMATIX_SOURCE_DIR + std::string(up));
        if (fs::is_directory(p)) return p.lexically_normal().string();
    }
    return {};
}

// The GPX exports of rides the sample folder also holds as FIT or TCX files: each is stored
// with the span, path and means it recorded (figures of the files themselves; the FIT files
// of the same rides give 57.6 km in 139 min and 36.3 km in 86 min). The Garmin export of the
// 2-minute ride wanders: 0.90 km along its positions where the device measured 0.67 km.
TEST(RideFile, RealGpxFilesKeepWhatTheyRecorded) {
    struct RealGpx {
        const char* file;
        int sport_type;
        double km, minutes, power_w, hr;
    };
    const RealGpx rides[] = {
        {"gpx/sweatpy__4078723797_strava.gpx", 0, 57.57, 139.27, 219.1, 164.7},
        {"gpx/sweatpy__4801048867_strava.gpx", 1, 36.27, 85.97, 0, 130.3},
        {"gpx/sweatpy__activity_4801048867.gpx", 1, 36.27, 85.97, 0, 130.3},
        {"gpx/sweatpy__activity_5039744860.gpx", 0, 0.90, 2.10, 0, 150.0},
    };
    const std::string root = RealFiles();
    if (root.empty()) GTEST_SKIP() << "no sample folder of real ride files";
    for (const RealGpx& ride : rides) {
        SCOPED_TRACE(ride.file);
        const std::string path = root + "/" + ride.file;
        if (!fs::exists(path)) {
            ADD_FAILURE() << "missing sample file";
            continue;
        }
        const RideSources s = ReadRideSources(path);
        ASSERT_TRUE(s.ok) << s.message;
        ASSERT_EQ(s.sources.size(), 1u);
        auto trip = std::make_unique<Trip>();
        const DecodedRide d = DecodeRide(s.sources[0], 0, "ANNA", *trip, kUtc);
        ASSERT_TRUE(d.ok) << d.message;
        EXPECT_EQ(d.parts, 1);
        EXPECT_EQ(d.default_sport_type, ride.sport_type);
        test::RiderFolder rider;
        const StoreResult r =
            d.store(rider.trips, rider.settings, *trip, d.default_sport_type, RideStoreOptions{});
        ASSERT_TRUE(r.ok) << r.message;
        const Trip& t = *trip;
        const TripSummary& sum = rider.trips.store.summaries[r.trip_number];
        std::int64_t span = t.records[t.count - 1].time_s - t.records[1].time_s;
        for (std::int32_t i = 1; i < t.count; ++i) span += t.records[i].pause_s;
        EXPECT_NEAR(sum.distance_km, ride.km, std::max(0.03, ride.km * 0.01));
        EXPECT_NEAR(span / 60.0, ride.minutes, std::max(0.5, ride.minutes * 0.02));
        if (ride.power_w > 0) {
            EXPECT_NEAR(sum.avg_power_w, ride.power_w, ride.power_w * 0.03);
        }
        EXPECT_NEAR(sum.avg_hr, ride.hr, ride.hr * 0.03);
    }
}

}  // namespace
}  // namespace vx
