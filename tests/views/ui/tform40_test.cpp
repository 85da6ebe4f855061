// The data table opened from the diary: a cell typed over, a command word, a deletion by keys,
// Save, and a save that cannot be written; edits that reach exactly the cell chosen; changes
// that were not saved never reaching the trip file, not even with a change of the trip view.
#include <QtTest>
#include <filesystem>

#include "app/startup.h"
#include "diary/diary_cells.h"
#include "diary/ui/tform3.h"
#include "support/diary_clicks.h"
#include "support/stored_rides.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "views/table_cells.h"
#include "views/ui/tform30.h"
#include "views/ui/tform40.h"

using namespace vx;

namespace {

struct Root : test::AnnaRoot {
    std::unique_ptr<TForm3> diary;
    std::unique_ptr<TForm40> table;
    std::string file;
    Root() : AnnaRoot(test::AnnaSettings()) {
        const StoreResult stored =
            test::StoreRide(app, {.day = 11, .minutes = 10, .power_w = 200, .altitude_m = 300});
        file = test::FileOf(app, stored.base_name);
        diary = std::make_unique<TForm3>(app);
        diary->resize(1300, 700);
        table = std::make_unique<TForm40>(app);
        diary->openTable = [this](const QString& title) { table->showTable(title, 1); };
        diary->openFromMainWindow();
    }
    void ClickCell(std::int32_t sample, int column) {
        QTableView* v = table->VAL_TAB;
        const QModelIndex i = table->model().index(TripTableModel::rowOfSample(sample), column);
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    }
    QString Cell(std::int32_t sample, int column) {
        return table->model()
            .data(table->model().index(TripTableModel::rowOfSample(sample), column),
                  Qt::DisplayRole)
            .toString()
            .trimmed();
    }
    void Type(const QString& text) {
        QVERIFY(table->Edit1->isVisible());
        table->Edit1->selectAll();
        QTest::keyClicks(table->Edit1, text);
        QTest::keyClick(table->Edit1, Qt::Key_Return);
    }
    Trip OnDisk() {
        Trip t;
        ReadTripPath(file, t, app.settings.current_zones());
        return t;
    }
    // The trip's summary record as a fresh start reads the store.
    TripSummary SummaryOnDisk() {
        const RiderTrips disk = test::TripsOnDisk(app);
        for (const std::string& line : disk.list.lines)
            if (test::FileOf(app, BaseNameOfLine(line)) == file)
                if (const std::optional<int> n = StoreNumberOfLine(line))
                    return disk.store.summaries[static_cast<std::size_t>(*n)];
        return {};
    }
    // The diary's row, then its table command, the table the active window.
    void OpenTableFromDiary() {
        test::ClickCell(*diary, 2, 1);
        QTest::mouseClick(diary->SB_DATEN, Qt::LeftButton);
        QVERIFY(table->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(table.get()));
    }
    QModelIndex Index(std::int32_t sample, int column) {
        return table->model().index(TripTableModel::rowOfSample(sample), column);
    }
};

// An hour's ride shown in the single-trip view from the diary, which opens the data table.
struct ViewRoot : Root {
    std::unique_ptr<TForm30> view = std::make_unique<TForm30>(app);
    ViewRoot() {
        const StoreResult stored = test::StoreRide(app, {.day = 12, .minutes = 60});
        file = test::FileOf(app, stored.base_name);
        view->resize(1200, 700);
        diary->openTripView = [this](const QString& title) { view->showTrip(title, true); };
        view->openTable = [this](std::int32_t sample) {
            table->showTable(view->windowTitle(), sample, false);
        };
        view->openDataTableToSave = [this](std::int32_t first, std::int32_t last, int k) {
            table->showIntervalToSave(view->windowTitle(), first, last, k);
        };
        table->onSaved = [this] {
            if (view->isVisible()) view->reshow();
        };
        diary->openFromMainWindow();  // lists the new ride too
    }
    // SB_AT and two clicks on the plot; the section they chose.
    std::pair<std::int32_t, std::int32_t> PickSection(int x1, int x2) {
        QTest::mouseClick(view->SB_FT, Qt::LeftButton);
        QTest::mouseClick(view->SB_AT, Qt::LeftButton);
        QTest::mouseClick(view->Show1, Qt::LeftButton, {}, QPoint(x1, 200));
        QTest::mouseClick(view->Show1, Qt::LeftButton, {}, QPoint(x2, 200));
        return view->model().section();
    }
    void OpenView() {
        test::ClickCell(*diary, test::RowWithDate(*diary, "12.03.2014"), 1);
        QTest::mouseClick(diary->SB_GRAF, Qt::LeftButton);
        QVERIFY(view->isVisible());
        QVERIFY(app.current_trip.HoldsFile(file));
    }
    // The table command, then a click on the plot picks the sample it opens at.
    void OpenTable() {
        QTest::mouseClick(view->SB_DA, Qt::LeftButton);
        QTest::mouseClick(view->Show1, Qt::LeftButton, {}, QPoint(300, 200));
        QVERIFY(table->isVisible());
    }
    // Ctrl+Delete in the time column: the trip ends at the sample.
    void TruncateAt(std::int32_t sample) {
        ClickCell(sample, kColTime);
        QTest::keyClick(table->VAL_TAB, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(table->model().rowCount(), sample);
    }
    // The power curve's settings panel, a new axis maximum typed, "Accept".
    void AcceptPowerMaximum(const QString& maximum) {
        QTest::mouseClick(view->SK[1], Qt::LeftButton);
        QVERIFY(view->P_EIN_SK->isVisible());
        QTest::mouseClick(view->Ein_MAX, Qt::LeftButton);
        view->Ein_MAX->selectAll();
        QTest::keyClicks(view->Ein_MAX, maximum);
        QTest::mouseClick(view->BU_OK, Qt::LeftButton);
        QVERIFY(!view->P_EIN_SK->isVisible());
    }
};

}  // namespace

class TForm40Test : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void editsAndSavesFromTheDiary() {
        Root r;
        // the diary's row, then its table command
        test::ClickCell(*r.diary, 2, 1);
        QVERIFY(r.diary->SB_DATEN->isEnabled());
        QTest::mouseClick(r.diary->SB_DATEN, Qt::LeftButton);
        QVERIFY(r.table->isVisible());
        QCOMPARE(r.table->model().rowCount(), 600);
        QVERIFY(r.app.current_trip.HoldsFile(r.file));

