#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "support/evaluation_root.h"

namespace vx {
namespace {

using test::RunCli;
using test::Value;

TEST(CliDistribution, ValueDurationsOfATrip) {
    test::EvaluationRoot root;
    // 100 records at 100 W, 100 at 300 W, every 2 s
    const std::string f = root.Write(
        "20140316_0930150_ANNA.DEO",
        test::MakeTrip(201, 2, [](int k, TripRecord& r) { r.power_w = k <= 100 ? 100 : 3000; }));
    auto r = RunCli(root.dir.path(), {"scan", "values", f, "--quantity", "power"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "samples"), "200");
    EXPECT_EQ(Value(r.out, "max"), "3000");
    const std::vector<std::string> levels = test::Values(r.out, "level");
    ASSERT_EQ(levels.size(), 10u);  // 100 W .. 10 W; 3000 W is not counted
    EXPECT_EQ(levels.front(), "100 200");
    EXPECT_EQ(levels.back(), "10 200");

    r = RunCli(root.dir.path(), {"scan", "values", f, "--quantity", "hr", "--percent"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Values(r.out, "level").front(), "140 100");

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"scan", "values", f, "--quantity", "watts"},
          {"scan", "values", f},
          {"scan", "values", "--quantity", "hr"},
          {"scan", "values", f, f, "--quantity", "hr"},
          {"scan", "values", root.dir.file("none.DEO"), "--quantity", "hr"}}) {
        r = RunCli(root.dir.path(), bad);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(CliDistribution, GradeClassesOfTrips) {
    test::EvaluationRoot root;
    const std::string flat = root.Write("20140316_0930150_ANNA.DEO", test::MakeTrip(601));
    const std::string steep =
        root.Write("20140317_0930150_ANNA.DEO", test::MakeTrip(301, 1, [](int k, TripRecord& r) {
                       r.altitude_m = 100 + k * 2.5f;  // 25 %
                   }));
    auto r = RunCli(root.dir.path(), {"scan", "grade", flat});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(test::Values(r.out, "grade").size(), 1u);
    EXPECT_EQ(test::Values(r.out, "grade")[0], "0 5.81");
    r = RunCli(root.dir.path(), {"scan", "grade", flat, steep});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Values(r.out, "file").size(), 2u);
    const std::vector<std::string> grades = test::Values(r.out, "grade");
    ASSERT_GE(grades.size(), 2u);
    EXPECT_EQ(grades[1].substr(0, 3), "15 ");  // steeper than 15 %: the top class
    EXPECT_EQ(RunCli(root.dir.path(), {"scan", "grade"}).code, 2);
}

}  // namespace
}  // namespace vx
