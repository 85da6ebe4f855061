// The main window's controls, where they stand, and their texts in the window's language.
#include "app/ui/tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>

#include "app/caption.h"
#include "app/commands.h"
#include "app/language_file.h"
#include "app/startup.h"
#include "app/ui/core_messages.h"
#include "app/ui/language.h"
#include "app/ui/tform1_layout.h"
#include "app/ui/ways_back.h"
#include "diary/calendar_refusal.h"
#include "storing/store_new_trip.h"
#include "trip/riders.h"

namespace vx {

using namespace tform1_layout;

void TForm1::build() {
    // The window starts at 800 by 560. When the screen's free height is under 800, the height
    // drops to 30 pixels less than that height, but never above 560. Example: a free height of 570
    // gives min(560, 540) = 540. Without a primary screen the size stays 800 by 560 and the window
    // is not moved.
    setFixedSize(800, 560);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        const int h = screen->availableGeometry().height();
        if (h < 800) setFixedHeight(std::min(560, h - 30));
        // small_screen uses a lower mark, 700 pixels, than the 800 that shrinks the window. So a
        // free height of 750 shrinks the window but leaves small_screen false.
        app_.small_screen = h < 700;
        // The window is placed 20 pixels in from the left edge of the free area and flush with its
        // top.
        move(screen->availableGeometry().left() + 20, screen->availableGeometry().top());
    }

    // Each bar row moves down by the button height plus a 4-pixel gap. So row r starts at kBarY +
    // r * 38, and row 12 (SB_BRE2) starts at 8 + 456 = 464.
    auto bar = [this](const char* name, int row) {
        auto* b = new CommandButton(QString::fromLatin1(name), this);
        b->setGeometry(kBarX, kBarY + row * (kButtonH + 4), kButtonW, kButtonH);
        return b;
    };
    SB_User = bar("SB_User", 0);
    SB_DB = bar("SB_DB", 1);
    SB_U_DATA = bar("SB_U_DATA", 2);
    SB_DATA = bar("SB_DATA", 3);
    SB_DATA_PC = bar("SB_DATA_PC", 4);
    SB_KAL = bar("SB_KAL", 5);
    SB_D1 = bar("SB_D1", 6);
    SB_IMPORT_ALL = bar("SB_IMPORT_ALL", 7);  // the other way rides come in
    SB_Service = bar("SB_Service", 8);
    SB_Help = bar("SB_Help", 9);
    SB_UDIS = bar("SB_UDIS", 10);
    SB_KILLTRIP = bar("SB_KILLTRIP", 11);
    SB_BRE2 = bar("SB_BRE2", 12);

    // L_Rider and L_Collection share the same rectangle above the central area. L_Collection
    // starts hidden, so only L_Rider shows at first.
    L_Rider = new QLabel(this);
    L_Rider->setObjectName(QStringLiteral("L_Rider"));
    L_Rider->setGeometry(kCentralX, 8, kCentralW, 26);
    // The heading font comes from L_Rider's own font, made 3 points larger and bold. It is then
    // reused for L_Collection, so both headings match.
    QFont big = L_Rider->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    L_Rider->setFont(big);
    L_Collection = new QLabel(QStringLiteral("COLLECTION"), this);
    L_Collection->setGeometry(kCentralX, 8, kCentralW, 26);
    L_Collection->setFont(big);
    L_Collection->setStyleSheet(QStringLiteral("color: #2060a0; font-style: italic;"));
    L_Collection->hide();

    // Central is the parent of Memo and of every panel frame. Each of them is placed at (0, 0)
    // inside it, so all of them cover the same 520 by 264 area. drawingArea maps Central's
    // position to screen coordinates.
    Central = new QFrame(this);
    Central->setObjectName(QStringLiteral("Central"));
    Central->setGeometry(kCentralX, kCentralY, kCentralW, kCentralH);
    Central->setFrameShape(QFrame::StyledPanel);
    Central->setAutoFillBackground(true);

    // L_Message starts 4 pixels under the central area, at y = 40 + 264 + 4 = 308. It is 22 high,
    // so LB_INFO at y = 334 leaves a 4-pixel gap below it. LB_INFO's 180 rows then end at 514.
    L_Message = new QLabel(this);
    L_Message->setObjectName(QStringLiteral("L_Message"));
    L_Message->setGeometry(kCentralX, kCentralY + kCentralH + 4, kCentralW, 22);
    L_Message->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    LB_INFO = new QListWidget(this);
    LB_INFO->setObjectName(QStringLiteral("LB_INFO"));
    LB_INFO->setGeometry(kCentralX, kCentralY + kCentralH + 30, kCentralW, 180);
    LB_INFO->setWordWrap(true);  // a long message is read whole, not cut at the edge