        // one cell typed over
        r.ClickCell(5, kColPower);
        QTest::mouseClick(r.table->SB_ED1, Qt::LeftButton);
        r.Type(QStringLiteral("333"));
        QCOMPARE(r.Cell(5, kColPower), QStringLiteral("333"));
        QVERIFY(r.table->SB_Save->isVisible());

        // a command word in the first sample's cell, in lower case
        r.ClickCell(1, kColPower);
        QTest::mouseClick(r.table->SB_ED1, Qt::LeftButton);
        r.Type(QStringLiteral("m=1,05"));
        QCOMPARE(r.Cell(7, kColPower), QStringLiteral("210"));
        // a typo changes nothing and says why
        r.ClickCell(1, kColPower);
        QTest::mouseClick(r.table->SB_ED1, Qt::LeftButton);
        r.Type(QStringLiteral("m=x"));
        QCOMPARE(r.Cell(7, kColPower), QStringLiteral("210"));
        QVERIFY(!r.table->L_MSG->text().isEmpty());

        // samples 101..200 deleted by keys in the time column
        r.ClickCell(101, kColTime);
        QTest::keyClick(r.table->VAL_TAB, Qt::Key_S, Qt::ControlModifier);
        r.ClickCell(200, kColTime);
        QTest::keyClick(r.table->VAL_TAB, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(r.table->P_CT->isVisible());
        QVERIFY(r.table->L_FRAG->text().contains(QStringLiteral("00:01:41")));
        QTest::mouseClick(r.table->B_CL_Trip, Qt::LeftButton);
        QCOMPARE(r.table->model().rowCount(), 500);
        QCOMPARE(r.Cell(150, kColTime), QStringLiteral("00:02:30"));

        QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
        r.table->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/data_table.png"));
        QCOMPARE(r.OnDisk().count, 601);  // nothing written before Save
        QTest::mouseClick(r.table->SB_Save, Qt::LeftButton);
        QVERIFY(!r.table->SB_Save->isVisible());
        const Trip saved = r.OnDisk();
        QCOMPARE(saved.count, 501);
        QCOMPARE(saved.records[5].power_w, 333 * 1.05f);
        QCOMPARE(std::filesystem::file_size(r.file), std::uintmax_t(40 * 501 + 454));
    }

