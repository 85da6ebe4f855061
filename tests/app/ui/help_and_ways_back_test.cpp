// Help pages, the texts of the catalogues and the ways back to the main window, driven like a
// user: F5 in every window that has a help page, Escape on the help window and on open panels,
// the diary's button back to the main window. Run with and without a window manager (kiosk and
// tiling set-ups give a window no title bar to close it by).
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <filesystem>
#include <map>
#include <set>

#include "analysis/ui/tform16.h"
#include "analysis/ui/tform4.h"
#include "analysis/ui/tform400.h"
#include "analysis/ui/tform5.h"
#include "analysis/ui/tform51.h"
#include "analysis/ui/tform52.h"
#include "analysis/ui/tform70.h"
#include "analysis/ui/tform8.h"
#include "app/language_file.h"
#include "app/ui/help_window.h"
#include "app/ui/language.h"
#include "app/ui/tform1.h"
#include "device/port_table.h"
#include "device/ui/tform530.h"
#include "diary/ui/diary_info_panel.h"
#include "diary/ui/tform3.h"
#include "diary/ui/tform33.h"
#include "import/srm_writer.h"
#include "import/ui/import_window.h"
#include "import/ui/tform590.h"
#include "mail/ui/tform80.h"
#include "support/anna_main_window.h"
#include "support/stored_rides.h"
#include "support/trip_view_session.h"
#include "trip/deo_file.h"
#include "views/compare_view_model.h"
#include "views/table_cells.h"
#include "views/trip_view_keys.h"
#include "views/ui/tform10.h"
#include "views/ui/tform34.h"
#include "views/ui/tform35.h"
#include "views/ui/tform40.h"
#include "views/ui/tform56.h"
#include "views/ui/trip_table_model.h"

using namespace vx;

namespace {

const QString kSource = QStringLiteral(VELOMATIX_SOURCE_DIR);

// ANNA with three rides stored, as the windows that work on marked trips need them.
struct Rides : test::AnnaRoot {
    Rides() {
        for (int k = 0; k < 3; ++k)
            test::StoreRide(app,
                            {.day = 11 + k, .minutes = 20 + 10 * k, .power_w = 180.0f + 20 * k});
    }
    std::vector<std::string> lines() const {
        const auto& l = app.trips.list.lines;
        return {l.begin(), l.begin() + static_cast<std::ptrdiff_t>(app.trips.list.entry_count())};
    }
    std::string fileOf(std::size_t k) const {
        return test::FileOf(app, lines()[k].substr(0, lines()[k].find(';')));
    }
};

// Presses F5 in the window as it shows and returns the page it asked for (-1: none).
template <typename Window>
int PageOnF5(Window& w) {
    int asked = -1;
    w.showHelpPage = [&](int page) { asked = page; };
    w.show();
    QTest::keyClick(&w, Qt::Key_F5);
    w.close();
    return asked;
}

// Whether the window holds the keyboard, waiting generously (no verdict on speed).
bool BecomesActive(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 10000);
}

void Shot(QWidget* w, const char* name) {
    QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
    const QString suffix =
        qEnvironmentVariableIsSet("VELOMATIX_X_NO_WM") ? QStringLiteral("_no_wm") : QString();
    w->grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/") + QLatin1String(name) + suffix +
                   QStringLiteral(".png"));
}

// Escape as the keyboard delivers it: to the control holding the focus in the active window.
void PressEscape(QWidget* window) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    QTest::keyClick(target, Qt::Key_Escape);
}

bool HasLetters(const QString& s) {
    for (const QChar c : s)
        if (c.isLetter()) return true;
    return false;
}

}  // namespace

class HelpAndWaysBackTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup() { InstallLanguage(0); }

    void everyHelpPageAWindowAsksForExistsInThreeLanguages() {
        Rides r;
        const std::vector<std::string> lines = r.lines();
        std::set<int> pages = {0, 4, kTripViewHelpPage, kCompareHelpPage};  // main window, views
        auto add = [&](int page, const char* window) {
            QVERIFY2(page >= 0, window);
            pages.insert(page);
        };
        {
            TForm3 diary(r.app);
            add(PageOnF5(diary), "diary");
        }
        {
            TForm33 calendar(r.app);
            add(PageOnF5(calendar), "calendar");
        }
        {
            TForm10 pie;
            TForm4 evaluation(r.app, pie);
            evaluation.Open(lines, 0);
            add(PageOnF5(evaluation), "evaluation");
        }
        for (int mode : {0, 4}) {
            TForm5 scan(r.app);
            scan.Open(lines, mode);
            add(PageOnF5(scan), "power scan");
        }
        {
            TForm56 bars(r.app);
            bars.Open(lines, 0);
            add(PageOnF5(bars), "zone bars");
        }
        {
            TForm8 all_time(r.app);
            all_time.Open(lines, 0);
            add(PageOnF5(all_time), "all-time scan");
        }
        {
            TForm51 grades(r.app);
            grades.Open(lines);
            add(PageOnF5(grades), "grade scan");
        }
        {
            Trip trip;
            QVERIFY(ReadTripPath(r.fileOf(0), trip, r.app.settings.current_zones()));
            TForm52 scatter(r.app);
            scatter.Open(trip, QStringLiteral("ride"));
            add(PageOnF5(scatter), "scatter");
            TForm16 regression(r.app);
            regression.Open(std::make_unique<Trip>(trip), QStringLiteral("ride"), 0);
            add(PageOnF5(regression), "regression");
        }
        {
            const std::string file = r.fileOf(1);
            r.app.current_trip.Load(file, [&](Trip& t) {
                return static_cast<bool>(ReadTripPath(file, t, r.app.settings.current_zones()));
            });
            TForm40 table(r.app);
            table.showTable(QStringLiteral("ride"), 1);
            add(PageOnF5(table), "data table");
        }
        {
            TForm590 import_all(r.app);
            add(PageOnF5(import_all), "import of folders and archives");
        }
        {
            TForm34 charts(r.app);
            charts.showDistributions(DistributionSums{}, QStringLiteral("ride"));
            add(PageOnF5(charts), "chart panel");
        }
        {
            TForm35 long_term(r.app);
            long_term.OpenTripList(lines);
            add(PageOnF5(long_term), "long-term graphs");
            long_term.show();
            QTest::mouseClick(long_term.SB_FIT, Qt::LeftButton);  // the fitness chart
            add(PageOnF5(long_term), "fitness chart");
        }
        QVERIFY(pages.count(15) && pages.count(18));  // the power scan asks by its mode

        InstallHelpPages(r.app.trips.paths);
        for (const int page : pages) {
            QString text[3];
            for (int language = 0; language < 3; ++language) {
                const QString name = QStringLiteral("HILFE_%1%2.md")
                                         .arg(QLatin1String(HelpLanguageCode(language)))
                                         .arg(page, 2, 10, QLatin1Char('0'));
                QFile f(kSource + QStringLiteral("/app/help/") + name);
                QVERIFY2(f.open(QIODevice::ReadOnly),
                         qPrintable(name + QStringLiteral(" missing")));
                text[language] = QString::fromUtf8(f.readAll());
                // a page that says something: a title and a few paragraphs
                QVERIFY2(text[language].startsWith(QStringLiteral("# ")), qPrintable(name));
                QVERIFY2(text[language].size() > 600,
                         qPrintable(name + QStringLiteral(" too short")));
                // shipped in the program, and what the window shows in that language
                QVERIFY2(QFile::exists(QStringLiteral(":/help/") + name), qPrintable(name));
                const std::string shown = HelpPagePath(r.app.trips.paths, language, page, 0);
                QVERIFY2(QString::fromStdString(shown).endsWith(name), shown.c_str());
            }
            // three languages, not one page copied
            QVERIFY2(text[0] != text[1] && text[1] != text[2], qPrintable(QString::number(page)));
        }
    }

    void cataloguesLeaveNoGermanTextInEnglishOrSpanish() {
        // texts that are the same in the other language: names, units, abbreviations and the
        // English words the German window uses as well
        const std::set<QString> same = {"--------> POWER  [Watt]",
                                        "--------> SPEED   [km/h]",
                                        "CROSSBIKE",
                                        "CSV -> DEO",
                                        "Clip 1",
                                        "Clip 2",
                                        "COM",
                                        "DEO + DEO",
                                        "DEO -> CSV",
                                        "DEO -> WKO-CSV",
                                        "Drift",
                                        "Extras",
                                        "Firmware",
                                        "Fitness",
                                        "Fitness (CTL)",
                                        "Form (TSB)",
                                        "IF™",
                                        "Mail",
                                        "Maximum",
                                        "Meter",
                                        "Minimum",
                                        "MT- BIKE",
                                        "NP™[W]",
                                        "P/RPM",
                                        "Port",
                                        "POWER",
                                        "POWER   [Watt]",
                                        "Position ▶",
                                        "RPM",
                                        "Set INT %1 ",
                                        "Signum",
                                        "Ski",
                                        "SPEED",
                                        "SPEED   [km/h]",
                                        "Standard",
                                        "Start",
                                        "Temp.",
                                        "Test",
                                        "TSS™",
                                        "TSS™              IF™",
                                        "Wind [m/s]",
                                        "Zoom",
                                        "delta T2"};
        for (const char* lang : {"en", "es"}) {
            QFile f(kSource +
                    QStringLiteral("/app/translations/velomatix_%1.ts").arg(QLatin1String(lang)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            QString context, source;
            QStringList left;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const QString type = xml.attributes().value(QLatin1String("type")).toString();
                    const QString text =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (type == QLatin1String("unfinished") || type == QLatin1String("vanished"))
                        left << QStringLiteral("unfinished: ") + source;
                    // the core's messages are written in English: English keeps them
                    const bool english_source =
                        context == QLatin1String("vx::CoreMessages") ||
                        (context == QLatin1String("vx::TForm40") && QLatin1String(lang) == "en");
                    if (text.trimmed().isEmpty() && type != QLatin1String("unfinished"))
                        left << QStringLiteral("empty: ") + source;
                    else if (text == source && HasLetters(source) && !same.count(source) &&
                             !(english_source && QLatin1String(lang) == "en"))
                        left << context + QStringLiteral(": ") + source;
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1: ").arg(QLatin1String(lang)) +
                                                left.join(" | ")));
        }
        // a count of one is said in the singular
        for (const auto& [lang, one, two] :
             {std::tuple{0, "1 Fahrt gefunden", "2 Fahrten gefunden"},
              std::tuple{1, "1 ride found", "2 rides found"},
              std::tuple{2, "1 recorrido encontrado", "2 recorridos encontrados"}}) {
            QVERIFY(InstallLanguage(lang));
            QCOMPARE(QCoreApplication::translate("vx::TForm3", "%n Fahrten gefunden", nullptr, 1),
                     QString::fromUtf8(one));
            QCOMPARE(QCoreApplication::translate("vx::TForm3", "%n Fahrten gefunden", nullptr, 2),
                     QString::fromUtf8(two));
        }
    }

    void windowsSpeakTheLanguageChosenWhileOpen() {
        Rides r;
        TForm56 bars(r.app);
        TForm400 power_model(r.app);
        TForm70 control(r.app);
        TForm3 diary(r.app);
        diary.resize(1300, 700);
        diary.openFromMainWindow();
        QWidget host;
        DiaryInfoPanel info(&host);
        info.showTexts(
            [] { return QStringList{TForm3::tr("Die Deo-Dateien wurden zusammengefügt")}; });
        TForm530 device(r.app, DefaultPortTable());
        QVERIFY(InstallLanguage(1));
        QCoreApplication::processEvents();
        QCOMPARE(bars.SB_ZO->text(), QStringLiteral("Measure"));
        // the device window's batch button shows its whole caption
        const QString batch = device.B_GetMore->text();
        QVERIFY(!batch.isEmpty());
        QVERIFY(device.B_GetMore->width() >= device.B_GetMore->sizeHint().width());
        QVERIFY(device.B_GetMore->geometry().left() > device.List_Trip->geometry().right());
        QCOMPARE(power_model.windowTitle(), QStringLiteral("DATA FOR THE POWER CALCULATION"));
        QComboBox* tyres = power_model.findChild<QComboBox*>(QStringLiteral("SEL_REIFEN"));
        QVERIFY(tyres);
        QCOMPARE(tyres->itemText(0), QStringLiteral("narrow road tyre"));
        QComboBox* control_tyres = control.findChild<QComboBox*>(QStringLiteral("SEL_REIFEN"));
        QVERIFY(control_tyres);
        QCOMPARE(control_tyres->itemText(0), QStringLiteral("narrow road tyre"));
        QVERIFY(!info.text().contains(QStringLiteral("zusammengefügt")));
        // the sport filter's message in the diary, stepped by a right click on "All"
        QTest::mouseClick(diary.SB_SEL_ALL, Qt::RightButton);
        QCOMPARE(diary.L_MSG->text(), QStringLiteral("HR BIKE"));
        // the pop-up calendar of the period names the months of the language
        QCOMPARE(diary.ED_FROM->calendarWidget()->locale().language(), QLocale::English);
        QVERIFY(InstallLanguage(0));
        QCoreApplication::processEvents();
        QCOMPARE(diary.ED_FROM->calendarWidget()->locale().language(), QLocale::German);
        QVERIFY(InstallLanguage(2));
        QCoreApplication::processEvents();
        QCOMPARE(diary.ED_FROM->calendarWidget()->locale().language(), QLocale::Spanish);
        QCOMPARE(bars.SB_ZO->text(), QStringLiteral("Medir"));
    }

    void srmImportNamesWheelAndRecordingInEnglish() {
        test::AnnaRoot r;
        TForm560 w(r.app);
        const std::string path = r.dir.file("ride.srm");
        test::WriteBytes(path, test::SrmFile(300).bytes());
        w.chooseFile = [&] { return QString::fromStdString(path); };
        QVERIFY(InstallLanguage(1));
        QCoreApplication::processEvents();
        w.start();
        const QString memo = w.Memo->toPlainText();
        QVERIFY2(memo.contains(QStringLiteral("Wheel circumference mm=")), qPrintable(memo));
        QVERIFY2(memo.contains(QStringLiteral("Recording ")), qPrintable(memo));
        QVERIFY(!memo.contains(QStringLiteral("Radumfang")) &&
                !memo.contains(QStringLiteral("Aufzeichnung")));
    }

    void mailOffersItsBuiltInTextInTheUsersLanguage() {
        Rides r;
        TForm80 mail(r.app);
        QVERIFY(InstallLanguage(2));
        QCoreApplication::processEvents();
        mail.SendSelectedTrips(r.lines(), QRect(0, 0, 1200, 700), 800);
        QVERIFY2(mail.MsgMemo->toPlainText().startsWith(QStringLiteral("Hola")),
                 qPrintable(mail.MsgMemo->toPlainText()));
        QCOMPARE(mail.SubjectEd_1->text(), QStringLiteral("Mi último recorrido"));
    }

    void aMissingStartFileIsNamedInTheUsersLanguage() {
        test::AnnaMainWindow s(test::AnnaSettings());
        s.app.start_file = s.dir.path() + "/gone.DEO";
        TForm1& w = *s.main_window;
        w.show();
        w.activateWindow();
        if (!BecomesActive(&w)) {  // the first activation reads the start file
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&w, &activate);
        }
        bool named = false;
        for (const QListWidgetItem* item :
             w.LB_INFO->findItems(QStringLiteral("gone.DEO"), Qt::MatchContains))
            named = named || item->text().contains(QStringLiteral("existiert nicht"));
        QVERIFY2(named, "the info list says the start file does not exist");
    }

    void escapeClosesTheHelpWindowAndThePanels() {
        test::AnnaMainWindow s(test::AnnaSettings());
        InstallHelpPages(s.app.trips.paths);
        TForm1& w = *s.main_window;
        w.show();
        w.activateWindow();
        QVERIFY(BecomesActive(&w));
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(s.help.isVisible());
        // the help window takes the keyboard, so Escape reaches it with or without a manager
        QVERIFY(BecomesActive(&s.help));
        Shot(&s.help, "help_window");
        QTest::keyClick(&s.help, Qt::Key_Escape);
        QVERIFY(!s.help.isVisible());
        QVERIFY(BecomesActive(&w));  // and hands it back
        // the close button does the same for the mouse
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(s.help.isVisible());
        QVERIFY(s.help.B_CLOSE->isVisible());
        QVERIFY(s.help.Hilfe->geometry().bottom() < s.help.B_CLOSE->geometry().top());
        QTest::mouseClick(s.help.B_CLOSE, Qt::LeftButton);
        QVERIFY(!s.help.isVisible());
        QVERIFY(BecomesActive(&w));
        // a panel of the main window: the tool panel
        QTest::mouseClick(w.SB_Service, Qt::LeftButton);
        QVERIFY(w.P_TOOLS->isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.P_TOOLS->isVisible());
        // Escape with no panel open closes nothing
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    void escapeClosesTheHelpPanelOfTheTripView() {
        test::TripViewRoot root;
        InstallHelpPages(root.app.trips.paths);
        Trip ride;
        ride.count = 601;
        for (int i = 1; i < ride.count; ++i) {
            TripRecord& r = ride.records[static_cast<std::size_t>(i)];
            r.time_s = i;
            r.distance_km = i * 0.008f;
            r.speed_kmh = 29;
            r.power_w = 200;
        }
        root.OpenView(ride);
        TForm30& v = *root.view;
        v.showTrip(QStringLiteral("ride"), true);
        QVERIFY(BecomesActive(&v));
        QTest::keyClick(&v, Qt::Key_F5);
        QVERIFY(v.P_HILF->isVisible());
        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(!v.P_HILF->isVisible());
        QVERIFY(v.isVisible());
    }

    void diaryPanelsCloseOnEscapeAndItsButtonLeadsBackToTheMainWindow() {
        test::AnnaMainWindow s(test::AnnaSettings());
        InstallHelpPages(s.app.trips.paths);
        test::StoreRide(s.app, {});
        TForm3 diary(s.app);
        s.main_window->openDiary = [&] { diary.openFromMainWindow(); };
        TForm1& w = *s.main_window;
        w.show();
        w.activateWindow();
        QVERIFY(BecomesActive(&w));
        QTest::mouseClick(w.SB_DB, Qt::LeftButton);
        QVERIFY(diary.isVisible());
        QVERIFY(BecomesActive(&diary));
        // the period panel (F2) and the search field (F1) close on Escape
        QTest::keyClick(&diary, Qt::Key_F2);
        QVERIFY(diary.P_PERIOD->isVisible());
        QTest::keyClick(&diary, Qt::Key_Escape);
        QVERIFY(!diary.P_PERIOD->isVisible());
        QTest::keyClick(&diary, Qt::Key_F1);
        QVERIFY(diary.E_SEARCH->isVisible());
        QTest::keyClick(diary.E_SEARCH, Qt::Key_Escape);
        QVERIFY(!diary.E_SEARCH->isVisible());
        QVERIFY(diary.isVisible());
        // the way back: a button in the diary's bar
        QVERIFY(diary.SB_BACK->isVisible());
        QCOMPARE(diary.SB_BACK->text(), QStringLiteral("Hauptfenster"));
        Shot(&diary, "diary_way_back");
        QTest::mouseClick(diary.SB_BACK, Qt::LeftButton);
        QVERIFY(!diary.isVisible());
        QVERIFY(BecomesActive(&w));
        // and the main window answers keys again: F5 shows its help
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(s.help.isVisible());
        QTest::keyClick(&s.help, Qt::Key_Escape);
        QVERIFY(BecomesActive(&w));
        // Escape in the diary with no panel open leads back as well
        QTest::mouseClick(w.SB_DB, Qt::LeftButton);
        QVERIFY(BecomesActive(&diary));
        QTest::keyClick(diary.SG_DB, Qt::Key_Escape);
        QVERIFY(!diary.isVisible());
        QVERIFY(BecomesActive(&w));
    }

    // Every window a user reaches from the diary or the main window: Escape leads back to the
    // main window (closing an open panel first), with or without a window manager.
    void escapeInEveryWindowLeadsBackToTheMainWindow() {
        test::AnnaMainWindow s(test::AnnaWithBikeZones());
        for (int k = 0; k < 3; ++k)
            test::StoreRide(s.app,
                            {.day = 11 + k, .minutes = 20 + 10 * k, .power_w = 180.0f + 20 * k});
        const auto& l = s.app.trips.list.lines;
        const std::vector<std::string> lines(
            l.begin(), l.begin() + static_cast<std::ptrdiff_t>(s.app.trips.list.entry_count()));
        const std::string file = test::FileOf(s.app, lines[1].substr(0, lines[1].find(';')));
        Trip trip;
        QVERIFY(ReadTripPath(file, trip, s.app.settings.current_zones()));
        s.app.current_trip.Load(file, [&](Trip& t) {
            return static_cast<bool>(ReadTripPath(file, t, s.app.settings.current_zones()));
        });
        TForm1& w = *s.main_window;
        w.show();
        w.activateWindow();
        QVERIFY(BecomesActive(&w));

        // opens the window as its command does, presses Escape in it and checks the way back
        auto back = [&](QWidget& window, const char* name, const std::function<void()>& open) {
            open();
            QVERIFY2(window.isVisible(), name);
            QVERIFY2(BecomesActive(&window), name);
            PressEscape(&window);
            QVERIFY2(!window.isVisible(), name);
            QVERIFY2(BecomesActive(&w), name);
        };
        {
            TForm33 calendar(s.app);
            w.openCalendar = [&] { calendar.openFromMainWindow(); };
            w.openCalendarSettings = [&] { calendar.openSettingsPanel(); };
            back(calendar, "calendar", [&] { QTest::mouseClick(w.SB_KAL, Qt::LeftButton); });
            // its settings panel closes first
            QTest::mouseClick(w.SB_CAL_NEW, Qt::LeftButton);
            QVERIFY(BecomesActive(&calendar));
            QVERIFY(calendar.Cal_Edit->isVisible());
            PressEscape(&calendar);
            QVERIFY(!calendar.Cal_Edit->isVisible());
            QVERIFY(calendar.isVisible());
            PressEscape(&calendar);
            QVERIFY(!calendar.isVisible());
            QVERIFY(BecomesActive(&w));
        }
        {
            TForm5 scan(s.app);
            back(scan, "power scan", [&] { scan.Open(lines, 0); });
            TForm51 grades(s.app);
            back(grades, "grade scan", [&] { grades.Open(lines); });
            TForm8 all_time(s.app);
            back(all_time, "value-duration scan", [&] { all_time.Open(lines, 0); });
            TForm56 bars(s.app);
            back(bars, "zone bars", [&] { bars.Open(lines, 0); });
            TForm52 scatter(s.app);
            back(scatter, "scatter", [&] { scatter.Open(trip, QStringLiteral("ride")); });
            TForm16 regression(s.app);
            back(regression, "regression",
                 [&] { regression.Open(std::make_unique<Trip>(trip), QStringLiteral("ride"), 0); });
            TForm10 pie;
            TForm4 evaluation(s.app, pie);
            back(evaluation, "evaluation", [&] { evaluation.Open(lines, 0); });
            TForm34 charts(s.app);
            back(charts, "chart panel",
                 [&] { charts.showDistributions(DistributionSums{}, QStringLiteral("ride")); });
            TForm35 long_term(s.app);
            back(long_term, "long-term graphs", [&] { long_term.OpenTripList(lines); });
        }
        {
            TForm40 table(s.app);
            back(table, "data table", [&] { table.showTable(QStringLiteral("ride"), 1); });
            // with a change not saved, the first Escape says so and the second leaves it
            table.showTable(QStringLiteral("ride"), 1);
            QVERIFY(BecomesActive(&table));
            QTableView* grid = table.VAL_TAB;
            const QModelIndex cell = table.model().index(TripTableModel::rowOfSample(5), kColPower);
            grid->scrollTo(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(cell).center());
            QTest::mouseClick(table.SB_ED1, Qt::LeftButton);
            QVERIFY(table.Edit1->isVisible());
            table.Edit1->selectAll();
            QTest::keyClicks(table.Edit1, QStringLiteral("333"));
            QTest::keyClick(table.Edit1, Qt::Key_Return);
            QVERIFY(table.SB_Save->isVisible());
            PressEscape(&table);
            QVERIFY(table.isVisible());
            QVERIFY2(table.L_MSG->text().contains(QStringLiteral("nicht gespeichert")),
                     qPrintable(table.L_MSG->text()));
            PressEscape(&table);
            QVERIFY(!table.isVisible());
            QVERIFY(BecomesActive(&w));
        }
        {
            TForm30 view(s.app);
            view.showTrip(QStringLiteral("ride"), true);
            QVERIFY(BecomesActive(&view));
            if (view.ZDP->isVisible()) {  // the summary panel closes first
                PressEscape(&view);
                QVERIFY(!view.ZDP->isVisible());
                QVERIFY(view.isVisible());
            }
            Shot(&view, "trip_view_before_escape");
            PressEscape(&view);
            QVERIFY(!view.isVisible());
            QVERIFY(BecomesActive(&w));
        }
    }
};

QTEST_MAIN(HelpAndWaysBackTest)
#include "help_and_ways_back_test.moc"
