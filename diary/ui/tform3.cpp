#include "diary/ui/tform3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "app/ui/core_messages.h"
#include "app/ui/decimal_comma.h"
#include "app/ui/language.h"
#include "app/ui/screen_fit.h"
#include "app/ui/summary_texts.h"
#include "app/ui/ways_back.h"
#include "diary/diary_entries.h"
#include "diary/diary_notes.h"
#include "trip/trip_list.h"

namespace vx {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

TForm3::TForm3(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("TForm3"));
    build();
    retranslate();
    for (QWidget* w :
         std::initializer_list<QWidget*>{P_NOTE, P_KILL, P_PERIOD, LB_SORT, E_SEARCH, P_INFO})
        EscapeHides(w);
    // the entry panel belongs to its button
    QShortcut* escape_entry = EscapeHides(P_NR);
    for (auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously})
        connect(escape_entry, signal, SB_NO_RIDE, [this] { SB_NO_RIDE->setChecked(false); });
    FitWindowToScreen(this, 1280, 720);
    // A save anywhere (the data table, the single-trip view, a store) may join in what
    // velomatix-cli wrote meanwhile; the rows are built anew once that operation is over.
    app_.trips.joined = [self = QPointer<TForm3>(this)] {
        if (!self) return;
        QTimer::singleShot(0, self.data(), [self] {
            if (self && self->isVisible()) self->refresh();
        });
    };
}

TForm3::~TForm3() {
    app_.trips.joined = nullptr;
}

void TForm3::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

bool TForm3::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !opening_) activate(false);
    return QWidget::event(e);
}

// Closing the diary is a save point: notes, entries and erasures reach the trip list and the
// summary store now. When they cannot be written the list stays modified (the main window tries
// again when it closes) and the reason goes to the main window's info list.
void TForm3::closeEvent(QCloseEvent* e) {
    hidePanels();
    std::string error;
    if (!app_.SaveTripsIfModified(&error)) app_.info.push_back(error);
    e->accept();
    if (onClosed) onClosed();
}

void TForm3::openFromMainWindow() {
    SB_DEO_CSV->hide();  // shown only by the main window's conversion command
    SB_DEO_DEO->hide();  // shown by the main window's commands for them
    SB_COLLEC->hide();
    opening_ = true;
    show();
    raise();
    activateWindow();  // the keyboard with it, also where no window manager hands it over
    activate(true);
    opening_ = false;
}

