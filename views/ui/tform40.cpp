/*
 * Shows every sample of a trip in an editable grid and routes edits, command words, panels and
 * keys to the trip editor functions, which all act on the window's own copy in trip_. showTable
 * and showIntervalToSave fill that copy from the application's current trip, and present then
 * resets every mode and selects a starting row. Each successful edit calls changed(), which
 * refreshes the model, shows Save and re-arms the Escape warning; a refusal only sets L_MSG.
 * save() writes the copy back through the current trip, while closing hides Save so that the next
 * opening takes a fresh copy.
 */
#include "views/ui/tform40.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/power_model_params.h"
#include "app/ui/core_messages.h"
#include "app/ui/ways_back.h"
#include "storing/store_new_trip.h"
#include "trip/deo_file.h"
#include "trip/message_text.h"
#include "trip/trip_list.h"
#include "trip/typed_number.h"
#include "views/table_cells.h"
#include "views/table_save.h"
#include "views/trip_sections.h"

namespace vx {

namespace {

// the column names, for the catalogues (the model translates them)
[[maybe_unused]] const char* const kColumnTexts[] = {
    QT_TRANSLATE_NOOP("vx::TForm40", "Time"),     QT_TRANSLATE_NOOP("vx::TForm40", "Distance"),
    QT_TRANSLATE_NOOP("vx::TForm40", "Power"),    QT_TRANSLATE_NOOP("vx::TForm40", "Speed"),
    QT_TRANSLATE_NOOP("vx::TForm40", "HR"),       QT_TRANSLATE_NOOP("vx::TForm40", "RPM"),
    QT_TRANSLATE_NOOP("vx::TForm40", "Altitude"), QT_TRANSLATE_NOOP("vx::TForm40", "Temp."),
    QT_TRANSLATE_NOOP("vx::TForm40", "Interval"), QT_TRANSLATE_NOOP("vx::TForm40", "Break")};

const char* const kRed = "background: rgb(255,0,0);";
const char* const kGrey = "background: rgb(192,192,192);";

QFrame* Panel(const char* name, QWidget* parent) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

QLineEdit* Field(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(110);
    return e;
}

// An empty or unreadable field gives NaN, so the editor functions and the range tests below
// receive NaN rather than zero.
double Number(const QLineEdit* e) {
    return ParseTypedNumber(e->text().toStdString()).value_or(std::nan(""));
}

// The position in a trip that a "maximum" click jumps to: the first sample of the largest value.
std::int32_t MaximumSample(const Trip& t, int column) {
    // Sample 0 is never examined, so a trip with fewer than two samples yields 1. The strict >
    // keeps the first of equal values, and the very low start lets any finite value win.
    std::int32_t best = 1;
    float top = -3.0e38f;
    for (std::int32_t i = 1; i < t.count; ++i) {
        const TripRecord& r = t.records[static_cast<std::size_t>(i)];
        // Any column other than the five named ones reads the temperature, so callers must filter
        // the column first, as cellClicked does.
        const float v = column == kColPower       ? r.power_w
                        : column == kColSpeed     ? r.speed_kmh
                        : column == kColHeartRate ? r.heart_rate_bpm
                        : column == kColCadence   ? r.cadence_rpm
                        : column == kColAltitude  ? r.altitude_m
                                                  : r.temperature_c;
        if (v > top) {
            top = v;
            best = i;
        }
    }
    return best;
}

}  // namespace

TForm40::TForm40(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("TForm40"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    // Each button goes into the top row in the order created here, so this order is the on-screen
    // order.
    auto button = [&](const char* name) {
        auto* b = new CommandButton(QString::fromLatin1(name), this);
        row->addWidget(b);
        return b;
    };
    SB_ED1 = button("SB_ED1");
    SB_EDN = button("SB_EDN");
    SB_MAX = button("SB_MAX");
    SB_INT = button("SB_INT");
    SB_GLG = button("SB_GLG");
    SB_PU_KOR = button("SB_PU_KOR");
    SB_Save = button("SB_Save");
    // Only these four hold a mode and stay pressed. present and closeEvent uncheck exactly these.
    for (CommandButton* b : {SB_EDN, SB_MAX, SB_INT, SB_GLG}) b->setCheckable(true);
    Z_B2 = new QLabel(this);
    Z_B2->setObjectName(QStringLiteral("Z_B2"));
    Z_B2->setStyleSheet(QStringLiteral("background: #ffffe0; padding: 2px 6px;"));
    Z_B2->hide();
    row->addWidget(Z_B2);
    row->addStretch(1);
    L_MSG = new QLabel(this);
    L_MSG->setObjectName(QStringLiteral("L_MSG"));
    L_MSG->setStyleSheet(QStringLiteral("color: #a00000;"));
    row->addWidget(L_MSG);

    VAL_TAB = new QTableView(this);
    VAL_TAB->setObjectName(QStringLiteral("VAL_TAB"));
    VAL_TAB->setModel(&model_);
    VAL_TAB->setSelectionMode(QAbstractItemView::SingleSelection);
    VAL_TAB->setSelectionBehavior(QAbstractItemView::SelectItems);
    VAL_TAB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VAL_TAB->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    VAL_TAB->verticalHeader()->setDefaultSectionSize(20);
    VAL_TAB->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    VAL_TAB->horizontalHeader()->setDefaultSectionSize(92);
    VAL_TAB->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    VAL_TAB->setMouseTracking(true);
    VAL_TAB->viewport()->installEventFilter(this);
    top->addWidget(VAL_TAB, 1);

    // Parented to the viewport so that visualRect, which is in viewport coordinates, can place it
    // straight over a cell.
    Edit1 = new QLineEdit(VAL_TAB->viewport());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    Edit1->installEventFilter(this);

    // offset panel
    P_KOR_O = Panel("P_KOR_O", this);
    {
        auto* g = new QGridLayout(P_KOR_O);
        E_O1 = Field("E_O1", P_KOR_O);
        E_O2 = Field("E_O2", P_KOR_O);
        E_O3 = Field("E_O3", P_KOR_O);
        g->addWidget(new QLabel(QStringLiteral("K-FACTOR"), P_KOR_O), 0, 0);
        g->addWidget(E_O1, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("BAD OFFSET"), P_KOR_O), 1, 0);
        g->addWidget(E_O2, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("OFFSET OK"), P_KOR_O), 2, 0);
        g->addWidget(E_O3, 2, 1);
        B_KOR_O = new QPushButton(QStringLiteral("OK"), P_KOR_O);
        B_KOR_O->setObjectName(QStringLiteral("B_KOR_O"));
        g->addWidget(B_KOR_O, 3, 1);
    }
    P_KOR_TM = Panel("P_KOR_TM", this);
    {
        auto* g = new QGridLayout(P_KOR_TM);
        E_TM1 = Field("E_TM1", P_KOR_TM);
        E_TM2 = Field("E_TM2", P_KOR_TM);
        E_TM1->setText(QStringLiteral("75"));
        g->addWidget(new QLabel(QStringLiteral("RPM"), P_KOR_TM), 0, 0);
        g->addWidget(E_TM1, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("BAD OFFSET(WATT)"), P_KOR_TM), 1, 0);
        g->addWidget(E_TM2, 1, 1);
        B_KOR_TM = new QPushButton(QStringLiteral("OK"), P_KOR_TM);
        B_KOR_TM->setObjectName(QStringLiteral("B_KOR_TM"));
        g->addWidget(B_KOR_TM, 2, 1);
    }
    P_GLG = Panel("P_GLG", this);
    {
        auto* g = new QGridLayout(P_GLG);
        L_GLG1 = new QLabel(P_GLG);
        L_GLG2 = new QLabel(P_GLG);
        ED_1 = Field("ED_1", P_GLG);
        ED_2 = Field("ED_2", P_GLG);
        g->addWidget(L_GLG1, 0, 0);
        g->addWidget(ED_1, 0, 1);
        g->addWidget(L_GLG2, 1, 0);
        g->addWidget(ED_2, 1, 1);
    }
    P_CT = Panel("P_CT", this);
    {
        auto* h = new QHBoxLayout(P_CT);
        L_FRAG = new QLabel(P_CT);
        L_FRAG->setObjectName(QStringLiteral("L_FRAG"));
        B_CL_Trip = new QPushButton(P_CT);
        B_CL_Trip->setObjectName(QStringLiteral("B_CL_Trip"));
        B_Nein = new QPushButton(P_CT);
        B_Nein->setObjectName(QStringLiteral("B_Nein"));
        h->addWidget(L_FRAG);
        h->addWidget(B_CL_Trip);
        h->addWidget(B_Nein);
    }

    // A single-cell edit always leaves range mode first, so an edit begun here is never taken as a
    // range end.
    connect(SB_ED1, &QToolButton::clicked, this, [this] {
        range_mode_ = false;
        openEdit();
    });
    // Toggling range mode in either direction drops any half-made range, so a range start never
    // outlives the mode.
    connect(SB_EDN, &QToolButton::clicked, this, [this] {
        range_mode_ = SB_EDN->isChecked();
        range_start_.reset();
        Z_B2->hide();
        if (range_mode_) openEdit();
    });
    connect(SB_INT, &QToolButton::clicked, this, &TForm40::intervalButton);
    connect(SB_INT, &CommandButton::rightClicked, this, &TForm40::intervalRightClick);
    connect(SB_GLG, &QToolButton::clicked, this, &TForm40::thresholdPanel);
    connect(SB_GLG, &CommandButton::rightClicked, this, [this] {
        // The toggle between power and heart-rate thresholds is offered only when the normalised
        // sport type is 0; otherwise the mode stays as present chose it.
        if (NormalizeSportType(trip().header().sport_type()) != 0) return;
        threshold_mode_ = threshold_mode_ == ThresholdMode::Power ? ThresholdMode::HeartRate
                                                                  : ThresholdMode::Power;
        if (P_GLG->isVisible()) thresholdPanel();
        retranslate();
    });
    connect(SB_PU_KOR, &QToolButton::clicked, this, [this] {
        // Fills every gap at once. The button hides because no gaps remain for it to repair.
        RepairHeartRateGaps(trip());
        changed();
        SB_PU_KOR->hide();
    });
    connect(SB_PU_KOR, &CommandButton::rightClicked, this, [this] {
        // Each right click jumps to the next gap from gap_position_, then moves the position past
        // that gap's run of zero heart rates. Example: zeros at samples 40..44 select 40 and set
        // the position to 45. With no further gap, the position returns to 1 so the next click
        // starts again from the top.
        const std::optional<std::int32_t> gap = NextHeartRateGap(trip(), gap_position_);
        if (!gap) {
            gap_position_ = 1;
            return;
        }
        selectSample(*gap, kColHeartRate);
        std::int32_t next = *gap;
        while (next < trip().count &&
               trip().records[static_cast<std::size_t>(next)].heart_rate_bpm == 0)
            ++next;
        gap_position_ = next;
    });
    connect(SB_Save, &QToolButton::clicked, this, &TForm40::save);
    connect(B_KOR_O, &QPushButton::clicked, this, [this] {
        // All three fields go through Number, so an empty field arrives as NaN and the refusal
        // comes from CorrectTorqueOffset. The panel stays open on refusal so the values can be
        // corrected.
        const EditResult r = CorrectTorqueOffset(trip(), Number(E_O1), Number(E_O2), Number(E_O3));
        if (!r.ok) return refused(r.refusal);
        P_KOR_O->hide();
        changed();
    });
    connect(B_KOR_TM, &QPushButton::clicked, this, [this] {
        const EditResult r = CorrectPowerOffset(trip(), Number(E_TM1), Number(E_TM2));
        if (!r.ok) return refused(r.refusal);
        P_KOR_TM->hide();
        changed();
    });
    connect(B_CL_Trip, &QPushButton::clicked, this, [this] {
        P_CT->hide();
        if (!delete_start_ || !delete_end_) return;
        // Taken before the deletion because start and end may have been marked in either order.
        // After deletion the row at the lower bound, clamped to the new last sample, is selected.
        const std::int32_t first = std::min(*delete_start_, *delete_end_);
        // Both marks are cleared whether or not the deletion succeeds, so a refused deletion needs
        // fresh Ctrl+S / Ctrl+E marks.
        const EditResult r = DeleteSamples(trip(), *delete_start_, *delete_end_);
        delete_start_.reset();
        delete_end_.reset();
        if (!r.ok) return refused(r.refusal);
        changed();
        selectSample(std::min(first, trip().count - 1), kColTime);
    });
    connect(B_Nein, &QPushButton::clicked, this, [this] {
        P_CT->hide();
        // Only the end is dropped: the start mark stays, so another Ctrl+E can choose a different
        // end.
        delete_end_.reset();
    });
    // Escape closes an open panel (the deletion question as "No") before it leads back
    for (QWidget* p : std::initializer_list<QWidget*>{P_KOR_O, P_KOR_TM, P_GLG}) EscapeHides(p);
    QShortcut* no = EscapeHides(P_CT);
    // Escape on the deletion question must also forget the end, matching B_Nein, whether the
    // shortcut fires plainly or ambiguously.
    for (auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously})
        connect(no, signal, this, [this] { delete_end_.reset(); });
    for (QLineEdit* e : {ED_1, ED_2})
        connect(e, &QLineEdit::returnPressed, this, [this, e] {
            // Return checks both fields at once. Only when both pass does focus move from weight
            // to threshold; a bad field takes focus instead.
            if (checkPanelFields(false) && e == ED_1) ED_2->setFocus();
        });
    connect(VAL_TAB, &QTableView::clicked, this, &TForm40::cellClicked);
    connect(VAL_TAB, &QTableView::entered, this, &TForm40::cellEntered);
    connect(VAL_TAB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // A left click on the power header restarts the sprint search from sample 1 and shows the
        // top of the trip.
        if (section != kColPower) return;
        sprint_position_ = 1;
        selectSample(1, kColPower, false);
    });
    connect(VAL_TAB->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& at) {
                if (VAL_TAB->horizontalHeader()->logicalIndexAt(at) != kColPower) return;
                const std::optional<std::int32_t> p = NextSprintStart(trip(), sprint_position_);
                // The jump is never placed before sample 1.
                if (p) selectSample(std::max<std::int32_t>(*p, 1), kColPower);
            });

    retranslate();
    resize(1080, 760);
}

