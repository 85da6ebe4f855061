// The diary's commands on marked trips that the main window opens it for: joining two trips and
// copying trips into the COLLECTION, driven by clicks on the real cells and buttons.
#include <QtTest>
#include <filesystem>

#include "diary/ui/tform3.h"
#include "support/diary_clicks.h"
#include "support/stored_rides.h"
#include "support/temp_dir.h"
#include "trip/trip_list.h"
#include "views/ui/tform40.h"

using namespace vx;

namespace {

struct Root : test::AnnaRoot {
    std::unique_ptr<TForm3> diary;
    std::unique_ptr<TForm40> table;
    Root() {
        // rides of 20, 60 and 40 minutes on the 11th, 12th and 13th of March; the second
        // starts 300 m higher
        const int minutes[] = {20, 60, 40};
        for (int k = 0; k < 3; ++k)
            test::StoreRide(app, {.day = 11 + k,
                                  .minutes = minutes[k],
                                  .power_w = 180.0f + 20 * k,
                                  .vary = [k](int i, TripRecord& r) {
                                      r.altitude_m =
                                          200.0f + 300.0f * k + static_cast<float>(i % 10);
                                  }});
        diary = std::make_unique<TForm3>(app);
        diary->resize(1300, 700);
        table = std::make_unique<TForm40>(app);
        diary->openTableToSave = [this](const QString& title) { table->showTable(title, 1, true); };
    }
    int RowWithDate(const char* day) const { return test::RowWithDate(*diary, day); }
    void Click(int row, int column) const { test::ClickCell(*diary, row, column); }
    std::string FileOf(const std::string& base) const { return test::FileOf(app, base); }
    std::int32_t CountOnDisk(const std::string& path) const { return test::CountOnDisk(app, path); }
};

}  // namespace

class TForm3JoinTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void joinsTheFirstTwoMarkedTrips() {
        Root r;
        TForm3& d = *r.diary;
        d.openFromMainWindow();
        QVERIFY(d.SB_DEO_DEO->isHidden());  // only through the main window's command
        d.openWithJoin();
        QVERIFY(d.SB_DEO_DEO->isVisible());
        QVERIFY(d.SB_COLLEC->isHidden());

        // one marked trip is not enough
        r.Click(r.RowWithDate("11.03.2014"), 0);
        QTest::mouseClick(d.SB_DEO_DEO, Qt::LeftButton);
        QCOMPARE(d.message(), TForm3::tr("Bitte 2 Fahrten wählen"));
        QCOMPARE(d.diary().grid().entry_count, std::size_t(3));

        r.Click(r.RowWithDate("12.03.2014"), 0);
        const std::string a = "20140311_0930150_ANNA", b = "20140312_0930150_ANNA";
        const int number_b = TripNumberOfLine(r.app.trips.list.lines[1]);
        QTest::mouseClick(d.SB_DEO_DEO, Qt::LeftButton);

        // A holds both rides, saved; B left the list, its file stays and its number is free
        const std::int32_t joined = 1201 + 3601 - 1;
        QCOMPARE(r.CountOnDisk(r.FileOf(a)), joined);
        QCOMPARE(r.CountOnDisk(r.FileOf(b)), 3601);
        const RiderTrips on_disk = test::TripsOnDisk(r.app);
        QCOMPARE(on_disk.list.entry_count(), std::size_t(2));
        QCOMPARE(BaseNameOfLine(on_disk.list.lines[0]), a);
        QVERIFY(!r.app.trips.list.modified);
        const std::vector<int> freed = FreedTripNumbers(on_disk.list);
        QVERIFY(std::find(freed.begin(), freed.end(), number_b) != freed.end());
        // the joined trip is the current trip of A's file; the seam carries the pause
        QVERIFY(r.app.current_trip.HoldsFile(r.FileOf(a)));
        const Trip& t = r.app.current_trip.trip();
        QCOMPARE(t.count, joined);
        QCOMPARE(t.records[1201].pause_s, 55);
        QCOMPARE(t.records[1201].time_s, 1201);
        QCOMPARE(t.records[1201].altitude_m, t.records[1200].altitude_m);
        // the table shows it with Save offered, the info panel tells what happened
        QVERIFY(r.table->isVisible());
        QVERIFY(r.table->SB_Save->isVisible());
        QVERIFY(d.P_INFO->isVisible());
        QVERIFY(d.P_INFO->text().contains(TForm3::tr("Die Deo-Dateien wurden zusammengefügt")));
        QCOMPARE(d.diary().grid().entry_count, std::size_t(2));
        QVERIFY(d.diary().MarkedLines(r.app.trips.list).empty());
        d.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/diary_join.png"));
        r.table->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/diary_join_table.png"));
        QTest::mouseClick(d.P_INFO->B_INFO_CLOSE, Qt::LeftButton);
        QVERIFY(d.P_INFO->isHidden());
    }

    void copiesTheCurrentRowIntoTheCollection() {
        Root r;
        TForm3& d = *r.diary;
        d.openFromMainWindow();
        QVERIFY(d.SB_COLLEC->isHidden());
        QTest::keyClick(&d, Qt::Key_F4);  // F4 shows it too
        QVERIFY(d.SB_COLLEC->isVisible());
        d.openWithCollection();
        QVERIFY(d.SB_COLLEC->isVisible());
        QVERIFY(d.SB_DEO_DEO->isHidden());
        // nothing marked: the row clicked last is copied
        r.Click(r.RowWithDate("13.03.2014"), 2);
        QTest::mouseClick(d.SB_COLLEC, Qt::LeftButton);
        const std::string base = "20140313_0930150_ANNA";
        QCOMPARE(r.CountOnDisk(r.app.trips.paths.collection_folder + "/" + base + ".DEO"), 2401);
        RiderTrips collection;
        collection.paths = BuildPaths(r.dir.path(), "COLLECTION", nullptr);
        LoadTripList(collection, true, nullptr);
        QCOMPARE(collection.list.entry_count(), std::size_t(1));
        QCOMPARE(BaseNameOfLine(collection.list.lines[0]), base);
        QVERIFY(d.SB_COLLEC->isHidden());
        QVERIFY(d.P_INFO->text().contains(
            TForm3::tr("Die Deo-Datei wurde im Vergleichsordner gespeichert")));
        d.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/diary_collection.png"));
    }
};

QTEST_MAIN(TForm3JoinTest)
#include "tform3_join_test.moc"
