/*
 * A window for the whole-history import. Folders, archives and ride files are collected in
 * LB_Sources, typed in, picked by dialog or removed. Start hands their paths to run_, which works
 * on a separate thread and reports through its progressed and finished signals. showProgress
 * updates the bar, the current file, the counts and the time left. showResult writes one report
 * line per ride into Memo, names the saved report file and refreshes the trip list when something
 * was stored. showRunning locks the source controls during a run, and closing the window cancels
 * the run and waits for it.
 */
#include "import/ui/tform590.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <algorithm>

#include "app/ui/core_messages.h"
#include "import/ui/import_all_texts.h"
#include "import/ui/ride_file_filter.h"
#include "trip/trip_store.h"

namespace vx {

TForm590::TForm590(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("TForm590"));
    resize(660, 600);
    auto* grid = new QGridLayout(this);
    L_Rider = new QLabel(this);
    L_Rider->setObjectName(QStringLiteral("L_Rider"));
    QFont bold = L_Rider->font();
    bold.setBold(true);
    L_Rider->setFont(bold);
    grid->addWidget(L_Rider, 0, 0, 1, 3);
    L_Sources = new QLabel(this);
    grid->addWidget(L_Sources, 1, 0, 1, 3);
    LB_Sources = new QListWidget(this);
    LB_Sources->setObjectName(QStringLiteral("LB_Sources"));
    LB_Sources->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LB_Sources->setMaximumHeight(96);
    grid->addWidget(LB_Sources, 2, 0, 1, 3);
    E_Path = new QLineEdit(this);
    E_Path->setObjectName(QStringLiteral("E_Path"));
    E_Path->setClearButtonEnabled(true);
    grid->addWidget(E_Path, 3, 0, 1, 2);
    B_AddPath = new QPushButton(this);
    B_AddPath->setObjectName(QStringLiteral("B_AddPath"));
    grid->addWidget(B_AddPath, 3, 2);
    B_Folder = new QPushButton(this);
    B_Folder->setObjectName(QStringLiteral("B_Folder"));
    B_Files = new QPushButton(this);
    B_Files->setObjectName(QStringLiteral("B_Files"));
    B_Remove = new QPushButton(this);
    B_Remove->setObjectName(QStringLiteral("B_Remove"));
    grid->addWidget(B_Folder, 4, 0);
    grid->addWidget(B_Files, 4, 1);
    grid->addWidget(B_Remove, 4, 2);
    CB_DryRun = new QCheckBox(this);
    CB_DryRun->setObjectName(QStringLiteral("CB_DryRun"));
    grid->addWidget(CB_DryRun, 5, 0, 1, 3);
    auto command = [this](const char* name) {
        auto* b = new CommandButton(QString::fromLatin1(name), this);
        b->setMinimumSize(150, 34);
        return b;
    };
    SB_Start = command("SB_Start");
    SB_Cancel = command("SB_Cancel");
    SB_CLOSE = command("SB_CLOSE");
    grid->addWidget(SB_Start, 6, 0);
    grid->addWidget(SB_Cancel, 6, 1);
    grid->addWidget(SB_CLOSE, 6, 2);
    B_Wait = new QProgressBar(this);
    B_Wait->setObjectName(QStringLiteral("B_Wait"));
    // A 0..1 range at value 0 shows an empty bar; Start switches to 0..0, the busy display.
    B_Wait->setRange(0, 1);
    B_Wait->setValue(0);
    grid->addWidget(B_Wait, 7, 0, 1, 3);
    L_Current = new QLabel(this);
    L_Current->setObjectName(QStringLiteral("L_Current"));
    L_Current->setTextFormat(Qt::PlainText);
    // a long path is cut at the label's end instead of widening the window
    L_Current->setMinimumWidth(1);
    L_Current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(L_Current, 8, 0, 1, 3);
    L_Counts = new QLabel(this);
    L_Counts->setObjectName(QStringLiteral("L_Counts"));
    grid->addWidget(L_Counts, 9, 0, 1, 2);
    L_Left = new QLabel(this);
    L_Left->setObjectName(QStringLiteral("L_Left"));
    L_Left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(L_Left, 9, 2);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    grid->addWidget(Memo, 10, 0, 1, 3);
    grid->setRowStretch(10, 1);
    L_Report = new QLabel(this);
    L_Report->setObjectName(QStringLiteral("L_Report"));
    L_Report->setTextFormat(Qt::PlainText);
    // the path on a line of its own, cut at the right end rather than widening the window
    L_Report->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    L_Report->setMinimumWidth(1);
    L_Report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(L_Report, 11, 0, 1, 3);

