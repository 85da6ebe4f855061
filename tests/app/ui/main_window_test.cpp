// The main window driven like a user: clicks on its controls, typed fields, the service memo.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <filesystem>

#include "app/startup.h"
#include "app/ui/core_messages.h"
#include "app/ui/help_window.h"
#include "app/ui/language.h"
#include "app/ui/tform1.h"
#include "support/ride_file.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "trip/message_text.h"
#include "trip/settings_file.h"

using namespace vx;

namespace {

// A data root, its start-up and the main window after its first activation.
struct Session {
    // Members are destroyed in reverse order: the window goes first, then the help window, the app
    // state and last the temporary data root, which outlives everything that may still write into
    // it.
    test::TempDir dir;
    AppState app;
    // The main window gets only a pointer to this help window. Declaring it before the window
    // keeps it alive for as long as the window exists.
    TForm9 help;
    std::unique_ptr<TForm1> window;

    // Without prepare the data root starts empty, which is the first-start case. With it, the
    // settings are written to the rider's settings path before StartUp, so start-up finds a known
    // rider instead of a first start.
    explicit Session(const std::function<void(Settings&)>& prepare = nullptr) {
        if (prepare) {
            Settings s = DefaultSettings();
            prepare(s);
            Paths p = BuildPaths(dir.path(), s.rider_folder, nullptr);
            WriteSettings(p.settings_file, s);
        }
        // StartUp fills app, including app.trips.paths. The help pages can only be installed after
        // it, because InstallHelpPages takes those paths.
        StartUp(app, dir.path());
        InstallHelpPages(app.trips.paths);
        window = std::make_unique<TForm1>(app, &help);
        window->show();
        window->activateWindow();
        // If the platform never reports the window active, a WindowActivate event is sent by hand.
        // The window's first-activation behaviour then still runs, and several tests rely on it,
        // such as the welcome line and help page 0.
        if (!QTest::qWaitForWindowActive(window.get())) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(window.get(), &activate);
        }
    }
    // Reads the settings file back into a default-filled Settings, so fields absent from the file
    // keep their defaults. Tests compare this on-disk state with the in-memory app.settings to
    // prove a change was written.
    Settings stored() const {
        Settings s = DefaultSettings();
        ReadSettings(app.trips.paths.settings_file, s, nullptr);
        return s;
    }
    // Opens the rider panel, picks the entry commented "NEW" and types the name into the name
    // field. A failing QVERIFY here returns only from this helper; the failure is still recorded
    // for the calling test.
    void nameNewRider(const QString& name) {
        TForm1& w = *window;
        QTest::mouseClick(w.SB_User, Qt::LeftButton);
        w.CB_USER->setCurrentIndex(5);  // "NEW"
        QVERIFY(w.ED_Name->isVisible());
        w.ED_Name->clear();
        QTest::keyClicks(w.ED_Name, name);
        QTest::mouseClick(w.USER_OK, Qt::LeftButton);
    }
};

// Gives rider 1 a name and a matching folder, so a Session prepared with it skips the first-start
// path.
void Named(Settings& s) {
    s.riders[0].SetName("ANNA");
    s.rider_folder = "ANNA";
}

// Chooses a language the way a user does: Extras, Language, the language list.
void ChooseLanguage(TForm1& w, int index) {
    QTest::mouseClick(w.SB_Service, Qt::LeftButton);
    QTest::mouseClick(w.SB_Language, Qt::LeftButton);
    w.CB_LG->setCurrentIndex(index);
}