void TForm40::retranslate() {
    // title_ is empty until the first present, so the fixed caption shows only before then.
    setWindowTitle(title_.isEmpty() ? QStringLiteral("TABELLE") : title_);
    auto set = [](CommandButton* b, const QString& text, const QString& hint) {
        b->setText(text);
        b->setToolTip(hint);
    };
    set(SB_ED1, tr("Zelle"), tr("Einzelne Zelle ändern"));
    set(SB_EDN, tr("Bereich"), tr("Datenbereich ändern"));
    set(SB_MAX, tr("Maximum"), tr("Maximum wählen"));
    set(SB_INT, tr("Set INT %1 ").arg(interval_k_), tr("Intervall setzen"));
    set(SB_GLG, tr("Gewicht/Schwelle"), tr("Trainingszonen und Gewicht der Fahrt ändern"));
    set(SB_PU_KOR, tr("Puls korrigieren"),
        tr("Automatische Pulskorrektur (rechte Maustaste: zu den Fehlern)"));
    set(SB_Save, tr("Speichern"), tr("Speichern"));
    Z_B2->setText(tr("Ende des Bereichs wählen"));
    B_CL_Trip->setText(tr("Löschen"));
    B_Nein->setText(tr("Nein"));
    // Any weight factor other than 1 is labelled as pounds.
    L_GLG1->setText(factors_.weight_factor != 1 ? tr("Gewicht [lbs]") : tr("Gewicht [kg]"));
    L_GLG2->setText(threshold_mode_ == ThresholdMode::Power
                        ? tr("Wert der Schwellenleistung")
                        : tr("Wert der Schwellen-Herzfrequenz"));
    // Column titles come from the model, so telling the view that every header changed makes it
    // fetch them again in the new language.
    model_.headerDataChanged(Qt::Horizontal, 0, kTableColumns - 1);
}