    // The dialogs open in the home folder until addSource moves last_folder_.
    last_folder_ = QDir::homePath();
    chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, tr("Ordner wählen"), start);
    };
    chooseFiles = [this](const QString& start) {
        return QFileDialog::getOpenFileNames(
            this, tr("Archive oder Fahrtdateien wählen"), start,
            tr("Fahrtdateien und Archive") + QLatin1Char(' ') + RideFilePatterns());
    };
    connect(E_Path, &QLineEdit::returnPressed, this, &TForm590::B_AddPathClick);
    connect(B_AddPath, &QPushButton::clicked, this, &TForm590::B_AddPathClick);
    connect(B_Folder, &QPushButton::clicked, this, &TForm590::B_FolderClick);
    connect(B_Files, &QPushButton::clicked, this, &TForm590::B_FilesClick);
    connect(B_Remove, &QPushButton::clicked, this, &TForm590::B_RemoveClick);
    connect(SB_Start, &QToolButton::clicked, this, &TForm590::SB_StartClick);
    connect(SB_Cancel, &QToolButton::clicked, this, &TForm590::SB_CancelClick);
    // The close button goes straight to close, so closeEvent handles a running import.
    connect(SB_CLOSE, &QToolButton::clicked, this, &QWidget::close);
    connect(&run_, &ImportAllRun::progressed, this, &TForm590::showProgress);
    connect(&run_, &ImportAllRun::finished, this, &TForm590::showResult);
    retranslate();
    // Starts idle: Start enabled, Cancel disabled.
    showRunning(false);
}

void TForm590::retranslate() {
    setWindowTitle(tr("Ordner oder Archiv importieren"));
    L_Rider->setText(tr("Fahrer:") + QStringLiteral("  ") +
                     QString::fromStdString(app_.settings.rider_folder));
    L_Sources->setText(tr("Ordner, Archive und Fahrtdateien:"));
    E_Path->setPlaceholderText(tr("Pfad eintippen und Enter drücken"));
    B_AddPath->setText(tr("Hinzufügen"));
    B_Folder->setText(tr("Ordner wählen …"));
    B_Files->setText(tr("Archive/Dateien wählen …"));
    B_Remove->setText(tr("Entfernen"));
    CB_DryRun->setText(tr("Nur prüfen (Probelauf, nichts speichern)"));
    SB_Start->setText(tr("Start"));
    SB_Start->setToolTip(tr("Alle Fahrten der gewählten Ordner und Archive importieren"));
    SB_Cancel->setText(tr("Abbrechen"));
    SB_Cancel->setToolTip(
        tr("Nach der laufenden Fahrt aufhören; was gespeichert ist, bleibt in der Liste"));
    SB_CLOSE->setText(tr("Schließen"));
}

void TForm590::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