    // The typed value goes to the cell the editor was opened over, however the focus moves when
    // the editor closes; the grid's current cell stays there too.
    void editsReachTheChosenCell() {
        Root r;
        r.OpenTableFromDiary();
        if (QTest::currentTestFailed()) return;
        struct Case {
            std::int32_t sample;
            int column;
            const char* typed;
            std::int32_t probe;  // a sample whose cell shows the effect
            const char* shown;
        };
        const Case cases[] = {
            {20, kColPower, "300", 20, "300"},
            {300, kColAltitude, "321,5", 300, "321.5"},
            {1, kColPower, "m=1,05", 7, "210"},  // command words in the first sample's cell
            {1, kColHeartRate, ">=130", 30, "130"},
        };
        for (const Case& c : cases) {
            const QString right = r.Cell(c.probe, c.column + 1);
            r.ClickCell(c.sample, c.column);
            QTest::mouseClick(r.table->SB_ED1, Qt::LeftButton);
            r.Type(QString::fromLatin1(c.typed));
            QVERIFY2(r.table->L_MSG->text().isEmpty(), qPrintable(r.table->L_MSG->text()));
            QCOMPARE(r.Cell(c.probe, c.column), QString::fromLatin1(c.shown));
            QCOMPARE(r.Cell(c.probe, c.column + 1), right);
            QCOMPARE(r.table->VAL_TAB->currentIndex(), r.Index(c.sample, c.column));
        }
        QCOMPARE(r.Cell(20, kColSpeed), QStringLiteral("29.0"));

        // a range: the start typed in one cell of the power column, the end in another
        r.ClickCell(100, kColPower);
        QTest::mouseClick(r.table->SB_EDN, Qt::LeftButton);
        r.Type(QStringLiteral("100"));
        QVERIFY(r.table->Z_B2->isVisible());
        r.ClickCell(110, kColPower);
        r.Type(QStringLiteral("200"));
        QVERIFY(!r.table->Z_B2->isVisible());
        QCOMPARE(r.Cell(105, kColPower), QStringLiteral("150"));
        QCOMPARE(r.Cell(110, kColPower), QStringLiteral("200"));
        for (std::int32_t s : {100, 105, 110})
            QCOMPARE(r.Cell(s, kColSpeed), QStringLiteral("29.0"));
        QCOMPARE(r.table->VAL_TAB->currentIndex(), r.Index(110, kColPower));
    }