    // The logo sits 16 pixels to the right of the central area, at x = 120 + 520 + 16 = 656. Its
    // 140-pixel width ends at 796, inside the 800-pixel window.
    LOGO = new QLabel(QStringLiteral("VELOMATIX"), this);
    LOGO->setObjectName(QStringLiteral("LOGO"));
    LOGO->setGeometry(kCentralX + kCentralW + 16, kCentralY, 140, 60);
    LOGO->setAlignment(Qt::AlignCenter);
    LOGO->setStyleSheet(
        QStringLiteral("color: white; background: #30506e; font-weight: bold; font-size: 16px; "
                       "border-radius: 6px;"));
    // LOGO's events pass through this window's eventFilter before LOGO gets them. Memo is handled
    // the same way.
    LOGO->installEventFilter(this);

    // Memo fills Central completely and starts hidden, like the panels that share that area.
    Memo = new QPlainTextEdit(Central);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(0, 0, kCentralW, kCentralH);
    Memo->installEventFilter(this);
    Memo->hide();

    // Tool panel: four rows of four commands and the COM speed caption.
    P_TOOLS = new QFrame(Central);
    P_TOOLS->setObjectName(QStringLiteral("P_TOOLS"));
    P_TOOLS->setGeometry(0, 0, kCentralW, kCentralH);
    // Tool cells follow a 4-column grid: column i % 4 at a 127-pixel pitch, row i / 4 at a
    // 56-pixel pitch. Example: index 15 lands at (389, 176) and index 18 at (262, 232). Indices 16
    // and 17 are left empty, which is where L_COM stands at (8, 236).
    auto tool = [this](const char* name, int i) {
        auto* b = new CommandButton(QString::fromLatin1(name), P_TOOLS);
        b->setGeometry(8 + (i % 4) * 127, 8 + (i / 4) * 56, 122, 50);
        return b;
    };
    SB_SET_COL = tool("SB_SET_COL", 0);
    SB_Language = tool("SB_Language", 1);
    SB_DR = tool("SB_DR", 2);
    SB_DEF_MAIL = tool("SB_DEF_MAIL", 3);
    SB_G6 = tool("SB_G6", 4);
    SB_CAL_NEW = tool("SB_CAL_NEW", 5);
    SB_DEO_DB = tool("SB_DEO_DB", 6);
    SB_TO_COL = tool("SB_TO_COL", 7);
    SB_DEO_DEO = tool("SB_DEO_DEO", 8);
    SB_DB_CSV = tool("SB_DB_CSV", 9);
    SB_CSV = tool("SB_CSV", 10);
    SB_DEO = tool("SB_DEO", 11);
    SB_SETTIME = tool("SB_SETTIME", 12);
    SB_UPDATE = tool("SB_UPDATE", 13);
    SB_RESETCOM = tool("SB_RESETCOM", 14);
    SB_DEO_PLAIN = tool("SB_DEO_PLAIN", 15);  // under SB_DEO, the other trip export
    SB_Close_Tool = tool("SB_Close_Tool", 18);
    SB_KR = tool("SB_KR", 19);
    // This overrides the 50-pixel height given in the grid, making every tool button 26 high. The
    // buttons at row 4, y = 232, therefore end at 258, inside the 264-pixel panel.
    for (QToolButton* b : P_TOOLS->findChildren<QToolButton*>()) b->setFixedHeight(26);
    L_COM = new QLabel(P_TOOLS);
    L_COM->setObjectName(QStringLiteral("L_COM"));
    L_COM->setGeometry(8, 236, 200, 22);
    P_TOOLS->hide();

    // Each panel builder parents its frame on Central, so these calls must come after Central is
    // created. The frames start hidden and show only when their open method runs.
    buildRiderPanel();
    buildDevicePanel();
    buildZoneEditor();
    buildLanguagePanel();
    buildColourPanel();

    // The device commands are wired here because SB_DATA, SB_DATA_PC, SB_SETTIME and SB_UPDATE
    // already exist at this point.
    connectDeviceCommands();