// Replaces a field's text by typing.
void Type(QLineEdit* field, const QString& text) {
    // Unlike setText, this sends the key events a user would produce: select all, Delete, then the
    // characters. Handlers tied to user editing therefore run.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Uses MatchContains, so a line only needs to contain the text. Tests use the count to prove a
// message was shown once and not repeated.
int CountInfo(const TForm1& w, const QString& text) {
    return static_cast<int>(w.LB_INFO->findItems(text, Qt::MatchContains).size());
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The first start writes nothing to disk until a rider name is accepted.
    void firstStartWritesSettingsOnTheFirstAcceptedRider() {
        Session s;
        QVERIFY(!QFile::exists(QString::fromStdString(s.app.trips.paths.settings_file)));
        // one line tells a new user where to begin, as the last line of the info list
        const QListWidgetItem* last = s.window->LB_INFO->item(s.window->LB_INFO->count() - 1);
        // The welcome line must be the last entry of the info list and appear exactly once.
        QVERIFY(last && last->text().startsWith(QStringLiteral("Willkommen!")));
        QCOMPARE(CountInfo(*s.window, QStringLiteral("Willkommen!")), 1);
        // mkpath creates the screenshot folder if it is missing. grab renders the window into an
        // image without needing a real screen capture.
        QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
        s.window->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/main_window_first_start.png"));
        // Accepting "anna lena" gives "ANNA_LENA": the name is upper-cased and its blank becomes
        // an underscore. That form is used both as the stored name and as the folder under DATA.
        s.nameNewRider(QStringLiteral("anna lena"));  // typed lower case with a blank
        QCOMPARE(s.app.settings.rider_folder, std::string("ANNA_LENA"));
        QVERIFY(QFile::exists(QString::fromStdString(s.app.trips.paths.settings_file)));
        QVERIFY(std::filesystem::is_directory(s.dir.path() + "/DATA/ANNA_LENA"));
        QCOMPARE(s.stored().riders[0].Name(), std::string("ANNA_LENA"));
        // With no zones stored yet, accepting the rider opens the zone editor panel.
        QVERIFY(s.window->P_GLS->isVisible());  // zones are not defined yet
        QVERIFY(s.window->L_Rider->text().contains(QStringLiteral("ANNA_LENA")));
    }

    // Covers the rider-slot rules: naming by slot prefix, filling free slots, overflow into a
    // temporary rider, refusing "NEW" as a name, and deletion.
    void riderFlows() {
        Session s(Named);
        TForm1& w = *s.window;
        // "CH3__" names rider 3
        s.nameNewRider(QStringLiteral("CH3__ALPHA"));
        // The "CH3__" prefix is removed from the name and selects slot index 2, which becomes the
        // current rider.
        QCOMPARE(s.app.settings.riders[2].Name(), std::string("ALPHA"));
        QCOMPARE(s.app.settings.current_rider, std::int8_t(2));
        // the remaining unnamed riders 2, 4, 5, then a temporary rider
        for (const char* n : {"BERT", "CARL", "DORA", "EMIL"})
            s.nameNewRider(QString::fromLatin1(n));
        QCOMPARE(s.app.settings.riders[4].Name(), std::string("DORA"));
        QCOMPARE(s.app.settings.current_rider, std::int8_t(kTemporaryRider));
        QVERIFY(w.L_Rider->text().contains(QStringLiteral("EMIL")));
        QVERIFY(w.L_Rider->text().contains(QStringLiteral("nur vorübergehend angelegt")));
        // "NEW" changes nothing
        s.nameNewRider(QStringLiteral("NEW"));
        QCOMPARE(s.app.settings.current_rider, std::int8_t(kTemporaryRider));
        // deleting rider 1 keeps its folder
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::mouseClick(w.SB_DR, Qt::LeftButton);
        w.CB_USER->setCurrentIndex(0);
        QTest::mouseClick(w.USER_OK, Qt::LeftButton);
        QVERIFY(w.P_ERASE->isVisible());
        QTest::mouseClick(w.B_CL_Trip, Qt::LeftButton);
        // The deleted slot falls back to the default name RIDER_1, both in memory and on disk,
        // while the rider's data folder is left in place.
        QCOMPARE(s.app.settings.riders[0].Name(), std::string("RIDER_1"));
        QCOMPARE(s.stored().riders[0].Name(), std::string("RIDER_1"));
        QVERIFY(std::filesystem::is_directory(s.dir.path() + "/DATA/ANNA"));
        // an unnamed rider opens the rider panel instead of the download
        QTest::mouseClick(w.SB_D1, Qt::LeftButton);
        QVERIFY(w.P_USER->isVisible());
    }

    void attachingAFolderMakesATemporaryRider() {
        Session s(Named);
        TForm1& w = *s.window;
        std::filesystem::create_directories(s.dir.path() + "/DATA/CLUB_B");
        // Folders with default rider names are left out of the folder list, so only ANNA and
        // CLUB_B appear.
        std::filesystem::create_directories(s.dir.path() + "/DATA/RIDER_2");  // never listed
        // A right click on the rider button lists the existing data folders instead of the rider
        // slots.
        QTest::mouseClick(w.SB_User, Qt::RightButton);
        QCOMPARE(w.CB_USER->count(), 2);  // ANNA and CLUB_B
        w.CB_USER->setCurrentIndex(w.CB_USER->findText(QStringLiteral("CLUB_B")));
        QTest::mouseClick(w.USER_OK, Qt::LeftButton);
        // Attaching a folder does not take a slot. It makes the temporary rider current and points
        // rider_folder at the chosen folder.
        QCOMPARE(s.app.settings.current_rider, std::int8_t(kTemporaryRider));
        QCOMPARE(s.app.settings.rider_folder, std::string("CLUB_B"));
        QVERIFY(w.L_Rider->text().contains(QStringLiteral("nur vorübergehend angelegt")));
    }

    void backgroundCornersChooseTheGradientColours() {
        Session s(Named);
        TForm1& w = *s.window;
        // pickColour replaces the colour dialog, so each click returns a fixed colour without user
        // input.
        w.pickColour = [](const QColor&) { return QColor(10, 20, 30); };
        // A click 5 pixels inside the bottom-right corner sets colours[14]. A click near the
        // top-right sets colours[13]. Each pick is written to the settings file at once.
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 5, w.height() - 5));
        QCOMPARE(s.stored().colours[14], Rgb(10, 20, 30));  // bottom: the start colour
        w.pickColour = [](const QColor&) { return QColor(1, 2, 3); };
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 5, 5));
        QCOMPARE(s.stored().colours[13], Rgb(1, 2, 3));
        // An invalid QColor stands for a cancelled dialog and must leave the stored colour
        // unchanged.
        w.pickColour = [](const QColor&) { return QColor(); };  // cancelled
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 5, 5));
        QCOMPARE(s.stored().colours[13], Rgb(1, 2, 3));
        // the colour panel's reset brings the defaults back once accepted
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::mouseClick(w.SB_SET_COL, Qt::LeftButton);
        QTest::mouseClick(w.SB_OMA, Qt::LeftButton);
        QTest::mouseClick(w.SB_COL_OK, Qt::LeftButton);
        QCOMPARE(s.stored().colours, DefaultSettings().colours);
        QVERIFY(w.P_TOOLS->isVisible());
    }

    void diaryOpensOnlyWithStoredRides() {
        Session s(Named);
        TForm1& w = *s.window;
        int opened = 0;
        // openDiary is a hook replacing the diary window, so the test only counts the calls.
        w.openDiary = [&] { ++opened; };
        // With no stored rides, the diary button shows a message and does not call openDiary.
        QTest::mouseClick(w.SB_DB, Qt::LeftButton);
        QCOMPARE(opened, 0);
        QVERIFY(w.lastMessage().contains(QStringLiteral("Es sind keine Fahrten")));
        // Builds a 100-record trip whose records 1..99 carry times 1..99 s. StoreNewTrip then
        // saves it for the rider, so the diary has a ride to show.
        Trip& t = *s.app.trip;
        t.resetForImport();
        t.count = 100;
        for (int i = 1; i < 100; ++i) t.records[static_cast<std::size_t>(i)].time_s = i;
        QVERIFY(StoreNewTrip(s.app.trips, s.app.settings, t, "20140316_093015__ANNA", 1).ok);
        QTest::mouseClick(w.SB_DB, Qt::LeftButton);
        QCOMPARE(opened, 1);
        // the tool panel's join and COLLECTION commands open the diary with their command
        int to_join = 0, to_collect = 0;
        w.openDiaryToJoin = [&] { ++to_join; };
        w.openDiaryToCollect = [&] { ++to_collect; };
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::mouseClick(w.SB_DEO_DEO, Qt::LeftButton);
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::mouseClick(w.SB_TO_COL, Qt::LeftButton);
        QCOMPARE(to_join, 1);
        QCOMPARE(to_collect, 1);
    }

    void diaryCsvCommandsOpenTheDiaryForTheirExport() {
        Session s(Named);
        TForm1& w = *s.window;
        int armed = 0;
        std::vector<CsvLayout> conversions;
        w.openDiaryCsvExport = [&] { ++armed; };
        // Each call appends its layout, so the final vector shows both which layout each command
        // used and the order of the calls.
        w.openDiaryDeoCsv = [&](CsvLayout layout) { conversions.push_back(layout); };
        Trip& t = *s.app.trip;
        t.resetForImport();
        t.count = 100;
        for (int i = 1; i < 100; ++i) t.records[static_cast<std::size_t>(i)].time_s = i;
        QVERIFY(StoreNewTrip(s.app.trips, s.app.settings, t, "20140316_093015__ANNA", 0).ok);
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        // Both export commands are enabled once the rider has a stored trip.
        QVERIFY(w.SB_DB_CSV->isEnabled() && w.SB_DEO->isEnabled());
        QTest::mouseClick(w.SB_DB_CSV, Qt::LeftButton);
        QCOMPARE(armed, 1);
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        // A left click on SB_DEO records Plain and a right click records Wko. Each command closes
        // the tool panel, so Extras is clicked again before each one.
        QTest::mouseClick(w.SB_DEO, Qt::LeftButton);
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::mouseClick(w.SB_DEO, Qt::RightButton);  // the WKO layout
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QVERIFY(w.SB_DEO_PLAIN->isVisible());
        // the tool panel in each language: the captions fit their buttons
        QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
        for (const char* code : {"en", "es", "de"}) {
            QTest::mouseClick(w.SB_Language, Qt::LeftButton);
            // Maps the code to the list index: "en" to 1, "es" to 2, anything else ("de") to 0.
            // The loop ends on German, the language the session started in.
            w.CB_LG->setCurrentIndex(code[0] == 'e' ? (code[1] == 'n' ? 1 : 2) : 0);
            QTest::mouseClick(w.SB_Service, Qt::LeftButton);
            QVERIFY(w.SB_DEO_PLAIN->isVisible());
            w.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/main_window_tool_panel_") +
                          QString::fromLatin1(code) + QStringLiteral(".png"));
        }
        // tr gives the caption in the language now installed, so the compared text is the German
        // caption.
        QCOMPARE(w.SB_DEO_PLAIN->text(), TForm1::tr("DEO -> Tabelle"));
        QTest::mouseClick(w.SB_DEO_PLAIN, Qt::LeftButton);  // the plain CSV for spreadsheets
        QCOMPARE(conversions, (std::vector<CsvLayout>{CsvLayout::Plain, CsvLayout::Wko,
                                                      CsvLayout::Spreadsheet}));
    }

    void csvDialectsAndImportsOpenTheDiary() {
        Session s(Named);
        TForm1& w = *s.window;
        int opened = 0;
        w.openDiary = [&] { ++opened; };
        // Writes a header, then ten sample lines with "N" replaced by 1..10, all ending in a bare
        // CR. If the file cannot be opened, the path is still returned and the import then meets a
        // missing file.
        auto writeCsv = [&](const std::string& name, const char* sample) {
            const std::string path = s.dir.file(name);
            QFile f(QString::fromStdString(path));
            if (!f.open(QIODevice::WriteOnly)) return path;
            f.write("ZEIT,STRECKE\r");
            for (int i = 1; i <= 10; ++i)
                f.write(QByteArray(sample).replace("N", QByteArray::number(i)));
            return path;
        };
        // the right click reads the comma dialect, the left click the semicolon dialect
        const std::string comma =
            writeCsv("20140317_080000.CSV", "N,12.5,100,80,20,120,300,15,0,0\r");
        const std::string semicolon =
            writeCsv("20140318_080000.CSV", "N;12,5;100;80;20;120;300;15;0;0\r");
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        w.chooseCsvFile = [&](const QString&) { return QString::fromStdString(comma); };
        QTest::mouseClick(w.SB_CSV, Qt::RightButton);
        QCOMPARE(opened, 1);
        w.chooseCsvFile = [&](const QString&) { return QString::fromStdString(semicolon); };
        QTest::mouseClick(w.SB_CSV, Qt::LeftButton);
        QCOMPARE(opened, 2);
        // Both imports are read back from the rider folder as DEO trips. Ten sample lines give 11
        // records, and record 5 holds the values of sample 5: 12.5 km and 100 W.
        for (const char* base : {"20140317_0800000_c", "20140318_0800000_c"}) {
            auto trip = std::make_unique<Trip>();
            QVERIFY(ReadTripPath(s.app.trips.paths.rider_folder + "/" + base + ".DEO", *trip,
                                 s.app.settings.current_zones()));
            QCOMPARE(trip->count, 11);
            QCOMPARE(trip->records[5].distance_km, 12.5f);
            QCOMPARE(trip->records[5].power_w, 100.0f);
        }
        // a file the import refuses opens nothing
        const std::string empty = writeCsv("20140319_080000.CSV", "");
        w.chooseCsvFile = [&](const QString&) { return QString::fromStdString(empty); };
        QTest::mouseClick(w.SB_CSV, Qt::RightButton);
        QCOMPARE(opened, 2);
        // the DEO import opens the diary once it has stored a trip
        const std::string deo = s.dir.file("20140320_093015_X.DEO");
        // A 100-record ride file whose name begins with a date and time, so the DEO import accepts
        // it.
        test::WriteRideFile(deo, 100);
        w.chooseDeoFiles = [&](const QString&) { return QStringList{QString::fromStdString(deo)}; };
        QTest::mouseClick(w.SB_DEO_DB, Qt::LeftButton);
        QCOMPARE(opened, 3);
        QTest::mouseClick(w.SB_DEO_DB, Qt::LeftButton);  // the same trip again: nothing stored
        QCOMPARE(opened, 3);
    }

    void downloadAndExtrasCloseTheDiaryFirst() {
        Session s(Named);
        TForm1& w = *s.window;
        int closed = 0;
        // closeDiary counts calls. Both the download button and Extras must close the diary before
        // doing their own work.
        w.closeDiary = [&] { ++closed; };
        QTest::mouseClick(w.SB_D1, Qt::LeftButton);
        QCOMPARE(closed, 1);
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QCOMPARE(closed, 2);
        QVERIFY(w.P_TOOLS->isVisible());
    }

    void serviceWords() {
        Session s(Named);
        TForm1& w = *s.window;
        // A right click on the logo opens the service memo. Return makes the memo act on the typed
        // word.
        QTest::mouseClick(w.LOGO, Qt::RightButton);
        QVERIFY(w.Memo->isVisible());
        QTest::keyClicks(w.Memo, QStringLiteral("SET_GRADE=20"));
        QTest::keyClick(w.Memo, Qt::Key_Return);
        // After the word asks for 20, the setting holds 15 and the memo still ends in "OK".
        QCOMPARE(s.app.settings.climb_threshold_pct, 15.0f);
        QVERIFY(w.Memo->toPlainText().endsWith(QStringLiteral("OK")));
        w.Memo->setPlainText(QStringLiteral("SHOW_OFFSET"));
        QTest::keyClick(w.Memo, Qt::Key_Return);
        QVERIFY(w.Memo->toPlainText().contains(QStringLiteral("OFFSET =  0.00  KF =    0")));
        // Ctrl plus a right click on the logo writes the list of service words into the memo.
        QTest::mouseClick(w.LOGO, Qt::RightButton, Qt::ControlModifier);
        QVERIFY(w.Memo->toPlainText().contains(QStringLiteral("SET_GL_ALL")));
    }

    void downloadSourceCycleAndComSpeed() {
        Session s(Named);
        TForm1& w = *s.window;
        // no source yet: the button says so in words, the hint too
        QVERIFY(w.SB_D1->toolTip().contains(QStringLiteral("keine Quelle gewählt")));
        QTest::mouseClick(w.SB_D1, Qt::LeftButton);
        QVERIFY(w.lastMessage().startsWith(QStringLiteral("Keine Quelle gewählt")));
        // The message is plain text, with no markup from a rich-text tooltip.
        QVERIFY(!w.lastMessage().contains(QLatin1Char('<')));
        // a right click chooses one and the hint follows it
        QTest::mouseClick(w.SB_D1, Qt::RightButton);
        QVERIFY(!w.SB_D1->toolTip().contains(QStringLiteral("keine Quelle gewählt")));
        QVERIFY(w.SB_D1->toolTip().contains(QStringLiteral("Garmin TCX")));
        QTest::mouseClick(w.SB_D1, Qt::RightButton);
        QVERIFY(w.SB_D1->toolTip().contains(QStringLiteral("Torkon")));
        QTest::mouseClick(w.SB_D1, Qt::LeftButton);  // a source without its window yet
        QCOMPARE(w.lastMessage(), QStringLiteral("Diese Quelle ist noch nicht verfügbar"));
        QTest::mouseClick(w.SB_D1, Qt::RightButton);
        QTest::mouseClick(w.SB_D1, Qt::RightButton);
        QTest::mouseClick(w.SB_D1, Qt::RightButton);
        QTest::mouseClick(w.SB_D1, Qt::RightButton);
        // Seven right clicks from the unset state come back to the first source, which is
        // data_source 2.
        QTest::mouseClick(w.SB_D1, Qt::RightButton);  // back at the first source
        const std::int32_t first = s.app.settings.data_source;
        QCOMPARE(first, 2);
        // Six more right clicks bring the same source back, so the cycle holds six sources. The
        // choice is written to disk as well as kept in memory.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(w.SB_D1, Qt::RightButton);
        QCOMPARE(s.app.settings.data_source, first);
        QCOMPARE(s.stored().data_source, first);

        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        // Each SB_RESETCOM click moves the COM speed caption from 3 through 2, 1 and 4, and back
        // to 3.
        QCOMPARE(w.L_COM->text(), QStringLiteral("COM SPC 3"));  // index 2 at first start
        const QStringList expected = {QStringLiteral("COM SPC 2"), QStringLiteral("COM SPC 1"),
                                      QStringLiteral("COM SPC 4"), QStringLiteral("COM SPC 3")};
        for (const QString& caption : expected) {
            QTest::mouseClick(w.SB_RESETCOM, Qt::LeftButton);
            QCOMPARE(w.L_COM->text(), caption);
        }
    }

    void zoneEditorStoresSortedPercentBounds() {
        Session s(Named);
        TForm1& w = *s.window;
        // Opens the editor directly, without going through the rider panel.
        w.openZoneEditor();
        QCOMPARE(w.CB_SEL_ART->currentIndex(), 0);
        // Each field shows its value right-aligned in a width of seven characters, so the default
        // 50 reads "     50".
        QCOMPARE(w.GLS_E[0]->text(), QStringLiteral("     50"));  // defaults for an empty table
        w.GLS_E0->setText(QStringLiteral("250"));
        // The bounds are entered out of order (90, 60, 75) with the last three blank. They are
        // stored sorted into e[1..3], with 2500 after the last one in e[4].
        const QStringList bounds = {QStringLiteral("90"),
                                    QStringLiteral("60"),
                                    QStringLiteral("75"),
                                    QString(),
                                    QString(),
                                    QString()};
        for (int k = 0; k < 6; ++k) w.GLS_E[k]->setText(bounds[k]);
        // GLS_E11 lands in e[9] and GLS_E12 in e[8].
        w.GLS_E11->setText(QStringLiteral("120"));
        w.GLS_E12->setText(QStringLiteral("105"));
        // Clicking a zone label opens a text field for its name. The name is cut to five
        // characters ("EASYRIDE" becomes "EASYR") and stored at zone_names[1] for zone 1.
        QTest::mouseClick(w.LT[0], Qt::LeftButton);  // rename zone 1
        QVERIFY(w.E_Text->isVisible());
        w.E_Text->clear();
        QTest::keyClicks(w.E_Text, QStringLiteral("EASYRIDE"));
        QTest::keyClick(w.E_Text, Qt::Key_Return);
        QCOMPARE(w.LT[0]->text(), QStringLiteral("EASYR"));
        QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
        const ZoneEntry e = s.stored().zones[0][0];
        QCOMPARE(e[0], std::uint16_t(250));
        QCOMPARE(e[1], std::uint16_t(60));
        QCOMPARE(e[2], std::uint16_t(75));
        QCOMPARE(e[3], std::uint16_t(90));
        QCOMPARE(e[4], std::uint16_t(2500));
        QCOMPARE(e[8], std::uint16_t(105));
        QCOMPARE(e[9], std::uint16_t(120));
        QCOMPARE(ZoneNameText(s.stored().zone_names[1]), std::string("EASYR"));
        // Saving one table moves the editor on to the next sport.
        QCOMPARE(w.CB_SEL_ART->currentIndex(), 1);  // next the heart-rate zones
        // a heart-rate threshold out of range is refused
        const std::uint16_t before = s.stored().zones[0][1][0];
        // A heart-rate threshold of 300 is refused with a message. The stored table stays
        // unchanged and the panel remains open.
        w.GLS_E0->setText(QStringLiteral("300"));
        QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
        QVERIFY(!w.lastMessage().isEmpty());
        QCOMPARE(s.stored().zones[0][1][0], before);
        QVERIFY(w.P_GLS->isVisible());
    }

    void deviceSettingsPanelConvertsUnits() {
        Session s([](Settings& st) {
            Named(st);
            st.riders[0].weight_kg = 72;
        });
        TForm1& w = *s.window;
        QTest::mouseClick(w.SB_U_DATA, Qt::LeftButton);
        QCOMPARE(w.ED[0]->text().trimmed(), QStringLiteral("72"));
        // Switching to pounds converts the shown weight: 72 kg × 2.2046 ≈ 158.7, shown as 159. The
        // per-weight unit labels follow the switch.
        w.RB[0]->setCurrentIndex(1);  // lbs
        QCOMPARE(w.ED[0]->text().trimmed(), QStringLiteral("159"));
        QCOMPARE(w.RB[9]->itemText(1), QStringLiteral("WATT/LBS"));
        w.RB[4]->setCurrentIndex(1);  // feet and miles
        w.ED[5]->setText(QStringLiteral("2105"));
        QTest::mouseClick(w.ED_OK, Qt::LeftButton);
        const Settings st = s.stored();
        // The weight field was not edited, so 72 kg is kept exactly. Converting 159 lbs back would
        // give about 72.12.
        QCOMPARE(st.riders[0].weight_kg, 72.0f);  // not edited: no drift through the field
        QCOMPARE(st.riders[0].weight_unit, std::uint8_t(1));
        // Each unit choice is a separate bit in unit_flags. Switching to feet/miles and to pounds
        // sets their bits and leaves the AM/PM bit clear.
        QCOMPARE(st.unit_flags & kUnitFeetMiles, int(kUnitFeetMiles));
        QCOMPARE(st.unit_flags & kUnitPounds, int(kUnitPounds));
        QCOMPARE(st.unit_flags & kUnitAmPm, 0);
        QCOMPARE(st.riders[0].bikes[0].wheel_mm, 2105.0f);
    }

    void languageSwitchRetranslatesEveryPanel() {
        Session s(Named);
        TForm1& w = *s.window;
        QCOMPARE(w.SB_User->toolTip(), QStringLiteral("Fahrer wählen und Fahrerdaten einstellen"));
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::mouseClick(w.SB_Language, Qt::LeftButton);
        const QString dir = QStringLiteral(VELOMATIX_SHOTS_DIR);
        QDir().mkpath(dir);
        struct Expect {
            int index;
            const char* hint;
            const char* erase;
            const char* code;
        };
        const Expect cases[] = {
            {1, "Select rider and set rider data", "Do you want to delete the rider really?", "en"},
            {2, "Seleccionar ciclista y ajustar sus datos", "¿Quiere borrar realmente al ciclista?",
             "es"},
            {0, "Fahrer wählen und Fahrerdaten einstellen",
             "Wollen Sie den Fahrer wirklich löschen?", "de"},
        };
        // For each language, the tooltip and a label on a hidden panel must both change, and the
        // index must be stored. The rider panel is opened for a screenshot, then the language
        // panel is reopened for the next case.
        for (const Expect& c : cases) {
            w.CB_LG->setCurrentIndex(c.index);
            QCOMPARE(w.SB_User->toolTip(), QString::fromUtf8(c.hint));
            QCOMPARE(w.L_Erase->text(), QString::fromUtf8(c.erase));  // a panel not shown
            QCOMPARE(int(s.stored().language), c.index);
            QVERIFY(w.P_SPR_WAHL->isVisible());
            w.openRiderPanel(false);
            w.grab().save(dir + QStringLiteral("/main_window_") + QString::fromLatin1(c.code) +
                          QStringLiteral(".png"));
            w.openLanguagePanel();
        }
        // the break closes the device window; mail settings open the mail window
        QVERIFY(w.SB_DEF_MAIL->isEnabled());
        int breaks = 0;
        w.closeDevice = [&] { ++breaks; };
        QTest::mouseClick(w.SB_BRE2, Qt::LeftButton);
        QCOMPARE(breaks, 1);
    }

    void f5OpensPageZeroOrFourAfterTheToolPanel() {
        Session s(Named);
        TForm1& w = *s.window;
        // F5 opens the help page for the current panel: page 00 on the main window.
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(s.help.isVisible());
        QVERIFY(s.help.shownFile().endsWith(QStringLiteral("HILFE_DE00.md")));
        QVERIFY(s.help.Hilfe->toPlainText().contains(QStringLiteral("Hauptfenster")));
        // big enough to read a page, within the screen
        QVERIFY(s.help.width() >= 600 && s.help.height() >= 450);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            s.help.frameGeometry().topLeft()));
        // With the tool panel open, F5 shows page 04 and the window title names the F5 key.
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(s.help.shownFile().endsWith(QStringLiteral("HILFE_DE04.md")));
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("[F5 -> Info]")));
        // Spanish shows its own pages, and every page of the other languages has one
        ChooseLanguage(w, 2);
        // A fresh activation resets the help page to 0, so F5 after the language change shows
        // Spanish page 00.
        QEvent activate(QEvent::WindowActivate);  // a new activation: page 0 again
        QApplication::sendEvent(&w, &activate);
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(s.help.shownFile().endsWith(QStringLiteral("HILFE_ES00.md")));
        QVERIFY(s.help.Hilfe->toPlainText().contains(QStringLiteral("ventana principal")));
        const QStringList shipped = QDir(QStringLiteral(":/help")).entryList();
        for (const QString& page : shipped)
            if (page.startsWith(QStringLiteral("HILFE_DE")) ||
                page.startsWith(QStringLiteral("HILFE_EN"))) {
                QString es = page;
                // "HILFE_" is six characters, so characters 6 and 7 are the language code.
                // "HILFE_DE04.md" becomes "HILFE_ES04.md", which must also be shipped.
                es.replace(6, 2, QStringLiteral("ES"));
                QVERIFY2(shipped.contains(es), qPrintable(es));
            }
        // a page missing from an installed help folder comes back at the next start
        const std::string page4 = s.app.trips.paths.help_base + "DE04.md";
        std::filesystem::remove(page4);
        InstallHelpPages(s.app.trips.paths);
        QVERIFY(std::filesystem::exists(page4));
    }

    void riderPanelKeepsTheStoredWeightAndOpensMissingZonesOnce() {
        Session s([](Settings& st) {
            Named(st);
            st.riders[0].weight_kg = 68.5f;
            st.riders[0].height_m = 1.83f;
            // heart-rate zones stored, the power zones missing
            for (int t = 1; t <= 2; ++t) st.zones[0][t] = {160, 60, 70, 80, 90, 2500, 0, 0, 0, 0};
        });
        TForm1& w = *s.window;
        const QString hint = QStringLiteral("Die Zonen 1 bis 6 aufsteigend eingeben");
        QTest::mouseClick(w.SB_User, Qt::LeftButton);
        QCOMPARE(w.ED_Weight->text().trimmed(), QStringLiteral("68.5"));
        // Accepting without edits must not round the weight through the text field: 68.5 kg and
        // 1.83 m stay exact.
        QTest::mouseClick(w.USER_OK, Qt::LeftButton);  // "Ändern" without editing
        QCOMPARE(s.stored().riders[0].weight_kg, 68.5f);
        QCOMPARE(s.stored().riders[0].height_m, 1.83f);
        // the editor opens for the missing power zones only, with its hints once
        QVERIFY(w.P_GLS->isVisible());
        QCOMPARE(w.CB_SEL_ART->currentIndex(), 0);
        // The editor opens at table 0, and its hint line is added to the info list once. It is not
        // repeated when the table is saved or when the rider is changed later.
        QCOMPARE(CountInfo(w, hint), 1);
        QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
        QVERIFY(!w.P_GLS->isVisible());
        QCOMPARE(CountInfo(w, hint), 1);
        // now every sport has zones: "Ändern" changes the rider and opens nothing
        QTest::mouseClick(w.SB_User, Qt::LeftButton);
        // A decimal comma is accepted: "70,5" is stored as 70.5 kg.
        Type(w.ED_Weight, QStringLiteral("70,5"));
        QTest::mouseClick(w.USER_OK, Qt::LeftButton);
        QCOMPARE(s.stored().riders[0].weight_kg, 70.5f);
        QVERIFY(!w.P_GLS->isVisible());
        QCOMPARE(CountInfo(w, hint), 1);
    }

    void zoneEditorRefusesBoundsTheTableCannotHold() {
        Session s(Named);
        TForm1& w = *s.window;
        QTest::mouseClick(w.SB_User, Qt::LeftButton);
        QTest::mouseClick(w.SB_GLS, Qt::LeftButton);
        QVERIFY(w.P_GLS->isVisible());
        const Settings before = s.stored();
        // Every bound outside 0..2499 is refused: too large, negative, exponent form, and exactly
        // 2500. Each time the panel stays open and the stored table is unchanged.
        for (const char* text : {"99999", "-5", "1e9", "2500"}) {
            Type(w.GLS_E[2], QString::fromLatin1(text));
            QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
            QVERIFY2(w.lastMessage().contains(
                         QStringLiteral("die Zonengrenze muss zwischen 0 und 2499")),
                     text);
            QVERIFY(w.P_GLS->isVisible());
            QCOMPARE(s.stored().zones[0][0], before.zones[0][0]);
        }
        // A bad zone A bound is refused even when the other bound (95) is valid.
        Type(w.GLS_E12, QStringLiteral("-1"));  // zone A as well
        Type(w.GLS_E[2], QStringLiteral("95"));
        QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
        QVERIFY(!w.lastMessage().isEmpty());
        QCOMPARE(s.stored().zones[0][0], before.zones[0][0]);
        // in absolute mode the limit is in watts; the refusal comes in the window's language
        ChooseLanguage(w, 2);
        QTest::mouseClick(w.SB_User, Qt::LeftButton);
        QTest::mouseClick(w.SB_GLS, Qt::LeftButton);
        // GLS_RB2 switches to absolute values. With a threshold of 200 W, the limit is 2499 % of
        // 200, which is 4998 W, so 5000 is refused with a Spanish message.
        QTest::mouseClick(w.GLS_RB2, Qt::LeftButton);
        Type(w.GLS_E0, QStringLiteral("200"));
        Type(w.GLS_E[0], QStringLiteral("5000"));
        QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
        QVERIFY2(w.lastMessage().contains(QStringLiteral("el límite de zona debe estar entre 0 y "
                                                         "4998")),
                 qPrintable(w.lastMessage()));
        Type(w.GLS_E[0], QStringLiteral("4998"));
        Type(w.GLS_E12, QString());
        QTest::mouseClick(w.GLS_OK, Qt::LeftButton);
        // On success the editor either closes or moves on to table 1, so either state passes.
        QVERIFY2(!w.P_GLS->isVisible() || w.CB_SEL_ART->currentIndex() == 1,
                 qPrintable(w.lastMessage()));
        // 4998 W at a 200 W threshold is stored as a percentage: 4998 / 200 × 100 = 2499.
        QCOMPARE(s.stored().zones[0][0][4], std::uint16_t(2499));  // after 39, 45 and 55 %
    }

    void coreMessagesComeInTheWindowsLanguage() {
        Session s(Named);
        TForm1& w = *s.window;
        ChooseLanguage(w, 2);
        // rider panel
        QTest::mouseClick(w.SB_User, Qt::LeftButton);
        Type(w.ED_Weight, QStringLiteral("heavy"));
        QTest::mouseClick(w.USER_OK, Qt::LeftButton);
        // A weight that is not a number is refused with a Spanish message.
        QCOMPARE(w.lastMessage(), QStringLiteral("El peso no es un número."));
        // DEO import: a file not named like a trip, then the same trip twice
        const std::string bad = s.dir.file("ride.DEO"), good = s.dir.file("20140316_093015_X.DEO");
        test::WriteRideFile(bad, 100);
        test::WriteRideFile(good, 100);
        w.chooseDeoFiles = [&](const QString&) {
            return QStringList{QString::fromStdString(bad), QString::fromStdString(good)};
        };
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        // The first click imports both files. ride.DEO is refused for its name, and the good file
        // is stored.
        QTest::mouseClick(w.SB_DEO_DB, Qt::LeftButton);
        QCOMPARE(CountInfo(w, QStringLiteral("ride.DEO: El nombre del archivo no empieza por una "
                                             "fecha, \"_\" y una hora (AAAAMMDD_hhmmss).")),
                 1);
        // The second click finds the good trip already stored and reports it as a duplicate.
        QTest::mouseClick(w.SB_DEO_DB, Qt::LeftButton);
        QCOMPARE(CountInfo(w, QStringLiteral("20140316_0930150_X: Este recorrido ya figura en la "
                                             "lista de recorridos del ciclista.")),
                 1);
        // CSV import: too few samples
        const std::string csv = s.dir.file("20140317_080000.CSV");
        QFile f(QString::fromStdString(csv));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only two sample lines, while a trip needs at least five, so nothing is stored.
        f.write("1;0,01;100;80;20;120;300;15;0;0\r2;0,02;100;80;20;120;300;15;0;0\r");
        f.close();
        w.chooseCsvFile = [&](const QString&) { return QString::fromStdString(csv); };
        QTest::mouseClick(w.SB_CSV, Qt::LeftButton);
        QCOMPARE(CountInfo(w, QStringLiteral("El archivo contiene 2 líneas de muestras; un "
                                             "recorrido necesita al menos 5. No se guardó nada.")),
                 1);
        QTest::mouseClick(w.SB_Close_Tool, Qt::LeftButton);
        w.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/main_window_es_messages.png"));
    }

    void everyCoreMessageKeyFindsItsTranslation() {
        // every key with arguments, filled in by the core, comes back translated with them
        const QString source = QStringLiteral(VELOMATIX_SOURCE_DIR);
        // Checks German (0) and Spanish (2). InstallLanguage must load the catalogue before
        // CoreMessage can translate.
        for (int language : {0, 2}) {
            QVERIFY(InstallLanguage(language));
            QFile f(
                source +
                QStringLiteral("/app/translations/velomatix_%1.ts").arg(LanguageCode(language)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            QString context, key;
            int checked = 0;
            // Walks the catalogue XML. A name element sets the context, and only entries under
            // vx::CoreMessages are used. A source element sets the key, and only translations of
            // keys with %1 are checked.
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("name")) context = xml.readElementText();
                if (context != QLatin1String("vx::CoreMessages")) continue;
                if (xml.name() == QLatin1String("source")) key = xml.readElementText();
                if (xml.name() != QLatin1String("translation") ||
                    !key.contains(QStringLiteral("%1")))
                    continue;
                const QString translation = xml.readElementText();
                // The core fills the key with a path holding a slash, a blank and a dot, and with
                // text that itself contains "%1". The multi-argument QString::arg replaces in one
                // pass, so the "%1" inside an argument must come back literally in the translated
                // text.
                const std::string filled = FillMessage(key.toStdString(), {"a/b c.DEO", "x %1 y"});
                const QString expected =
                    key.contains(QStringLiteral("%2"))
                        ? translation.arg(QStringLiteral("a/b c.DEO"), QStringLiteral("x %1 y"))
                        : translation.arg(QStringLiteral("a/b c.DEO"));
                QCOMPARE(CoreMessage(filled), expected);
                ++checked;
            }
            // More than ten checked entries prove the parse actually reached the core messages and
            // did not pass on an empty walk.
            QVERIFY(checked > 10);
        }
        // a reason inside a message is translated too; unknown text stays as it is
        QVERIFY(InstallLanguage(0));
        // The reason after the file name is translated too, while the numbers are kept.
        QCOMPARE(CoreMessage("ride.DEO: trip count 3 outside 5..199999; skipped"),
                 QStringLiteral("ride.DEO: Satzanzahl 3 außerhalb 5..199999; übersprungen"));
        QCOMPARE(CoreMessage("something else: 12"), QStringLiteral("something else: 12"));
    }

    void everyCatalogueTranslatesEveryText() {
        // the catalogues are brought up to date with the sources in a copy; nothing may be new
        QTemporaryDir tmp;
        const QString source = QStringLiteral(VELOMATIX_SOURCE_DIR);
        // -no-obsolete drops entries no longer in the sources. -disable-heuristic sametext stops
        // lupdate from reusing translations of equal source texts. -locations none keeps source
        // positions out of the catalogues.
        QStringList args = {QStringLiteral("-no-obsolete"),
                            QStringLiteral("-disable-heuristic"),
                            QStringLiteral("sametext"),
                            QStringLiteral("-locations"),
                            QStringLiteral("none"),
                            QStringLiteral("-I"),
                            source};
        QDir root(source);
        // Scans the ui folder of each top-level source folder for .cpp and .h files. A folder
        // without ui gives an empty list.
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir ui(source + QLatin1Char('/') + folder + QStringLiteral("/ui"));
            for (const QString& f :
                 ui.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
                args << ui.filePath(f);
        }
        args << QStringLiteral("-ts");
        for (const char* lang : {"de", "en", "es"}) {
            const QString name = QStringLiteral("velomatix_%1.ts").arg(QString::fromLatin1(lang));
            // The catalogues are copied into the temporary folder, so lupdate updates the copies
            // and never the sources.
            QVERIFY(QFile::copy(source + QStringLiteral("/app/translations/") + name,
                                tmp.filePath(name)));
            args << tmp.filePath(name);
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELOMATIX_LUPDATE), args);
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const char* lang : {"de", "en", "es"}) {
            QFile f(tmp.filePath(QStringLiteral("velomatix_%1.ts").arg(QString::fromLatin1(lang))));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            // lupdate marks new or changed texts as unfinished. Any such mark means a text lacks a
            // translation.
            QVERIFY2(!text.contains(QStringLiteral("type=\"unfinished\"")),
                     qPrintable(QStringLiteral("untranslated texts in ") + f.fileName()));
        }
        // no text of a catalogue holds catalogue markup (a damaged entry swallows its neighbours)
        const QRegularExpression markup(QStringLiteral(
            "</?(source|translation|message|context|name|TS)\\b|&lt;/?(source|translation|"
            "message|context|name)\\b"));
        for (const char* lang : {"de", "en", "es"}) {
            QFile f(
                source +
                QStringLiteral("/app/translations/velomatix_%1.ts").arg(QString::fromLatin1(lang)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement() || (xml.name() != QLatin1String("source") &&
                                              xml.name() != QLatin1String("translation")))
                    continue;
                // a plural entry holds its forms as child elements
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                QVERIFY2(!text.contains(markup),
                         qPrintable(QStringLiteral("markup in velomatix_%1.ts: ")
                                        .arg(QString::fromLatin1(lang)) +
                                    text.left(80)));
            }
            // A parse error would end the loop early, so it is checked after the loop.
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test in the order
// declared.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
#include "storing/store_new_trip.h"