    // Changes the table did not save stay out of the file, also when the view writes a change
    // of its own; saved ones reach the file, the summary store and the view.
    void onlySavedChangesReachTheFile() {
        ViewRoot r;
        const TripSummary before = r.SummaryOnDisk();
        QCOMPARE(before.total_time_s, 3600);
        r.OpenView();
        r.OpenTable();
        r.TruncateAt(1873);
        if (QTest::currentTestFailed()) return;
        QVERIFY(r.table->SB_Save->isVisible());
        r.table->close();
        r.AcceptPowerMaximum(QStringLiteral("700"));
        r.view->close();
        Trip disk = r.OnDisk();
        QCOMPARE(disk.count, 3601);
        QCOMPARE(disk.curve_scale[1], 700.0f);  // the view's own change did go back
        QCOMPARE(r.SummaryOnDisk().total_time_s, 3600);
        QCOMPARE(r.app.current_trip.trip().count, 3601);

        // the same truncation saved: file, store and view follow; the view's next change keeps it
        r.OpenView();
        r.OpenTable();
        r.TruncateAt(1873);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(r.table->SB_Save, Qt::LeftButton);
        QVERIFY(!r.table->SB_Save->isVisible());
        QCOMPARE(r.OnDisk().count, 1874);
        const TripSummary after = r.SummaryOnDisk();
        QCOMPARE(after.total_time_s, 1873);
        QVERIFY(after.distance_km < before.distance_km * 0.6f);
        QCOMPARE(r.app.current_trip.trip().count, 1874);
        QCOMPARE(r.view->model().range().end, 1874);
        r.table->close();
        r.AcceptPowerMaximum(QStringLiteral("900"));
        r.view->close();
        disk = r.OnDisk();
        QCOMPARE(disk.count, 1874);
        QCOMPARE(disk.curve_scale[1], 900.0f);
    }

    // SB_SET_INT numbers the section in the table's copy: closed without Save nothing of it
    // reaches the file, not even with the view's own change written back; saved, every section
    // numbered meanwhile does.
    void aNumberedIntervalReachesTheFileOnlyWithSave() {
        ViewRoot r;
        r.OpenView();
        const auto [a, b] = r.PickSection(300, 500);
        QVERIFY(a > 1 && b > a + 10);
        QTest::mouseClick(r.view->SB_SET_INT, Qt::LeftButton);
        QVERIFY(r.table->isVisible());
        QVERIFY(r.table->SB_Save->isVisible());
        QCOMPARE(r.table->shownTrip().records[static_cast<std::size_t>(a)].interval_no, 1);
        QCOMPARE(r.table->shownTrip().records[static_cast<std::size_t>(b)].interval_no, 1);
        QCOMPARE(r.view->SB_SET_INT->text(), QStringLiteral("SET INT 2"));
        r.table->close();
        r.AcceptPowerMaximum(QStringLiteral("700"));
        r.view->close();
        Trip disk = r.OnDisk();
        QCOMPARE(disk.curve_scale[1], 700.0f);
        for (std::int32_t i = a - 1; i <= b + 1; ++i)
            QCOMPARE(disk.records[static_cast<std::size_t>(i)].interval_no, 0);

        // two sections numbered, then Save: both reach the file and the view
        r.OpenView();
        const auto [c, d] = r.PickSection(300, 400);
        QTest::mouseClick(r.view->SB_SET_INT, Qt::LeftButton);  // as interval 2
        QVERIFY(r.table->SB_Save->isVisible());
        r.view->raise();
        r.view->activateWindow();
        const auto [e, f] = r.PickSection(700, 800);
        QVERIFY(e > d + 1);
        QTest::mouseClick(r.view->SB_SET_INT, Qt::LeftButton);  // as interval 3
        QCOMPARE(r.table->shownTrip().records[static_cast<std::size_t>(c)].interval_no, 2);
        QCOMPARE(r.table->shownTrip().records[static_cast<std::size_t>(e)].interval_no, 3);
        QCOMPARE(r.app.current_trip.trip().records[static_cast<std::size_t>(c)].interval_no, 0);
        QTest::mouseClick(r.table->SB_Save, Qt::LeftButton);
        QVERIFY(!r.table->SB_Save->isVisible());
        disk = r.OnDisk();
        QCOMPARE(disk.records[static_cast<std::size_t>(c)].interval_no, 2);
        QCOMPARE(disk.records[static_cast<std::size_t>(d)].interval_no, 2);
        QCOMPARE(disk.records[static_cast<std::size_t>(c - 1)].interval_no, 0);
        QCOMPARE(disk.records[static_cast<std::size_t>(f)].interval_no, 3);
        QCOMPARE(disk.records[static_cast<std::size_t>(f + 1)].interval_no, 0);
        QCOMPARE(r.app.current_trip.trip().records[static_cast<std::size_t>(e)].interval_no, 3);
    }

