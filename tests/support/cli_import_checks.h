// What the import tests of velomatix-cli check after an import for rider ANNA: the trip stored
// with its printed fields, or a refusal that stored nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace vx::test {

// One file imported with some options, and what the import prints for the trip it stores.
struct ImportCase {
    const char* file;
    std::vector<std::string> options;
    const char* base_name;
    const char* count;
    const char* duration_s;
    const char* distance_km;
};

// Imports `path` (the case's file) with the case's options into the data root `root`, which
// holds no trip yet; the trip must be stored as the case says, without a warning, as the
// rider's only DEO file.
inline void ExpectImportStores(const std::string& root, const std::string& path,
                               const ImportCase& c) {
    std::vector<std::string> args = {"import", path, "--rider", "ANNA"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult r = RunCli(root, args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "base_name"), c.base_name);
    EXPECT_EQ(Value(r.out, "trip_number"), "1");
    EXPECT_EQ(Value(r.out, "count"), c.count);
    EXPECT_EQ(Value(r.out, "duration_s"), c.duration_s);
    EXPECT_EQ(Value(r.out, "distance_km"), c.distance_km);
    EXPECT_EQ(Value(r.out, "warning"), "<missing>");
    EXPECT_EQ(Deos(root), std::vector<std::string>{std::string(c.base_name) + ".DEO"});
}

// An import command line (after "import --rider ANNA") that must be refused with `message`.
struct ImportRefusal {
    std::vector<std::string> args;
    const char* message;
};

// Runs the refused import in `root`: failure, the message on stderr, and no DEO file stored.
// Returns the result for further checks.
inline CliResult ExpectImportRefused(const std::string& root, const ImportRefusal& c) {
    std::vector<std::string> args = {"import", "--rider", "ANNA"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = RunCli(root, args);
    EXPECT_EQ(r.code, cli::kExitFailure);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(Deos(root).empty());
    return r;
}

}  // namespace vx::test
