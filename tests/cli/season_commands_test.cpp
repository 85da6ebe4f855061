#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "cli/cli_run.h"
#include "support/evaluation_root.h"
#include "support/listed_trips.h"

namespace vx {
namespace {

using test::RunCli;
using test::Value;
using test::Values;

// The best mean over w consecutive samples of records 1 .. count - 1: a window slid along.
double SlidBest(const Trip& t, int w) {
    double sum = 0, best = 0;
    for (int k = 1; k < t.count; ++k) {
        sum += t.records[k].power_w;
        if (k > w) sum -= t.records[k - w].power_w;
        if (k >= w) best = std::max(best, sum / w);
    }
    return best;
}

Trip Ride(int records, int interval, float base, std::uint8_t sport = 0) {
    return test::MakeTrip(
        records + 1, interval,
        [&](int k, TripRecord& r) {
            r.power_w = base + static_cast<float>((k * 37) % 101) + (k % 250 < 20 ? 300.0f : 0.0f);
        },
        sport);
}

struct Season {
    test::EvaluationRoot root;
    std::map<std::string, Trip> trips;  // by base name
    Season() {
        trips.emplace("20140316_0930150_ANNA", Ride(1500, 1, 180));
        trips.emplace("20140317_0930150_ANNA", Ride(900, 2, 200));
        // analysed by heart rate: its power stays out of the season
        trips.emplace("20140318_0930151_ANNA", Ride(900, 1, 900, 1));
        // after --to
        trips.emplace("20140401_0930150_ANNA", Ride(900, 1, 800));
        const std::string folder = root.dir.path() + "/DATA/ANNA/";
        std::filesystem::create_directories(folder);
        for (auto& [name, trip] : trips) EXPECT_TRUE(WriteTripPath(folder + name + ".DEO", trip));
        RiderTrips list = test::ListedTrips(
            root.dir.path(), {"20140316_0930150_ANNA;001;", "20140317_0930150_ANNA;002;",
                              "20140318_0930151_ANNA;003;", "20140401_0930150_ANNA;004;",
                              // listed, but its file is gone
                              "20140320_0930150_ANNA;005;"});
        test::SaveListed(list, 5);
    }
};

TEST(CliSeason, CurveIsTheBestOfTheRangesPowerTripsAndNamesTheTrip) {
    Season s;
    auto r = RunCli(s.root.dir.path(),
                    {"curve", "--rider", "ANNA", "--from", "2014-03-01", "--to", "2014-03-31"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "trips"), "2");
    EXPECT_EQ(Value(r.out, "skipped").rfind("20140320_0930150_ANNA: ", 0), 0u) << r.out;
    const std::vector<std::string> lines = Values(r.out, "curve");
    // the first trip's durations (1 .. 1200 s, then growing up to 1500 s) hold every even one
    // of the second's (2 .. 1200, 1206 ... 1800 s)
    ASSERT_GT(lines.size(), 1250u);
    int checked = 0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::int64_t d;
        double best;
        std::string name;
        in >> d >> best >> name;
        const Trip& a = s.trips.at("20140316_0930150_ANNA");
        const Trip& b = s.trips.at("20140317_0930150_ANNA");
        const double from_a = d <= 1500 ? SlidBest(a, static_cast<int>(d)) : -1;
        const double from_b = d % 2 == 0 && d <= 1800 ? SlidBest(b, static_cast<int>(d / 2)) : -1;
        EXPECT_NEAR(best, std::max(from_a, from_b), 1e-6) << "duration " << d;
        EXPECT_EQ(name, from_a >= from_b ? "20140316_0930150_ANNA" : "20140317_0930150_ANNA") << d;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(lines.size()));