void TForm40::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

bool TForm40::holdsUnsavedCopy() const {
    // True only while this window is open with Save offered on a copy of the file that is still
    // current. closeEvent hides Save, so a closed window never counts as holding changes.
    return isVisible() && !SB_Save->isHidden() && app_.current_trip.HoldsFile(path_);
}

void TForm40::takeCurrentTrip() {
    *trip_ = app_.current_trip.trip();
    path_ = app_.current_trip.path();
}

void TForm40::showTable(const QString& title, std::int32_t sample, bool changed) {
    // The table edits a copy; the trip the views show keeps what its file holds until Save.
    // Opened again on the same trip while it holds changes not yet saved, it keeps them, unless
    // the opener hands over changes of its own.
    const bool keep = !changed && holdsUnsavedCopy();
    if (!keep) takeCurrentTrip();
    present(title, sample, changed || keep);
}

void TForm40::showIntervalToSave(const QString& title, std::int32_t first, std::int32_t last,
                                 int k) {
    // The numbering is added on top of any unsaved edits to the same file rather than replacing
    // them.
    if (!holdsUnsavedCopy()) takeCurrentTrip();
    NumberAsInterval(trip(), first, last, k);
    present(title, first, true);
}

void TForm40::present(const QString& title, std::int32_t sample, bool unsaved) {
    title_ = title;
    factors_ = FactorsFromUnitFlags(app_.settings.unit_flags);
    Trip& t = trip();
    // Clears the low five bits of the first sample's interval byte before the model sees the trip.
    if (t.count >= 2) t.records[1].interval_no &= static_cast<std::uint8_t>(~0x1F);
    model_.setTrip(&t, factors_);
    hidePanels();
    range_start_.reset();
    paint_start_.reset();
    painted_low_ = painted_high_ = 0;
    delete_start_.reset();
    delete_end_.reset();
    sprint_position_ = 1;
    gap_position_ = 1;
    // The default threshold follows the sport: power for type 0, heart rate for every other type.
    // The SB_GLG right click can switch it only for type 0.
    threshold_mode_ = NormalizeSportType(t.header().sport_type()) == 0 ? ThresholdMode::Power
                                                                       : ThresholdMode::HeartRate;
    // Every mode is reset here, so each showing starts with no pressed mode button, no pending
    // range, paint or deletion, and searches from sample 1.
    for (CommandButton* b : {SB_EDN, SB_MAX, SB_INT, SB_GLG}) b->setChecked(false);
    SB_Save->setVisible(unsaved);
    L_MSG->clear();
    updateRepairButton();
    retranslate();
    show();
    raise();
    activateWindow();
    // Rows run from sample 1 to count-1. Example: count 100 and sample 250 selects 99, sample 0
    // selects 1. Only targets past sample 9 are centred; earlier ones already sit near the top.
    selectSample(std::clamp<std::int32_t>(sample, 1, std::max(1, t.count - 1)), kColTime,
                 sample > 9);
}

