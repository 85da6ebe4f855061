// The diary on a data root with stored trips: sorting, marks, a note, an entry without
// recording, erasing, and opening a trip in the single-trip view.
#include <QtTest>
#include <filesystem>

#include "app/startup.h"
#include "app/ui/language.h"
#include "diary/ui/tform3.h"
#include "support/diary_clicks.h"
#include "support/stored_rides.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "trip/trip_list.h"
#include "views/ui/tform30.h"

using namespace vx;

namespace {

struct Root : test::AnnaRoot {
    std::unique_ptr<TForm3> diary;
    explicit Root(int rides_before_opening = 3) {
        for (int k = 0; k < rides_before_opening; ++k) StoreRide(k);
        diary = std::make_unique<TForm3>(app);
        diary->resize(1300, 700);
        diary->openFromMainWindow();
    }
    // Ride k (0..2) of 20, 60 and 40 minutes on the 11th, 12th and 13th of March.
    void StoreRide(int k) {
        const int minutes[] = {20, 60, 40};
        test::StoreRide(app, {.day = 11 + k, .minutes = minutes[k], .power_w = 180.0f + 20 * k});
    }
    int RowWithDate(const char* day) const { return test::RowWithDate(*diary, day); }
    QModelIndex Cell(int row, DiaryColumn c) const {
        return diary->table->index(row, *diary->diary().grid().GridColumnOf(c));
    }
    // The mouse on the real cell, as the user clicks it.
    void Click(const QModelIndex& cell) const { test::ClickCell(*diary, cell); }
    // A double click: the first click, then Qt Test's double-click event on the same cell.
    void DoubleClick(const QModelIndex& cell) const {
        QWidget* v = diary->SG_DB->viewport();
        const QPoint at = diary->SG_DB->visualRect(cell).center();
        QTest::mouseClick(v, Qt::LeftButton, {}, at);
        QTest::mouseDClick(v, Qt::LeftButton, {}, at);
    }
    std::string FileOf(const char* base) const { return test::FileOf(app, base); }
    std::int32_t CountOnDisk(const char* base) const {
        return test::CountOnDisk(app, FileOf(base));
    }
};

}  // namespace

