// The long-term graphs' entries, values, percent mode, axis rules, typed maxima and cursors.
#include <gtest/gtest.h>

#include "diary/calendar_days.h"
#include "trip/settings.h"
#include "views/long_term_axes.h"
#include "views/long_term_graphs.h"

using namespace vx;

namespace {

std::vector<std::string> Lines(std::initializer_list<std::string> entries) {
    std::vector<std::string> lines(entries);
    lines.push_back("ERASED :");
    return lines;
}

}  // namespace

TEST(LongTermEntries, DiaryEntriesAndGarbledLinesGiveNoBar) {
    TripList list;
    list.lines = Lines({"20140316_0930150_ANNA;001;*first", "20140317_1200NR3_ANNA;002;*gym",
                        "20140318_0800150_ANNA;003;*third"});
    const auto entries = SettingsModeEntries(list, 0);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].trip_number, 1);
    EXPECT_EQ(entries[0].date_text, "16.03.2014");
    EXPECT_EQ(entries[1].trip_number, 3);
    EXPECT_EQ(entries[1].source, 2u);
    EXPECT_EQ(CollectTripEntries(list.lines, 2, 5, kUnitUsDate)[0].date_text, "03/18/2014");

    // Each of these lines is skipped, none is read past its end.
    const std::vector<std::string> bad = {
        "",
        "20140316_09",                       // too short for a base name
        "20140316_0930150_ANNA;0x1;*note",   // garbled number
        "20140316_0930150_ANNA;000;*note",   // no trip number
        "20140316_0930150_ANNA;1000;*note",  // four digits
        "20140316_0930150_ANNA;01",          // number cut off
        "20141316_0930150_ANNA;004;*note",   // month 13
        "20140316_0930150_ANNA",             // no ";"
    };
    EXPECT_TRUE(CollectTripEntries(bad, 0, bad.size(), 0).empty());
    EXPECT_EQ(LongTermTripNumber("20140316_0930150_COLLECTION;017PF;*x"), 17);
    EXPECT_EQ(LongTermTripNumber("20140316_0930150_COLLECTION;017PF"), 17);

    TripList empty;
    EXPECT_TRUE(SettingsModeEntries(empty, 0).empty());
    empty.lines = {"ERASED :"};
    EXPECT_TRUE(SettingsModeEntries(empty, 0).empty());
    // a start beyond the list and a count larger than the list
    EXPECT_TRUE(CollectTripEntries(list.lines, 9, 3, 0).empty());
    EXPECT_EQ(CollectTripEntries(list.lines, 0, 500, 0).size(), 2u);
}

TEST(LongTermEntries, SettingsModeTakesTheFirstTenEntries) {
    TripList list;
    for (int n = 1; n <= 12; ++n) {
        char line[64];
        std::snprintf(line, sizeof line, "201403%02d_0930150_ANNA;%03d;*x", n, n);
        list.lines.push_back(line);
    }
    list.lines.push_back("ERASED :");
    const auto entries = SettingsModeEntries(list, 0);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.back().trip_number, 10);
}

TEST(LongTermValues, QuantitiesPercentAndAxes) {
    SummaryStore store;
    const float km[] = {40, 80, 100};
    std::vector<LongTermEntry> entries;
    for (int n = 1; n <= 3; ++n) {
        TripSummary& s = store.summaries[n];
        s.distance_km = km[n - 1];
        s.total_time_s = 3600 * n;
        s.np_w = n == 3 ? 2500 : 200;  // an impossible NP clears NP, IF and TSS
        s.tss = 80;
        s.intensity_factor = 0.8f;
        s.ascent_m = 1000;
        entries.push_back({n, 0, 0, ""});
    }
    const LongTermChart percent = FillTripChart(entries, store, 0, true, {});
    EXPECT_EQ(percent.values, (std::vector<double>{40, 80, 100}));
    EXPECT_DOUBLE_EQ(percent.left_max, 105);
    EXPECT_EQ(percent.minutes, (std::vector<double>{60, 120, 180}));

    DisplayFactors imperial = FactorsFromUnitFlags(kUnitFeetMiles);
    const LongTermChart miles = FillTripChart(entries, store, 0, false, imperial);
    EXPECT_NEAR(miles.values[2], 62.137, 1e-3);
    EXPECT_NEAR(FillTripChart(entries, store, 3, false, imperial).values[0], 3280.84, 1e-2);
    EXPECT_EQ(FillTripChart(entries, store, 6, false, {}).values, (std::vector<double>{80, 80, 0}));
    EXPECT_EQ(FillTripChart(entries, store, 7, false, {}).values[2], 0);

    // all-zero values stay 0 in percent, and the axis keeps its start of 3
    const LongTermChart zero = FillTripChart(entries, store, 1, true, {});
    EXPECT_EQ(zero.values, (std::vector<double>{0, 0, 0}));
    EXPECT_DOUBLE_EQ(zero.left_max, 3);

    // the axis rises to 1.05 x a value only when the value is above it
    EXPECT_DOUBLE_EQ(LeftAxisMaximum({10, 10.3}), 10.5);
    EXPECT_DOUBLE_EQ(LeftAxisMaximum({10.3, 10}), 10.3 * 1.05);
    EXPECT_DOUBLE_EQ(RightAxisMaximum({60, 180}, 105, 0), 200);
    EXPECT_DOUBLE_EQ(RightAxisMaximum({60, 180}, 150, 30), 300);
    EXPECT_DOUBLE_EQ(RightAxisMaximum({60, 180}, 150, 10), 200);  // 10 is not above 10
}

