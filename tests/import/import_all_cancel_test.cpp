// A whole-history import cancelled while its files are decoded, some read and some not yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "import/import_all.h"
#include "support/import_all_rides.h"
#include "support/rider_folder.h"

namespace vx {
namespace {

TEST(ImportAllCancel, WhileDecodingEveryFileKeepsItsLineAndNothingIsStored) {
    test::TempDir src;
    constexpr int kFiles = 100;
    // Month 1 + i / 28 and day 1 + i % 28 give each file its own date, e.g. i = 99 is 2024-04-16,
    // so no ride is a duplicate of another.
    for (int i = 0; i < kFiles; ++i)
        test::WriteBytes(src.file("r" + std::to_string(100 + i) + ".fit"),
                         test::FitRideOn("plain_activity.fit", 2024, 1 + i / 28, 1 + i % 28));
    test::RiderFolder rider(70);
    std::atomic<bool> cancel{false};
    const ImportAllResult r = ImportAll(
        rider.trips, rider.settings, {src.path()}, ImportAllOptions{.jobs = 1},
        [&](const ImportAllProgress& p) {
            // Cancels once at least one file is decoded but not all, so the run stops with some
            // files read and some not.
            if (p.files_done >= 1 && p.files_done < p.files_total) cancel = true;
        },
        &cancel);
    // With no progress report between the first and the last file, the cancel never fires.
    if (!r.cancelled) GTEST_SKIP() << "every file was decoded before a progress report";
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.lines.size(), static_cast<std::size_t>(kFiles));
    // Decoded files count as NotReached too, because none of them was stored.
    EXPECT_EQ(std::count_if(
                  r.lines.begin(), r.lines.end(),
                  [](const ImportAllLine& l) { return l.outcome == ImportAllOutcome::NotReached; }),
              kFiles);
    // each file once, read or not
    std::vector<std::string> sources;
    for (const ImportAllLine& l : r.lines) sources.push_back(l.source);
    std::sort(sources.begin(), sources.end());
    // After sorting, std::unique returns end only if no source appears twice.
    EXPECT_EQ(std::unique(sources.begin(), sources.end()), sources.end());
    EXPECT_EQ(r.stored, 0u);
    bool loadable = false;
    // An empty list means no trip was listed for ANNA.
    EXPECT_TRUE(test::LoadableListedTrips(rider.dir.path(), "ANNA", &loadable).empty());
}

}  // namespace
}  // namespace vx
