/*
 * Checks three-way merging of trip list lines, where each line holds a trip name, a three-digit
 * number and an optional '*' note, and the last line lists released numbers after "ERASED :". The
 * first test walks a table of base, ours and theirs lists against the expected merged list and the
 * numbers our side had to give up. The second checks that summary records, merged with the same
 * move list, end up under the numbers their list entries received.
 */
#include "trip/list_merge.h"

#include <gtest/gtest.h>

#include "trip/summary_store.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;

// Four names one day apart; the expected merged lists keep them in this order.
const std::string A = "20140301_0900000_ANNA";
const std::string B = "20140302_0900000_ANNA";
const std::string X = "20140303_0900000_ANNA";
const std::string Y = "20140304_0900000_ANNA";

TEST(ListMerge, JoinsBothSidesChanges) {
    struct Case {
        const char* name;
        Lines base, ours, theirs, expected;
        // Pairs of (number on our side, number in the merged list) for each of our trips that had
        // to give way.
        std::vector<std::pair<int, int>> moved;
    };
    // In the first case both sides gave a new trip number 002: theirs keeps it and ours moves to
    // the next number, 003, giving {2, 3}. In the fifth both took the released 5, so ours moves to
    // the other released number 7 and the ERASED line empties.
    const Case cases[] = {
        {"both added a trip under the same number: ours moves on",
         {A + ";001;*BIKE POWER", "ERASED :"},
         {A + ";001;*BIKE POWER", Y + ";002;*RUN", "ERASED :"},
         {A + ";001;*BIKE POWER", X + ";002;*BIKE HR", "ERASED :"},
         {A + ";001;*BIKE POWER", X + ";002;*BIKE HR", Y + ";003;*RUN", "ERASED :"},
         {{2, 3}}},
        {"erased here, note edited there: erased",
         {A + ";001;*BIKE POWER", B + ";002;*RUN", "ERASED :"},
         {B + ";002;*RUN", "ERASED :1;"},
         {A + ";001;*Hill repeats", B + ";002;*RUN", "ERASED :"},
         {B + ";002;*RUN", "ERASED :1;"},
         {}},
        {"erased there, note edited here: stays erased",
         {A + ";001;*BIKE POWER", B + ";002;*RUN", "ERASED :"},
         {A + ";001;*Hill repeats", B + ";002;*RUN", "ERASED :"},
         {B + ";002;*RUN", "ERASED :1;"},
         {B + ";002;*RUN", "ERASED :1;"},
         {}},
        {"note edited here, trip added and note edited there",
         {A + ";001;*BIKE POWER", B + ";002;*RUN", "ERASED :"},
         {A + ";001;*Hill repeats", B + ";002;*RUN", "ERASED :"},
         {A + ";001;*BIKE POWER", B + ";002;*Easy", X + ";003;*BIKE HR", "ERASED :"},
         {A + ";001;*Hill repeats", B + ";002;*Easy", X + ";003;*BIKE HR", "ERASED :"},
         {}},
        {"both took the released number",
         {A + ";001;", "ERASED :5;7;"},
         {A + ";001;", Y + ";005;", "ERASED :7;"},
         {A + ";001;", X + ";005;", "ERASED :7;"},
         {A + ";001;", X + ";005;", Y + ";007;", "ERASED :"},
         {{5, 7}}},
        {"released number taken here, erasure there",
         {A + ";001;", B + ";002;", "ERASED :5;"},
         {A + ";001;", B + ";002;", Y + ";005;", "ERASED :"},
         {B + ";002;", "ERASED :5;1;"},
         {B + ";002;", Y + ";005;", "ERASED :1;"},
         {}},
        {"the same trip added on both sides: listed once",
         {A + ";001;", "ERASED :"},
         {A + ";001;", X + ";002;*BIKE POWER", "ERASED :"},
         {A + ";001;", X + ";003;*BIKE POWER", Y + ";002;", "ERASED :"},
         {A + ";001;", X + ";003;*BIKE POWER", Y + ";002;", "ERASED :"},
         {}},
        {"diary entries without a recording keep their own numbers",
         {A + ";001;", "ERASED :"},
         {A + ";001;", "20140305_0800NR3_ANNA;002;*Gym", "ERASED :"},
         {A + ";001;", "20140305_0800NR3_ANNA;002;*Swim", "ERASED :"},
         {A + ";001;", "20140305_0800NR3_ANNA;002;*Gym", "ERASED :"},
         {}},
    };
    for (const Case& c : cases) {
        const ListMerge m = MergeTripLines(c.base, c.ours, c.theirs, 0, 0);
        EXPECT_EQ(m.lines, c.expected) << c.name;
        EXPECT_EQ(m.moved, c.moved) << c.name;
    }
}

TEST(ListMerge, RecordsFollowTheirEntries) {
    // Base: trips 1 and 2. Here trip 2 was summarised again and a new trip took 3; there
    // another new trip took 3 and trip 1 was summarised again.
    SummaryStore base;
    // Trips 1 and 2 get a record marker and a distance equal to their number, so the origin of
    // every joined record can be told apart.
    for (int n : {1, 2}) {
        base.zone_times[n].marker = kSummaryRecordMarker;
        base.summaries[n].distance_km = static_cast<float>(n);
    }
    SummaryStore ours = base, theirs = base;
    ours.summaries[2].distance_km = 22;
    ours.zone_times[3].marker = kSummaryRecordMarker;
    ours.summaries[3].distance_km = 33;
    theirs.summaries[1].distance_km = 11;
    theirs.zone_times[3].marker = kSummaryRecordMarker;
    theirs.summaries[3].distance_km = 303;

    // As in the table, our new trip 3 gives way to theirs, so it becomes 4 and the highest number
    // rises to 4.
    const ListMerge lines = MergeTripLines(
        {A + ";001;", B + ";002;", "ERASED :"}, {A + ";001;", B + ";002;", Y + ";003;", "ERASED :"},
        {A + ";001;", B + ";002;", X + ";003;", "ERASED :"}, 3, 3);
    ASSERT_EQ(lines.moved, (std::vector<std::pair<int, int>>{{3, 4}}));
    EXPECT_EQ(lines.highest, 4);
    SummaryStore joined;
    // The stores are merged as encoded bytes and decoded again. Each record follows its list
    // entry: 1 takes theirs' re-summarised 11, 2 ours' 22, 3 theirs' new 303, and 4 our moved trip
    // with 33.
    ASSERT_TRUE(
        DecodeSummaryStore(MergeSummaryRecords(EncodeSummaryStore(base), EncodeSummaryStore(ours),
                                               EncodeSummaryStore(theirs), lines),
                           joined, nullptr));
    EXPECT_EQ(joined.highest, 4);
    EXPECT_EQ(joined.summaries[1].distance_km, 11);
    EXPECT_EQ(joined.summaries[2].distance_km, 22);
    EXPECT_EQ(joined.summaries[3].distance_km, 303);
    EXPECT_EQ(joined.summaries[4].distance_km, 33);
    EXPECT_TRUE(joined.valid(4));
}

}  // namespace
}  // namespace vx
