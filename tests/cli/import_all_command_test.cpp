// velomatix-cli import-all: its output and exit status, and a kill at any moment of it, which
// must leave the list and every listed trip readable.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/cli/cli_run.h"
#include "tests/support/import_all_rides.h"
#include "trip/summary_store.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::RunCli;
using test::Value;

TEST(CliImportAll, PrintsTheReportAndCounts) {
    test::UtcZone utc;
    test::TempDir root, src;
    for (int i = 0; i < 3; ++i)
        test::WriteBytes(src.file("r" + std::to_string(i) + ".fit"),
                         test::FitRideOn("plain_activity.fit", 2024, 4, 1 + i));
    test::WriteBytes(src.file("notes.txt"), {'x'});

    const test::CliResult dry =
        RunCli(root.path(), {"import-all", src.path(), "--rider", "ANNA", "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    EXPECT_NE(dry.out.find("ride: would store " + src.file("r0.fit") +
                           " as 20240401_0730000_ANNA in ANNA\n"),
              std::string::npos)
        << dry.out;
    EXPECT_EQ(Value(dry.out, "report"), "<missing>");
    EXPECT_TRUE(test::Deos(root.path()).empty());

    const test::CliResult r =
        RunCli(root.path(), {"import-all", src.path(), "--rider", "ANNA", "--jobs", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Value(r.out, "rider"), "ANNA");
    EXPECT_NE(
        r.out.find("ride: stored " + src.file("r2.fit") + " as 20240403_0730000_ANNA in ANNA"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ride: refused " + src.file("notes.txt") +
                         ": no importer for files of type \"txt\""),
              std::string::npos);
    EXPECT_EQ(Value(r.out, "stored"), "3");
    EXPECT_EQ(Value(r.out, "duplicates"), "0");
    EXPECT_EQ(Value(r.out, "refused"), "1");
    EXPECT_TRUE(fs::exists(Value(r.out, "report")));
    EXPECT_EQ(test::Deos(root.path()).size(), 3u);

    // refusals only: it ran all the same
    const test::CliResult again =
        RunCli(root.path(), {"import-all", src.path(), "--rider", "ANNA"});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(Value(again.out, "duplicates"), "3");

    // nothing to run
    struct Refusal {
        std::vector<std::string> args;
        const char* message;
    };
    const Refusal refusals[] = {
        {{"import-all", "--rider", "ANNA"}, "needs files or folders"},
        {{"import-all", root.file("gone"), "--rider", "ANNA"}, "no such file or folder"},
        {{"import-all", src.path(), "--rider", "ANNA", "--jobs", "0"}, "--jobs needs a number"},
        {{"import-all", src.path(), "--rider", "ANNA", "--fast"}, "unknown option --fast"},
    };
    for (const Refusal& c : refusals) {
        const test::CliResult f = RunCli(root.path(), c.args);
        EXPECT_EQ(f.code, cli::kExitFailure) << c.message;
        EXPECT_NE(f.err.find(c.message), std::string::npos) << f.err;
    }
    EXPECT_NE(RunCli({"--help"}).out.find("import-all"), std::string::npos);
}

std::size_t CountDeos(const std::string& folder) {
    std::size_t n = 0;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".DEO") == 0) ++n;
        }
        ::closedir(d);
    }
    return n;
}

std::size_t ListedCount(const std::string& list_path) {
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(list_path, bytes) != ReadFileStatus::Ok) return 0;
    const std::vector<std::string> lines = DecodeListText(std::string(bytes.begin(), bytes.end()));
    return lines.empty() ? 0 : lines.size() - 1;
}

// velomatix-cli import-all killed when the rider's folder holds `files` trip files, or its
// list names `listed` trips (whichever comes first), or not at all when it ends before (then
// it must have ended well). True when it was killed.
bool RunAndKill(const std::string& cli, const std::string& root, const std::string& src,
                std::size_t files, std::size_t listed) {
    const std::string folder = root + "/DATA/ANNA";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execl(cli.c_str(), cli.c_str(), "--data", root.c_str(), "import-all", src.c_str(),
                "--rider", "ANNA", "--jobs", "2", "--group", "3", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    EXPECT_GT(pid, 0);
    if (pid <= 0) return false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {  // it ended before
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            return false;
        }
        if (CountDeos(folder) >= files || ListedCount(folder + "/ANNA.T_L") >= listed) break;
        if (std::chrono::steady_clock::now() > give_up) break;  // a hang: killed below
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return true;
}

// Killed at several moments of storing (between trip files, between list writes), the list
// and every trip it names stay readable; a second run stores the rest and loses nothing.
TEST(CliImportAll, AKillLeavesTheListAndEveryListedTripReadable) {
    const char* cli = std::getenv("VELOMATIX_CLI");
    if (!cli) GTEST_SKIP() << "VELOMATIX_CLI (the velomatix-cli to kill) is not set";
    test::TempDir src;
    constexpr int kRides = 12;
    for (int i = 0; i < kRides; ++i)
        test::WriteBytes(src.file("r" + std::to_string(i) + ".fit"),
                         test::FitRideOn("plain_activity.fit", 2024, 4, 1 + i));
    struct Moment {
        std::size_t files, listed;
    };
    int kills = 0;
    for (const Moment m : {Moment{1, 99}, Moment{2, 99}, Moment{4, 99}, Moment{99, 1},
                           Moment{99, 3}, Moment{8, 99}, Moment{99, 7}}) {
        SCOPED_TRACE("killed at " + std::to_string(m.files) + " files or " +
                     std::to_string(m.listed) + " listed");
        test::TempDir root;
        fs::create_directories(root.file("DATA/ANNA"));
        kills += RunAndKill(cli, root.path(), src.path(), m.files, m.listed) ? 1 : 0;

        const Paths paths = BuildPaths(root.path(), "ANNA", nullptr);
        std::vector<std::uint8_t> bytes;
        if (ReadFileBytes(paths.trip_list, bytes) == ReadFileStatus::Ok) {
            const std::string text(bytes.begin(), bytes.end());
            const std::vector<std::string> lines = DecodeListText(text);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().rfind(kErasedPrefix, 0), 0u) << text;
            ASSERT_EQ(ReadFileBytes(paths.summary_store, bytes), ReadFileStatus::Ok);
            SummaryStore store;
            std::string message;
            EXPECT_TRUE(DecodeSummaryStore(bytes, store, &message)) << message;
            // (the list is written before the store: a kill between them leaves listed trips
            // whose figures the diary rebuilds from their files, as after any store)
        }
        bool loadable = false;
        const std::size_t listed = test::LoadableListedTrips(root.path(), "ANNA", &loadable).size();
        EXPECT_TRUE(loadable);

        const test::CliResult rest =
            RunCli(root.path(), {"import-all", src.path(), "--rider", "ANNA"});
        ASSERT_EQ(rest.code, 0) << rest.err;
        EXPECT_EQ(std::stoul(Value(rest.out, "duplicates")), listed);
        EXPECT_EQ(test::ListedLines(root.path(), "ANNA").size(), std::size_t{kRides});
        test::LoadableListedTrips(root.path(), "ANNA", &loadable);
        EXPECT_TRUE(loadable);
    }
    EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace vx