void TForm3::activate(bool from_main_window) {
    const std::optional<DiaryRowTrip> top = diary_.TripOfRow(SG_DB->firstShownEntryRow());
    const std::optional<DiaryRowTrip> current = current_trip_;
    const int column = SG_DB->currentIndex().column();
    power_blocks_pressed_ = false;
    QProgressDialog progress(tr("BITTE WARTEN"), QString(), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    auto scratch = std::make_unique<Trip>();  // the current trip stays as it is
    diary_.Activate(
        app_.trips, app_.settings, *scratch, from_main_window,
        [&](std::size_t done, std::size_t total) {
            progress.setMaximum(static_cast<int>(std::max<std::size_t>(total, 1)));
            progress.setValue(static_cast<int>(done));
        },
        &app_.info);
    if (from_main_window) diary_.FollowListPeriod(app_.trips.list);
    std::string error;
    if (app_.trips.modified()) app_.SaveTripsIfModified(&error);
    refresh();
    if (!from_main_window && keepPlace(top, current, column)) return;
    const int visible = std::max(1, SG_DB->viewport()->height() / 20);
    SG_DB->scrollTo(table->index(diary_.TopRow(visible), 0), QAbstractItemView::PositionAtTop);
}

// Coming back to the diary leaves the user where they were: the same trip first in view and
// the same trip current, wherever their rows went meanwhile.
bool TForm3::keepPlace(const std::optional<DiaryRowTrip>& top,
                       const std::optional<DiaryRowTrip>& current, int column) {
    const std::optional<int> top_row = top ? diary_.RowOfTrip(*top) : std::nullopt;
    if (!top_row) return false;
    const std::optional<int> current_row = current ? diary_.RowOfTrip(*current) : std::nullopt;
    if (current_row) SG_DB->setCurrentIndex(table->index(*current_row, std::max(0, column)));
    SG_DB->showEntryRowFirst(*top_row);
    current_trip_ = diary_.TripOfRow(currentRow());
    placePanels();
    return true;
}

void TForm3::refresh() {
    diary_.FollowList(app_.trips, app_.settings);
    const bool followed = diary_.follows() != follows_seen_;
    follows_seen_ = diary_.follows();
    const std::optional<DiaryRowTrip> current = current_trip_;  // before rows come and go
    setWindowTitle(Q(diary_.Caption(app_.settings)));
    SB_SEL_ALL->setChecked(diary_.select_all_pressed());
    SB_SEL_ALL->setToolTip(Q(diary_.SelectAllHint(app_.settings)));
    table->refresh();
    if (followed) {
        // the user stays on the trip, wherever its row went
        const std::optional<int> row = current ? diary_.RowOfTrip(*current) : std::nullopt;
        if (row)
            SG_DB->setCurrentIndex(table->index(*row, std::max(0, SG_DB->currentIndex().column())));
        placePanels();
    }
    current_trip_ = diary_.TripOfRow(currentRow());
    SG_DB->resizeColumnsToContents();
    app_.selection = diary_.MarkedLines(app_.trips.list);
}

// The note, erase and summary panels stand beside the rows of their trips; a panel whose trip
// left the list closes.
void TForm3::placePanels() {
    auto place = [this](QWidget* panel, const std::optional<DiaryRowTrip>& trip, int column,
                        bool below) {
        if (!panel->isVisible()) return;
        const std::optional<int> row = trip ? diary_.RowOfTrip(*trip) : std::nullopt;
        if (!row) {
            panel->hide();
            return;
        }
        placeAtCell(panel, *row, column, below);
    };
    place(P_NOTE, note_trip_, 1, true);
    place(P_KILL, kill_trip_, 0, false);
    place(P_SUM, sum_trip_, 2, true);
    if (P_SUM->isHidden()) SB_AW->setChecked(false);
}

void TForm3::placeAtCell(QWidget* panel, int row, int column, bool below) {
    const QRect cell = SG_DB->visualRect(table->index(row, column))
                           .translated(SG_DB->viewport()->mapTo(this, QPoint(0, 0)));
    QPoint at = below ? cell.bottomLeft() + QPoint(0, 2) : cell.topRight() + QPoint(4, 0);
    // the lowest rows have no room below them: the panel opens above the row instead
    if (below && at.y() + panel->height() > height()) at.setY(cell.top() - 2 - panel->height());
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - panel->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - panel->height())));
    panel->move(at);
}

void TForm3::SB_STATClick() {
    if (csv_armed_) return writeDiaryCsv();
    // the marked trips of the sport the diary shows
    app_.selection.clear();
    for (const std::string& line : diary_.MarkedLines(app_.trips.list))
        if (SportDigitOfLine(line) == diary_.sport_filter()) app_.selection.push_back(line);
    if (app_.selection.size() < 2) {
        L_MSG->setText(tr("Bitte 2 Fahrten wählen"));
        return;
    }
    if (openEvaluation) openEvaluation(app_.selection, diary_.sport_filter());
}

void TForm3::SB_PTClick() {
    app_.selection = diary_.MarkedLines(app_.trips.list);
    if (app_.selection.empty()) {  // nothing marked: the current row's trip
        const int row = currentRow();
        const std::string* line = row >= 0 ? diary_.LineOfRow(app_.trips.list, row) : nullptr;
        if (line && line->size() > 15) app_.selection.push_back(*line);
    }
    if (!app_.selection.empty() && openPowerScan) openPowerScan(app_.selection, 0, 0);
}

namespace {

QString BlockPromptText(BlockPrompt prompt) {
    return prompt == BlockPrompt::SelectBlock1   ? TForm3::tr("BLOCK 1 WÄHLEN")
           : prompt == BlockPrompt::SelectBlock2 ? TForm3::tr("BLOCK 2 WÄHLEN")
                                                 : QString();
}

}  // namespace

