#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

TEST(CliJoin, AppendsTheSecondTripAndErasesIt) {
    test::TempDir root;
    for (auto [name, samples] :
         {std::pair{"20140316_093015.csv", 120}, {"20140316_120000.csv", 80}}) {
        test::WriteCsvRide(root.file(name), samples);
        const test::CliResult r = test::RunCli(
            root.path(), {"import", root.file(name), "--dialect", "comma", "--rider", "ANNA"});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    test::CliResult r = test::RunCli(root.path(), {"join", "1", "1", "--rider", "ANNA"});
    EXPECT_EQ(r.code, 2);
    r = test::RunCli(root.path(), {"join", "1", "7", "--rider", "ANNA"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no trip with number 7"), std::string::npos) << r.err;

    r = test::RunCli(root.path(), {"join", "1", "2", "--rider", "ANNA"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Value(r.out, "base_name"), "20140316_0930150_c");
    EXPECT_EQ(test::Value(r.out, "records"), "201");  // 121 + 81 - the second header
    EXPECT_EQ(test::Value(r.out, "erased"), "2");

    r = test::RunCli(root.path(), {"list", "--rider", "ANNA"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Value(r.out, "trips"), "1");
    // the summary follows the joined trip: 1.2 km, then 0.8 km more
    EXPECT_EQ(test::Value(r.out, "trip").substr(0, 25), "1 20140316_0930150_c 0 2 ");
    r = test::RunCli(root.path(), {"show", root.path() + "/DATA/ANNA/20140316_0930150_c.DEO"});
    EXPECT_EQ(test::Value(r.out, "count"), "201") << r.out;
}

}  // namespace
}  // namespace vx
