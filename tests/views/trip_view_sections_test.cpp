// Sections through the view model: the picks of SB_AT, F3 while the end is picked, the metre
// panel, interval stepping and numbering; the summary of a section; another trip file for the
// view.
#include <gtest/gtest.h>

#include "analysis/summary_labels.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "views/curve_fixture.h"
#include "views/shown_trip_file.h"
#include "views/trip_view_model.h"

namespace vx {
namespace {

struct Fixture : test::CurveView {
    explicit Fixture(const std::function<void(int, TripRecord&)>& fill, int count = 3601) {
        trip = test::CurveTrip(count, fill);
        Show(3665, 475);  // W = 3600: one pixel per sample
    }
    int X(std::int32_t sample) const { return 35 + sample - 1; }
};

TEST(TripViewSections, TwoPicksInEitherOrderChooseTheSection) {
    Fixture f([](int, TripRecord&) {});
    ASSERT_EQ(f.view->StartSectionSelection(), Repaint::Overlay);
    f.view->MouseDown(f.X(2000), 200, MouseButton::Left);
    EXPECT_EQ(f.view->interaction(), Interaction::SectionEnd);
    const ViewUpdate u = f.view->MouseDown(f.X(1500), 200, MouseButton::Left);
    EXPECT_EQ(u.request, ViewRequest::SectionChosen);
    EXPECT_EQ(f.view->section(), std::make_pair(1500, 2000));
    EXPECT_TRUE(f.view->section_chosen());
    EXPECT_EQ(f.view->range().first, 1500 / 60 * 60);
    EXPECT_EQ(f.view->range().end, 2000);
    EXPECT_TRUE(f.view->Overlay().start_marker_x && f.view->Overlay().end_marker_x);
    // a pick left of the plot is the first sample
    f.view->ShowWholeTrip();
    f.view->StartSectionSelection();
    f.view->MouseDown(0, 200, MouseButton::Left);
    f.view->MouseDown(f.X(300), 200, MouseButton::Left);
    EXPECT_EQ(f.view->section(), std::make_pair(1, 300));
    // SB_AT again while picking ends the choice and keeps the section
    f.view->StartSectionSelection();
    f.view->MouseDown(f.X(700), 200, MouseButton::Left);
    EXPECT_EQ(f.view->CancelSectionSelection(), Repaint::Overlay);
    EXPECT_EQ(f.view->interaction(), Interaction::Idle);
    EXPECT_EQ(f.view->section(), std::make_pair(1, 300));
}

TEST(TripViewSections, ThePartOfTheMetrePanelStartsAtThePickedStart) {
    Fixture f([](int, TripRecord&) {});  // 8 m per sample
    EXPECT_EQ(f.view->KeyDown(ViewKey::F3).request, ViewRequest::None);
    EXPECT_FALSE(f.view->ChooseMetreSection(MetreChoice::TripPart, 800));
    f.view->StartSectionSelection();
    EXPECT_EQ(f.view->KeyDown(ViewKey::F3).request, ViewRequest::None);  // no start yet
    f.view->MouseDown(f.X(1000), 200, MouseButton::Left);
    EXPECT_EQ(f.view->KeyDown(ViewKey::F3).request, ViewRequest::MetreTripPart);
    ASSERT_TRUE(f.view->ChooseMetreSection(MetreChoice::TripPart, 795));  // 0.798 km
    EXPECT_EQ(f.view->section(), std::make_pair(1000, 1100));
    EXPECT_EQ(f.view->interaction(), Interaction::Idle);
    // beyond the trip's end nothing changes
    EXPECT_FALSE(f.view->ChooseMetreSection(MetreChoice::TripEnd, 40000));
    EXPECT_EQ(f.view->section(), std::make_pair(1000, 1100));
    ASSERT_TRUE(f.view->ChooseMetreSection(MetreChoice::TripStart, 400));  // to 0.397 km
    EXPECT_EQ(f.view->section(), std::make_pair(1, 51));
}

TEST(TripViewSections, ASectionFromTheTripStartIsEvaluatedFromTheFirstSample) {
    // flat for the first 1000 samples, then a climb of 1 m per sample (12.5 %)
    Fixture f(
        [](int i, TripRecord& r) { r.altitude_m = i <= 1000 ? 300.0f : 300.0f + (i - 1000); });
    const SummaryLabels labels;
    SummaryPanel& panel = f.view->summary();
    panel.ShowRange(*f.trip, f.settings, labels, 2000, 2500);
    ASSERT_GT(panel.evaluation.values.gradient_pct, 10);
    ASSERT_TRUE(f.view->ChooseMetreSection(MetreChoice::TripStart, 400));
    const auto [first, last] = f.view->section();
    panel.ShowRange(*f.trip, f.settings, labels, first, last);
    EXPECT_TRUE(panel.section);
    EXPECT_EQ(panel.evaluation.values.gradient_pct, 0);  // not the climb's gradient
    RangeEvaluation direct;
    EvaluateRange(*f.trip, f.settings, labels, DistanceLabel::Select, 1, last, direct);
    EXPECT_EQ(panel.lines, direct.lines);
}

TEST(TripViewSections, StepsThroughTheLabelledIntervals) {
    Fixture f([](int i, TripRecord& r) {
        r.interval_no = (i >= 100 && i < 200) ? 1 : (i >= 2000 && i < 2100) ? 2 : 0;
    });
    EXPECT_FALSE(f.view->IntervalsLabelled());  // not shown
    ViewDisplays d;
    d.intervals = true;
    f.view->SetDisplays(d);
    f.view->Scene();
    EXPECT_TRUE(f.view->IntervalsLabelled());
    ASSERT_TRUE(f.view->StepInterval());
    EXPECT_EQ(f.view->section(), std::make_pair(100, 199));
    EXPECT_EQ(f.view->range().first, 60);
    ASSERT_TRUE(f.view->StepInterval());
    EXPECT_EQ(f.view->section(), std::make_pair(2000, 2099));
    EXPECT_EQ(f.view->range().first, 1980);
    ASSERT_TRUE(f.view->StepInterval());
    EXPECT_EQ(f.view->section(), std::make_pair(100, 199));
    // a fresh trip forgets the section and searches from its start again
    f.view->MarkFreshTrip();
    f.view->Open();
    EXPECT_FALSE(f.view->section_chosen());
    ASSERT_TRUE(f.view->StepInterval());
    EXPECT_EQ(f.view->section(), std::make_pair(100, 199));
}

TEST(TripViewSections, NumberingTheSectionShowsTheIntervalsAndAdvancesTheNumber) {
    Fixture f([](int, TripRecord&) {});
    EXPECT_EQ(f.view->interval_number(), 1);
    EXPECT_FALSE(f.view->NumberSectionAsInterval());  // no section yet: only the number moves
    EXPECT_EQ(f.view->interval_number(), 2);
    f.view->StartSectionSelection();
    f.view->MouseDown(f.X(200), 200, MouseButton::Left);
    f.view->MouseDown(f.X(260), 200, MouseButton::Left);
    ASSERT_TRUE(f.view->NumberSectionAsInterval());
    EXPECT_EQ(f.trip->records[200].interval_no, 2);
    EXPECT_EQ(f.trip->records[260].interval_no, 2);
    EXPECT_TRUE(f.view->displays().intervals);
    EXPECT_EQ(f.view->interval_number(), 3);
    for (int k = 3; k < 31; ++k) f.view->AdvanceIntervalNumber();
    EXPECT_EQ(f.view->interval_number(), 31);
    f.view->AdvanceIntervalNumber();
    EXPECT_EQ(f.view->interval_number(), 1);
}

TEST(ShownTripFile, OnlyTripsTheViewCanShowAreTaken) {
    test::TempDir dir;
    struct Case {
        const char* name;
        std::int32_t count;
        std::int32_t step;  // between the stamps of records 2 and 3
        ShownTripProblem problem;
    };
    const Case cases[] = {
        {"ok.DEO", 60, 1, ShownTripProblem::None},
        {"two_s.DEO", 600, 2, ShownTripProblem::None},
        {"short.DEO", 59, 1, ShownTripProblem::TooShort},
        {"still.DEO", 600, 0, ShownTripProblem::BadInterval},
        {"backward.DEO", 600, -5, ShownTripProblem::BadInterval},
        {"wild.DEO", 600, 100000, ShownTripProblem::BadInterval},
    };
    for (const Case& c : cases) {
        auto trip =
            test::CurveTrip(c.count, [&](int i, TripRecord& r) { r.time_s = (i - 1) * c.step; });
        ASSERT_TRUE(WriteTripPath(dir.file(c.name), *trip));
        auto read = std::make_unique<Trip>();
        EXPECT_EQ(ReadShownTrip(dir.file(c.name), *read, DefaultSettings().current_zones()).problem,
                  c.problem)
            << c.name;
    }
    auto read = std::make_unique<Trip>();
    EXPECT_EQ(ReadShownTrip(dir.file("none.DEO"), *read, DefaultSettings().current_zones()).problem,
              ShownTripProblem::Unreadable);
    EXPECT_EQ(FileTitle(dir.file("ok.DEO")), "ok.DEO");
}

}  // namespace
}  // namespace vx