    // The table keeps the trip it was opened on when the view goes on to another one: the
    // change reaches that trip's file only with Save, and the other trip stays as it was.
    void saveReachesTheTablesOwnTrip() {
        ViewRoot r;
        r.OpenView();
        r.OpenTable();
        if (QTest::currentTestFailed()) return;
        r.ClickCell(300, kColHeartRate);
        QTest::mouseClick(r.table->SB_ED1, Qt::LeftButton);
        r.Type(QStringLiteral("99"));
        // the table opened again from the view keeps the change
        r.OpenTable();
        QCOMPARE(r.Cell(300, kColHeartRate), QStringLiteral("99"));
        QVERIFY(r.table->SB_Save->isVisible());
        const std::string hour = r.file;
        r.file = test::FileOf(r.app, "20140311_0930150_ANNA");
        test::ClickCell(*r.diary, test::RowWithDate(*r.diary, "11.03.2014"), 1);
        QTest::mouseClick(r.diary->SB_GRAF, Qt::LeftButton);
        QVERIFY(r.app.current_trip.HoldsFile(r.file));
        Trip saved;
        QVERIFY(ReadTripPath(hour, saved, r.app.settings.current_zones()));
        QCOMPARE(saved.records[300].heart_rate_bpm, 140.0f);  // not saved yet
        QTest::mouseClick(r.table->SB_Save, Qt::LeftButton);
        QVERIFY(!r.table->SB_Save->isVisible());
        QVERIFY(ReadTripPath(hour, saved, r.app.settings.current_zones()));
        QCOMPARE(saved.count, 3601);
        QCOMPARE(saved.records[300].heart_rate_bpm, 99.0f);
        const Trip other = r.OnDisk();
        QCOMPARE(other.count, 601);
        QCOMPARE(other.records[300].heart_rate_bpm, 140.0f);
        QCOMPARE(r.app.current_trip.trip().count, 601);
        QCOMPARE(r.app.current_trip.trip().records[300].heart_rate_bpm, 140.0f);
    }

    void failedSaveKeepsTheChanges() {
        Root r;
        r.app.current_trip.Load(r.file, [&](Trip& t) {
            return static_cast<bool>(ReadTripPath(r.file, t, r.app.settings.current_zones()));
        });
        r.table->showTable(QStringLiteral("T"), 300);
        r.ClickCell(300, kColHeartRate);
        QTest::mouseClick(r.table->SB_ED1, Qt::LeftButton);
        r.Type(QStringLiteral("99"));
        // the trip's file is replaced by a folder: the save cannot go through
        std::filesystem::remove(r.file);
        std::filesystem::create_directories(r.file + "/x");
        QTest::mouseClick(r.table->SB_Save, Qt::LeftButton);
        QVERIFY(r.table->SB_Save->isVisible());
        QVERIFY(!r.table->L_MSG->text().isEmpty());
        QCOMPARE(r.Cell(300, kColHeartRate), QStringLiteral("99"));
        // the change stays in the table, ready for another Save, and out of the trip shown
        QCOMPARE(r.table->shownTrip().records[300].heart_rate_bpm, 99.0f);
        QCOMPARE(r.app.current_trip.trip().records[300].heart_rate_bpm, 140.0f);
    }
};

QTEST_MAIN(TForm40Test)
#include "storing/store_new_trip.h"
#include "tform40_test.moc"
