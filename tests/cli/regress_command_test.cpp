#include <gtest/gtest.h>

#include <cmath>

#include "analysis/evaluation_fixture.h"
#include "cli/cli_run.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"

namespace vx {
namespace {

using test::RunCli;
using test::Value;

TEST(CliRegress, FitsOfATripAndTripsWithoutThem) {
    test::TempDir dir;
    // heart rate 100 + 0.25 x power with power swinging slowly between 100 and 300 W
    Trip trip = test::MakeTrip(3601, 1, [](int k, TripRecord& r) {
        r.power_w = 200 + 100 * std::sin(k * 0.01f);
        r.heart_rate_bpm = 100 + 0.25f * r.power_w;
        r.altitude_m = 200;
    });
    ASSERT_TRUE(WriteTripPath(dir.file("a.DEO"), trip));
    const auto r = RunCli(dir.path(), {"regress", dir.file("a.DEO")});
    ASSERT_EQ(r.code, 0) << r.err;
    float a = 0, b = 0;
    ASSERT_EQ(std::sscanf(Value(r.out, "all").c_str(), "%f %f", &a, &b), 2) << r.out;
    EXPECT_NEAR(a, 100, 1.5);  // the heart rate is smoothed less than the power
    EXPECT_NEAR(b, 0.25, 0.01);
    EXPECT_NE(Value(r.out, "rising"), "none");
    EXPECT_NE(Value(r.out, "drift"), "<missing>");
    EXPECT_EQ(Value(r.out, "lag"), "0");

    // constant power: no line anywhere; no heart rate: the drift says so
    Trip flat = test::MakeTrip(600, 1, [](int, TripRecord& r) {
        r.power_w = 200;
        r.heart_rate_bpm = 0;
    });
    ASSERT_TRUE(WriteTripPath(dir.file("flat.DEO"), flat));
    const auto f = RunCli(dir.path(), {"regress", dir.file("flat.DEO"), "--lag", "10"});
    ASSERT_EQ(f.code, 0) << f.err;
    EXPECT_EQ(Value(f.out, "all"), "none");
    EXPECT_EQ(Value(f.out, "rising"), "none");
    EXPECT_EQ(Value(f.out, "drift"), "none");
    EXPECT_EQ(Value(f.out, "message"), "no heart rate");

    EXPECT_EQ(RunCli(dir.path(), {"regress", dir.file("a.DEO"), "--lag", "-5"}).code, 2);
    EXPECT_EQ(RunCli(dir.path(), {"regress", dir.file("missing.DEO")}).code, 2);
}

TEST(CliRegress, DriftPerHourCountsTheTripsOwnInterval) {
    test::TempDir dir;
    // the same samples taken every second and every two seconds: the heart rate drifts upwards
    // against power that swings in phases, so an hour holds half as many records at 2 s
    const auto fill = [](int k, TripRecord& r) {
        r.power_w = 200 + 100 * std::sin(k * 0.02f);
        r.heart_rate_bpm = (100 + 0.25f * r.power_w) * (1 + k * 1e-4f);
        r.altitude_m = 200;
    };
    Trip every_second = test::MakeTrip(3601, 1, fill), every_two = test::MakeTrip(3601, 2, fill);
    ASSERT_TRUE(WriteTripPath(dir.file("one.DEO"), every_second));
    ASSERT_TRUE(WriteTripPath(dir.file("two.DEO"), every_two));
    const auto one = RunCli(dir.path(), {"regress", dir.file("one.DEO")});
    const auto two = RunCli(dir.path(), {"regress", dir.file("two.DEO")});
    ASSERT_EQ(one.code, 0) << one.err;
    ASSERT_EQ(two.code, 0) << two.err;
    EXPECT_EQ(Value(one.out, "sample_interval_s"), "1");
    EXPECT_EQ(Value(two.out, "sample_interval_s"), "2");
    float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    ASSERT_EQ(std::sscanf(Value(one.out, "drift").c_str(), "%f %f", &a1, &b1), 2) << one.out;
    ASSERT_EQ(std::sscanf(Value(two.out, "drift").c_str(), "%f %f", &a2, &b2), 2) << two.out;
    EXPECT_GT(b1, 0);
    EXPECT_FLOAT_EQ(a2, a1);
    EXPECT_NEAR(b2, b1 / 2, std::fabs(b1) * 1e-3);
    // a file that is no trip is refused as by every scan command
    EXPECT_NE(RunCli(dir.path(), {"regress", dir.file("missing.DEO")})
                  .err.find(dir.file("missing.DEO") + ": not a loadable trip: "),
              std::string::npos);
}

TEST(CliControl, SpeedPowerAndDescent) {
    test::TempDir dir;
    auto number = [](const std::string& s) { return std::stod(s); };
    const auto p = RunCli(dir.path(), {"control", "--speed", "30"});
    ASSERT_EQ(p.code, 0) << p.err;
    EXPECT_NEAR(number(Value(p.out, "power_w")), 192.9, 0.05);
    const auto s = RunCli(dir.path(), {"control", "--power", "160", "--bike", "2", "--tyre", "0"});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_NEAR(number(Value(s.out, "speed_kmh")), 27.89, 0.01);
    const auto d = RunCli(dir.path(), {"control", "--speed", "30", "--grade", "-8"});
    ASSERT_EQ(d.code, 0) << d.err;
    EXPECT_EQ(Value(d.out, "power_w"), "0");
    EXPECT_NEAR(number(Value(d.out, "brake_w")), 357, 0.5);
    EXPECT_NEAR(number(Value(d.out, "free_kmh")), 57.3, 0.05);
    // a steep descent: the speed the default power would reach is not searched (it has none)
    const auto steep = RunCli(dir.path(), {"control", "--speed", "30", "--grade", "-40"});
    ASSERT_EQ(steep.code, 0) << steep.err;
    EXPECT_NEAR(number(Value(steep.out, "brake_w")), 2307, 0.5);
    EXPECT_NEAR(number(Value(steep.out, "free_kmh")), 127.5, 0.05);
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"control"},
                                                {"control", "--power", "100", "--speed", "20"},
                                                {"control", "--power", "100", "--height", "0"},
                                                {"control", "--power", "100", "--temp", "-273"},
                                                {"control", "--power", "100", "--bike", "7"},
                                                {"control", "--power", "abc"},
                                                // only plain decimal numbers of the C locale
                                                {"control", "--power", "0x64"},
                                                {"control", "--power", " 100"},
                                                {"control", "--power", "100,5"}}) {
        const auto r = RunCli(dir.path(), bad);
        EXPECT_EQ(r.code, 2) << bad.back();
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

}  // namespace
}  // namespace vx