void TForm3::SB_PAClick() {
    const BlockStep step =
        power_blocks_.Press(diary_.MarkedLines(app_.trips.list), true, !power_blocks_pressed_);
    power_blocks_pressed_ = true;
    L_MSG->setText(BlockPromptText(step.prompt));
    if (step.clear_marks) {
        diary_.ClearMarks();
        refresh();
    }
    if (!step.open) return;
    app_.selection = power_blocks_.list();
    if (openPowerScan) openPowerScan(app_.selection, step.mode, step.block1_count);
}

void TForm3::SB_STA2Click() {
    const BlockStep step = zone_blocks_.Press(diary_.MarkedLines(app_.trips.list), false, false);
    L_MSG->setText(BlockPromptText(step.prompt));
    if (step.clear_marks) {
        diary_.ClearMarks();
        refresh();
    }
    if (!step.open) return;
    app_.selection = zone_blocks_.list();
    if (openZoneBars) openZoneBars(app_.selection, diary_.sport_filter());
}

int TForm3::currentRow() const {
    const QModelIndex i = SG_DB->currentIndex();
    return i.isValid() ? i.row() : -1;
}

std::string TForm3::tripPath(int row) const {
    const std::string* line = diary_.LineOfRow(app_.trips.list, row);
    return line ? DiaryTripPath(app_.trips, *line) : std::string();
}

std::string TForm3::tripPath(const std::optional<DiaryRowTrip>& trip) const {
    const std::string* line = trip ? DiaryModel::LineOfTrip(app_.trips.list, *trip) : nullptr;
    return line ? DiaryTripPath(app_.trips, *line) : std::string();
}

void TForm3::hidePanels() {
    for (QWidget* w : {static_cast<QWidget*>(P_NOTE), static_cast<QWidget*>(P_KILL),
                       static_cast<QWidget*>(P_PERIOD), static_cast<QWidget*>(LB_SORT),
                       static_cast<QWidget*>(E_SEARCH)})
        w->hide();
}

void TForm3::sortChosen(int entry) {
    if (entry < 0 || entry > static_cast<int>(SortKey::Weight)) return;
    diary_.Sort(static_cast<SortKey>(entry), sort_ascending_, app_.trips, app_.settings);
    LB_SORT->hide();
    refresh();
}

void TForm3::cellClicked(const QModelIndex& index) {
    const int row = index.row(), col = index.column();
    L_MSG->clear();
    if (P_NR->isVisible()) {
        // while the entry panel is open a click on an "NR" entry edits it, any other closes
        fillEntryPanel(row);
        return;
    }
    const std::optional<int> comment = diary_.grid().GridColumnOf(DiaryColumn::Comment);
    if (comment && col == *comment && diary_.IsEntryRow(row)) {
        openNote(row);
        return;
    }
    diary_.ClickCell(row, col, app_.trips.list);
    if (diary_.period_pick() != PeriodPick::Off) L_MSG->setText(Q(diary_.PeriodPickPrompt()));
    refresh();
}

void TForm3::cellDoubleClicked(const QModelIndex& index) {
    if (index.row() != kDiaryTitleRow) return;
    diary_.SortByTitle(index.column(), app_.trips, app_.settings);
    refresh();
}

void TForm3::showTripSummary(const std::string& trip_path) {
    if (!isVisible()) {
        openFromMainWindow();
    } else {
        raise();
        activateWindow();
    }
    for (int row = kDiaryFirstEntryRow; row < diary_.grid().rows; ++row) {
        if (!diary_.IsEntryRow(row) || tripPath(row) != trip_path) continue;
        SG_DB->setCurrentIndex(table->index(row, 0));
        SG_DB->scrollTo(table->index(row, 0));
        SB_AW->setChecked(true);
        SB_AWClick();
        return;
    }
}

