// The import of folders and archives as a user drives it: the main window's button opens the
// window, a folder is typed into the path field, Start runs the import on its own thread while
// the window shows its progress, and the report ends it; Cancel and closing the window stop a
// run cleanly, leaving exactly the stored trips listed.
#include <QtTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/ui/language.h"
#include "import/fit_writer.h"
#include "import/ui/tform590.h"
#include "support/anna_main_window.h"
#include "support/ride_texts.h"
#include "support/time_zone.h"

using namespace vx;

namespace {

// The program's main window with the import window wired to it as the program wires them.
struct Session : test::AnnaMainWindow {
    TForm590 import_all{app};
    int imported = 0;
    explicit Session(int language = 0) : AnnaMainWindow(WithLanguage(language)) {
        main_window->openImportAll = [this] { import_all.openFromMainWindow(); };
        import_all.onImported = [this] {
            ++imported;
            main_window->flushInfo();
        };
        // the first activation puts the rider's language in place
        main_window->show();
        main_window->activateWindow();
        if (!QTest::qWaitForWindowActive(main_window.get())) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(main_window.get(), &activate);
        }
    }
    static Settings WithLanguage(int language) {
        Settings s = test::AnnaWithBikeZones();
        s.language = static_cast<std::uint8_t>(language);
        return s;
    }
    std::string folder(const std::string& name) const {
        const std::string path = dir.path() + "/" + name;
        std::filesystem::create_directories(path);
        return path;
    }
    // The main window's button, the folder typed into the path field, Start.
    void importFolder(const std::string& path) {
        QTest::mouseClick(main_window->SB_IMPORT_ALL, Qt::LeftButton);
        QVERIFY(import_all.isVisible());
        import_all.E_Path->setFocus();
        QTest::keyClicks(import_all.E_Path, QString::fromStdString(path));
        QTest::keyClick(import_all.E_Path, Qt::Key_Return);
        QCOMPARE(import_all.LB_Sources->count(), 1);
        QVERIFY(import_all.E_Path->text().isEmpty());
        QTest::mouseClick(import_all.SB_Start, Qt::LeftButton);
        QVERIFY(!import_all.SB_Start->isEnabled());
        QVERIFY(import_all.SB_Cancel->isEnabled());
    }
    // Waits for the run's end (a generous time-out against a hang, no verdict on speed).
    bool ended() {
        return QTest::qWaitFor([this] { return !import_all.running(); }, 300000) &&
               QTest::qWaitFor([this] { return import_all.SB_Start->isEnabled(); }, 10000);
    }
    // Holds the run's thread at the first progress that `at` accepts until the run is asked
    // to stop, so that a Cancel or a close always lands while the run goes on.
    std::atomic<bool> held{false};
    void holdRunAt(std::function<bool(const ImportAllProgress&)> at) {
        import_all.run().onWorkerProgress = [this, at](const ImportAllProgress& p) {
            if (held || !at(p)) return;
            held = true;
            while (!import_all.run().cancelRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    // Waits until the run is held, or has ended without coming to that point.
    bool heldOrEnded() {
        return QTest::qWaitFor([this] { return held || !import_all.running(); }, 300000);
    }
    QStringList reportLines() const {
        return import_all.Memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Every trip the report names as stored is listed, in memory and on disk, and its file
    // reads; nothing else is listed.
    void listHoldsExactlyTheStoredTrips(const QString& stored_text) {
        QStringList stored;
        for (const QString& line : reportLines())
            if (line.contains(stored_text)) stored << line;
        const RiderTrips on_disk = test::TripsOnDisk(app);
        QCOMPARE(on_disk.list.entry_count(), static_cast<std::size_t>(stored.size()));
        QCOMPARE(app.trips.list.entry_count(), static_cast<std::size_t>(stored.size()));
        for (std::size_t i = 0; i < on_disk.list.entry_count(); ++i) {
            const std::string base = BaseNameOfLine(on_disk.list.lines[i]);
            QVERIFY2(test::CountOnDisk(app, test::FileOf(app, base)) >= 60, base.c_str());
            QVERIFY2(!stored.filter(QString::fromStdString(base)).isEmpty(), base.c_str());
        }
    }
};

// Two rides, a broken file and the first ride once more in a folder below.
std::string SmallHistory(const Session& s) {
    const std::string f = s.folder("history");
    std::filesystem::copy_file(test::FitFixture("plain_activity.fit"), f + "/a.fit");
    test::WriteBytes(f + "/b.fit", test::SteadyRide(900, test::kFitStart + 86400));
    test::WriteBytes(f + "/broken.fit", test::Bytes("this is no FIT file at all"));
    std::filesystem::create_directories(f + "/old");
    std::filesystem::copy_file(test::FitFixture("plain_activity.fit"), f + "/old/copy_of_a.fit");
    return f;
}

// n two-minute rides six hours apart.
std::string LargeHistory(const Session& s, int n) {
    const std::string f = s.folder("large");
    for (int k = 0; k < n; ++k)
        test::WriteBytes(
            f + "/ride_" + std::to_string(1000 + k) + ".fit",
            test::SteadyRide(120, test::kFitStart + static_cast<std::uint32_t>(k) * 21600));
    return f;
}

void Shot(QWidget* w, const QString& name) {
    QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
    QCoreApplication::sendPostedEvents();  // the layout follows the texts set last
    QVERIFY(
        w->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/") + name + QStringLiteral(".png")));
}

}  // namespace

class ImportAllWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup() { InstallLanguage(0); }

    void aSmallFolderIsImportedWithItsReport() {
        test::TimeZone utc("UTC");
        Session s;
        const std::string history = SmallHistory(s);
        int most_files = 0;
        connect(s.import_all.B_Wait, &QProgressBar::valueChanged, &s.import_all,
                [&] { most_files = std::max(most_files, s.import_all.B_Wait->maximum()); });
        s.importFolder(history);
        QVERIFY(s.ended());
        QCOMPARE(most_files, 4);  // the progress counted the four files
        QCOMPARE(s.import_all.L_Counts->text(),
                 QStringLiteral("Gespeichert: 2   Doppelt: 1   Abgelehnt: 1"));
        QVERIFY2(s.import_all.L_Current->text().startsWith(QStringLiteral("Fertig")),
                 qPrintable(s.import_all.L_Current->text()));
        // one line per file: stored into ANNA's folder, the copy a duplicate, the broken file
        // refused with its reason
        const QStringList lines = s.reportLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.filter(QStringLiteral(": gespeichert als 20240115_")).size(), 1);
        QCOMPARE(
            lines.filter(QStringLiteral(": gespeichert als 20240116_0730000_ANNA in ANNA")).size(),
            1);
        QCOMPARE(lines.filter(QStringLiteral(": schon gespeichert als 20240115_")).size(), 1);
        const QStringList refused = lines.filter(QStringLiteral("broken.fit: abgelehnt: "));
        QCOMPARE(refused.size(), 1);
        // the reader's reason in the window's language
        QVERIFY2(refused[0].contains(QStringLiteral("keine FIT-Datei")), qPrintable(refused[0]));
        // the report is saved in the rider's folder, the window says where
        const QString report = s.import_all.L_Report->text();
        QVERIFY2(report.startsWith(QStringLiteral("Bericht gespeichert: ")), qPrintable(report));
        const QString report_path = report.mid(report.indexOf(QStringLiteral(": ")) + 2).trimmed();
        QVERIFY2(QFileInfo(report_path).isFile(), qPrintable(report_path));
        QVERIFY(report_path.startsWith(QString::fromStdString(s.app.trips.paths.rider_folder)));
        // the program's own list took the new trips in
        QCOMPARE(s.imported, 1);
        s.listHoldsExactlyTheStoredTrips(QStringLiteral(": gespeichert als "));

        // a dry run of the same folder: everything is there already, nothing is written
        const auto written = std::filesystem::last_write_time(report_path.toStdString());
        // on the box itself, at the left end of the row
        QTest::mouseClick(s.import_all.CB_DryRun, Qt::LeftButton, {},
                          QPoint(8, s.import_all.CB_DryRun->height() / 2));
        QVERIFY(s.import_all.CB_DryRun->isChecked());
        QTest::mouseClick(s.import_all.SB_Start, Qt::LeftButton);
        QVERIFY(s.ended());
        QCOMPARE(s.import_all.L_Counts->text(),
                 QStringLiteral("Neu: 0   Doppelt: 3   Abgelehnt: 1"));
        QCOMPARE(s.import_all.L_Report->text(), QStringLiteral("Probelauf: nichts gespeichert."));
        QCOMPARE(std::filesystem::last_write_time(report_path.toStdString()), written);
        QCOMPARE(s.imported, 1);
    }

    void cancelStopsAndTheListHoldsExactlyTheStoredTrips() {
        test::TimeZone utc("UTC");
        Session s;
        const std::string large = LargeHistory(s, 300);
        // Cancel while the rides are being stored, after the first ones are listed (not at
        // the run's very end, which the last progress tells)
        s.holdRunAt(
            [](const ImportAllProgress& p) { return p.stored >= 1 && p.seconds_left != 0; });
        s.importFolder(large);
        QVERIFY(s.heldOrEnded());
        if (!s.held) QSKIP("the store outran every progress report before the last");
        // the file being read, the counts and the time left
        QVERIFY(QTest::qWaitFor(
            [&] { return s.import_all.L_Current->text().contains(QStringLiteral(".fit")); },
            10000));
        QVERIFY(s.import_all.L_Counts->text().startsWith(QStringLiteral("Gespeichert: ")));
        QVERIFY(s.import_all.L_Left->text().startsWith(QStringLiteral("Restzeit: ")));
        QCOMPARE(s.import_all.B_Wait->maximum(), 300);
        Shot(&s.import_all, QStringLiteral("import_all_running"));
        QTest::mouseClick(s.import_all.SB_Cancel, Qt::LeftButton);
        QVERIFY(!s.import_all.SB_Cancel->isEnabled());
        QVERIFY(s.ended());
        QVERIFY2(s.import_all.L_Current->text().startsWith(QStringLiteral("Abgebrochen")),
                 qPrintable(s.import_all.L_Current->text()));
        const QStringList lines = s.reportLines();
        QCOMPARE(lines.size(), 300);
        QVERIFY(!lines.filter(QStringLiteral(": gespeichert als ")).isEmpty());
        QVERIFY(!lines.filter(QStringLiteral("nicht mehr gelesen (abgebrochen)")).isEmpty());
        s.listHoldsExactlyTheStoredTrips(QStringLiteral(": gespeichert als "));
    }

    // A Cancel while the files are decoded, some read and some not: every file keeps its line
    // in the report and nothing is stored.
    void cancelWhileDecodingReportsEveryFile() {
        test::TimeZone utc("UTC");
        Session s;
        const std::string large = LargeHistory(s, 300);
        s.holdRunAt([](const ImportAllProgress& p) {
            return p.files_done >= 1 && p.files_done < p.files_total;
        });
        s.importFolder(large);
        QVERIFY(s.heldOrEnded());
        if (!s.held) QSKIP("the files were all decoded before a progress report");
        QTest::mouseClick(s.import_all.SB_Cancel, Qt::LeftButton);
        QVERIFY(s.ended());
        const QStringList lines = s.reportLines();
        QCOMPARE(lines.size(), 300);
        QCOMPARE(lines.filter(QStringLiteral("nicht mehr gelesen (abgebrochen)")).size(), 300);
        s.listHoldsExactlyTheStoredTrips(QStringLiteral(": gespeichert als "));
    }

    void closingTheWindowWhileItRunsStopsCleanly() {
        test::TimeZone utc("UTC");
        Session s;
        const std::string large = LargeHistory(s, 300);
        s.holdRunAt([](const ImportAllProgress&) { return true; });  // its first progress
        s.importFolder(large);
        QVERIFY(s.heldOrEnded());
        QVERIFY(s.held);  // the first progress comes before the end
        s.import_all.close();
        // closed only once the thread ended; the report is there for the next opening
        QVERIFY(!s.import_all.running());
        QVERIFY(!s.import_all.isVisible());
        QVERIFY(s.import_all.L_Current->text().startsWith(QStringLiteral("Abgebrochen")));
        QVERIFY(!s.reportLines().filter(QStringLiteral("(abgebrochen)")).isEmpty());
        s.listHoldsExactlyTheStoredTrips(QStringLiteral(": gespeichert als "));
        // what arrives from the ended run later changes nothing
        QTest::qWait(200);
        QVERIFY(s.import_all.SB_Start->isEnabled());
        s.listHoldsExactlyTheStoredTrips(QStringLiteral(": gespeichert als "));
    }

    void theWindowSpeaksEachLanguage() {
        const char* codes[] = {"de", "en", "es"};
        for (int language = 0; language < 3; ++language) {
            test::TimeZone utc("UTC");
            Session s(language);
            const std::string history = SmallHistory(s);
            s.importFolder(history);
            QVERIFY(s.ended());
            QCOMPARE(s.reportLines().size(), 4);
            QVERIFY(!s.import_all.L_Report->text().isEmpty());
            if (language > 0) {
                QVERIFY2(!s.import_all.L_Counts->text().contains(QStringLiteral("Gespeichert")),
                         qPrintable(s.import_all.L_Counts->text()));
                QVERIFY(!s.import_all.Memo->toPlainText().contains(QStringLiteral("gespeichert")));
                QVERIFY(s.main_window->SB_IMPORT_ALL->text() != QStringLiteral("Ordner/Archiv"));
            }
            Shot(&s.import_all, QStringLiteral("import_all_") + QLatin1String(codes[language]));
            Shot(s.main_window.get(),
                 QStringLiteral("main_window_import_all_") + QLatin1String(codes[language]));
        }
    }
};

QTEST_MAIN(ImportAllWindowTest)
#include "import_all_window_test.moc"
