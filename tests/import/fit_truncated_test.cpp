// Files written by the Garmin FIT SDK's encoder, cut off at many places, as a device that
// lost power or an app that stopped writing leaves them: every record message complete
// before the cut is imported, and the import says the file was truncated.
#include <gtest/gtest.h>

#include <memory>

#include "import/fit_decoder.h"
#include "import/fit_import.h"
#include "import/fit_records.h"
#include "support/temp_dir.h"
#include "tests/import/fit_writer.h"

namespace vx {
namespace {

// Where each record message of a whole file ends.
std::vector<std::size_t> RecordEnds(std::span<const std::uint8_t> file) {
    std::vector<std::size_t> ends;
    const FitDecode d = DecodeFit(file, [&](const FitMessage& m) {
        if (m.global == kFitRecordMessage)
            ends.push_back(static_cast<std::size_t>(m.data.data() - file.data()) + m.data.size());
    });
    EXPECT_TRUE(d.ok && d.warnings.empty()) << d.error;
    return ends;
}

TEST(FitTruncated, EveryCompleteRecordBeforeTheCutIsImported) {
    const UtcOffsetFn winter = [](std::int64_t) { return 3600; };
    auto trip = std::make_unique<Trip>();
    int n = 0;
    for (const char* name : {"plain_activity.fit", "mixed_fields.fit", "developer_fields.fit",
                             "sparse_pause.fit", "chained_activity.fit"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> whole = test::ReadBytes(test::FitFixture(name));
        const std::vector<std::size_t> ends = RecordEnds(whole);
        ASSERT_FALSE(ends.empty());
        // Cuts all over the file, and around the end of some records: one byte short of it,
        // right at it, one byte into the next message.
        std::vector<std::size_t> cuts;
        for (std::size_t at = 14; at < whole.size(); at += 37) cuts.push_back(at);
        for (std::size_t i = 0; i < ends.size(); i += 23)
            cuts.insert(cuts.end(), {ends[i] - 1, ends[i], ends[i] + 1});
        cuts.insert(cuts.end(), {ends.back(), whole.size() - 2, whole.size() - 1});
        for (std::size_t cut : cuts) {
            SCOPED_TRACE(testing::Message() << "cut at byte " << cut << " of " << whole.size());
            const std::span<const std::uint8_t> part = std::span(whole).first(cut);
            std::size_t complete = 0;
            while (complete < ends.size() && ends[complete] <= cut) ++complete;

            const FitActivityRead read = ReadFitActivity(part);
            ASSERT_TRUE(read.ok) << read.error;
            ASSERT_EQ(read.activity.records.size(), complete);
            EXPECT_TRUE(read.damage & (kFitTruncated | kFitBadChecksum)) << read.damage;
            ASSERT_FALSE(read.warnings.empty());

            // The whole import for some of the cuts.
            if (++n % 8 != 0) continue;
            const FitImport import = ImportFit(part, "ANNA", *trip, winter);
            EXPECT_EQ(import.record_messages, std::int64_t(complete));
            EXPECT_EQ(import.damage, read.damage);
            if (complete >= 10) {
                ASSERT_TRUE(import.ok) << import.message;
                EXPECT_EQ(import.base_name, "20240115_083000__ANNA");
                EXPECT_GE(trip->count, kMinTripCount);
            }
        }
    }
}

TEST(FitTruncated, AFileCutOffImportsLikeTheRideUpToTheCut) {
    // The steady ride of plain_activity.fit cut inside its 200th record: the trip is the
    // whole file's first 199 seconds.
    const std::vector<std::uint8_t> whole = test::ReadBytes(test::FitFixture("plain_activity.fit"));
    const std::vector<std::size_t> ends = RecordEnds(whole);
    const std::span<const std::uint8_t> part = std::span(whole).first(ends[199] - 3);
    auto cut = std::make_unique<Trip>();
    auto full = std::make_unique<Trip>();
    const FitImport r = ImportFit(part, "ANNA", *cut);
    ASSERT_TRUE(ImportFit(whole, "ANNA", *full).ok);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.damage, unsigned(kFitTruncated));
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("truncated"), std::string::npos) << r.warnings[0];
    EXPECT_EQ(r.record_messages, 199);
    EXPECT_EQ(r.laps, 1);  // the lap after record 149
    ASSERT_EQ(cut->count, 199);
    for (std::int32_t k = 1; k < cut->count; ++k) EXPECT_EQ(cut->records[k], full->records[k]) << k;
}

}  // namespace
}  // namespace vx