    r = RunCli(s.root.dir.path(), {"curve", "--rider", "ANNA", "--durations", "1,1200,1801,2400"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "trips"), "3");  // the April ride as well
    const std::vector<std::string> picked = Values(r.out, "curve");
    ASSERT_EQ(picked.size(), 4u);
    EXPECT_EQ(picked[0].substr(picked[0].size() - 21), "20140401_0930150_ANNA");
    EXPECT_EQ(picked[2], "1801 - -");
    EXPECT_EQ(picked[3], "2400 - -");

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"curve", "--rider", "ANNA", "--from", "2014-02-30"},
          {"curve", "--rider", "ANNA", "--from", "2014-04-01", "--to", "2014-03-01"},
          {"curve", "--rider", "ANNA", "--durations", "5,,60"},
          {"curve", "--rider", "ANNA", "--durations", "0"},
          {"curve", "--rider", "ANNA", "extra"}}) {
        r = RunCli(s.root.dir.path(), bad);
        EXPECT_EQ(r.code, 2) << bad.back();
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(CliSeason, CpFitsTheSeasonCurveAndRefusesTooFewPoints) {
    Season s;
    auto r = RunCli(s.root.dir.path(), {"cp", "--rider", "ANNA", "--to", "2014-03-31"});
    ASSERT_EQ(r.code, 0) << r.err;
    // the least-squares line of work on time over 180, 240, ... 1200 s, summed here by hand
    double n = 0, st = 0, sw = 0, stt = 0, stw = 0;
    const auto& a = s.trips.at("20140316_0930150_ANNA");
    const auto& b = s.trips.at("20140317_0930150_ANNA");
    for (int t = 180; t <= 1200; t += 60) {
        const double w = std::max(SlidBest(a, t), SlidBest(b, t / 2)) * t;
        n += 1, st += t, sw += w, stt += double(t) * t, stw += t * w;
    }
    const double cp = (n * stw - st * sw) / (n * stt - st * st);
    EXPECT_NEAR(std::stod(Value(r.out, "cp_w")), cp, 1e-6);
    EXPECT_NEAR(std::stod(Value(r.out, "w_prime_j")), (sw - cp * st) / n, 1e-3);
    EXPECT_EQ(Value(r.out, "points"), "18");
    EXPECT_EQ(Value(r.out, "pmax_w"), "<missing>");
    EXPECT_NE(Value(r.out, "rmse_w"), "<missing>");

    r = RunCli(s.root.dir.path(), {"cp", "--rider", "ANNA", "--model", "3", "--to", "2014-03-31"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "points"), "1200");
    EXPECT_GT(std::stod(Value(r.out, "pmax_w")), std::stod(Value(r.out, "cp_w")));

    r = RunCli(s.root.dir.path(), {"cp", "--rider", "ANNA", "--range", "180-200"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("holds 1 points"), std::string::npos) << r.err;
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"cp", "--model", "4"},
          {"cp", "--range", "1200-180"},
          {"cp", "--range", "abc"},
          {"cp", "--rider", "ANNA", "--from", "2015-01-01"}}) {
        r = RunCli(s.root.dir.path(), bad);
        EXPECT_EQ(r.code, 2) << bad.back();
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(CliSeason, WbalAndDecouplingOfATripFile) {
    test::EvaluationRoot root;
    // CP 200 W, W' 1000 J: 1000 - 100 - 100, + 100 x 200 / 1000, + 0, - 1200, then recovery at 0 W
    const std::vector<float> power = {300, 300, 100, 200, 1400};
    const std::string path =
        root.Write("20140316_0930150_ANNA.DEO", test::MakeTrip(61, 1, [&](int k, TripRecord& r) {
                       r.power_w = k <= 5 ? power[k - 1] : 0.0f;
                   }));
    const std::string csv = root.dir.file("wbal.csv");
    auto r = RunCli(root.dir.path(), {"wbal", path, "--cp", "200", "--wprime", "1000", "-o", csv});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "samples"), "60");
    EXPECT_EQ(Value(r.out, "wbal_min_j"), "-380");
    EXPECT_EQ(Value(r.out, "below_zero_s"), "2");  // -380, then -104, then 116.8
    std::ifstream in(csv);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[0], "time_s,power_w,wbal_j");
    EXPECT_EQ(lines[3], "2,100,820");
    EXPECT_EQ(lines[5], "4,1400,-380");
    EXPECT_EQ(lines[6], "5,0,-104");

    const std::string hr = root.Write("20140317_0930151_ANNA.DEO", test::MakeTrip(61, 1, {}, 1));
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"wbal", path, "--cp", "200"},
          {"wbal", path, "--cp", "-5", "--wprime", "1000"},
          {"wbal", path, "--cp", "200", "--wprime", "abc"},
          {"wbal", path, "--cp", "200", "--wprime", "0"},
          {"wbal", hr, "--cp", "200", "--wprime", "1000"},
          {"wbal", path, "--cp", "200", "--wprime", "1000", "-o",
           root.dir.file("no/such/folder.csv")}}) {
        r = RunCli(root.dir.path(), bad);
        EXPECT_EQ(r.code, 2) << bad.back();
        EXPECT_FALSE(r.err.empty());
    }

    // power and heart rate; samples with either at 0 (or not a number) stay out; the first
    // half holds 2 of the 5 samples taken: EF 420 / 210, then 410 / 280
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<float, float>> samples = {{200, 100}, {0, 120},   {220, 110},
                                                          {180, 0},   {nan, 130}, {150, 100},
                                                          {160, nan}, {160, 80},  {100, 100}};
    const std::string ride =
        root.Write("20140318_0930150_ANNA.DEO", test::MakeTrip(61, 1, [&](int k, TripRecord& r) {
                       r.power_w = k <= 9 ? samples[k - 1].first : 0.0f;
                       r.heart_rate_bpm = k <= 9 ? samples[k - 1].second : 0.0f;
                   }));
    r = RunCli(root.dir.path(), {"decoupling", ride});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "samples"), "5");
    EXPECT_NEAR(std::stod(Value(r.out, "ef_first")), 2.0, 1e-9);
    EXPECT_NEAR(std::stod(Value(r.out, "ef_second")), 410.0 / 280.0, 1e-9);
    EXPECT_NEAR(std::stod(Value(r.out, "decoupling_pct")), (2.0 - 410.0 / 280.0) / 2.0 * 100.0,
                1e-9);

    const std::string no_hr =
        root.Write("20140319_0930150_ANNA.DEO",
                   test::MakeTrip(61, 1, [](int, TripRecord& r) { r.heart_rate_bpm = 0; }));
    EXPECT_EQ(RunCli(root.dir.path(), {"decoupling", no_hr}).code, 2);
    // summary prints the same figures of the whole trip, "-" where there are none
    const std::vector<std::pair<std::string, std::string>> summaries = {{ride, "decoupling"},
                                                                        {no_hr, ""}};
    for (const auto& [file, command] : summaries) {
        const auto s = RunCli(root.dir.path(), {"summary", file});
        ASSERT_EQ(s.code, 0) << s.err;
        const auto d =
            command.empty() ? test::CliResult{} : RunCli(root.dir.path(), {command, file});
        for (const char* key : {"ef_first", "ef_second", "decoupling_pct"})
            EXPECT_EQ(Value(s.out, key), command.empty() ? "-" : Value(d.out, key)) << key;
    }
    // hrTSS against the header's bike threshold (150 in the fixture): 60 s at 140/min, and of
    // the hand-worked ride its seven samples with heart rate (power or not)
    const auto steady = RunCli(root.dir.path(), {"summary", no_hr});
    EXPECT_EQ(Value(steady.out, "hr_tss"), "-");
    const auto with_hr = RunCli(root.dir.path(), {"summary", path});
    EXPECT_NEAR(std::stod(Value(with_hr.out, "hr_tss")),
                60 / 3600.0 * (140.0 / 150) * (140.0 / 150) * 100, 1e-9);
    double sum = 0;
    for (double hr : {100.0, 120.0, 110.0, 130.0, 100.0, 80.0, 100.0})
        sum += (hr / 150) * (hr / 150);
    EXPECT_NEAR(std::stod(Value(RunCli(root.dir.path(), {"summary", ride}).out, "hr_tss")),
                sum / 36, 1e-9);
    EXPECT_EQ(RunCli(root.dir.path(), {"decoupling"}).code, 2);
    EXPECT_EQ(RunCli(root.dir.path(), {"decoupling", root.dir.file("missing.DEO")}).code, 2);
}

}  // namespace
}  // namespace vx