std::int32_t TForm40::currentSample() const {
    const QModelIndex i = VAL_TAB->currentIndex();
    // 0 means no current cell, because sample numbers in the grid start at 1.
    return i.isValid() ? TripTableModel::sampleOfRow(i.row()) : 0;
}

int TForm40::currentColumn() const {
    const QModelIndex i = VAL_TAB->currentIndex();
    return i.isValid() ? i.column() : -1;
}

void TForm40::selectSample(std::int32_t sample, int column, bool centre) {
    // A sample or column outside the model gives an invalid index, and the selection then stays
    // where it was.
    const QModelIndex i = model_.index(TripTableModel::rowOfSample(sample), column);
    if (!i.isValid()) return;
    VAL_TAB->setCurrentIndex(i);
    VAL_TAB->scrollTo(
        i, centre ? QAbstractItemView::PositionAtCenter : QAbstractItemView::PositionAtTop);
}

void TForm40::openEdit() {
    const std::int32_t s = currentSample();
    const int c = currentColumn();
    // A cell the editor will not change also cancels range mode, so the pressed SB_EDN never shows
    // a mode that cannot proceed.
    if (!CellEditable(trip(), c, s)) {
        if (range_mode_) SB_EDN->setChecked(range_mode_ = false);
        return;
    }
    // Range edits are refused for the columns before power and for the interval column, and the
    // mode is dropped.
    if (range_mode_ && (c < kColPower || c == kColInterval)) {
        SB_EDN->setChecked(range_mode_ = false);
        return;
    }
    edit_sample_ = s;
    edit_column_ = c;
    const QRect r = VAL_TAB->visualRect(VAL_TAB->currentIndex());
    // Widened by 40 pixels and 2 above and below so longer input and command words stay readable
    // over a narrow cell.
    Edit1->setGeometry(r.adjusted(0, -2, 40, 2));
    // The editor starts with the displayed text, in display units, fully selected, so typing
    // replaces it.
    Edit1->setText(model_.data(VAL_TAB->currentIndex(), Qt::DisplayRole).toString().trimmed());
    Edit1->selectAll();
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
}