void TForm590::keyPressEvent(QKeyEvent* e) {
    // F5 opens help only when a help handler is set; otherwise the key gets the default handling.
    if (e->key() == Qt::Key_F5 && showHelpPage) {
        showHelpPage(kImportAllHelpPage);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm590::openFromMainWindow() {
    // the last run's report stays until the next Start; the rider may have changed meanwhile
    if (!run_.running()) retranslate();
    show();
    raise();
    activateWindow();
}

void TForm590::addSource(const QString& typed) {
    QString path = typed.trimmed();
    if (path.isEmpty()) return;
    // "~" and "~/rides" are expanded against the home folder; a form like "~name" is left as
    // typed.
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo info(path);
    if (!info.exists()) {
        // A non-empty report label after addSource is how B_AddPathClick and SB_StartClick detect
        // a path that was not found.
        L_Report->setText(tr("Nicht gefunden: %1").arg(path));
        return;
    }
    // The cleaned absolute path makes "a/../b" and "b" one entry; an exact duplicate is not added
    // again.
    path = QDir::cleanPath(info.absoluteFilePath());
    L_Report->clear();
    if (LB_Sources->findItems(path, Qt::MatchExactly).isEmpty()) LB_Sources->addItem(path);
    // The next dialog opens at the folder itself, or at the folder holding the file.
    last_folder_ = info.isDir() ? path : info.absolutePath();
}

void TForm590::B_AddPathClick() {
    addSource(E_Path->text());
    // A path that was not found stays in the box so it can be corrected.
    if (L_Report->text().isEmpty()) E_Path->clear();
}

void TForm590::B_FolderClick() {
    const QString folder = chooseFolder ? chooseFolder(last_folder_) : QString();
    if (!folder.isEmpty()) addSource(folder);
}

void TForm590::B_FilesClick() {
    const QStringList files = chooseFiles ? chooseFiles(last_folder_) : QStringList();
    for (const QString& f : files) addSource(f);
}

void TForm590::B_RemoveClick() {
    // Deleting the items also removes them from the list.
    qDeleteAll(LB_Sources->selectedItems());
}

void TForm590::showRunning(bool running) {
    SB_Start->setEnabled(!running);
    SB_Cancel->setEnabled(running);
    for (QWidget* w : std::initializer_list<QWidget*>{LB_Sources, E_Path, B_AddPath, B_Folder,
                                                      B_Files, B_Remove, CB_DryRun})
        w->setEnabled(!running);
}

QString TForm590::countsText(std::size_t stored, std::size_t duplicates,
                             std::size_t refused) const {
    // In a dry run the first count is of rides that would be new.
    const QString first = dry_run_ ? tr("Neu: %1").arg(stored) : tr("Gespeichert: %1").arg(stored);
    return first + QStringLiteral("   ") + tr("Doppelt: %1").arg(duplicates) +
           QStringLiteral("   ") + tr("Abgelehnt: %1").arg(refused);
}

void TForm590::SB_StartClick() {
    if (run_.running()) return;
    if (!E_Path->text().trimmed().isEmpty()) {
        B_AddPathClick();
        // A typed path that was not added yet is added first.
        if (!L_Report->text().isEmpty()) return;  // a typed path that does not exist
    }
    if (LB_Sources->count() == 0) {
        L_Report->setText(tr("Zuerst einen Ordner, ein Archiv oder eine Datei wählen."));
        return;
    }
    std::vector<std::string> paths;
    // roots_ keeps the list in order for ShownSource in progress and report lines.
    roots_.clear();
    for (int i = 0; i < LB_Sources->count(); ++i) {
        roots_ << LB_Sources->item(i)->text();
        paths.push_back(roots_.back().toStdString());
    }
    ImportAllOptions options;
    options.dry_run = CB_DryRun->isChecked();
    dry_run_ = options.dry_run;
    progress_ = {};
    Memo->clear();
    L_Report->clear();
    L_Current->setText(tr("Ordner und Archive werden durchsucht …"));
    L_Counts->setText(countsText(0, 0, 0));
    L_Left->setText(tr("Restzeit: %1").arg(TimeLeftText(-1)));
    B_Wait->setRange(0, 0);  // busy until the files are counted
    showRunning(true);
    // The paths are moved into the run; progress and the result come back through run_'s signals.
    run_.start(app_.base, app_.settings, std::move(paths), options);
}

void TForm590::SB_CancelClick() {
    if (!run_.running()) return;
    run_.cancel();
    // showProgress leaves the current-file text alone while Cancel is disabled, so "cancelling"
    // stays visible.
    SB_Cancel->setEnabled(false);
    L_Current->setText(tr("Wird abgebrochen …"));
}

void TForm590::showProgress(const ImportAllProgress& p) {
    progress_ = p;
    // files_total is capped at 2^30 to fit an int. The range is at least 1, so a total of 0 shows
    // an empty bar rather than the busy display.
    const int total = static_cast<int>(std::min<std::size_t>(p.files_total, 1 << 30));
    B_Wait->setRange(0, std::max(total, 1));
    B_Wait->setValue(static_cast<int>(std::min<std::size_t>(p.files_done, total)));
    // every file read: the rides are being stored, one after the other
    if (SB_Cancel->isEnabled() && p.files_total > 0 && p.files_done >= p.files_total)
        L_Current->setText(tr("Speichert: %1").arg(ShownSource(p.current, roots_)));
    else if (SB_Cancel->isEnabled())
        L_Current->setText(tr("Liest %1 von %2: %3")
                               .arg(std::min(p.files_done + 1, p.files_total))
                               .arg(p.files_total)
                               .arg(ShownSource(p.current, roots_)));
    L_Counts->setText(countsText(p.stored, p.duplicates, p.refused));
    L_Left->setText(tr("Restzeit: %1").arg(TimeLeftText(p.seconds_left)));
}

void TForm590::showResult(const ImportAllResult& r) {
    showRunning(false);
    B_Wait->setRange(0, 1);
    B_Wait->setValue(1);
    L_Left->clear();
    // a dry run stores nothing: its first count is of the rides it would store
    std::size_t first = r.stored;
    if (dry_run_)
        first = static_cast<std::size_t>(std::count_if(
            r.lines.begin(), r.lines.end(),
            [](const ImportAllLine& l) { return l.outcome == ImportAllOutcome::WouldStore; }));
    L_Counts->setText(countsText(first, r.duplicates, r.refused));
    Memo->clear();
    // The run's own message comes before the ride lines.
    if (!r.message.empty()) Memo->appendPlainText(CoreMessage(r.message));
    for (const ImportAllLine& line : r.lines)
        Memo->appendPlainText(ImportAllLineText(line, ShownSource(line.source, roots_)));
    // A cancelled run is reported as cancelled even when ok is false.
    if (r.cancelled)
        L_Current->setText(
            tr("Abgebrochen: die bis dahin gespeicherten Fahrten sind in der Liste."));
    else if (!r.ok)
        L_Current->setText(tr("Nichts importiert."));
    else
        L_Current->setText(tr("Fertig."));
    if (!r.report_path.empty())
        L_Report->setText(tr("Bericht gespeichert: %1")
                              .arg(QLatin1Char('\n') + QString::fromStdString(r.report_path)));
    else if (dry_run_)
        L_Report->setText(tr("Probelauf: nichts gespeichert."));
    else
        L_Report->clear();
    // the program's own list takes in what the run stored, as it takes in what velomatix-cli
    // stores meanwhile
    if (!dry_run_ && r.stored > 0) {
        std::string error;
        // The list is refreshed only if it is loaded. A refresh error goes to the information
        // list, and onImported is still called.
        if (app_.trips.loaded && !RefreshTripList(app_.trips, &error)) app_.info.push_back(error);
        if (onImported) onImported();
    }
}

void TForm590::closeEvent(QCloseEvent* e) {
    if (run_.running()) {
        // stop after the ride at hand and wait for the thread: what is stored stays listed
        run_.cancel();
        // Blocks until the run has ended, so the window never closes on a running import.
        run_.finish();
    }
    e->accept();
}

}  // namespace vx
