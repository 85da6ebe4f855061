// The calendar on a full trip list, opened through the main window's calendar command: a click
// on a day and on a week opens the diary with their entries marked, a click on the week's zone
// band hands the week's zone pie on.
#include <QtCharts/QPieSlice>
#include <QtTest>
#include <cstring>

#include "app/startup.h"
#include "app/ui/help_window.h"
#include "app/ui/language.h"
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

// The rider's own zone names and colours, none of them the built-in ones.
Settings WithOwnZones(Settings s) {
    const char* names[] = {"Pause", "Rekom", "GA1", "GA2", "EB", "SB", "K6", "K7", "K8", "K9"};
    for (int k = 0; k < kZoneBins; ++k) {
        s.zone_names[k].fill(0);
        std::memcpy(s.zone_names[k].data(), names[k], std::strlen(names[k]));
        s.zone_colours[k] = Rgb(20 + 20 * k, 90 + 10 * k, 200 - 15 * k);
    }
    return s;
}

QColor ColourOfSlot(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

struct Calendar : test::AnnaRoot {
    TForm9 help;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm3> diary;
    std::unique_ptr<TForm33> calendar;
    std::vector<ZonePieContent> pies;
    TForm10 pie_window{&app.settings};
    double first = SerialDate(2014, 1, 15);

    Calendar() : AnnaRoot(WithOwnZones(test::AnnaWithBikeZones(70))) {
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
            if (n > kTrips - 400) {  // the last year as ridden: three-figure TSS, IF near 1
                t.tss = static_cast<float>(60 + n % 90);
                t.intensity_factor = 0.7f + static_cast<float>(n % 30) / 100;
            }
            t.avg_cadence = 88;
            t.avg_hr = 141;
            t.avg_temperature_c = 17.5f;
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
        calendar->closeZonePie = [this] { pie_window.close(); };
        main->openCalendar = [this] { calendar->openFromMainWindow(); };
        main->openCalendarSettings = [this] { calendar->openSettingsPanel(); };
        main->show();
    }

    QRect Cell(double date, bool week_column) const {
        const int index = calendar->model().origin.DayIndex(date);
        return calendar->CalGrid->cellRect(index / 7 + 1, week_column ? 8 : index % 7 + 1);
    }
    // The mouse on the real cell, y px below its top.
    void Click(double date, bool week_column, int y) const {
        const QRect cell = Cell(date, week_column);
        QTest::mouseClick(calendar->CalGrid->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 20, cell.top() + y));
    }
    // Through the settings panel: `lines` figure lines (2 .. 5) of the given codes, accepted.
    void ChooseProfile(int lines, std::vector<int> codes) {
        QTest::mouseClick(main->SB_CAL_NEW, Qt::LeftButton);
        QVERIFY(calendar->Cal_Edit->isVisible());
        QTest::keyClick(calendar->CB1, Qt::Key_Home);
        for (int i = 2; i < lines; ++i) QTest::keyClick(calendar->CB1, Qt::Key_Down);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            QTest::keyClick(calendar->CB_Cal_Z[k], Qt::Key_Home);
            for (int i = 0; i < codes[k]; ++i) QTest::keyClick(calendar->CB_Cal_Z[k], Qt::Key_Down);
        }
        QTest::mouseClick(calendar->Cal_OK, Qt::LeftButton);
    }
    Settings SettingsOnDisk() const {
        Settings s;
        ReadSettings(BuildPaths(dir.path(), "ANNA", nullptr).settings_file, s, nullptr);
        return s;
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
        // in the rider's zone names and colours, each slice's name, time and share on show
        QCOMPARE(c.pie_window.series->slices().at(1)->color(),
                 ColourOfSlot(c.app.settings.zone_colours[1]));
        auto* slice = c.pie_window.findChild<QLabel*>(QStringLiteral("L_SLICE1"));
        QVERIFY(slice && slice->isVisible());
        QCOMPARE(slice->text(), QStringLiteral("Rekom 02:00:00 / 33.3%"));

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
        // a fresh start: two lines, riding time and distance, then TSS and IF
        QCOMPARE(c.calendar->CB1->currentText(), QStringLiteral("2"));
        QCOMPARE(c.calendar->CB_Cal_Z[0]->currentIndex(), 0);
        QCOMPARE(c.calendar->CB_Cal_Z[1]->currentIndex(), 1);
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
        // accepted is written
        QCOMPARE(c.SettingsOnDisk().calendar_profiles[0], 2);
        QCOMPARE(c.SettingsOnDisk().calendar_profiles[1], 6);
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
        // the week choice is in the settings file as soon as it is made
        QCOMPARE(c.SettingsOnDisk().long_term[6], 1);
    }

    // Five figure lines: the first starts below the day's zone bar, none runs into the next
    // cell; closing the calendar closes its pie.
    void fiveLinesStayClearOfTheZoneBar() {
        Calendar c;
        c.ChooseProfile(5, {3, 0, 1, 4, 2});  // RPM/HR first
        const double day = c.first + 993;     // a ride
        const QImage grid = c.calendar->CalGrid->viewport()->grab().toImage();
        // The bar (day: 23 .. 32 px below the top) and the histogram (week: up to 33 px) are
        // drawn over the figures; the first line starts clear below them, nothing of it hidden:
        // the first non-ground pixel under them lies a few rows lower. The last line ends
        // inside the cell.
        const QRgb ground = ColourOfSlot(c.app.settings.colours[0]).rgb();
        QSet<QRgb> zones;
        for (int k = 0; k < kZoneBins; ++k)
            zones.insert(ColourOfSlot(c.app.settings.zone_colours[k]).rgb());
        for (const bool week : {false, true}) {
            const QRect cell = c.Cell(day, week);
            int first = -1, last = -1;
            for (int y = cell.top() + 33; y < cell.bottom() - 1; ++y)
                for (int x = cell.left() + 1; x < cell.right() - 2; ++x) {
                    const QRgb px = grid.pixel(x, y) | 0xFF000000u;
                    if (px == ground || zones.contains(px)) continue;
                    if (first < 0) first = y - cell.top();
                    last = y - cell.top();
                }
            QVERIFY2(first >= 36 && first < 45, qPrintable(QString::number(first)));
            QVERIFY2(last > 100 && last < 119, qPrintable(QString::number(last)));
        }

        c.Click(day, false, 25);
        QVERIFY(c.pie_window.isVisible());
        QTest::mouseClick(c.calendar->ZDP_SB, Qt::LeftButton);  // the panel's close button
        QVERIFY(!c.calendar->isVisible());
        QVERIFY(!c.pie_window.isVisible());
    }

    // The calendar as a fresh program shows it: its default size and profile, a year of rides,
    // in each language and on both screens, grabbed for a look.
    void defaultProfileAtDefaultSize() {
        Calendar c;
        QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
        const QString screen = qEnvironmentVariable("VELOMATIX_X_SCREEN", QStringLiteral("1920"));
        // the main window's first activation puts in the language of the settings
        c.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.main.get()));
        for (int language : {1, 2, 0}) {
            QVERIFY(InstallLanguage(language));
            // every window takes the catalogue with its LanguageChange
            QTRY_COMPARE(c.calendar->SB_G6->text(),
                         QCoreApplication::translate("vx::TForm33", "Diagramme"));
            QTest::mouseClick(c.main->SB_KAL, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(c.calendar.get()));
            QCOMPARE(c.calendar->width(), 900);
            // four whole weeks, the legend and every control's whole caption on show
            QVERIFY(c.calendar->CalGrid->viewport()->height() >=
                    kCalendarTitleHeight + 4 * kCalendarRowHeight);
            QVERIFY(c.calendar->L_Legend->width() >= c.calendar->L_Legend->pixmap().width());
            for (QAbstractButton* b : c.calendar->findChildren<QAbstractButton*>()) {
                if (!b->isVisible()) continue;
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
                QVERIFY2(c.calendar->rect().contains(
                             QRect(b->mapTo(c.calendar.get(), QPoint()), b->size())),
                         qPrintable(b->text()));
            }
            c.calendar->grab().save(
                QStringLiteral(VELOMATIX_SHOTS_DIR "/calendar_default_%1_%2.png")
                    .arg(language)
                    .arg(screen.section(QLatin1Char('x'), 0, 0)));
            c.calendar->close();
        }
    }

    // One ride of an earlier season makes the trips span more than the calendar's 999 days:
    // the calendar button says so in the window's language, with the dates and the way on.
    void anOldRideSaysWhyTheCalendarStaysShut() {
        Calendar c;
        std::string& first = c.app.trips.list.lines[0];
        first.replace(0, 8, "20120601");  // a ride of June 2012 instead of January 2014
        ParseTripList(c.app.trips.list, false);
        c.app.trips.list.modified = true;
        std::string error;
        QVERIFY2(SaveTripList(c.app.trips, &error), error.c_str());
        c.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.main.get()));
        const struct {
            int language;
            const char* words;  // of the reason in that language
        } cases[] = {{1, "covers at most 999 days"},
                     {2, "abarca como máximo 999 días"},
                     {0, "umfasst höchstens 999 Tage"}};
        for (const auto& [language, words] : cases) {
            QVERIFY(InstallLanguage(language));
            // the windows get the language change as a posted event: let them take it before
            // the picture, which should show the buttons in that language too
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            const QString pointer =
                QCoreApplication::translate("vx::TForm1",
                                            "Der Kalender lässt sich nicht öffnen "
                                            "(Grund unten)");
            for (QToolButton* button : {c.main->SB_KAL, c.main->SB_CAL_NEW}) {
                c.main->LB_INFO->clear();
                QTest::mouseClick(button, Qt::LeftButton);
                QVERIFY(!c.calendar->isVisible());
                QCOMPARE(c.main->L_Message->text(), pointer);
                QCOMPARE(c.main->LB_INFO->count(), 1);
                const QString reason = c.main->LB_INFO->item(0)->text();
                QVERIFY2(reason.contains(QString::fromUtf8(words)), qPrintable(reason));
                for (const char* part : {"01.06.2012", "09.10.2016", "1591", "ANNA_2012"})
                    QVERIFY2(reason.contains(QLatin1String(part)), qPrintable(reason));
            }
            c.main->grab().save(
                QStringLiteral(VELOMATIX_SHOTS_DIR "/calendar_refused_%1.png").arg(language));
        }
        // without the old ride the calendar opens again
        first.replace(0, 8, "20140115");
        ParseTripList(c.app.trips.list, false);
        QTest::mouseClick(c.main->SB_KAL, Qt::LeftButton);
        QVERIFY(c.calendar->isVisible());
    }

    // The calendar with five lines and a day's pie in each language, grabbed for a look.
    void picturesInEveryLanguage() {
        Calendar c;
        QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
        c.ChooseProfile(5, {3, 0, 1, 4, 5});
        QTest::mouseClick(c.calendar->ZDP_SB, Qt::LeftButton);
        for (int language : {1, 2, 0}) {
            InstallLanguage(language);
            QCoreApplication::processEvents();  // every window gets its LanguageChange
            QTest::mouseClick(c.main->SB_KAL, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(c.calendar.get()));
            c.Click(c.first + 993, true, 25);
            QVERIFY(QTest::qWaitForWindowExposed(&c.pie_window));
            c.calendar->grab().save(
                QStringLiteral(VELOMATIX_SHOTS_DIR "/calendar_%1.png").arg(language));
            c.pie_window.grab().save(
                QStringLiteral(VELOMATIX_SHOTS_DIR "/calendar_pie_%1.png").arg(language));
            // every slice of the legend stands whole inside the window
            int slices = 0;
            for (QLabel* l : c.pie_window.L_LEGEND->findChildren<QLabel*>()) {
                if (l->text().isEmpty()) continue;
                ++slices;
                QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()),
                         qPrintable(l->text()));
                const QRect in_window(l->mapTo(&c.pie_window, QPoint(0, 0)), l->size());
                QVERIFY2(c.pie_window.rect().contains(in_window), qPrintable(l->text()));
            }
            QCOMPARE(slices, c.pie_window.series->count());
        }
    }
};

QTEST_MAIN(TForm33Test)
#include "tform33_test.moc"