class TForm3Test : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tableSortsAndMarks() {
        Root r;
        const DiaryGrid& g = r.diary->diary().grid();
        QCOMPARE(g.entry_count, std::size_t(3));
        QCOMPARE(QString::fromStdString(g.cell(2, 0)).left(10), QStringLiteral("11.03.2014"));
        // distance descending: the 60-minute ride first
        QTest::mouseClick(r.diary->SB_SOZA->isVisible() ? r.diary->SB_SOZA : r.diary->SB_SOAZ,
                          Qt::RightButton);
        QTest::mouseClick(r.diary->SB_SOZA, Qt::LeftButton);
        QVERIFY(r.diary->LB_SORT->isVisible());
        r.diary->sortChosen(static_cast<int>(SortKey::Distance));
        QCOMPARE(QString::fromStdString(g.cell(2, 0)).left(10), QStringLiteral("12.03.2014"));
        // a click in the date cell marks, anywhere else in the row unmarks
        r.diary->cellClicked(r.diary->table->index(3, 0));
        QVERIFY(r.diary->diary().IsMarked(3));
        QCOMPARE(r.app.selection.size(), std::size_t(1));
        r.diary->cellClicked(r.Cell(3, DiaryColumn::Distance));
        QVERIFY(!r.diary->diary().IsMarked(3));
        // select all within the period of the list
        QTest::mouseClick(r.diary->SB_SEL_ALL, Qt::LeftButton);
        QCOMPARE(r.app.selection.size(), std::size_t(3));
        QTest::mouseClick(r.diary->SB_SEL_ALL, Qt::LeftButton);
        QCOMPARE(r.app.selection.size(), std::size_t(0));
        // search (F1), case-insensitive on the list lines
        QTest::keyClick(r.diary.get(), Qt::Key_F1);
        QVERIFY(r.diary->E_SEARCH->isVisible());
        QTest::keyClicks(r.diary->E_SEARCH, QStringLiteral("20140313"));
        QTest::keyClick(r.diary->E_SEARCH, Qt::Key_Return);
        QCOMPARE(r.app.selection.size(), std::size_t(1));
    }

    void selectAllTakesTheTripsStoredSinceTheFirstOpening() {
        Root r(1);
        r.diary->close();
        r.StoreRide(1);
        r.StoreRide(2);
        r.diary->openFromMainWindow();
        QTest::mouseClick(r.diary->SB_SEL_ALL, Qt::LeftButton);
        QCOMPARE(r.app.selection.size(), std::size_t(3));
        QVERIFY(r.diary->SB_SEL_ALL->toolTip().contains(QStringLiteral("13.03.2014")));
        QTest::mouseClick(r.diary->SB_SEL_ALL, Qt::LeftButton);
        // a period the user chose stays
        QTest::keyClick(r.diary.get(), Qt::Key_F2);
        QVERIFY(r.diary->P_PERIOD->isVisible());
        r.diary->ED_FROM->setDate(QDate(2014, 3, 12));
        r.diary->ED_TO->setDate(QDate(2014, 3, 12));
        QTest::mouseClick(r.diary->B_PERIOD_OK, Qt::LeftButton);
        r.diary->close();
        r.diary->openFromMainWindow();
        QTest::mouseClick(r.diary->SB_SEL_ALL, Qt::LeftButton);
        QCOMPARE(r.app.selection.size(), std::size_t(1));
    }

    void notePanelChangesTheKindOfAnEntryWithoutRecording() {
        Root r;
        QTest::mouseClick(r.diary->SB_NO_RIDE, Qt::LeftButton);
        r.diary->NR_DATE->setDate(QDate(2014, 3, 14));
        r.diary->NR_TIME->setTime(QTime(7, 0));
        r.diary->NR_DURATION->setTime(QTime(0, 30, 0));
        QTest::mouseClick(r.diary->NR_KIND[0], Qt::LeftButton);
        QTest::mouseClick(r.diary->B_NR_OK, Qt::LeftButton);
        QVERIFY(!r.diary->P_NR->isVisible());
        const int row = r.RowWithDate("14.03.2014");
        QCOMPARE(r.diary->diary().LineOfRow(r.app.trips.list, row)->at(15), '3');
        // a recorded trip's note offers no kind
        r.Click(r.Cell(r.RowWithDate("12.03.2014"), DiaryColumn::Comment));
        QVERIFY(r.diary->P_NOTE->isVisible());
        QVERIFY(!r.diary->NOTE_KIND[1]->isVisible());
        QTest::mouseClick(r.diary->B_NOTE_NO, Qt::LeftButton);
        // the entry's note offers its kind, checked, and saves another one
        r.Click(r.Cell(row, DiaryColumn::Comment));
        QVERIFY(r.diary->NOTE_KIND[1]->isVisible());
        QVERIFY(r.diary->NOTE_KIND[0]->isChecked());
        QTest::mouseClick(r.diary->NOTE_KIND[1], Qt::LeftButton);
        QTest::mouseClick(r.diary->B_NOTE_OK, Qt::LeftButton);
        const std::string line = *r.diary->diary().LineOfRow(r.app.trips.list, row);
        QCOMPARE(line.at(15), '4');
        QVERIFY(IsManualEntry(line));
    }

    void noteIsSavedInListAndFile() {
        Root r;
        const int row = r.RowWithDate("12.03.2014");
        r.diary->cellClicked(r.Cell(row, DiaryColumn::Comment));
        QVERIFY(r.diary->P_NOTE->isVisible());
        r.diary->M_NOTE->setPlainText(QStringLiteral("Long ride * hills\nsecond line"));
        r.diary->E_COMMENT2->setText(QStringLiteral("windy"));
        QTest::mouseClick(r.diary->B_NOTE_OK, Qt::LeftButton);
        const std::string line = *r.diary->diary().LineOfRow(r.app.trips.list, row);
        QVERIFY2(line.find("*Long ride + hills|~second line|~\xC2\xA7windy") != std::string::npos ||
                     line.find("*Long ride + hills|~second line|~§windy") != std::string::npos,
                 line.c_str());
        QCOMPARE(QString::fromStdString(r.diary->diary().grid().cell(row, 1)).trimmed(),
                 QStringLiteral("Long ride + hills"));
        Trip back;
        QVERIFY(ReadTripPath(r.app.trips.paths.rider_folder + "/" + BaseNameOfLine(line) + ".DEO",
                             back, r.app.settings.current_zones()));
        QVERIFY(NoteText(back.note).find("Long ride + hills") != std::string::npos);
    }

    void entryWithoutRecordingAndErase() {
        Root r;
        QTest::mouseClick(r.diary->SB_NO_RIDE, Qt::LeftButton);
        QVERIFY(r.diary->P_NR->isVisible());
        r.diary->NR_DATE->setDate(QDate(2014, 3, 12));
        r.diary->NR_TIME->setTime(QTime(18, 0));
        r.diary->NR_DURATION->setTime(QTime(0, 45, 0));
        r.diary->NR_DIST->setText(QStringLiteral("10,5"));
        r.diary->NR_HR->setText(QStringLiteral("150"));
        r.diary->NR_TEMP->setText(QStringLiteral("12"));
        r.diary->NR_KIND[0]->setChecked(true);
        QTest::mouseClick(r.diary->B_NR_OK, Qt::LeftButton);
        QCOMPARE(r.diary->diary().grid().entry_count, std::size_t(4));
        // in date order between the 12th and the 13th
        QVERIFY(IsManualEntry(r.app.trips.list.lines[2]));
        // erase the first ride after the confirmation
        const int row = r.RowWithDate("11.03.2014");
        r.diary->SG_DB->setCurrentIndex(r.diary->table->index(row, 0));
        QTest::mouseClick(r.diary->SB_TRIP_KILL, Qt::LeftButton);
        QVERIFY(r.diary->P_KILL->isVisible());
        // the confirmation leaves the date cells of the rows below readable
        for (int below = row + 1; below < row + 4; ++below) {
            const QRect date = r.diary->SG_DB->visualRect(r.diary->table->index(below, 0));
            const QRect on_window(r.diary->SG_DB->viewport()->mapTo(r.diary.get(), date.topLeft()),
                                  date.size());
            QVERIFY(!r.diary->P_KILL->geometry().intersects(on_window));
        }
        QTest::mouseClick(r.diary->B_KILL_OK, Qt::LeftButton);
        QCOMPARE(r.diary->diary().grid().entry_count, std::size_t(3));
        QCOMPARE(r.RowWithDate("11.03.2014"), -1);
    }

    void aTripOpensInTheSingleTripView() {
        Root r;
        std::string opened;
        QString title;
        r.diary->openTripView = [&](const QString& t) {
            opened = r.app.current_trip.path();
            title = t;
        };
        const int row = r.RowWithDate("13.03.2014");
        r.diary->SG_DB->setCurrentIndex(r.diary->table->index(row, 0));
        QTest::mouseClick(r.diary->SB_GRAF, Qt::LeftButton);
        QVERIFY(opened.find("20140313_0930150_ANNA.DEO") != std::string::npos);
        QCOMPARE(r.app.current_trip.trip().count, 40 * 60 + 1);
        QVERIFY(title.startsWith(QStringLiteral("20140313_0930150_ANNA")));
        r.diary->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/diary.png"));
    }

    void rowCommandsActOnTheClickedRow() {
        Root r;
        std::string opened;
        r.diary->openTripView = [&](const QString&) { opened = r.app.current_trip.path(); };
        // a click in a row, then the command
        r.Click(r.Cell(r.RowWithDate("13.03.2014"), DiaryColumn::Distance));
        QTest::mouseClick(r.diary->SB_GRAF, Qt::LeftButton);
        QVERIFY2(opened.find("20140313_0930150_ANNA.DEO") != std::string::npos, opened.c_str());
        r.Click(r.Cell(r.RowWithDate("11.03.2014"), DiaryColumn::Time));
        QTest::mouseClick(r.diary->SB_AW, Qt::LeftButton);
        QVERIFY(r.diary->P_SUM->isVisible());
        QTest::mouseClick(r.diary->SB_AW, Qt::LeftButton);
        QVERIFY(!r.diary->P_SUM->isVisible());
        r.Click(r.Cell(r.RowWithDate("12.03.2014"), DiaryColumn::Distance));
        QTest::mouseClick(r.diary->SB_TRIP_KILL, Qt::LeftButton);
        QVERIFY(r.diary->P_KILL->isVisible());
        QTest::mouseClick(r.diary->B_KILL_OK, Qt::LeftButton);
        QCOMPARE(r.RowWithDate("12.03.2014"), -1);
        QCOMPARE(r.diary->diary().grid().entry_count, std::size_t(2));
    }

    void doubleClickOnATitleSorts() {
        Root r;
        const QModelIndex title = r.Cell(kDiaryTitleRow, DiaryColumn::Distance);
        const auto first = [&r] {
            return QString::fromStdString(r.diary->diary().grid().cell(kDiaryFirstEntryRow, 0))
                .left(10);
        };
        QCOMPARE(first(), QStringLiteral("11.03.2014"));
        r.DoubleClick(title);  // shortest first: 20, 40, 60 minutes
        QCOMPARE(QString::fromStdString(r.diary->diary().grid().cell(kDiaryFirstEntryRow + 1, 0))
                     .left(10),
                 QStringLiteral("13.03.2014"));
        r.DoubleClick(title);  // and then the longest first
        QCOMPARE(first(), QStringLiteral("12.03.2014"));
    }

    void theViewKeepsItsTripAndItsFile() {
        Root r;
        TForm30 view(r.app);
        view.resize(1200, 700);
        r.diary->openTripView = [&](const QString& title) { view.showTrip(title, true); };
        // the 40-minute ride in the view, with a changed power axis waiting for the close
        r.Click(r.Cell(r.RowWithDate("13.03.2014"), DiaryColumn::Distance));
        QTest::mouseClick(r.diary->SB_GRAF, Qt::LeftButton);
        QVERIFY(view.isVisible());
        QTest::mouseClick(view.SK[1], Qt::LeftButton);
        view.Ein_MAX->setText(QStringLiteral("800"));
        QTest::mouseClick(view.BU_OK, Qt::LeftButton);
        // meanwhile the diary evaluates another ride and gives a third one a note
        r.Click(r.Cell(r.RowWithDate("11.03.2014"), DiaryColumn::Distance));
        QTest::mouseClick(r.diary->SB_AW, Qt::LeftButton);
        QVERIFY(r.diary->P_SUM->isVisible());
        r.Click(r.Cell(r.RowWithDate("12.03.2014"), DiaryColumn::Comment));
        QVERIFY(r.diary->P_NOTE->isVisible());
        QTest::keyClicks(r.diary->M_NOTE, QStringLiteral("Hills"));
        QTest::mouseClick(r.diary->B_NOTE_OK, Qt::LeftButton);
        // the view still shows its ride, and its close writes that ride to its own file only
        QVERIFY(view.windowTitle().startsWith(QStringLiteral("20140313_0930150_ANNA")));
        QCOMPARE(view.model().range().end, 40 * 60 + 1);
        view.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/diary_view.png"));
        view.close();
        QCOMPARE(r.CountOnDisk("20140311_0930150_ANNA"), 20 * 60 + 1);
        QCOMPARE(r.CountOnDisk("20140312_0930150_ANNA"), 60 * 60 + 1);
        QCOMPARE(r.CountOnDisk("20140313_0930150_ANNA"), 40 * 60 + 1);
        Trip shown;
        QVERIFY(
            ReadTripPath(r.FileOf("20140313_0930150_ANNA"), shown, r.app.settings.current_zones()));
        QCOMPARE(shown.curve_scale[1], 800.0f);
        Trip noted;
        QVERIFY(
            ReadTripPath(r.FileOf("20140312_0930150_ANNA"), noted, r.app.settings.current_zones()));
        QVERIFY(NoteText(noted.note).find("Hills") != std::string::npos);
    }

    void aNoteForTheShownTripStaysInItsFile() {
        Root r;
        TForm30 view(r.app);
        view.resize(1200, 700);
        r.diary->openTripView = [&](const QString& title) { view.showTrip(title, true); };
        const int row = r.RowWithDate("13.03.2014");
        r.Click(r.Cell(row, DiaryColumn::Distance));
        QTest::mouseClick(r.diary->SB_GRAF, Qt::LeftButton);
        QTest::mouseClick(view.SK[1], Qt::LeftButton);
        view.Ein_MAX->setText(QStringLiteral("700"));
        QTest::mouseClick(view.BU_OK, Qt::LeftButton);
        // a note for the ride the view shows, then one more change in the view
        r.Click(r.Cell(row, DiaryColumn::Comment));
        QTest::keyClicks(r.diary->M_NOTE, QStringLiteral("Tailwind"));
        QTest::mouseClick(r.diary->B_NOTE_OK, Qt::LeftButton);
        QTest::mouseClick(view.SK[1], Qt::LeftButton);
        view.Ein_MAX->setText(QStringLiteral("900"));
        QTest::mouseClick(view.BU_OK, Qt::LeftButton);
        view.close();
        Trip back;
        QVERIFY(
            ReadTripPath(r.FileOf("20140313_0930150_ANNA"), back, r.app.settings.current_zones()));
        QCOMPARE(back.curve_scale[1], 900.0f);
        QVERIFY(NoteText(back.note).find("Tailwind") != std::string::npos);
    }

    void closingTheDiarySavesItsChanges() {
        Root r;
        // a note
        r.Click(r.Cell(r.RowWithDate("12.03.2014"), DiaryColumn::Comment));
        QTest::keyClicks(r.diary->M_NOTE, QStringLiteral("Windy"));
        QTest::mouseClick(r.diary->B_NOTE_OK, Qt::LeftButton);
        // an entry without recording
        QTest::mouseClick(r.diary->SB_NO_RIDE, Qt::LeftButton);
        r.diary->NR_DATE->setDate(QDate(2014, 3, 14));
        // a comma typed between the digits becomes a point where it stands
        QTest::keyClicks(r.diary->NR_DIST, QStringLiteral("75"));
        QTest::keyClick(r.diary->NR_DIST, Qt::Key_Left);
        QTest::keyClicks(r.diary->NR_DIST, QStringLiteral(","));
        QCOMPARE(r.diary->NR_DIST->text(), QStringLiteral("7.5"));
        QCOMPARE(r.diary->NR_DIST->cursorPosition(), 2);
        QTest::keyClicks(r.diary->NR_HR, QStringLiteral("150"));
        QTest::keyClicks(r.diary->NR_TEMP, QStringLiteral("12"));
        QTest::mouseClick(r.diary->NR_KIND[0], Qt::LeftButton);
        QTest::mouseClick(r.diary->B_NR_OK, Qt::LeftButton);
        QCOMPARE(r.diary->diary().grid().entry_count, std::size_t(4));
        // an erasure
        r.Click(r.Cell(r.RowWithDate("11.03.2014"), DiaryColumn::Distance));
        QTest::mouseClick(r.diary->SB_TRIP_KILL, Qt::LeftButton);
        QTest::mouseClick(r.diary->B_KILL_OK, Qt::LeftButton);
        QCOMPARE(r.diary->diary().grid().entry_count, std::size_t(3));

        r.diary->close();
        const RiderTrips disk = test::TripsOnDisk(r.app);
        QCOMPARE(disk.list.entry_count(), std::size_t(3));
        std::string manual;
        bool noted = false, erased = true;
        for (const std::string& line : disk.list.lines) {
            if (IsManualEntry(line)) manual = line;
            if (line.rfind("20140312", 0) == 0) noted = line.find("*Windy") != std::string::npos;
            if (line.rfind("20140311", 0) == 0) erased = false;
        }
        QVERIFY(noted);
        QVERIFY(erased);
        QVERIFY(manual.rfind("20140314_0800NR3_ANNA;", 0) == 0);
        const std::optional<int> n = StoreNumberOfLine(manual);
        QVERIFY(n);
        const TripSummary& s = disk.store.summaries[static_cast<std::size_t>(*n)];
        QCOMPARE(s.total_time_s, 3600);
        QCOMPARE(s.distance_km, 7.5f);
    }

    void aListThatCannotBeSavedStaysModified() {
        Root r;
        r.Click(r.Cell(r.RowWithDate("12.03.2014"), DiaryColumn::Comment));
        QTest::keyClicks(r.diary->M_NOTE, QStringLiteral("Windy"));
        QTest::mouseClick(r.diary->B_NOTE_OK, Qt::LeftButton);
        std::filesystem::remove(r.app.trips.paths.trip_list);
        std::filesystem::create_directory(r.app.trips.paths.trip_list);
        bool closed = false;
        r.diary->onClosed = [&] { closed = true; };
        r.diary->close();
        QVERIFY(closed);
        QVERIFY(r.app.trips.modified());  // the main window tries again when it closes
        QVERIFY(!r.app.info.empty());
    }

    void titlesFollowTheLanguage() {
        Root r;
        const std::optional<int> col = r.diary->diary().grid().GridColumnOf(DiaryColumn::Comment);
        const char* expected[] = {"Kommentar", "Comment", "Comentario"};
        for (int language : {1, 2, 0}) {
            InstallLanguage(language);
            QCoreApplication::processEvents();  // every window gets its LanguageChange
            QCOMPARE(QString::fromStdString(r.diary->diary().grid().cell(0, *col)),
                     QString::fromUtf8(expected[language]));
            // with the summary overlay of a ride, whose labels stand whole in every language
            r.Click(r.Cell(r.RowWithDate("12.03.2014"), DiaryColumn::Distance));
            QTest::mouseClick(r.diary->SB_AW, Qt::LeftButton);
            QVERIFY(r.diary->L_SUM->isVisible());
            r.diary->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/diary_%1.png").arg(language));
            QTest::mouseClick(r.diary->SB_AW, Qt::LeftButton);
        }
    }
};

QTEST_MAIN(TForm3Test)
#include "tform3_test.moc"
