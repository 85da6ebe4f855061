// "Open with" from a file manager: velomatix FILE.fit (TCX, HRM, SRM) imports the file for the
// current rider, stores it and opens the stored trip in the trip view; opening the same file
// again opens the trip stored before.
#include <QListWidget>
#include <QProcess>
#include <QtTest>
#include <filesystem>

#include "app/startup.h"
#include "app/ui/application.h"
#include "app/ui/tform1.h"
#include "import/srm_writer.h"
#include "support/stored_rides.h"
#include "support/temp_dir.h"
#include "trip/file_io.h"
#include "trip/settings_file.h"
#include "trip/trip_list.h"
#include "views/ui/tform30.h"

using namespace vx;

namespace {

// A data root with the rider ANNA; each Start is one program start with a command line.
struct Root {
    test::TempDir dir;

    Root() {
        Settings s = test::AnnaSettings();
        WriteSettings(BuildPaths(dir.path(), "ANNA", nullptr).settings_file, s);
    }

    // The entries of the list file as it stands, without creating it.
    std::vector<std::string> ListFile() const {
        std::vector<std::uint8_t> bytes;
        if (ReadFileBytes(dir.file("DATA/ANNA/ANNA.T_L"), bytes) != ReadFileStatus::Ok) return {};
        std::vector<std::string> lines = DecodeListText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!lines.empty()) lines.pop_back();  // the "ERASED :" line
        return lines;
    }

    std::vector<std::string> ListedTrips() const {
        RiderTrips trips;
        trips.paths = BuildPaths(dir.path(), "ANNA", nullptr);
        LoadTripList(trips, false, nullptr);
        std::vector<std::string> bases;
        for (std::size_t i = 0; i < trips.list.entry_count(); ++i)
            bases.push_back(BaseNameOfLine(trips.list.lines[i]));
        return bases;
    }
};

// The program's start as main() wires it: the main window opens the trip view with the trip
// the start argument opened.
struct Start {
    AppState app;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<TForm30> view;

    Start(const Root& root, const std::string& argument) {
        app.start_file = argument;
        StartUp(app, root.dir.path());
        window = std::make_unique<TForm1>(app, nullptr);
        view = std::make_unique<TForm30>(app);
        window->openTripView = [this] {
            view->showTrip(QString::fromStdString(app.current_trip.path()), false);
        };
        window->show();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
    }
};

std::string Fixture(const std::string& name) {
    return std::string(VELOMATIX_SOURCE_DIR) + "/tests/import/fixtures/" + name;
}

}  // namespace

class OpenWithTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aTrainingFileIsStoredAndOpened() {
        test::TempDir files;
        // extensions in any case, a name with a blank as a file manager hands it over
        std::filesystem::copy_file(Fixture("plain_activity.fit"), files.file("Morning ride.FIT"));
        test::WriteBytes(files.file("ride.srm"), test::SrmFile(300).bytes());
        for (const std::string& file : {files.file("Morning ride.FIT"), files.file("ride.srm")}) {
            Root root;
            std::string stored;
            {
                Start start(root, file);
                QVERIFY2(start.view->isVisible(), file.c_str());
                stored = start.view->tripPath();
                QVERIFY(stored.ends_with(".DEO"));
                QVERIFY(std::filesystem::exists(stored));
                QVERIFY(start.app.current_trip.trip().count >= 60);
            }
            const std::vector<std::string> listed = root.ListedTrips();
            QCOMPARE(listed.size(), std::size_t{1});
            QCOMPARE(root.dir.path() + "/DATA/ANNA/" + listed[0] + ".DEO", stored);

            // the same file again: nothing new is stored, the stored trip is opened
            Start again(root, "\"" + file + "\"");
            QVERIFY(again.view->isVisible());
            QCOMPARE(again.view->tripPath(), stored);
            QCOMPARE(root.ListedTrips().size(), std::size_t{1});
        }
    }

    void theProgramStoresTheFileItIsStartedWith() {
        Root root;
        const std::string file = root.dir.file("ride.fit");
        std::filesystem::copy_file(Fixture("plain_activity.fit"), file);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELOMATIX_PROGRAM),
                      {QStringLiteral("--data"), QString::fromStdString(root.dir.path()),
                       QString::fromStdString(file)});
        QVERIFY(program.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(root.ListFile().size(), std::size_t{1}, 60000);
        program.kill();
        program.waitForFinished();
        QVERIFY(std::filesystem::exists(
            root.dir.file("DATA/ANNA/" + BaseNameOfLine(root.ListFile()[0]) + ".DEO")));
    }

    void aRefusedFileLeavesANormalStart() {
        test::TempDir files;
        test::WriteBytes(files.file("broken.fit"), {14, 16, 0, 0, 0, 0, 0, 0, '.', 'F', 'I', 'T'});
        Root root;
        Start start(root, files.file("broken.fit"));
        QVERIFY(!start.view->isVisible());
        QVERIFY(start.window->LB_INFO->findItems(QStringLiteral("broken.fit"), Qt::MatchContains)
                    .size() > 0);
        QVERIFY(root.ListedTrips().empty());
    }
};

int main(int argc, char** argv) {
    vx::Application app(argc, argv);
    OpenWithTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "open_with_test.moc"
