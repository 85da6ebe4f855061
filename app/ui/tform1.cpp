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

namespace {

using namespace tform1_layout;

QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
std::int32_t StoredColour(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

}  // namespace

TForm1::TForm1(AppState& app, TForm9* help, QWidget* parent)
    : QWidget(parent), app_(app), help_(help) {
    setObjectName(QStringLiteral("TForm1"));
    pickColour = [this](const QColor& c) { return QColorDialog::getColor(c, this); };
    chooseDeoFiles = [this](const QString& folder) {
        return QFileDialog::getOpenFileNames(this, tr("DEO-Dateien einfügen"), folder,
                                             QStringLiteral("DEO (*.deo *.DEO *.Deo)"));
    };
    chooseCsvFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, tr("CSV-Datei in DEO-Datei umwandeln"), folder,
                                            QStringLiteral("CSV (*.csv *.CSV)"));
    };
    build();
    retranslate();
    for (QWidget* p : std::initializer_list<QWidget*>{P_TOOLS, P_USER, P_ERASE, P_U_DATA, P_GLS,
                                                      P_SPR_WAHL, P_COL, Memo})
        EscapeHides(p);
    // the window sees F5 before its controls
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &TForm1::showHelp);
    updateTitle();
}

void TForm1::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
    if (e->type() == QEvent::ActivationChange) update();
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) onActivate();
    return QWidget::event(e);
}

void TForm1::onActivate() {
    tool_panel_opened_ = false;
    if (first_activation_) firstActivation();
}

void TForm1::firstActivation() {
    first_activation_ = false;
    applyLanguage();
    const std::string path = StartFilePath(app_.start_file);
    if (!path.empty()) {
        info(QString::fromStdString(app_.start_file));
        info(QString::fromStdString(app_.base));
        const StartFileResult r = LoadStartFile(app_, path);
        if (!r.open_view) {
            info(CoreMessage(r.message));
        } else if (openTripView) {
            openTripView();
            return;
        } else {
            const Trip& t = app_.current_trip.trip();
            const TripRecord& last = t.records[static_cast<std::size_t>(t.count - 1)];
            info(QStringLiteral("%1: %2 records, %3 s, %4 km")
                     .arg(QFileInfo(QString::fromStdString(path)).fileName())
                     .arg(t.count)
                     .arg(last.time_s - t.records[1].time_s)
                     .arg(static_cast<double>(last.distance_km), 0, 'f', 2));
            return;
        }
    }
    flushInfo();
    // a first start: the one step that comes first, and where to go on from there
    if (RiderNeedsName(app_.settings.rider_folder)) {
        info(tr(
            "Willkommen! Zuerst unter „Fahrer“ mit „NEW“ einen Namen eingeben; dann holt "
            "„Fahrt laden“ die erste Fahrt (Rechtsklick wählt die Quelle), F5 zeigt die Hilfe."));
        QListWidgetItem* welcome = LB_INFO->item(LB_INFO->count() - 1);
        QFont bold = welcome->font();
        bold.setBold(true);
        welcome->setFont(bold);
        LB_INFO->scrollToBottom();
    }
}

void TForm1::applyLanguage() {
    // a settings file that could not be read is never replaced (SettingsFile refuses it)
    if (app_.settings_file.write_blocked() ||
        QFileInfo::exists(QString::fromStdString(app_.settings_file.path())))
        app_.WriteSettings();
    InstallLanguage(app_.settings.language);
    P_SPR_WAHL->hide();
    retranslate();
    flushInfo();
}

void TForm1::updateTitle() {
    const QString title = QString::fromLatin1(kAppTitle);
    if (!QFileInfo::exists(QString::fromStdString(app_.trips.paths.help_marker))) {
        setWindowTitle(title);
        return;
    }
    QFont caption = QApplication::font("QMdiSubWindowTitleBar");
    caption.setBold(true);
    const QFontMetrics fm(caption);
    const std::string padded = PadCaption(kAppTitle, width(), 30, [&](const std::string& s) {
        return fm.horizontalAdvance(QString::fromStdString(s));
    });
    setWindowTitle(QString::fromStdString(padded));
}

void TForm1::updateRiderLabel() {
    const bool collection = app_.settings.current_rider == kCollectionRider;
    L_Collection->setVisible(collection);
    if (collection) {
        L_Rider->clear();
        return;
    }
    QString text =
        tr("Fahrer:") + QStringLiteral("  ") + QString::fromStdString(app_.settings.rider_folder);
    if (app_.settings.current_rider == kTemporaryRider)
        text += QLatin1Char(' ') + tr("nur vorübergehend angelegt");
    L_Rider->setText(text);
    update();
}

void TForm1::showMessage(const QString& text) {
    L_Message->setText(text);
}

void TForm1::info(const QString& line) {
    LB_INFO->addItem(line);
}

void TForm1::flushInfo() {
    for (const std::string& line : app_.info) info(CoreMessage(line));
    app_.info.clear();
    LB_INFO->scrollToBottom();
}