// The grid takes the focus back before the editor hides: a focused widget that hides hands the
// focus on, and the grid takes it as a Tab that moves its current cell one to the right.
void TForm40::closeEdit() {
    if (Edit1->hasFocus()) VAL_TAB->setFocus(Qt::OtherFocusReason);
    Edit1->hide();
}

void TForm40::refused(const std::string& why) {
    L_MSG->setText(CoreMessage(why));
}

void TForm40::changed() {
    // The model rereads the copy. Any edit can create or remove heart-rate gaps, so the repair
    // button is re-evaluated each time.
    model_.tripChanged();
    updateRepairButton();
    L_MSG->clear();
    SB_Save->show();
    // After each change the next Escape warns again before dropping unsaved work.
    escape_warned_ = false;
}

void TForm40::updateRepairButton() {
    SB_PU_KOR->setVisible(HasHeartRateGaps(trip()));
}

// Returns true when the text was handled as a command word, whether carried out or refused; false
// means it is not one and should be read as a number.
bool TForm40::applyCommandWord(const std::string& text, std::int32_t sample, int column) {
    const CommandWordRead read = ReadCommandWord(trip(), column, sample, text);
    if (!read.refusal.empty()) {
        refused(read.refusal);
        return true;
    }
    if (!read.word) return false;
    switch (read.word->kind) {
        case CommandWordKind::OffsetPanel:
            // The two correction panels open at a fixed offset from the grid's corner and wait for
            // their OK buttons; nothing changes yet.
            P_KOR_O->move(VAL_TAB->x() + 300, VAL_TAB->y() + 60);
            P_KOR_O->adjustSize();
            P_KOR_O->show();
            P_KOR_O->raise();
            E_O1->setFocus();
            return true;
        case CommandWordKind::PowerOffsetPanel:
            P_KOR_TM->move(VAL_TAB->x() + 300, VAL_TAB->y() + 60);
            P_KOR_TM->adjustSize();
            P_KOR_TM->show();
            P_KOR_TM->raise();
            E_TM2->setFocus();
            return true;
        case CommandWordKind::ModelPower:
            // Modelled power is stored as a separate trip and closes this window, so it does not
            // count as an edit of the copy.
            storeModelPower();
            return true;
        default: {
            const EditResult r = ApplyCommandWord(trip(), *read.word, sample);
            if (!r.ok)
                refused(r.refusal);
            else
                changed();
            return true;
        }
    }
}

