// The HRM, SRM and TCX import windows: reading shows the file's figures and enables the store
// buttons the ride allows; a store enters the trip and closes; a short ride is refused; two
// import windows open at once each store their own ride.
#include <QtTest>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "diary/ui/tform3.h"
#include "import/fit_writer.h"
#include "import/srm_writer.h"
#include "import/ui/import_window.h"
#include "import/ui/tform570.h"
#include "support/ride_texts.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"
#include "trip/deo_file.h"
#include "trip/settings_file.h"

using namespace vx;

namespace {

struct Root {
    test::TempDir dir;
    AppState app;
    Root() {
        Settings s = DefaultSettings();
        s.riders[0].SetName("ANNA");
        s.rider_folder = "ANNA";
        s.zones[0][0] = {250, 55, 75, 90, 105, 120, 2500, 0, 0, 0};
        WriteSettings(BuildPaths(dir.path(), "ANNA", nullptr).settings_file, s);
        StartUp(app, dir.path());
    }
};

// An HRM file of n samples at 1 s: heart rate, speed (0.1 km/h), cadence, altitude.
std::string HrmText(int n) {
    std::string text =
        "[Params]\nVersion=106\nMonitor=22\nSMode=11110000\nDate=20140705\nStartTime=09:05:03.0\n"
        "Length=00:10:00.0\nInterval=1\n\n[HRData]\n";
    for (int i = 0; i < n; ++i)
        text += std::to_string(120 + i % 20) + "\t300\t" + std::to_string(85 + i % 5) + "\t410\n";
    return text;
}

// Whether the rider's list holds a line that begins so.
bool Listed(const AppState& app, const std::string& begin) {
    for (std::size_t i = 0; i < app.trips.list.entry_count(); ++i)
        if (app.trips.list.lines[i].starts_with(begin)) return true;
    return false;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

class ImportWindowsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void hrmRideIsStoredAndTheDiaryOpens() {
        Root r;
        TForm540 w(r.app);
        int diary = 0;
        w.onClosed = [&] { ++diary; };
        const std::string path = r.dir.file("ride.hrm");
        WriteText(path, HrmText(600));
        w.chooseFile = [&] { return QString::fromStdString(path); };
        w.start();
        QCOMPARE(w.Look->text(), QStringLiteral("11110000 1"));
        QVERIFY(w.SB_BPO->isEnabled());  // cadence
        QVERIFY(w.SB_BPU->isEnabled());
        QVERIFY(!w.SB_LPU->isEnabled());  // motion data: not a run
        QTest::mouseClick(w.SB_BPU, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(diary, 1);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(1));
        QVERIFY(QString::fromStdString(r.app.trips.list.lines[0])
                    .startsWith(QStringLiteral("20140705_0905031_ANNA")));
    }

    void twoOpenImportWindowsStoreTheirOwnRides() {
        qputenv("TZ", "UTC");
        tzset();
        Root r;
        TForm3 diary(r.app);
        TForm540 hrm(r.app);
        TForm570 fit(r.app);
        int diary_opened = 0;
        hrm.onClosed = fit.onClosed = [&] {
            ++diary_opened;
            diary.openFromMainWindow();
        };
        const std::string hrm_path = r.dir.file("ride.hrm");
        WriteText(hrm_path, HrmText(600));
        const std::string fit_path = r.dir.file("ride.fit");
        test::WriteBytes(fit_path, test::SteadyRide(900));
        hrm.chooseFile = [&] { return QString::fromStdString(hrm_path); };
        fit.chooseFile = [&] { return QString::fromStdString(fit_path); };
        hrm.start();  // the HRM ride waits for a store button ...
        fit.start();  // ... while the FIT ride is read in the other window
        QVERIFY(hrm.isVisible() && fit.isVisible());

        QTest::mouseClick(hrm.SB_BPU, Qt::LeftButton);
        QVERIFY(!hrm.isVisible());
        QCOMPARE(diary_opened, 1);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(1));
        const std::string hrm_base = "20140705_0905031_ANNA";
        QVERIFY(r.app.trips.list.lines[0].starts_with(hrm_base));
        auto stored = std::make_unique<Trip>();
        QVERIFY(ReadTripPath(r.app.trips.paths.rider_folder + "/" + hrm_base + ".DEO", *stored,
                             r.app.settings.current_zones()));
        // 600 samples at 30 km/h with the HRM file's heart rates and altitude
        QVERIFY(stored->count >= 590 && stored->count <= 601);
        for (int i = 1; i <= 40; ++i) {
            const TripRecord& x = stored->records[static_cast<std::size_t>(i)];
            QCOMPARE(x.heart_rate_bpm, float(120 + (i - 1) % 20));
            QCOMPARE(x.altitude_m, 410.f);
        }
        // the diary opened on the stored ride
        const DiaryGrid& g = diary.diary().grid();
        QCOMPARE(g.entry_count, std::size_t(1));
        QVERIFY(g.cell(kDiaryFirstEntryRow, 0).starts_with("05.07.2014"));

        // the FIT ride is still there to be stored from its own window
        QVERIFY(fit.isVisible() && fit.SB_BPO->isEnabled());
        QTest::mouseClick(fit.SB_BPO, Qt::LeftButton);
        QVERIFY(!fit.isVisible());
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(2));
        const std::string fit_line = r.app.trips.list.lines[0].starts_with(hrm_base)
                                         ? r.app.trips.list.lines[1]
                                         : r.app.trips.list.lines[0];
        QCOMPARE(fit_line.substr(0, 16), fit.imported().base_name.substr(0, 15) + "0");
        QVERIFY(!fit_line.starts_with("20140705"));
        QCOMPARE(diary.diary().grid().entry_count, std::size_t(2));
    }

    void shortOrBadFilesStoreNothing() {
        Root r;
        TForm540 w(r.app);
        int diary = 0;
        w.onClosed = [&] { ++diary; };
        const std::string path = r.dir.file("short.hrm");
        WriteText(path, HrmText(40));
        w.show();
        w.loadFile(QString::fromStdString(path));
        QTest::mouseClick(w.SB_BPU, Qt::LeftButton);
        QCOMPARE(w.P_Wait->text(), QStringLiteral("DATEN NICHT AUSWERTBAR"));
        QVERIFY(w.isVisible());
        WriteText(path, "[Params]\nVersion=106\n");
        w.loadFile(QString::fromStdString(path));
        QVERIFY(!w.SB_BPO->isEnabled() && !w.SB_BPU->isEnabled() && !w.SB_LPU->isEnabled());
        QTest::mouseClick(w.SB_CLOSE, Qt::LeftButton);  // the error flag: no diary
        QCOMPARE(diary, 0);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(0));
        w.chooseFile = [] { return QString(); };
        w.start();
        QVERIFY(w.importErrorFlag());
    }

    void srmRideWithPowerIsABikeTripByPower() {
        Root r;
        TForm560 w(r.app);
        const std::string path = r.dir.file("ride.srm");
        test::WriteBytes(path, test::SrmFile(300).bytes());
        w.chooseFile = [&] { return QString::fromStdString(path); };
        w.start();
        QVERIFY(w.Memo->toPlainText().startsWith(QStringLiteral("SRM7")));
        QVERIFY(w.Memo->toPlainText().contains(QStringLiteral("Pointer ")));
        QVERIFY(w.SB_BPO->isEnabled());
        QVERIFY(!w.SB_BPU->isEnabled());  // it has power data
        QTest::mouseClick(w.SB_BPO, Qt::LeftButton);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(1));
    }

    void tcxWithPrefixedExtensionsIsRead() {
        qputenv("TZ", "UTC");
        tzset();
        Root r;
        TForm510 w(r.app);
        const QString path =
            QStringLiteral(VELOMATIX_SOURCE_DIR "/tests/import/fixtures/tcx/ride_ns3.tcx");
        w.show();
        w.loadFile(path);
        QVERIFY2(w.SB_BPU->isEnabled(), qPrintable(w.P_Wait->text()));
        QVERIFY(w.Look->text().startsWith(QStringLiteral("ride_ns3.tcx")));
        QVERIFY(!w.Label1->text().isEmpty());
    }

    // A TCX file with two rides a day apart, the second too short to store: the window offers
    // them one after the other and closes after the last store.
    void tcxWorkoutsAreStoredOneAfterTheOther() {
        qputenv("TZ", "UTC");
        tzset();
        Root r;
        TForm510 w(r.app);
        int diary = 0;
        w.onClosed = [&] { ++diary; };
        auto ride = [](const char* day, int seconds) {
            std::string s = "<Activity Sport=\"Biking\"><Lap><Track>";
            for (int i = 0; i < seconds; ++i)
                s += "<Trackpoint><Time>2014-07-" + std::string(day) +
                     "T10:" + (i / 60 < 10 ? "0" : "") + std::to_string(i / 60) + ":" +
                     (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
                     "Z</Time><DistanceMeters>" + std::to_string(i * 8) +
                     "</DistanceMeters><HeartRateBpm><Value>150</Value></HeartRateBpm>"
                     "</Trackpoint>\n";
            return s + "</Track></Lap></Activity>";
        };
        const std::string path = r.dir.file("two.tcx");
        WriteText(path, "<TrainingCenterDatabase><Activities>" + ride("05", 600) + ride("06", 3) +
                            ride("07", 900) + "</Activities></TrainingCenterDatabase>");
        w.chooseFile = [&] { return QString::fromStdString(path); };
        w.start();
        QVERIFY(w.Look->text().endsWith(QStringLiteral("1/3")));
        QVERIFY(w.Label1->text().startsWith(QStringLiteral("20140705_100000")));
        QTest::mouseClick(w.SB_BPU, Qt::LeftButton);
        // the short second ride is passed over with its reason
        QVERIFY(w.isVisible());
        QVERIFY(w.Look->text().endsWith(QStringLiteral("3/3")));
        QVERIFY(w.Label1->text().startsWith(QStringLiteral("20140707_100000")));
        QVERIFY(w.Memo->toPlainText().startsWith(QStringLiteral("2/3: ")));
        QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
        QVERIFY(w.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/tform510_third_workout.png")));
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(1));
        QCOMPARE(diary, 0);
        QTest::mouseClick(w.SB_BPU, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(diary, 1);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(2));
        QVERIFY(r.app.trips.list.lines[1].starts_with("20140707_1000001_ANNA"));

        // a last workout that cannot be read: the window closes on the one stored
        WriteText(path, "<TrainingCenterDatabase><Activities>" + ride("08", 600) + ride("09", 3) +
                            "</Activities></TrainingCenterDatabase>");
        w.start();
        QVERIFY(w.Look->text().endsWith(QStringLiteral("1/2")));
        QTest::mouseClick(w.SB_BPU, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(diary, 2);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(3));
        QVERIFY(QString::fromStdString(r.app.info.back()).contains(QStringLiteral("3 s")));
    }
    // A file of another kind than the window's own, a compressed one or an archive is read
    // through the reader of every ride file: the TCX window stores a GPX ride; the FIT window
    // offers a zip archive's rides one after the other (a broken one passed over with its
    // reason) and stores a ".fit.gz" with its boxes.
    void otherRideFilesCompressedFilesAndArchivesAreImported() {
        test::TimeZone utc("UTC");
        Root r;
        TForm510 tcx(r.app);
        int diary = 0;
        tcx.onClosed = [&] { ++diary; };
        const std::string gpx = r.dir.file("morning.gpx");
        test::WriteBytes(gpx, test::Bytes(test::GpxRide(600)));
        tcx.chooseFile = [&] { return QString::fromStdString(gpx); };
        tcx.start();
        QVERIFY2(tcx.SB_BPO->isEnabled(), qPrintable(tcx.P_Wait->text()));  // it has power
        QVERIFY(tcx.Label1->text().startsWith(QStringLiteral("20240504_100000")));
        QTest::mouseClick(tcx.SB_BPO, Qt::LeftButton);
        QVERIFY(!tcx.isVisible());
        QCOMPARE(diary, 1);
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(1));
        QVERIFY(r.app.trips.list.lines[0].starts_with("20240504_1000000_ANNA"));

        TForm570 fit(r.app);
        fit.onClosed = [&] { ++diary; };
        const std::string zip = r.dir.file("export.zip");
        test::WriteBytes(
            zip, test::Packed({{"2024/a.fit", test::SteadyRide(900)},
                               {"2024/broken.fit", test::Bytes("no FIT file")},
                               {"2024/b.fit", test::SteadyRide(900, test::kFitStart + 86400)},
                               {"readme.txt", test::Bytes("hello")}},
                              true));
        fit.chooseFile = [&] { return QString::fromStdString(zip); };
        fit.start();
        QVERIFY2(fit.SB_BPO->isEnabled(), qPrintable(fit.P_Wait->text()));
        QCOMPARE(fit.Look->text(), QStringLiteral("export.zip/2024/a.fit  1/3"));
        QVERIFY(fit.Look->isVisible());
        QVERIFY(fit.Memo->toPlainText().contains(QStringLiteral("readme.txt")));
        QTest::mouseClick(fit.SB_BPO, Qt::LeftButton);
        // the broken member is passed over, named in the box, the third waits for its button
        QVERIFY(fit.isVisible());
        QCOMPARE(fit.Look->text(), QStringLiteral("export.zip/2024/b.fit  3/3"));
        QVERIFY(fit.Memo->toPlainText().contains(QStringLiteral("broken.fit")));
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(2));
        QTest::mouseClick(fit.SB_BPU, Qt::LeftButton);
        QVERIFY(!fit.isVisible());
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(3));
        QVERIFY(Listed(r.app, "20240115_0730000_ANNA"));
        QVERIFY(Listed(r.app, "20240116_0730001_ANNA"));

        // compressed with gzip, stored with the window's boxes: without stops removed
        const std::string gz = r.dir.file("c.FIT.GZ");
        test::WriteBytes(
            gz,
            test::Packed({{"c.fit", test::SteadyRide(900, test::kFitStart + 2 * 86400)}}, false));
        fit.chooseFile = [&] { return QString::fromStdString(gz); };
        fit.start();
        QVERIFY2(fit.SB_BPO->isEnabled(), qPrintable(fit.P_Wait->text()));
        QCOMPARE(fit.Look->text(), QStringLiteral("c.FIT"));
        QTest::mouseClick(fit.SB_BPO, Qt::LeftButton);
        QVERIFY(!fit.isVisible());
        QCOMPARE(r.app.trips.list.entry_count(), std::size_t(4));
        QVERIFY(Listed(r.app, "20240117_0730000_ANNA"));
    }
};

QTEST_MAIN(ImportWindowsTest)
#include "import_windows_test.moc"