void TForm1::hidePanels() {
    for (QFrame* p : {P_TOOLS, P_USER, P_ERASE, P_U_DATA, P_GLS, P_SPR_WAHL, P_COL}) p->hide();
    Memo->hide();
    L_Message->clear();
}

bool TForm1::riderChecked() {
    if (RiderNeedsName(app_.settings.rider_folder)) {
        openRiderPanel(false);
        return false;
    }
    return true;
}

bool TForm1::saveTrips() {
    std::string error;
    if (app_.SaveTripsIfModified(&error)) return true;
    info(CoreMessage(error));
    return false;
}

// --- commands ---

void TForm1::SB_UserClick() {
    openRiderPanel(false);
}
void TForm1::SB_UserRightClick() {
    openRiderPanel(true);
}

void TForm1::SB_DBClick() {
    hidePanels();
    if (!riderChecked()) return;
    if (!HasSavedRides(app_.trips.list)) {
        showMessage(
            QStringLiteral(" %1 ").arg(tr("Es sind keine Fahrten für diesen Fahrer gespeichert!")));
        return;
    }
    if (openDiary) openDiary();
}

void TForm1::SB_U_DATAClick() {
    openDevicePanel();
}

void TForm1::SB_D1Click() {
    // the diary closes (a save point) before a new trip arrives
    if (closeDiary) closeDiary();
    hidePanels();
    if (!riderChecked()) return;
    const DataSource source = DataSourceOfCode(app_.settings.data_source);
    if (source == DataSource::None) {
        showMessage(
            tr("Keine Quelle gewählt: mit einem Rechtsklick auf „Fahrt laden“ eine wählen"));
        return;
    }
    const auto importer = importers.find(source);
    if (importer == importers.end()) {
        showMessage(tr("Diese Quelle ist noch nicht verfügbar"));
        return;
    }
    importer->second();
}

namespace {

QString SourceName(std::int32_t code) {
    const char* names[] = {"", "Garmin TCX", "Torkon", "Polar HRM", "SRM", "Garmin FIT"};
    return QString::fromLatin1(names[static_cast<int>(DataSourceOfCode(code))]);
}

}  // namespace

void TForm1::updateSourceHint() {
    // the hint names the source the button starts; it follows every right click
    QString hint = tr("Fahrt laden / mehr mit Rechtsklick");
    if (DataSourceOfCode(app_.settings.data_source) == DataSource::None)
        hint += tr(" (keine Quelle gewählt)");
    else
        hint +=
            QStringLiteral(" (%1: %2)").arg(tr("Quelle"), SourceName(app_.settings.data_source));
    SB_D1->setToolTip(hint);
}

void TForm1::SB_IMPORT_ALLClick() {
    hidePanels();
    if (!riderChecked()) return;
    // the rider's list is saved first, so the import joins nothing half-done
    saveTrips();
    if (openImportAll) openImportAll();
}

void TForm1::SB_D1RightClick() {
    hidePanels();
    app_.settings.data_source = NextDataSourceCode(app_.settings.data_source);
    info(QStringLiteral("%1: %2").arg(tr("Quelle"), SourceName(app_.settings.data_source)));
    updateSourceHint();
    app_.WriteSettings();
    flushInfo();
}

void TForm1::SB_ServiceClick() {
    if (closeDiary) closeDiary();
    openToolPanel();
}

void TForm1::openToolPanel() {
    hidePanels();
    tool_panel_opened_ = true;
    L_COM->setText(QString::fromStdString(ComSpeedCaption(app_.settings.com_speed_index)));
    P_TOOLS->show();
}

void TForm1::SB_Close_ToolClick() {
    hidePanels();
}

void TForm1::SB_RESETCOMClick() {
    app_.settings.com_speed_index =
        static_cast<std::uint8_t>(StepComSpeed(app_.settings.com_speed_index));
    L_COM->setText(QString::fromStdString(ComSpeedCaption(app_.settings.com_speed_index)));
}

void TForm1::SB_DEO_DBClick() {
    if (!riderChecked()) return;
    const QStringList files = chooseDeoFiles(QString::fromStdString(app_.trips.paths.data));
    if (files.isEmpty()) return;
    std::vector<std::string> paths;
    for (const QString& f : files) paths.push_back(f.toStdString());
    std::vector<StoreResult> results;
    const int n = ImportDeoFiles(app_.trips, app_.settings, *app_.trip, paths, nullptr, &results);
    for (std::size_t i = 0; i < results.size(); ++i) {
        info(files[static_cast<int>(i)]);
        if (!results[i].message.empty())
            info(QString::fromStdString(results[i].base_name) + ": " + StoreMessage(results[i]));
    }
    info(tr("%1 Fahrten eingefügt").arg(n));
    saveTrips();
    // as after every import, the diary shows what was stored
    if (n > 0 && openDiary) openDiary();
}

void TForm1::SB_CSVClick() {
    importCsv(CsvDialect::Semicolon);
}
void TForm1::SB_CSVRightClick() {
    importCsv(CsvDialect::Comma);
}