TEST(LongTermValues, DaysTakeTheCalendarRecords) {
    TripList list;
    list.lines = Lines({"20140316_0930150_ANNA;001;*a", "20140316_1530150_ANNA;002;*b"});
    ParseTripList(list, false);
    SummaryStore store;
    for (int n = 1; n <= 2; ++n) {
        store.summaries[n] = {};
        store.summaries[n].total_time_s = 1800;
        store.summaries[n].distance_km = 10.0f * n;
        store.summaries[n].avg_temperature_c = 10.0f * n;
        store.zone_times[n].marker = kSummaryRecordMarker;
    }
    const CalendarModel model = BuildCalendar(list, store, 0);
    const int sunday = model.origin.DayIndex(SerialDate(2014, 3, 16));
    const auto entries = CalendarEntries(model, sunday - 6, 7, 0);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[6].date_text, "16.03.2014");
    const LongTermChart c = FillDayChart(entries, model, 0, false, {});
    EXPECT_FLOAT_EQ(c.values[6], 30);
    EXPECT_DOUBLE_EQ(c.minutes[6], 60);
    EXPECT_FLOAT_EQ(FillDayChart(entries, model, 10, false, {}).values[6], 15);
    // days beyond the calendar's rows are not invented
    EXPECT_EQ(CalendarEntries(model, sunday - 6, 70, 0).size(), 7u);
}

TEST(LongTermValues, StoredCodesOutsideTheTableFallBack) {
    std::array<std::int32_t, 14> s{7, -1, 11, 3, 4, 5, 3, 1, 0, 0, 0, 0, 2, 3};
    EXPECT_EQ(ChartQuantity(s, 0), 7);
    EXPECT_EQ(ChartQuantity(s, 1), 1);
    EXPECT_EQ(ChartQuantity(s, 2), 2);
    EXPECT_TRUE(ChartPercent(s, 0));
    EXPECT_FALSE(ChartPercent(s, 1));
    EXPECT_TRUE(ChartPercent(s, 5));
    EXPECT_EQ(DefaultSettings().long_term,
              (std::array<std::int32_t, 14>{0, 1, 2, 3, 4, 5, 3, 0, 0, 0, 0, 0, 0, 3}));
}

TEST(LongTermAxes, TypedMaxima) {
    const auto speed = ParseRightAxisText("30S", 150);
    ASSERT_TRUE(speed);
    EXPECT_DOUBLE_EQ(speed->maximum, 300);
    EXPECT_EQ(speed->remembered_speed, 30);
    const auto plain = ParseRightAxisText("30", 150);
    ASSERT_TRUE(plain);
    EXPECT_DOUBLE_EQ(plain->maximum, 30);
    EXPECT_FALSE(plain->remembered_speed);
    EXPECT_DOUBLE_EQ(ParseRightAxisText("25,5 s", 51)->maximum, 120);
    for (const char* ignored : {"", "S", "0S", "-30S", "0", "abc", "30x", "nan", "1e300"})
        EXPECT_FALSE(ParseRightAxisText(ignored, 150)) << ignored;

    EXPECT_DOUBLE_EQ(*ParseAxisMaximum("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(*ParseAxisMaximum(" 80 "), 80);
    for (const char* ignored : {"", "0", "-5", "x", "5x", "inf"})
        EXPECT_FALSE(ParseAxisMaximum(ignored)) << ignored;
}

TEST(LongTermAxes, CursorTextsAndGeometry) {
    EXPECT_EQ(RightCursorText(95), " 01:35 ");
    EXPECT_EQ(RightCursorText(95.9), " 01:35 ");
    EXPECT_EQ(LeftCursorText(12.34), "   12.3 ");
    EXPECT_EQ(LeftCursorText(-0.1), "");
    EXPECT_EQ(BarValueText(3.14159), "    3.14 ");

    EXPECT_EQ(LabelStride(10, 1000, 70), 1);
    EXPECT_EQ(LabelStride(999, 1000, 70), 70);
    EXPECT_EQ(LabelStride(0, 1000, 70), 1);
    EXPECT_EQ(BarAt(50, 50, 100, 4), 0);
    EXPECT_EQ(BarAt(149.9, 50, 100, 4), 3);
    EXPECT_EQ(BarAt(150, 50, 100, 4), -1);
    EXPECT_EQ(BarAt(49, 50, 100, 4), -1);
    EXPECT_EQ(BarAt(60, 50, 100, 0), -1);
    EXPECT_DOUBLE_EQ(AxisValueAt(75, 50, 100, 200), 150);
}