void TForm40::applyEdit() {
    closeEdit();
    // the cell the editor was opened over, whatever the grid's current cell is now
    const std::int32_t s = edit_sample_;
    const int c = edit_column_;
    // a comma counts as a point, letters as capitals
    const std::string text =
        Edit1->text().toUpper().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    if (applyCommandWord(text, s, c)) return;
    const std::optional<double> v = ParseTypedNumber(text);
    if (!v) {
        refused(FillMessage("\"%1\" is not a number.", {text}));
        return;
    }
    double value = *v;
    // A range takes two Returns. The first writes the start cell and records its value; the second
    // writes the end cell and lets EditRange fill between the two recorded cells.
    if (range_mode_) {
        if (!range_start_) {
            // The start cell is written at once, so it stays changed even if the range is later
            // abandoned.
            const EditResult r = EditCell(trip(), c, s, value, factors_);
            if (!r.ok) return refused(r.refusal);
            range_start_ = RangeStart{s, c, value};
            changed();
            Z_B2->show();
            return;
        }
        const EditResult r =
            EditRange(trip(), c, range_start_->sample, range_start_->value, s, value, factors_);
        // The range and the mode end after the second value whether EditRange succeeds or refuses.
        range_start_.reset();
        Z_B2->hide();
        SB_EDN->setChecked(range_mode_ = false);
        if (!r.ok) return refused(r.refusal);
        changed();
        return;
    }
    const EditResult r = EditCell(trip(), c, s, value, factors_);
    if (!r.ok) return refused(r.refusal);
    changed();
}

void TForm40::cellClicked(const QModelIndex& index) {
    const std::int32_t s = TripTableModel::sampleOfRow(index.row());
    const int c = index.column();
    // Maximum mode takes precedence over every other click mode and covers power through the
    // column after altitude.
    if (SB_MAX->isChecked() && c >= kColPower && c <= kColAltitude + 1) {
        selectSample(MaximumSample(trip(), c), c);
        return;
    }
    if (range_mode_ && range_start_) {
        // While a range waits for its end, only another row of the same column opens the editor;
        // other clicks are ignored.
        if (c == range_start_->column && s != range_start_->sample) openEdit();
        return;
    }
    if (SB_INT->isChecked() && c == kColInterval) {
        // The first click starts painting and marks a one-row stretch. The second paints from the
        // start to the clicked row in either direction and closes the stretch.
        if (!paint_start_) {
            paint_start_ = s;
            painted_low_ = painted_high_ = s;
            Z_B2->setText(tr("Ende des Intervalls wählen"));
            Z_B2->show();
            return;
        }
        PaintInterval(trip(), *paint_start_, s, interval_k_);
        painted_low_ = std::min({painted_low_, *paint_start_, s});
        painted_high_ = std::max({painted_high_, *paint_start_, s});
        paint_start_.reset();
        Z_B2->hide();
        changed();
    }
}

void TForm40::cellEntered(const QModelIndex& index) {
    if (!SB_INT->isChecked() || !paint_start_ || index.column() != kColInterval) return;
    const std::int32_t s = TripTableModel::sampleOfRow(index.row());
    // Hovering paints each row entered while a start is open and widens the painted bounds. Only
    // the model is told here; Save appears with the next click or on release.
    PaintInterval(trip(), s, s, interval_k_);
    painted_low_ = std::min(painted_low_, s);
    painted_high_ = std::max(painted_high_, s);
    model_.tripChanged();
}