void TForm1::importCsv(CsvDialect dialect) {
    if (!riderChecked()) return;
    const QString file = chooseCsvFile(QString::fromStdString(app_.trips.paths.data));
    if (file.isEmpty()) return;
    const StoreResult r =
        ImportCsvFile(app_.trips, app_.settings, *app_.trip, file.toStdString(), dialect);
    info(r.ok ? QString::fromStdString(r.base_name) : StoreMessage(r));
    // what the user should know about a stored trip (cut, very short, a file replaced)
    if (r.ok && !r.message.empty()) info(StoreMessage(r));
    LB_INFO->scrollToBottom();
    if (r.ok && openDiary) openDiary();
}

void TForm1::showHelp() {
    const std::string path = HelpPagePath(app_.trips.paths, app_.settings.language,
                                          helpPageToOpen(), app_.settings.data_source);
    if (help_ && !path.empty()) help_->ShowPageFile(QString::fromStdString(path));
}

// --- service memo ---

void TForm1::showServiceMemo(bool with_reminder) {
    hidePanels();
    Memo->clear();
    if (with_reminder) {
        Memo->appendPlainText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        Memo->appendPlainText(QStringLiteral("SET_GRADE=2.00"));
        Memo->appendPlainText(QStringLiteral("SET_GL_ALL"));
        Memo->appendPlainText(QStringLiteral("SHOW_OFFSET"));
    }
    Memo->show();
    Memo->setFocus();
}

void TForm1::runServiceLine() {
    const QString first = Memo->toPlainText().section(QLatin1Char('\n'), 0, 0);
    const ServiceLine s = ParseServiceLine(first.toStdString());
    switch (s.word) {
        case ServiceWord::SetGrade:
            app_.settings.climb_threshold_pct = s.grade;
            Memo->appendPlainText(QStringLiteral("OK"));
            break;
        case ServiceWord::SetGlAll: {
            Memo->appendPlainText(QStringLiteral("Please wait change GL all"));
            QProgressDialog progress(tr("BITTE WARTEN"), QString(), 0, 100, this);
            progress.setWindowModality(Qt::WindowModal);
            progress.setMinimumDuration(300);
            SetThresholdOfAllTrips(
                app_.trips, app_.settings, app_.current_trip,
                [&](std::size_t done, std::size_t total) {
                    progress.setMaximum(static_cast<int>(std::max<std::size_t>(total, 1)));
                    progress.setValue(static_cast<int>(done));
                });
            Memo->appendPlainText(QStringLiteral("OK"));
            break;
        }
        case ServiceWord::ShowOffset:
            Memo->appendPlainText(QString::fromStdString(OffsetLine(app_.current_trip.trip())));
            Memo->appendPlainText(QString());
            break;
        case ServiceWord::None:
            break;
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == LOGO && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            showServiceMemo(m->modifiers() & Qt::ControlModifier);
            return true;
        }
    }
    if (watched == Memo && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            runServiceLine();
            return true;
        }
    }
    if (watched == E_Text && e->type() == QEvent::FocusOut) E_Text->hide();
    return QWidget::eventFilter(watched, e);
}

// --- background ---

void TForm1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const std::int32_t end = app_.settings.colours[13], start = app_.settings.colours[14];
    QLinearGradient g(0, height(), 0, 0);
    g.setColorAt(0, start ? ColourOf(start) : QColor(196, 210, 226));
    g.setColorAt(1, end ? ColourOf(end) : QColor(244, 247, 250));
    p.fillRect(rect(), g);
    if (!isActiveWindow()) {
        const std::int32_t mark = app_.trips.modified() ? start : end;
        p.fillRect(kCentralX + 1, kCentralY + 1, 5, 5, mark ? ColourOf(mark) : Qt::darkGray);
    }
}

void TForm1::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (pos.x() >= width() - 30 && (pos.y() >= height() - 30 || pos.y() < 30)) {
        chooseBackgroundColour(pos.y() >= height() - 30);
        return;
    }
    QWidget::mousePressEvent(e);
}

void TForm1::chooseBackgroundColour(bool start) {
    std::int32_t& slot = app_.settings.colours[start ? 14 : 13];
    const QColor c = pickColour(ColourOf(slot));
    if (!c.isValid()) return;
    slot = StoredColour(c);
    app_.WriteSettings();
    update();
}

// --- close ---

void TForm1::closeEvent(QCloseEvent* e) {
    while (app_.trips.modified()) {
        std::string error;
        if (SaveTripList(app_.trips, &error)) break;
        const auto answer = QMessageBox::warning(
            this, QString::fromLatin1(kAppTitle),
            tr("Die Fahrtenliste konnte nicht gespeichert werden:\n%1")
                .arg(QString::fromStdString(error)),
            QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry);
        if (answer == QMessageBox::Discard) break;
        if (answer == QMessageBox::Cancel) {
            e->ignore();
            return;
        }
    }
    if (help_) help_->close();
    if (onClosing) onClosing();
    e->accept();
}

}  // namespace vx