// The row's trip becomes the current trip; false (with the reason shown) when it did not open.
bool TForm3::openRowTrip(QString& title) {
    const int row = currentRow();
    if (row < 0 || !diary_.IsEntryRow(row)) return false;
    DiaryTripOpen r;
    const TripSwitch s = app_.current_trip.Load(tripPath(row), [&](Trip& trip) {
        r = diary_.OpenTrip(app_.trips, app_.settings, row, trip);
        return r.ok;
    });
    refresh();
    if (!s.write_error.empty()) {
        // the change of the trip shown before could not go back to its file
        std::fprintf(stderr, "%s\n", s.write_error.c_str());
        L_MSG->setText(Q(s.write_error));
    }
    if (!r.ok) {
        L_MSG->setText(Q(r.message));
        return false;
    }
    title = Q(r.title);
    return true;
}

void TForm3::SB_GRAFClick() {
    QString title;
    if (openRowTrip(title) && openTripView) openTripView(title);
}

void TForm3::SB_DATENClick() {
    QString title;
    if (openRowTrip(title) && openTable) openTable(title);
}

void TForm3::SB_AWClick() {
    if (!SB_AW->isChecked()) {
        P_SUM->hide();
        return;
    }
    const int row = currentRow();
    if (row < 0 || !diary_.IsEntryRow(row)) {
        SB_AW->setChecked(false);
        return;
    }
    sum_trip_ = diary_.TripOfRow(row);
    // another trip than the one shown is opened into a trip of the overlay's own
    const SummaryOverlay r = app_.current_trip.WithTripOf(tripPath(row), [&](Trip& trip) {
        return diary_.ShowSummaryOverlay(app_.trips, app_.settings, TranslatedSummaryLabels(), row,
                                         trip);
    });
    if (!r.ok) {
        SB_AW->setChecked(false);
        L_MSG->setText(Q(r.message));
        return;
    }
    QStringList lines;
    for (const std::string& l : r.evaluation.lines) lines << Q(l);
    L_SUM->setText(lines.join(QLatin1Char('\n')));
    P_SUM->adjustSize();
    placeAtCell(P_SUM, row, 2, true);
    P_SUM->show();
    P_SUM->raise();
    refresh();
}

void TForm3::SB_TRIP_KILLClick() {
    const int row = currentRow();
    diary_.ClearMarks();
    refresh();
    if (row < 0 || !diary_.IsEntryRow(row)) return;
    kill_trip_ = diary_.TripOfRow(row);
    P_KILL->adjustSize();
    // beside the row's date cell, so the dates of the rows around it stay readable
    placeAtCell(P_KILL, row, 0, false);
    P_KILL->show();
    P_KILL->raise();
}

void TForm3::SB_SEL_ALLClick() {
    diary_.ToggleSelectAll(app_.trips.list);
    refresh();
}

void TForm3::SB_SEL_ALLRightClick() {
    diary_.StepSportFilter();
    const QString sports[] = {tr("POWER"), tr("PULS RAD"), tr("PULS LAUFEN")};
    L_MSG->setText(sports[std::clamp(diary_.sport_filter(), 0, 2)]);
}

void TForm3::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F1:
            hidePanels();
            E_SEARCH->clear();
            E_SEARCH->setGeometry(20, 60, 300, 26);
            E_SEARCH->show();
            E_SEARCH->raise();
            E_SEARCH->setFocus();
            return;
        case Qt::Key_F2: {
            hidePanels();
            const DiaryPeriod& p = diary_.period();
            if (p.set()) {
                ED_FROM->setDate(QDate::fromString(Q(p.start), QStringLiteral("yyyyMMdd")));
                ED_TO->setDate(QDate::fromString(Q(p.end), QStringLiteral("yyyyMMdd")));
            }
            P_PERIOD->adjustSize();
            P_PERIOD->move(20, 60);
            P_PERIOD->show();
            P_PERIOD->raise();
            return;
        }
        case Qt::Key_F3:
            if (diary_.BeginPeriodPick()) L_MSG->setText(Q(diary_.PeriodPickPrompt()));
            return;
        case Qt::Key_F4:
            SB_COLLEC->show();
            return;
        case Qt::Key_F5:
            if (showHelpPage) showHelpPage(1);
            return;
        case Qt::Key_Escape:  // no panel open (an open one takes Escape first): back
            SB_BACK->click();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

}  // namespace vx