void TForm40::intervalButton() {
    // Pressing the button starts a fresh paint session with nothing painted.
    if (SB_INT->isChecked()) {
        paint_start_.reset();
        painted_low_ = painted_high_ = 0;
        return;
    }
    // releasing the button fills the painted stretch (less its last three rows)
    Z_B2->hide();
    // Example: painted rows 10..20 refill 10..17 with interval_k_. A stretch of fewer than four
    // rows is already painted by the clicks and hovering, so it only needs changed().
    if (painted_low_ > 0 && painted_high_ - 3 >= painted_low_) {
        PaintInterval(trip(), painted_low_, painted_high_ - 3, interval_k_);
        changed();
    } else if (painted_low_ > 0) {
        changed();
    }
    paint_start_.reset();
    painted_low_ = painted_high_ = 0;
}

void TForm40::intervalRightClick() {
    const Qt::KeyboardModifiers m = SB_INT->rightClickModifiers();
    int k = interval_k_;
    if (m & Qt::ControlModifier)
        k = 0;
    else if (m & Qt::ShiftModifier)
        --k;
    else
        ++k;
    // Control resets to 0, Shift counts down, a plain right click counts up. Stepping below 0 or
    // above 30 gives 0: Shift at 0 stays 0, and a click at 30 wraps to 0.
    interval_k_ = k < 0 || k > 30 ? 0 : k;
    retranslate();
}

void TForm40::thresholdPanel() {
    if (!SB_GLG->isChecked()) {
        P_GLG->hide();
        return;
    }
    TripHeader h = trip().header();
    ED_1->setText(
        QString::asprintf("%8.0f", h.weight_x10() * 0.1 * factors_.weight_factor).trimmed());
    const float t =
        threshold_mode_ == ThresholdMode::Power ? h.zone_threshold() : h.threshold_hr_bike();
    ED_2->setText(QString::asprintf("%8.0f", t).trimmed());
    // Grey marks both fields as not yet checked. checkPanelFields turns a failing field red.
    for (QLineEdit* e : {ED_1, ED_2}) e->setStyleSheet(QString::fromLatin1(kGrey));
    P_GLG->move(VAL_TAB->x() + 200, VAL_TAB->y() + 40);
    P_GLG->adjustSize();
    P_GLG->show();
    P_GLG->raise();
    ED_1->setFocus();
}

bool TForm40::checkPanelFields(bool for_save) {
    const double weight = Number(ED_1);
    const double threshold = Number(ED_2);
    const WeightCheck c = CheckWeightAndThreshold(weight, threshold, factors_.weight_factor);
    // while typing, the weight in the shown unit must lie in 5 .. 200 as well
    const bool weight_bad =
        c.bad == WeightField::Weight || (!for_save && !(weight >= 5 && weight <= 200));
    const bool threshold_bad = c.bad == WeightField::Threshold;
    ED_1->setStyleSheet(QString::fromLatin1(weight_bad ? kRed : kGrey));
    ED_2->setStyleSheet(QString::fromLatin1(threshold_bad ? kRed : kGrey));
    if (weight_bad || threshold_bad) {
        // With a bad field and no message from the check, the fixed text is shown. Focus goes to
        // the weight first when both are bad.
        refused(c.refusal.empty() ? "The weight must lie between 8 and 200 kg." : c.refusal);
        (weight_bad ? ED_1 : ED_2)->setFocus();
        return false;
    }
    L_MSG->clear();
    // Valid values typed in the panel are not yet in the copy, but Save is offered so they can be
    // written.
    if (!for_save) SB_Save->show();
    return true;
}

void TForm40::save() {
    // An open weight panel is validated and written into the copy first. A failure stops the save,
    // leaving both copy and file unchanged.
    if (P_GLG->isVisible()) {
        if (!checkPanelFields(true)) return;
        const EditResult r = ApplyWeightAndThreshold(trip(), Number(ED_1), Number(ED_2),
                                                     threshold_mode_, factors_.weight_factor);
        if (!r.ok) return refused(r.refusal);
        P_GLG->hide();
        SB_GLG->setChecked(false);
    }
    // the copy goes to the file it came from, and to the trip the views show from that file
    const TableSave s = app_.current_trip.WithTripOf(path_, trip(), [&](Trip& shown) {
        return SaveTableCopy(app_.trips, app_.settings, trip(), path_, &shown);
    });
    // On failure the error goes to both stderr and L_MSG, and Save stays visible so the user can
    // retry.
    if (!s.ok) {
        std::fprintf(stderr, "%s\n", s.error.c_str());
        refused(s.error);
        return;
    }
    SB_Save->hide();
    // A save can succeed and still carry a message, shown as a notice while Save is hidden.
    if (!s.error.empty()) refused(s.error);
    model_.tripChanged();
    if (onSaved) onSaved();
}

