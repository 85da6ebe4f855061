// The optional displays and the stretch-choosing tools through the view model.
#include <gtest/gtest.h>

#include <cmath>

#include "views/curve_fixture.h"
#include "views/trip_view_model.h"

namespace vx {
namespace {

// View fixture on a trip filled per sample by the caller; record 0 then gets 250 W, yet with zero
// power elsewhere the work scale stays 0, so the displays count samples from 1 on. The 1265 x 475
// image leaves a 1200 x 400 plot.
struct Fixture : test::CurveView {
    explicit Fixture(const std::function<void(int, TripRecord&)>& fill, int count = 1201) {
        trip = test::CurveTrip(count, fill);
        trip->records[0].power_w = 250;
        Show(1265, 475);  // W = 1200, H = 400
    }
    const DisplayScene& Displays() { return view->Scene().displays; }
};

// Clamped coordinates come out at kPixelLimit, so a point at or beyond it marks a value that hit
// the clamp.
bool AllFinite(const DisplayLayer& l) {
    for (const DisplayCurve& c : l.curves)
        for (const PixelPoint& p : c.points)
            if (std::abs(p.x) >= kPixelLimit || std::abs(p.y) >= kPixelLimit) return false;
    return true;
}

TEST(TripViewDisplays, StopsAndIntervalsOfTheShownRange) {
    Fixture f([](int i, TripRecord& r) {
        // The low 24 bits hold 3600 s, labelled 1:00:00; a bit above them is set too, and still
        // only one stop ellipse is drawn.
        if (i == 300) r.pause_s = (1 << 24) | 3600;
        r.interval_no = (i >= 100 && i < 200) ? 1 : (i >= 400 && i < 450) ? 2 : 0;
    });
    ViewDisplays d;
    d.stops = true;
    d.intervals = true;
    EXPECT_EQ(f.view->SetDisplays(d), Repaint::Scene);
    const DisplayLayer& under = f.Displays().under;
    ASSERT_EQ(under.ellipses.size(), 1u);
    std::vector<std::string> texts;
    for (const DisplayText& t : under.texts) texts.push_back(t.text);
    // The stop's text comes first, then the interval labels in trip order, each with two leading
    // spaces.
    EXPECT_EQ(texts, (std::vector<std::string>{"1:00:00", "  INTERVAL 1", "  INTERVAL 2"}));
}

// Intervals a few seconds apart (sprints, a lap button pressed twice): each label stands clear
// of the others, the ones far apart stay on the first row, all inside the upper plot.
TEST(TripViewDisplays, LabelsOfCloseIntervalsDoNotOverlap) {
    // in a 1200 s trip on 1200 px: intervals 1 .. 6 every 20 s, 7 and 8 far apart
    const std::vector<std::pair<int, int>> runs = {{100, 110}, {120, 130}, {140, 150}, {160, 170},
                                                   {180, 190}, {200, 205}, {600, 650}, {900, 950}};
    // At 1 px per second intervals 1 to 6 are 20 px apart, while each label is 8 px per character,
    // 96 px for "  INTERVAL 1", so they have to be spread over rows.
    Fixture f([&](int i, TripRecord& r) {
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (i >= runs[k].first && i < runs[k].second) r.interval_no = std::uint8_t(k + 1);
    });
    TextMeasure measure;
    measure.width = [](std::string_view text) { return 8 * static_cast<int>(text.size()); };
    measure.height = 14;
    f.view->SetTextMeasure(measure);
    ViewDisplays d;
    d.intervals = true;
    f.view->SetDisplays(d);
    struct Box {
        int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    // Boxes use each text's top-left corner and the same measure the view was given.
    for (const DisplayText& t : f.Displays().under.texts) {
        const int w = measure.Width(t.text);
        boxes.push_back({t.x, t.y, t.x + w, t.y + measure.height});
    }
    ASSERT_EQ(boxes.size(), runs.size());
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const bool apart = boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left ||
                               boxes[a].bottom <= boxes[b].top || boxes[b].bottom <= boxes[a].top;
            EXPECT_TRUE(apart) << "intervals " << a + 1 << " and " << b + 1;
        }
        const PlotArea& plot = f.view->Scene().plot;
        // Every label must end above the plot's middle, kTop + H / 2 = 250 here.
        EXPECT_LT(boxes[a].bottom, PlotArea::kTop + plot.height / 2) << a + 1;
    }
    EXPECT_EQ(boxes[0].top, boxes[6].top);  // far apart: the first row again
    EXPECT_EQ(boxes[6].top, boxes[7].top);
    EXPECT_GT(boxes[1].top, boxes[0].top);

