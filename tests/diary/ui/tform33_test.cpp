// The calendar on a full trip list, opened through the main window's calendar command: a click
// on a day and on a week opens the diary with their entries marked, a click on the week's zone
// band hands the week's zone pie on.
#include <QtTest>

#include "app/startup.h"
#include "app/ui/help_window.h"
#include "app/ui/tform1.h"
#include "diary/ui/calendar_diary_link.h"
#include "diary/ui/calendar_pie.h"
#include "diary/ui/tform3.h"
#include "diary/ui/tform33.h"
#include "support/stored_rides.h"
#include "support/temp_dir.h"
#include "trip/settings_file.h"
#include "trip/trip_list.h"
#include "trip/trip_store.h"

using namespace vx;

namespace {

constexpr int kTrips = 999;

struct Calendar : test::AnnaRoot {
    TForm9 help;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm3> diary;
    std::unique_ptr<TForm33> calendar;
    std::vector<ZonePieContent> pies;
    TForm10 pie_window;
    double first = SerialDate(2014, 1, 15);

    Calendar() : AnnaRoot(test::AnnaWithBikeZones(70)) {
        // one trip a day for 999 days, every fifth a run; the summaries are in the store
        for (int n = 1; n <= kTrips; ++n) {
            const CivilDate d = CivilDateOf(first + n - 1);
            char line[64];
            std::snprintf(line, sizeof line, "%04d%02d%02d_093015%d_ANNA;%03d;*note", d.year,
                          d.month, d.day, n % 5 == 0 ? 2 : 0, n);
            AddListLine(app.trips.list, line);
            TripSummary& t = app.trips.store.summaries[n];
            t.total_time_s = 3600;
            t.power_time_s = 3500;
            t.distance_km = 30;
            t.np_w = 200;
            t.tss = 50;
            ZoneTimes& z = app.trips.store.zone_times[n];
            z.seconds = {0, 1200, 1200, 1200};
            z.marker = kSummaryRecordMarker;
            app.trips.store.distributions[n].marker = kSummaryRecordMarker;
        }
        app.trips.store.highest = kTrips;
        ParseTripList(app.trips.list, false);
        app.trips.list.modified = true;
        std::string error;
        if (!SaveTripList(app.trips, &error)) qFatal("%s", error.c_str());

        main = std::make_unique<TForm1>(app, &help);
        diary = std::make_unique<TForm3>(app);
        calendar = std::make_unique<TForm33>(app);
        diary->resize(1300, 700);
        calendar->openDiaryMarked = [this](double date, bool week) {
            return OpenDiaryMarked(*diary, app, date, week);
        };
        calendar->showZonePie = [this](const ZonePieContent& pie) {
            pies.push_back(pie);
            ShowCalendarPie(pie_window, pie);
        };
        main->openCalendar = [this] { calendar->openFromMainWindow(); };
        main->openCalendarSettings = [this] { calendar->openSettingsPanel(); };
        main->show();
    }

    // The mouse on the real cell, y px below its top.
    void Click(double date, bool week_column, int y) const {
        const CalendarModel& m = calendar->model();
        const int index = m.origin.DayIndex(date);
        const int row = index / 7 + 1, column = week_column ? 8 : index % 7 + 1;
        const QRect cell = calendar->CalGrid->cellRect(row, column);
        QTest::mouseClick(calendar->CalGrid->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 20, cell.top() + y));
    }
};

}  // namespace

class TForm33Test : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void clicksOpenTheDiaryAndThePie() {
        Calendar c;
        QTest::mouseClick(c.main->SB_KAL, Qt::LeftButton);
        QVERIFY(c.calendar->isVisible());
        const CalendarModel& m = c.calendar->model();
        QCOMPARE(m.rows(), 143);  // Wednesday 15 January 2014 to Sunday 9 October 2016
        QCOMPARE(m.origin.WeekNumber(1), 3);
        QCOMPARE(c.calendar->CalGrid->bottomVisibleRow(), m.rows());  // the last weeks shown
        QVERIFY(!c.calendar->grab().isNull());