    connect(SB_User, &QToolButton::clicked, this, &TForm1::SB_UserClick);
    connect(SB_User, &CommandButton::rightClicked, this, &TForm1::SB_UserRightClick);
    connect(SB_DB, &QToolButton::clicked, this, &TForm1::SB_DBClick);
    // The pair holds the address of the member itself, not a copy of it. The handler is therefore
    // read at click time, so one assigned after build is still called.
    for (auto [button, open] :
         {std::pair{SB_KAL, &openCalendar}, std::pair{SB_CAL_NEW, &openCalendarSettings}})
        connect(button, &QToolButton::clicked, this, [this, open] {
            hidePanels();
            // With no checked rider or no saved rides, the click ends here, after the panels have
            // been closed.
            if (!riderChecked() || !HasSavedRides(app_.trips.list)) return;
            // An empty string from CalendarRefusal means the calendar may open. Any other text is
            // the reason it may not.
            const std::string refusal =
                CalendarRefusal(app_.trips, app_.settings.rider_folder, app_.settings.unit_flags);
            if (!refusal.empty()) {
                // the reason is long: whole in the information list, pointed to by the message
                showMessage(tr("Der Kalender lässt sich nicht öffnen (Grund unten)"));
                info(CoreMessage(refusal));
                // The list is scrolled to its end so the newest entry, the reason just added, is
                // in view.
                LB_INFO->scrollToBottom();
                return;
            }
            // The opener is called only when it is set, so an unset handler makes the click a
            // plain panel close.
            if (*open) (*open)();
        });
    // Unlike the calendar commands, SB_G6 needs only a checked rider, not saved rides.
    connect(SB_G6, &QToolButton::clicked, this, [this] {
        hidePanels();
        if (riderChecked() && openLongTermSettings) openLongTermSettings();
    });
    connect(SB_U_DATA, &QToolButton::clicked, this, &TForm1::SB_U_DATAClick);
    connect(SB_D1, &QToolButton::clicked, this, &TForm1::SB_D1Click);
    connect(SB_D1, &CommandButton::rightClicked, this, &TForm1::SB_D1RightClick);
    connect(SB_IMPORT_ALL, &QToolButton::clicked, this, &TForm1::SB_IMPORT_ALLClick);
    connect(SB_Service, &QToolButton::clicked, this, &TForm1::SB_ServiceClick);
    connect(SB_KILLTRIP, &QToolButton::clicked, this, [this] {
        hidePanels();
        if (openDevice) openDevice(1);  // the device window asks before it clears
    });
    connect(SB_Help, &QToolButton::clicked, this, [] {});  // the interface test does nothing
    connect(SB_UDIS, &QToolButton::clicked, this, [this] {
        hidePanels();
        if (openUserDisplay) openUserDisplay();
    });
    connect(SB_SET_COL, &QToolButton::clicked, this, &TForm1::SB_SET_COLClick);
    connect(SB_Language, &QToolButton::clicked, this, &TForm1::SB_LanguageClick);
    connect(SB_DR, &QToolButton::clicked, this, &TForm1::SB_DRClick);
    connect(SB_DEO_DB, &QToolButton::clicked, this, &TForm1::SB_DEO_DBClick);
    // the diary with a command on marked trips, after the same checks as SB_DB
    for (auto [button, open] :
         {std::pair{SB_DEO_DEO, &openDiaryToJoin}, std::pair{SB_TO_COL, &openDiaryToCollect}})
        connect(button, &QToolButton::clicked, this, [this, open] {
            // Unlike the calendar, a rider without saved rides falls through to SB_DBClick rather
            // than returning silently.
            hidePanels();
            if (!riderChecked()) return;
            if (!HasSavedRides(app_.trips.list)) return SB_DBClick();  // it tells why
            if (*open) (*open)();
        });
    connect(SB_CSV, &QToolButton::clicked, this, &TForm1::SB_CSVClick);
    connect(SB_CSV, &CommandButton::rightClicked, this, &TForm1::SB_CSVRightClick);
    connect(SB_RESETCOM, &QToolButton::clicked, this, &TForm1::SB_RESETCOMClick);
    connect(SB_Close_Tool, &QToolButton::clicked, this, &TForm1::SB_Close_ToolClick);
    // the diary CSV commands need a rider with trips, as the diary does
    auto diary_csv = [this](const std::function<void()>& open) {
        hidePanels();
        if (!riderChecked() || !HasSavedRides(app_.trips.list)) return;
        if (open) open();
    };
    connect(SB_DB_CSV, &QToolButton::clicked, this,
            [this, diary_csv] { diary_csv([this] { openDiaryCsvExport(); }); });
    // Each DEO export differs only in the CsvLayout passed on. A left click on SB_DEO gives Plain,
    // a right click gives Wko, and SB_DEO_PLAIN gives Spreadsheet.
    auto deo_csv = [this, diary_csv](CsvLayout layout) {
        diary_csv([this, layout] {
            if (openDiaryDeoCsv) openDiaryDeoCsv(layout);
        });
    };
    connect(SB_DEO, &QToolButton::clicked, this, [deo_csv] { deo_csv(CsvLayout::Plain); });
    connect(SB_DEO, &CommandButton::rightClicked, this, [deo_csv] { deo_csv(CsvLayout::Wko); });
    connect(SB_DEO_PLAIN, &QToolButton::clicked, this,
            [deo_csv] { deo_csv(CsvLayout::Spreadsheet); });
    // SB_KR, SB_BRE2 and SB_DEF_MAIL call their handler without hidePanels, so any open panel
    // stays as it is.
    connect(SB_KR, &QToolButton::clicked, this, [this] {
        if (openControlCalculation) openControlCalculation();
    });
    connect(SB_BRE2, &QToolButton::clicked, this, [this] {
        if (closeDevice) closeDevice();
    });
    connect(SB_DEF_MAIL, &QToolButton::clicked, this, [this] {
        if (openMailSettings) openMailSettings();
    });
}