void TForm40::storeModelPower() {
    // Without the hook the store proceeds directly. With it, declining the parameter window stops
    // the store.
    if (openPowerModelSettings && !openPowerModelSettings()) return;
    const StoreResult r =
        StoreModelPowerTrip(app_.trips, app_.settings, trip(), path_, app_.power_model);
    if (!r.ok) {
        L_MSG->setText(StoreMessage(r));
        return;
    }
    // the modelled trip becomes the current one, so a later save goes to its own file
    const std::string path = app_.trips.paths.rider_folder + "/" + r.base_name + ".DEO";
    // The newly stored file is read as the current trip. A write error reported while switching is
    // only printed, and the switch goes ahead.
    const TripSwitch s = app_.current_trip.Load(path, [&](Trip& t) {
        return static_cast<bool>(ReadTripPath(path, t, app_.settings.current_zones()));
    });
    if (!s.write_error.empty()) std::fprintf(stderr, "%s\n", s.write_error.c_str());
    if (onSaved) onSaved();
    // The window closes before the diary opens, and closeEvent drops any unsaved edits of this
    // copy.
    close();
    if (openDiary) openDiary();
}

void TForm40::askDeletion() {
    if (!delete_start_ || !delete_end_) return;
    // Times are computed once for the whole trip and shared by both cells of the question text.
    const std::vector<std::int64_t> times = TableTimes(trip());
    auto time = [&](std::int32_t s) {
        return QString::fromStdString(TableCell(trip(), times, kColTime, s, factors_));
    };
    // The question shows both marks in the order they were set, not sorted.
    L_FRAG->setText(QStringLiteral("%1    %2 ..... %3  ???")
                        .arg(tr("Löschen"), time(*delete_start_), time(*delete_end_)));
    P_CT->move(VAL_TAB->x() + 120, VAL_TAB->y() + 40);
    P_CT->adjustSize();
    P_CT->show();
    P_CT->raise();
}

void TForm40::hidePanels() {
    // Closing the editor first hands focus back to the grid before the panels hide.
    closeEdit();
    for (QWidget* w :
         {static_cast<QWidget*>(P_KOR_O), static_cast<QWidget*>(P_KOR_TM),
          static_cast<QWidget*>(P_GLG), static_cast<QWidget*>(P_CT), static_cast<QWidget*>(Z_B2)})
        w->hide();
}

void TForm40::keyPressEvent(QKeyEvent* e) {
    // F5 shows help page 10 when the hook is set and is never passed on.
    if (e->key() == Qt::Key_F5) {
        if (showHelpPage) showHelpPage(10);
        return;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Deletion keys act only with Control held and the current cell in the time column.
    if (ctrl && currentColumn() == kColTime) {
        const std::int32_t s = currentSample();
        if (e->key() == Qt::Key_Delete) {
            // Ctrl+Delete cuts the trip after the current sample, then selects the new last
            // sample.
            const EditResult r = TruncateAfter(trip(), s);
            if (!r.ok) return refused(r.refusal);
            changed();
            selectSample(trip().count - 1, kColTime);
            return;
        }
        if (e->key() == Qt::Key_S) {
            delete_start_ = s;
            delete_end_.reset();
            return;
        }
        // Ctrl+E without a prior Ctrl+S falls through to normal handling.
        if (e->key() == Qt::Key_E && delete_start_) {
            delete_end_ = s;
            askDeletion();
            return;
        }
    }
    // A second Escape passes on to LeadBackOnEscape, which may close the window and drop the copy.
    if (e->key() == Qt::Key_Escape && SB_Save->isVisible() && !escape_warned_) {
        // changes not saved would go with the window: the first Escape says so
        escape_warned_ = true;
        L_MSG->setText(
            tr("Änderungen nicht gespeichert: „Speichern“ behält sie, ein zweites Escape "
               "verwirft sie"));
        return;
    }
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

bool TForm40::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Edit1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Return or Enter in the editor applies the value. The event is consumed so the grid does
        // not also see the key.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            applyEdit();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            closeEdit();
            return true;
        }
    }
    // keys typed in the grid reach the window's own key handling first
    if (watched == VAL_TAB->viewport() && e->type() == QEvent::KeyPress) return false;
    return QWidget::eventFilter(watched, e);
}

void TForm40::closeEvent(QCloseEvent* e) {
    // changes not saved go with the table's copy; the current trip never held them
    hidePanels();
    // Unchecking the mode buttons and hiding Save leaves the window in the state present expects.
    // holdsUnsavedCopy is then false, so the next showing takes a fresh copy.
    for (CommandButton* b : {SB_EDN, SB_MAX, SB_INT, SB_GLG}) b->setChecked(false);
    range_mode_ = false;
    SB_Save->hide();
    QWidget::closeEvent(e);
}

}  // namespace vx