        // A day late in the list: exactly its entry marked in the diary.
        const double day = c.first + 993;  // Tuesday 4 October 2016, a ride
        c.Click(day, false, 60);
        QVERIFY(c.diary->isVisible());
        QCOMPARE(c.app.selection.size(), std::size_t(1));
        QVERIFY(c.app.selection[0].rfind("20161004_", 0) == 0);

        // The week: its seven entries, the run among them.
        c.Click(day, true, 60);
        QCOMPARE(c.app.selection.size(), std::size_t(7));

        // The week's zone band: the pie gets the six ride days' zone times (the run is another
        // sport).
        c.Click(day, true, 25);
        QCOMPARE(c.pies.size(), std::size_t(1));
        QVERIFY(c.pies[0].show);
        QCOMPARE(QString::fromStdString(c.pies[0].title),
                 QStringLiteral("Woche  03.10.2016 - 09.10.2016"));
        QCOMPARE(c.pies[0].rows.at(1).seconds, 7200.0);
        QVERIFY(c.pie_window.isVisible());
        QCOMPARE(c.pie_window.series->count(), static_cast<int>(c.pies[0].rows.size()));
        QCOMPARE(c.pie_window.L_TITLE->text(), QStringLiteral("Woche  03.10.2016 - 09.10.2016"));

        // The title row is no cell.
        const std::size_t marked = c.app.selection.size();
        QTest::mouseClick(c.calendar->CalGrid->viewport(), Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(c.app.selection.size(), marked);
        QCOMPARE(c.pies.size(), std::size_t(1));
    }

    void settingsPanelAndWeekChoice() {
        Calendar c;
        QTest::mouseClick(c.main->SB_CAL_NEW, Qt::LeftButton);
        QVERIFY(c.calendar->isVisible());
        QVERIFY(c.calendar->Cal_Edit->isVisible());
        // a fresh start: two lines of riding time and distance
        QCOMPARE(c.calendar->CB1->currentText(), QStringLiteral("2"));
        QVERIFY(c.calendar->CB_Cal_Z[1]->isVisible());
        QVERIFY(!c.calendar->CB_Cal_Z[2]->isVisible());
        // four lines, the first showing NP
        QTest::keyClick(c.calendar->CB1, Qt::Key_Down);
        QTest::keyClick(c.calendar->CB1, Qt::Key_Down);
        QVERIFY(c.calendar->CB_Cal_Z[3]->isVisible());
        QVERIFY(!c.calendar->CB_Cal_Z[4]->isVisible());
        for (int i = 0; i < 6; ++i) QTest::keyClick(c.calendar->CB_Cal_Z[0], Qt::Key_Down);
        QTest::mouseClick(c.calendar->Cal_OK, Qt::LeftButton);
        QCOMPARE(c.app.settings.calendar_profiles[0], 2);
        QCOMPARE(c.app.settings.calendar_profiles[1], 6);
        QVERIFY(!c.calendar->grab().isNull());
        // "Discard" shows the stored profile again
        QTest::keyClick(c.calendar->CB1, Qt::Key_Up);
        QTest::mouseClick(c.calendar->Cal_NO, Qt::LeftButton);
        QCOMPARE(c.calendar->CB1->currentText(), QStringLiteral("4"));

        // The stored week choice 3 works as 8 weeks; the steps go on 8 -> 1 -> 2.
        QCOMPARE(c.calendar->SB_NW->text(), QStringLiteral("8W"));
        QCOMPARE(c.calendar->SB_NW->toolTip(), QStringLiteral("KW 34 - KW 41"));
        QTest::mouseClick(c.calendar->SB_NW, Qt::LeftButton);
        QCOMPARE(c.calendar->SB_NW->text(), QStringLiteral("8W"));
        QTest::mouseClick(c.calendar->SB_NW, Qt::LeftButton);
        QCOMPARE(c.calendar->SB_NW->text(), QStringLiteral("1W"));
        QCOMPARE(c.calendar->SB_NW->toolTip(), QStringLiteral("KW 41"));
        QCOMPARE(c.app.settings.long_term[6], 1);
    }
};

QTEST_MAIN(TForm33Test)
#include "tform33_test.moc"