// The result is Central's top-left corner in screen coordinates together with Central's size.
// Example: if Central's origin maps to (300, 140), the rectangle is (300, 140, 520, 264).
QRect TForm1::drawingArea() const {
    return QRect(Central->mapToGlobal(QPoint(0, 0)), Central->size());
}

void TForm1::retranslate() {
    // Each bar and tool button gets both its caption and its tooltip, so every caption and hint
    // changes with the language in one pass.
    auto set = [&](CommandButton* b, const QString& caption, const QString& hint) {
        b->setText(caption);
        b->setToolTip(hint);
    };
    set(SB_User, tr("Fahrer"), tr("Fahrer wählen und Fahrerdaten einstellen"));
    set(SB_DB, tr("Tagebuch"), tr("Tagebuch öffnen"));
    set(SB_U_DATA, tr("Einstellungen"), tr("Fahrer- und Radeinstellungen"));
    set(SB_DATA, tr("Laden"), tr("Einstellungen laden"));
    set(SB_DATA_PC, tr("Senden"), tr("Einstellungen senden"));
    set(SB_KAL, tr("Kalender"), tr("kalendarische Darstellung der Trainigsdaten"));
    set(SB_D1, tr("Fahrt laden"), tr("Fahrt laden / mehr mit Rechtsklick"));
    set(SB_IMPORT_ALL, tr("Ordner/Archiv"),
        tr("Ordner oder Archiv importieren: alle Fahrtdateien auf einmal"));
    set(SB_Service, tr("Extras"), tr("Extras"));
    set(SB_Help, tr("Test"), tr("Schnittstellentest"));
    set(SB_UDIS, tr("Anzeige"), tr("Benutzeranzeige"));
    set(SB_KILLTRIP, tr("Löschen"), tr("Alle Fahrten im Torkon löschen"));
    set(SB_BRE2, tr("Abbruch"), tr("Abbruch"));
    set(SB_SET_COL, tr("Farben"), tr("Farben festlegen"));
    set(SB_Language, tr("Sprache"), tr("Sprache wählen"));
    set(SB_DR, tr("Fahrer löschen"), tr("Fahrer löschen"));
    set(SB_DEF_MAIL, tr("Mail"), tr("Mail-Einstellungen"));
    set(SB_G6, tr("Diagramme"), tr("Diagrammeinstellungen ändern"));
    set(SB_CAL_NEW, tr("Kalender"), tr("Kalendereinstellungen ändern"));
    set(SB_DEO_DB, tr("DEO -> Tagebuch"), tr("Deo ins Tagebuch einfügen"));
    set(SB_TO_COL, tr("Vergleich"), tr("Deo zum Vergleich speichern"));
    set(SB_DEO_DEO, tr("DEO + DEO"), tr("Zwei Fahrten zusammenfügen"));
    set(SB_DB_CSV, tr("Tagebuch -> CSV"), tr("Ganzes Tagebuch als CSV-Datei exportieren"));
    set(SB_CSV, tr("CSV -> DEO"),
        tr("CSV-Datei in DEO-Datei umwandeln (Strichpunkt; Komma mit Rechtsklick)"));
    set(SB_DEO, tr("DEO -> CSV"), tr("DEO-Datei in CSV-Datei umwandeln"));
    set(SB_DEO_PLAIN, tr("DEO -> Tabelle"),
        tr("DEO-Datei als einfache CSV-Datei für Tabellenkalkulationen (UTF-8, Dezimalpunkt, "
           "Kopfzeile mit Einheiten)"));
    set(SB_SETTIME, tr("Uhrzeit"), tr("Datum und Uhrzeit im Torkon stellen"));
    set(SB_UPDATE, tr("Firmware"), tr("Neue Firmware zum Torkon senden"));
    set(SB_RESETCOM, tr("COM"), tr("COM-Geschwindigkeit ändern"));
    set(SB_Close_Tool, tr("Schließen"), tr("Schließen"));
    set(SB_KR, tr("Kontrollrechnung"), tr("Geschwindigkeit und Leistung berechnen"));
    updateSourceHint();

    // rider panel
    USER_OK->setText(tr("Ändern"));
    // USER_NO's text follows delete_mode_, so a language change during a delete keeps the delete
    // wording.
    USER_NO->setText(delete_mode_ ? tr("Fahrer löschen") : tr("Verwerfen"));
    SB_GLS->setText(tr("Trainingsbereiche festlegen"));
    SB_GLS->setToolTip(tr("Trainingsbereiche festlegen"));
    L_Weight->setText(tr("Gewicht"));
    L_Height->setText(tr("Größe"));
    L_Erase->setText(tr("Wollen Sie den Fahrer wirklich löschen?"));
    B_CL_Trip->setText(tr("Löschen"));
    B_Nein->setText(tr("Nein"));
    // device settings panel
    const QString ed_labels[6] = {tr("Gewicht"),  tr("Schwellenleistung"),
                                  tr("Höhe"),     QStringLiteral("OFFSET"),
                                  tr("K-Faktor"), tr("Radumfang [mm]")};
    // The labels are reset from the translated list on every call, so the unit suffix added below
    // never builds up.
    for (int i = 0; i < 6; ++i) L_ED[i]->setText(ed_labels[i]);
    // The altitude label shows feet when either the global feet/miles flag is set or the panel's
    // length choice (RB[4]) is at index 1.
    if ((app_.settings.unit_flags & kUnitFeetMiles) || RB[4]->currentIndex() == 1)
        L_ED[2]->setText(L_ED[2]->text() + QStringLiteral(" [ft]"));
    else
        L_ED[2]->setText(L_ED[2]->text() + QStringLiteral(" [m]"));
    const QString rb_labels[10] = {tr("Gewichtseinheit"), tr("Speicherintervall"),
                                   tr("Zeitanzeige"),     tr("Datumsanzeige"),
                                   tr("Strecke"),         tr("Rad"),
                                   tr("Temperatur"),      tr("Dämpfung Leistung"),
                                   tr("Dämpfung Puls"),   tr("Leistungsanzeige")};
    for (int i = 0; i < 10; ++i) L_RB[i]->setText(rb_labels[i]);
    ED_OK->setText(tr("Übernehmen + speichern"));
    ED_NO->setText(tr("Verwerfen"));
    // zone editor
    GLS_OK->setText(tr("Übernehmen"));
    GLS_NOT_OK->setText(tr("Verwerfen"));
    L_Wait->setText(tr("BITTE WARTEN"));
    L_Threshold->setText(tr("Schwelle"));
    // language and units panel
    const QString spr[6] = {tr("Sprache"),    tr("Länge"),      tr("Gewicht"),
                            tr("Temperatur"), tr("Zeitformat"), tr("Datumsformat")};
    for (int i = 0; i < 6; ++i) L_SPR[i]->setText(spr[i]);
    SB_ZUD->setText(tr("Übernehmen"));
    // colour panel
    SB_OMA->setText(tr("RÜCKSTELLUNG DER FARBEN"));
    SB_COL_OK->setText(tr("Übernehmen"));
    // The chosen colour entry is remembered before the list is refilled in the new language.
    // Signals stay blocked so clearing and refilling do not report passing changes of index. A
    // remembered -1, from an empty list, becomes 0 through std::max.
    const int colour = CB_Color->currentIndex();
    CB_Color->blockSignals(true);
    CB_Color->clear();
    CB_Color->addItems({tr("ZEICHENFLÄCHE"), tr("POWER"), tr("RPM"), tr("PULS"), tr("SPEED"),
                        tr("HÖHE"), tr("GANG"), tr("TEMPERATUR"), tr("GITTER"), tr("T / D - SKALA"),
                        tr("INTERVALL"), tr("LÄUF./SCHWI."), tr("STEIGUNG"),
                        QStringLiteral("Main 1"), QStringLiteral("Main 2")});
    CB_Color->setCurrentIndex(std::max(0, colour));
    CB_Color->blockSignals(false);
    // The rider label and the window title are refreshed last, after every control text is in the
    // new language.
    updateRiderLabel();
    updateTitle();
}

}  // namespace vx