    // more close intervals than rows: the labels still keep to the upper half
    Fixture g([](int i, TripRecord& r) {
        // Samples 100..299 alternate four numbered and four unnumbered, giving intervals 1 to 25
        // only 8 px apart, more than the rows can keep apart.
        if (i >= 100 && i < 300)
            r.interval_no = std::uint8_t((i - 100) / 4 % 2 ? 0 : 1 + (i - 100) / 8);
    });
    g.view->SetTextMeasure(measure);
    g.view->SetDisplays(d);
    EXPECT_EQ(g.Displays().under.texts.size(), 25u);
    for (const DisplayText& t : g.Displays().under.texts)
        EXPECT_LT(t.y + measure.height, PlotArea::kTop + g.view->Scene().plot.height / 2);
}

// With no power, heart rate or distance, the work and distance curves and the zone lines are left
// out and scales 7 and 8 stay 0, so no NaN reaches the scene.
TEST(TripViewDisplays, NoWorkNoHeartRateNoZonesDrawNothingAndNoNaN) {
    Fixture f([](int, TripRecord& r) {
        r.power_w = 0;
        r.heart_rate_bpm = 0;
        r.distance_km = 0;
    });
    ViewDisplays d;
    d.cumulative_work = true;
    d.cumulative_distance = true;
    d.zone_bands = true;
    f.view->SetDisplays(d);
    f.view->SetRelativePowerHr(true);
    const DisplayScene& s = f.Displays();
    EXPECT_TRUE(s.over.curves.empty());
    EXPECT_TRUE(s.under.lines.empty());
    EXPECT_EQ(f.trip->curve_scale[7], 0);
    EXPECT_EQ(f.trip->curve_scale[8], 0);
}

TEST(TripViewDisplays, CumulativeWorkSetsScaleSevenAndEndsAtTheTop) {
    Fixture f([](int, TripRecord&) {});
    ViewDisplays d;
    d.cumulative_work = true;
    d.gear = true;
    f.view->SetDisplays(d);
    const DisplayScene& s = f.Displays();
    // The expected 200 × 1200 counts the 1200 samples from 1 on, without record 0's 250 W. The
    // work curve follows the gear curve and ends at y 50, the plot's top.
    EXPECT_FLOAT_EQ(f.trip->curve_scale[7], 200.0f * 1200);
    ASSERT_EQ(s.over.curves.size(), 2u);  // gear, work
    EXPECT_EQ(s.over.curves[1].points.back().y, 50);
    EXPECT_TRUE(AllFinite(s.over));
}

TEST(TripViewDisplays, SortedShowsTheWholeTripAndRunningMeansReplaceTheCurves) {
    Fixture f([](int i, TripRecord& r) { r.power_w = i <= 600 ? 250 : 150; });
    f.view->PageForward();
    // Sorting resets the paged range to the whole trip, 1 up to the record count 1201, and
    // replaces the normal curves with its own curves and time-in-zone rectangles in the over
    // layer; toggling again leaves it.
    EXPECT_EQ(f.view->ToggleSorted(), Repaint::Scene);
    EXPECT_EQ(f.view->range().first, 1);
    EXPECT_EQ(f.view->range().end, 1201);
    const TripViewScene& s = f.view->Scene();
    EXPECT_TRUE(s.curves.empty());
    EXPECT_FALSE(s.displays.over.curves.empty());
    EXPECT_FALSE(s.displays.over.rects.empty());  // time in zones
    f.view->ToggleSorted();
    ViewDisplays d;
    d.running_means = true;
    f.view->SetDisplays(d);
    const TripViewScene& m = f.view->Scene();
    EXPECT_FALSE(m.curves.empty());
    EXPECT_FALSE(m.displays.over.lines.empty());  // the overall means
}

TEST(TripViewDisplays, ModelledPowerIsDrawnUntilF9) {
    Fixture f([](int i, TripRecord& r) { r.altitude_m = 300 + 0.02f * i; });
    const std::size_t before = f.Displays().over.curves.size();
    // The modelled curve is appended last, 2 px wide, and stays across drawings until F9.
    EXPECT_EQ(f.view->ShowModelledPower(PowerModelParams{}), Repaint::Scene);
    EXPECT_TRUE(f.view->modelled_power_shown());
    EXPECT_EQ(f.Displays().over.curves.size(), before + 1);
    EXPECT_EQ(f.Displays().over.curves.back().pen_width, 2);
    f.view->KeyDown(ViewKey::F9);
    EXPECT_FALSE(f.view->modelled_power_shown());
    EXPECT_EQ(f.Displays().over.curves.size(), before);
}

TEST(TripViewDisplays, ModelledPowerWithoutShiftIsDrawnOnce) {
    Fixture f([](int i, TripRecord& r) { r.altitude_m = 300 + 0.02f * i; });
    const std::size_t before = f.Displays().over.curves.size();
    // With false as second argument the curve lasts one drawing: the next scene, here after a
    // cadence toggle, drops it and clears the flag.
    f.view->ShowModelledPower(PowerModelParams{}, false);
    EXPECT_EQ(f.Displays().over.curves.size(), before + 1);
    f.view->ToggleCurve(TripCurve::Cadence);  // the next drawing
    EXPECT_EQ(f.Displays().over.curves.size(), before);
    EXPECT_FALSE(f.view->modelled_power_shown());
}

TEST(TripViewDisplays, LongestStretchBecomesTheSection) {
    // Cadence 90 on samples 500..799 gives the section (500, 800); the range then opens 20 samples
    // before 500 and ends 30 past 800.
    Fixture f([](int i, TripRecord& r) { r.cadence_rpm = (i >= 500 && i < 800) ? 90 : 0; });
    ASSERT_TRUE(f.view->ChooseLongestPedallingStretch());
    EXPECT_EQ(f.view->section(), std::make_pair(500, 800));
    EXPECT_EQ(f.view->range().first, 480);
    EXPECT_EQ(f.view->range().end, 830);
}

}  // namespace
}  // namespace vx
