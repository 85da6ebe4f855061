/*
 * Tests the training calendar: trip-list lines parsed by ListOf and summaries stored by Put go
 * through BuildCalendar into a CalendarModel, whose origin fixes the Monday of row 1, the rows and
 * the week numbers. WeekTotals, CalendarFigure, the zone pies, CalendarHit and LongTermRange then
 * all read that model, so each case first builds a model and then checks what those readers make
 * of it. Picture marks and the per-profile line settings stored in a 30-int block are checked on
 * their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diary/calendar_clicks.h"
#include "diary/calendar_days.h"
#include "diary/calendar_figures.h"
#include "trip/settings.h"
#include "trip/trip_list.h"

namespace vx {
namespace {

// Each list gets a trailing "ERASED :" line before it is parsed; the number after the first ';'
// picks the store slot that Put fills.
TripList ListOf(std::vector<std::string> lines) {
    TripList list;
    list.lines = std::move(lines);
    list.lines.push_back("ERASED :");
    ParseTripList(list, false);
    return list;
}

// Power time equals riding time, IF is NP/250 and distance runs at 30 km/h: 3600 s gives 30 km,
// 1800 s gives 15 km.
TripSummary Ride(int seconds, float np, float tss = 0, float hr = 0) {
    TripSummary s;
    s.total_time_s = seconds;
    s.power_time_s = seconds;
    s.np_w = np;
    s.intensity_factor = np / 250;
    s.tss = tss;
    s.avg_hr = hr;
    s.distance_km = seconds / 120.0f;
    return s;
}

// Zones default to all zero; the zone record is stamped with kSummaryRecordMarker.
void Put(SummaryStore& store, int n, const TripSummary& s,
         std::array<std::int32_t, 10> zones = {}) {
    store.summaries[n] = s;
    store.zone_times[n].seconds = zones;
    store.zone_times[n].marker = kSummaryRecordMarker;
}

TEST(CalendarOrigin, RowsAndWeekNumbers) {
    // Wednesday 15 January 2014: row 1 is the week of Monday the 13th, week 3.
    const CalendarOrigin o = MakeCalendarOrigin(SerialDate(2014, 1, 15), SerialDate(2015, 1, 20));
    EXPECT_EQ(o.first_monday, SerialDate(2014, 1, 13));
    EXPECT_EQ(o.WeekNumber(1), 3);
    EXPECT_EQ(o.DayIndex(SerialDate(2014, 1, 15)), 2);
    EXPECT_EQ(o.DayIndex(SerialDate(2014, 1, 12)), -1);
    // The row whose Sunday is 4 January 2015 starts again at 1.
    const int row = (SerialDate(2015, 1, 4) - o.first_monday) / 7 + 1;
    EXPECT_EQ(o.WeekNumber(row - 1), 52);
    EXPECT_EQ(o.WeekNumber(row), 1);
    EXPECT_EQ(o.WeekNumber(row + 1), 2);
    // Rows run to the Sunday of the last date's week: 13 January 2014 to 25 January 2015 is 378
    // days, so 54 rows.
    EXPECT_EQ(o.rows, (SerialDate(2015, 1, 25) - SerialDate(2014, 1, 13) + 1) / 7);
    // A row past the last one has no week number.
    EXPECT_EQ(o.WeekNumber(o.rows + 1), 0);

    // One Monday: one row, no empty row after it.
    const CalendarOrigin one = MakeCalendarOrigin(SerialDate(2014, 1, 13), SerialDate(2014, 1, 13));
    EXPECT_EQ(one.rows, 1);
    EXPECT_EQ(one.days(), 7);

    EXPECT_EQ(CivilDateOf(SerialDate(2016, 2, 29)), (CivilDate{2016, 2, 29}));
    // Weekdays count from Monday as 0, so Wednesday is 2 and Sunday 6.
    EXPECT_EQ(WeekdayOf(SerialDate(2014, 1, 15)), 2);
    EXPECT_EQ(WeekdayOf(SerialDate(2014, 1, 19)), 6);
}

TEST(CalendarDays, LongSpanStaysInsideItsRows) {
    // 999 days from a Sunday reach day index 1005: the rows hold it, and week numbers go on
    // past row 140.
    const double first = SerialDate(2014, 1, 19), last = first + 999;
    const TripList list = ListOf({"20140119_0900000_A;001;", "20161014_0900000_A;002;"});
    ASSERT_EQ(list.table[1].date, last);
    SummaryStore store;
    Put(store, 1, Ride(600, 200));
    Put(store, 2, Ride(1200, 200));
    const CalendarModel m = BuildCalendar(list, store, 0);
    // The first Sunday sits at day index 6, so the last trip is at 6 + 999 = 1005, and 1008 days
    // fill exactly 144 rows.
    ASSERT_EQ(m.rows(), 144);
    EXPECT_EQ(m.days.size(), 1008u);
    EXPECT_EQ(m.origin.DayIndex(last), 1005);
    EXPECT_EQ(m.Day(1005)->time_min, 20);
    // Index 1008 is one past the last day, so there is no day to return.
    EXPECT_EQ(m.Day(1008), nullptr);
    for (int r = 2; r <= m.rows(); ++r) {
        const int w = m.origin.WeekNumber(r);
        EXPECT_TRUE(w == m.origin.WeekNumber(r - 1) + 1 || w == 1) << r;
    }
    EXPECT_EQ(m.origin.WeekNumber(144), 42);  // the week of Monday 10 October 2016
}

TEST(CalendarDays, DaySumsAndAverages) {
    SummaryStore store;
    Put(store, 1, Ride(3600, 200, 50, 140), {0, 1800, 1800});
    Put(store, 2, Ride(1800, 260, 30, 0), {0, 0, 600, 1200});
    Put(store, 3, Ride(600, 2500, 900, 150));  // a broken NP: its NP, IF and TSS count as 0
    Put(store, 4, Ride(3000, 180, 40, 130));   // a run
    const std::vector<std::string> lines = {"20140317_0900000_A;001;", "20140317_1800000_A;002;",
                                            "20140318_0900000_A;003;", "20140318_1000002_A;004;",
                                            "20140319_1000002_A;004;", "20140319_1100001_A;005;",
                                            "20140320_1000003_A;006;"};
    const CalendarModel m = BuildCalendar(ListOf(lines), store, 0);
    ASSERT_EQ(m.rows(), 1);

    const DayTotals& mon = m.days[0];
    // Monday's two trips give 90 min; their NP is time-weighted, (60 * 200 + 30 * 260) / 90 = 220,
    // while TSS and distance add up (50 + 30 and 30 + 15).
    EXPECT_EQ(mon.time_min, 90);
    EXPECT_FLOAT_EQ(mon.np_w, 220);
    EXPECT_FLOAT_EQ(mon.tss, 80);
    EXPECT_FLOAT_EQ(mon.avg_hr, 140);  // only the trip with a heart rate weighs
    EXPECT_FLOAT_EQ(mon.distance_km, 45);
    EXPECT_EQ(mon.zone_s[1], 1800);
    // Zone 2 adds the 1800 s of trip 1 to the 600 s of trip 2.
    EXPECT_EQ(mon.zone_s[2], 2400);
    EXPECT_EQ(CalendarFigure(0, mon, false, false, 70).left, "01:30 h");
    EXPECT_EQ(CalendarFigure(6, mon, false, false, 70).centre, "NP =  220 W");

    const DayTotals& tue = m.days[1];
    EXPECT_EQ(tue.time_min, 10);
    EXPECT_EQ(tue.np_w, 0);
    EXPECT_EQ(tue.intensity_factor, 0);
    EXPECT_EQ(tue.tss, 0);
    EXPECT_FLOAT_EQ(tue.avg_hr, 150);
    EXPECT_EQ(store.summaries[3].np_w, 2500);  // the store itself is left alone

    EXPECT_EQ(m.marks[0], 0);
    EXPECT_EQ(m.marks[1], 4);      // the run
    EXPECT_EQ(m.marks[2], 4 | 2);  // run and heart-rate ride
    EXPECT_EQ(m.marks[3], 8);      // a diary entry of kind 3
    // Neither Wednesday entry adds riding time under filter 0.
    EXPECT_EQ(m.days[2].time_min, 0);

    // The run filter shows the run and marks the power ride.
    const CalendarModel runs = BuildCalendar(ListOf(lines), store, 2);
    EXPECT_EQ(runs.days[1].time_min, 50);
    EXPECT_EQ(runs.marks[1], 1);

    // The same entries out of date order give the same days.
    std::vector<std::string> shuffled = lines;
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[2], shuffled[5]);
    const CalendarModel again = BuildCalendar(ListOf(shuffled), store, 0);
    EXPECT_EQ(again.origin.first_monday, m.origin.first_monday);
    EXPECT_EQ(again.days, m.days);
    EXPECT_EQ(again.marks, m.marks);

    // A list with no entries gives an empty model.
    EXPECT_TRUE(BuildCalendar(ListOf({}), store, 0).empty());
}

TEST(CalendarDays, WeekTotals) {
    SummaryStore store;
    Put(store, 1, Ride(3600, 200, 40.4f, 140));
    Put(store, 2, Ride(1800, 300, 40.6f, 0));
    const CalendarModel m =
        BuildCalendar(ListOf({"20140317_0900000_A;001;", "20140319_0900000_A;002;"}), store, 0);
    const DayTotals w = WeekTotals(m, 1);
    // Each day's TSS is rounded before the week adds them, so 40.4 and 40.6 give 81.
    EXPECT_EQ(w.tss, 81);  // 40 + 41
    EXPECT_EQ(w.time_min, 90);
    EXPECT_NEAR(w.np_w, (60 * 200 + 30 * 300) / 90.0, 1e-3);
    EXPECT_FLOAT_EQ(w.avg_hr, 140);  // the day without heart rate does not pull it down
    EXPECT_EQ(CalendarFigure(15, w, true, false, 70).centre, "TSS =  81");
    // 30 + 15 km; the imperial figure is the same 45 km shown as 28.0 miles.
    EXPECT_EQ(CalendarFigure(0, w, true, false, 70).right, "  45.0 km");
    EXPECT_EQ(CalendarFigure(0, w, true, true, 70).right, "  28.0 miles");
    // Row 2 does not exist in this one-row model, so its totals are all zero.
    EXPECT_EQ(WeekTotals(m, 2), DayTotals{});
}

TEST(CalendarDays, TemperatureOnlyFromEntriesThatHaveOne) {
    // A recording without temperature stores 0 °C; it must not pull the average down.
    SummaryStore store;
    TripSummary warm = Ride(3600, 200), none = Ride(1800, 200), cool = Ride(1800, 200);
    warm.avg_temperature_c = 20;
    none.avg_temperature_c = 0;
    cool.avg_temperature_c = 10;
    Put(store, 1, warm);
    Put(store, 2, none);
    Put(store, 3, none);
    Put(store, 4, cool);
    Put(store, 5, warm);
    // Monday: warm + none; Tuesday: none only; Wednesday: cool + warm
    const CalendarModel m = BuildCalendar(
        ListOf({"20140317_0900000_A;001;", "20140317_1500000_A;002;", "20140318_0900000_A;003;",
                "20140319_0900000_A;004;", "20140319_1500000_A;005;"}),
        store, 0);
    const DayTotals& monday = m.days[0];
    EXPECT_TRUE(monday.has_temperature);
    // The 1800 s without a temperature carry no weight, so Monday is warm's 20 °C alone.
    EXPECT_FLOAT_EQ(monday.avg_temperature_c, 20);
    EXPECT_EQ(CalendarFigure(4, monday, false, false, 70).right, " 20.0\u00b0C");
    const DayTotals& tuesday = m.days[1];
    EXPECT_FALSE(tuesday.has_temperature);
    EXPECT_EQ(tuesday.time_min, 30);
    // A day without temperature shows a dash where the value goes.
    EXPECT_EQ(CalendarFigure(4, tuesday, false, false, 70).right, "    -\u00b0C");
    EXPECT_EQ(CalendarFigure(18, tuesday, false, false, 70).centre, "Temp=    -\u00b0C");
    const DayTotals& wednesday = m.days[2];
    EXPECT_TRUE(wednesday.has_temperature);
    // Weighted by seconds: (3600 * 20 + 1800 * 10) / 5400, about 16.67 °C.
    EXPECT_NEAR(wednesday.avg_temperature_c, (3600 * 20 + 1800 * 10) / 5400.0, 1e-4);
    // the week weighs the days that have a temperature by their minutes; Tuesday left out
    const DayTotals w = WeekTotals(m, 1);
    EXPECT_TRUE(w.has_temperature);
    // Monday and Wednesday weigh 90 min each, so the week is about (20 + 16.67) / 2.
    EXPECT_NEAR(w.avg_temperature_c, (90 * 20 + 90 * (3600 * 20 + 1800 * 10) / 5400.0) / 180, 1e-3);
}

TEST(CalendarFigures, Texts) {
    DayTotals d;
    d.time_min = 125;
    d.distance_km = 50;
    d.avg_speed_kmh = 30;
    d.np_w = 210;
    d.avg_temperature_c = 18.25f;
    d.has_temperature = true;
    struct Case {
        int code;
        bool week, imperial;
        float rider_weight;
        FigureLine expected;
    };
    // Code 0 shows time and distance, 50 km becoming 31.07 miles when imperial; code 2 turns 30
    // km/h into 18.6 mph, and code 4 puts the temperature on the right.
    const Case cases[] = {
        {0, false, false, 70, {"02:05 h", " 50.00 km", ""}},
        {0, false, true, 70, {"02:05 h", "31.07 miles", ""}},
        {2, false, true, 70, {"RPM  0", "18.6 mph", ""}},
        {4, false, false, 70, {"    0 hm", " 18.2\u00b0C", ""}},
        {11, false, false, 70, {"", "", " 30.0 km/h"}},
        {14, true, true, 70, {"", "", "  31.1 miles"}},
        {19, false, false, 70, {"", "", " 3.00 W/kg"}},  // record weight below 5: the rider's
        {19, false, false, 0, {"", "", " 0.00 W/kg"}},   // no weight at all
        {25, false, false, 70, {"02:05 h", " 50.00 km", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarFigure(c.code, d, c.week, c.imperial, c.rider_weight), c.expected)
            << c.code;
    d.weight_kg = 84;
    // A record weight of 84 kg is used in place of the rider's: 210 / 84 = 2.50.
    EXPECT_EQ(CalendarFigure(19, d, false, false, 70).centre, " 2.50 W/kg");
}

TEST(CalendarFigures, PicturesAndProfiles) {
    const std::pair<std::int32_t, SportPicture> pictures[] = {
        {0, SportPicture::None},    {1, SportPicture::Pic01},   {2, SportPicture::Pic01},
        {32, SportPicture::Pic01},  {4, SportPicture::Pic02},   {8, SportPicture::Pic02},
        {16, SportPicture::Pic05},  {64, SportPicture::Pic03},  {128, SportPicture::Pic04},
        {6, SportPicture::Several}, {5, SportPicture::Several},
    };
    // Single bits map to one picture each (1, 2 and 32 share Pic01, while 4 and 8 share Pic02); 5
    // and 6 combine bits of different pictures and give Several.
    for (auto [marks, picture] : pictures) EXPECT_EQ(PictureOfMarks(marks), picture) << marks;

    std::array<std::int32_t, 30> block{};
    EXPECT_EQ(ReadCalendarProfile(block, 0), CalendarProfile{});
    // An all-zero profile reads as the default, which shows two lines.
    EXPECT_EQ(ReadCalendarProfile(block, 0).lines(), 2);
    // a profile never chosen shows riding time and distance, then TSS and IF: not one line twice
    EXPECT_EQ(ReadCalendarProfile(block, 0).codes, (std::array<int, 5>{0, 1, 0, 0, 0}));
    block[1] = 13;  // a choice made is kept as it is
    EXPECT_EQ(ReadCalendarProfile(block, 0).codes, (std::array<int, 5>{13, 0, 0, 0, 0}));
    block[1] = 0;
    // Profile p takes ten ints from 10 * p: the line choice first, then the codes.
    block[10] = 3;
    block[11] = 19;
    block[12] = 20;
    block[13] = -1;
    block[20] = 4;
    const CalendarProfile p = ReadCalendarProfile(block, 1);
    EXPECT_EQ(p.lines(), 5);
    EXPECT_EQ(p.spacing(), 17);
    // Only the 19 is kept; the 20 and the -1 read back as 0.
    EXPECT_EQ(p.codes, (std::array<int, 5>{19, 0, 0, 0, 0}));
    // A line choice of 4 in profile 2's slot reads back as 0.
    EXPECT_EQ(ReadCalendarProfile(block, 2).line_choice, 0);
    // Profile 3 would start at index 30, past the block, and reads as the default.
    EXPECT_EQ(ReadCalendarProfile(block, 3), CalendarProfile{});

    CalendarProfile q;
    q.line_choice = 1;
    q.codes = {1, 2, 3, 4, 5};
    WriteCalendarProfile(block, 2, q);
    EXPECT_EQ(ReadCalendarProfile(block, 2), q);
    EXPECT_EQ(q.spacing(), 25);
}

TEST(CalendarClicks, HitTest) {
    SummaryStore store;
    const CalendarModel m =
        BuildCalendar(ListOf({"20140317_0900000_A;001;", "20140326_0900000_A;002;"}), store, 0);
    // 26 March falls in the following week, giving two rows.
    ASSERT_EQ(m.rows(), 2);
    const double monday = SerialDate(2014, 3, 17);
    struct Case {
        int row, column, y;
        CalendarAction action;
        int day_index;
    };
    // Column 0 is the week number, columns 1 to 7 the days with day index (row - 1) * 7 + column -
    // 1, and column 8 the week; within a day, y below 20 opens the chart, 20 to 39 the pie and 40
    // or more the diary.
    const Case cases[] = {
        {1, 0, 60, CalendarAction::WeekChart, 0}, {1, 3, 5, CalendarAction::DayChart, 2},
        {1, 3, 25, CalendarAction::DayPie, 2},    {1, 3, 45, CalendarAction::DayDiary, 2},
        {2, 7, 19, CalendarAction::DayChart, 13}, {2, 7, 20, CalendarAction::DayPie, 13},
        {2, 7, 40, CalendarAction::DayDiary, 13}, {2, 8, 5, CalendarAction::WeekPie, 7},
        {2, 8, 39, CalendarAction::WeekPie, 7},   {2, 8, 40, CalendarAction::WeekDiary, 7},
        {3, 2, 60, CalendarAction::None, 0},      {0, 2, 10, CalendarAction::None, 0},
        {1, 9, 60, CalendarAction::None, 0},      {1, -1, 60, CalendarAction::None, 0},
    };
    for (const Case& c : cases) {
        const CalendarClick hit = CalendarHit(m, c.row, c.column, c.y);
        EXPECT_EQ(hit.action, c.action) << c.row << " " << c.column << " " << c.y;
        if (c.action != CalendarAction::None) {
            EXPECT_EQ(hit.day_index, c.day_index);
            EXPECT_EQ(hit.date, monday + c.day_index);
        }
    }
    // 900 px wide: columns of 108 px after the 25 px of the week numbers.
    EXPECT_EQ(CalendarColumnWidth(900), 108);
    EXPECT_EQ(CalendarColumnAt(10, 900), 0);
    EXPECT_EQ(CalendarColumnAt(25, 900), 1);
    EXPECT_EQ(CalendarColumnAt(25 + 108 * 8 - 1, 900), 8);
    // A point past the last column gives -1.
    EXPECT_EQ(CalendarColumnAt(25 + 108 * 8, 900), -1);
}

TEST(CalendarClicks, ZonePie) {
    SummaryStore store;
    Put(store, 1, Ride(3600, 200), {0, 3600, 1800, 1800, 0, 0, 0, 0, 0, 7});
    const CalendarModel m = BuildCalendar(ListOf({"20140318_0900000_A;001;"}), store, 0);
    const std::vector<std::string> names = {"NULL", "Zone1", "Zone2", "Zone3", "Zone4-long"};
    const ZonePieContent day = DayZonePie(m, 1, 5, names, 0);
    EXPECT_TRUE(day.show);
    EXPECT_EQ(day.title, "18.03.2014");
    ASSERT_EQ(day.rows.size(), 5u);
    // Only the five named zones count: 3600 of 3600 + 1800 + 1800 s is 50 %, and the 7 s at index
    // 9 are left out.
    EXPECT_EQ(day.rows[1].label, "Zone1 01:00:00 / 50.0% ");
    // "Zone4-long" shows as "Zone4".
    EXPECT_EQ(day.rows[4].label, "Zone4 00:00:00 /  0.0% ");
    EXPECT_EQ(day.rows[2].seconds, 1800);

    const ZonePieContent week = WeekZonePie(m, 1, 5, names, kUnitUsDate, "Week");
    // With kUnitUsDate, the title gives the week from Monday to Sunday as month/day/year.
    EXPECT_EQ(week.title, "Week  03/17/2014 - 03/23/2014");
    EXPECT_EQ(week.rows[3].label, "Zone3 00:30:00 / 25.0% ");

    // No zone time: nothing to show, and no division by zero.
    const ZonePieContent empty = DayZonePie(m, 0, 5, names, 0);
    EXPECT_FALSE(empty.show);
    EXPECT_EQ(empty.rows[1].label, "Zone1 00:00:00 /  0.0% ");
}

TEST(CalendarClicks, WeekChoiceAndLongTermRange) {
    EXPECT_EQ(NextWeekChoice(1), 2);
    EXPECT_EQ(NextWeekChoice(2), 4);
    EXPECT_EQ(NextWeekChoice(4), 8);
    EXPECT_EQ(NextWeekChoice(8), 1);
    // 3 is not in the 1, 2, 4, 8 cycle and steps to 8.
    EXPECT_EQ(NextWeekChoice(3), 8);
    EXPECT_EQ(WeekChoiceLabel(3), "8W");
    EXPECT_EQ(WeekChoiceLabel(2), "2W");

    SummaryStore store;
    const CalendarModel m =
        BuildCalendar(ListOf({"20140113_0900000_A;001;", "20140305_0900000_A;002;"}), store, 0);
    ASSERT_EQ(m.rows(), 8);
    const CalendarRange r = LongTermRange(m, 8, 4);
    // Four weeks ending at row 8 start at row 5, whose Monday is 13 January + 28 days.
    EXPECT_EQ(r, (CalendarRange{5, 8, SerialDate(2014, 2, 10), 28, 28}));
    // Row 1 is week 3, so rows 5 to 8 are weeks 7 to 10.
    EXPECT_EQ(WeekChoiceHint(m, 8, 4), "KW  7 - KW 10");
    EXPECT_EQ(WeekChoiceHint(m, 8, 1), "KW 10");
    // Fewer weeks above the row than chosen: the range starts at row 1.
    EXPECT_EQ(LongTermRange(m, 3, 8), (CalendarRange{1, 3, SerialDate(2014, 1, 13), 21, 0}));
    EXPECT_EQ(WeekChoiceHint(m, 3, 8), "KW  3 - KW  5");
}

}  // namespace
}  // namespace vx
