#include "views/ui/tform35.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/field_refusal.h"
#include "app/ui/screen_fit.h"
#include "app/ui/ways_back.h"
#include "diary/diary_distributions.h"
#include "views/colour_slots.h"
#include "views/long_term_axes.h"
#include "views/trip_view_curves.h"
#include "views/ui/dated_bar_chart.h"
#include "views/ui/fitness_chart.h"

namespace vx {

namespace {

constexpr int kHelpPage = 21, kFitnessHelpPage = 22;
constexpr int kEditArea = 50;  // the corner squares that edit an axis maximum

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

TripCurve CurveOfQuantity(int code) {
    switch (static_cast<LongTermQuantity>(code)) {
        case LongTermQuantity::Distance:
        case LongTermQuantity::Ascent:
            return TripCurve::Altitude;
        case LongTermQuantity::Speed:
            return TripCurve::Speed;
        case LongTermQuantity::Cadence:
            return TripCurve::Cadence;
        case LongTermQuantity::HeartRate:
        case LongTermQuantity::Work:
            return TripCurve::HeartRate;
        case LongTermQuantity::Temperature:
            return TripCurve::Temperature;
        default:
            return TripCurve::Power;
    }
}

QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

}  // namespace

TForm35::TForm35(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName("TForm35");
    build();
    buildPanel();
    retranslate();
    FitWindowToScreen(this, 1100, 760);
}

void TForm35::build() {
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (int j = 0; j < kLongTermCharts; ++j) {
        SB[j] = new QToolButton(this);
        SB[j]->setObjectName(QStringLiteral("SB_%1").arg(j + 1));
        SB[j]->setText(QString::number(j + 1));
        buttons->addWidget(SB[j]);
        connect(SB[j], &QToolButton::clicked, this, [this, j] { enlarge(j); });
    }
    SB_FIT = new QToolButton(this);
    SB_FIT->setObjectName("SB_FIT");
    SB_FIT->setCheckable(true);
    buttons->addSpacing(20);
    buttons->addWidget(SB_FIT);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(SB_FIT, &QToolButton::clicked, this, &TForm35::SB_FITClick);

    charts_ = new QWidget(this);
    auto* grid = new QGridLayout(charts_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (int j = 0; j < kLongTermCharts; ++j) {
        auto* c = new DatedBarChart(charts_);
        c->setObjectName(QStringLiteral("Ch_%1").arg(j + 1));
        c->setLabels(labels_);
        Ch[j] = c;
        grid->addWidget(c, j / 2, j % 2);
        connect(c, &DatedBarChart::pressed, this,
                [this, j](QPoint at, Qt::MouseButton b) { chartPressed(j, at, b); });
        connect(c, &DatedBarChart::moved, this, [this, j](QPoint at) { chartMoved(j, at); });

        Ch_L[j] = new QLabel(c);
        Ch_L[j]->setObjectName(QStringLiteral("Ch_L%1").arg(j + 1));
        Ch_L[j]->setAutoFillBackground(true);
        Ch_L[j]->hide();
        E[j] = new QLineEdit(c);
        E[j]->setObjectName(QStringLiteral("E_%1").arg(j + 1));
        E[j]->setGeometry(4, 2, 70, 22);
        E[j]->hide();
        connect(E[j], &QLineEdit::returnPressed, this, [this, j] { axisEdited(j); });
    }
    E_11 = new QLineEdit(Ch[0]);
    E_11->setObjectName("E_11");
    E_11->hide();
    connect(E_11, &QLineEdit::returnPressed, this, &TForm35::rightAxisEdited);
    CB_C2 = new QComboBox(Ch[1]);
    CB_C2->setObjectName("CB_C2");
    CB_C5 = new QComboBox(Ch[4]);
    CB_C5->setObjectName("CB_C5");
    for (auto [box, j] : {std::pair{CB_C2, 1}, std::pair{CB_C5, 4}}) {
        box->move(4, 2);
        box->hide();
        connect(box, &QComboBox::activated, this, [this, j](int code) { quantityChosen(j, code); });
    }
    layout->addWidget(charts_, 1);

    Ch_FIT = new FitnessChart(this);
    Ch_FIT->setObjectName("Ch_FIT");
    Ch_FIT->hide();
    layout->addWidget(Ch_FIT, 1);
    L_FIT = new QLabel(this);
    L_FIT->setObjectName("L_FIT");
    L_FIT->hide();
    layout->addWidget(L_FIT);
    connect(Ch_FIT, &FitnessChart::dayClicked, this, &TForm35::fitnessDayClicked);
}

void TForm35::buildPanel() {
    P_G6 = new QFrame(this);
    P_G6->setObjectName("P_G6");
    P_G6->setFrameShape(QFrame::Panel);
    P_G6->setFrameShadow(QFrame::Raised);
    P_G6->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(P_G6);
    CB_G6_1 = new QComboBox(P_G6);
    CB_G6_1->setObjectName("CB_G6_1");
    CB_G6_2 = new QComboBox(P_G6);
    CB_G6_2->setObjectName("CB_G6_2");
    CB_G6_3 = new QComboBox(P_G6);
    CB_G6_3->setObjectName("CB_G6_3");
    for (QComboBox* b : {CB_G6_1, CB_G6_2, CB_G6_3}) v->addWidget(b);
    auto* row = new QHBoxLayout;
    G6l_OK = new QPushButton(P_G6);
    G6l_OK->setObjectName("G6l_OK");
    G6l_NO = new QPushButton(P_G6);
    G6l_NO->setObjectName("G6l_NO");
    ZDP_SB = new QPushButton(P_G6);
    ZDP_SB->setObjectName("ZDP_SB");
    for (QPushButton* b : {G6l_OK, G6l_NO, ZDP_SB}) row->addWidget(b);
    v->addLayout(row);
    P_G6->setGeometry(20, 40, 300, 150);
    P_G6->hide();

    connect(CB_G6_1, &QComboBox::activated, this, &TForm35::panelChartChosen);
    connect(CB_G6_2, &QComboBox::activated, this, [this](int code) {
        app_.settings.long_term[static_cast<std::size_t>(CB_G6_1->currentIndex())] = code;
    });
    connect(CB_G6_3, &QComboBox::activated, this, [this](int percent) {
        app_.settings
            .long_term[static_cast<std::size_t>(CB_G6_1->currentIndex() + kLongTermPercentSlot)] =
            percent;
    });
    connect(G6l_OK, &QPushButton::clicked, this, &TForm35::G6l_OKClick);
    connect(G6l_NO, &QPushButton::clicked, this, &TForm35::G6l_NOClick);
    connect(ZDP_SB, &QPushButton::clicked, this, &QWidget::close);
}

QString TForm35::quantityName(int code) const {
    switch (static_cast<LongTermQuantity>(code)) {
        case LongTermQuantity::Distance:
            return tr("Strecke");
        case LongTermQuantity::Power:
            return tr("Leistung");
        case LongTermQuantity::Speed:
            return tr("Geschwindigkeit");
        case LongTermQuantity::Ascent:
            return tr("Höhenmeter");
        case LongTermQuantity::Cadence:
            return tr("Trittfrequenz");
        case LongTermQuantity::HeartRate:
            return tr("Puls");
        case LongTermQuantity::Tss:
            return QStringLiteral("TSS™");
        case LongTermQuantity::Np:
            return QStringLiteral("NP™");
        case LongTermQuantity::If:
            return QStringLiteral("IF™");
        case LongTermQuantity::Work:
            return tr("Arbeit");
        case LongTermQuantity::Temperature:
            return tr("Temperatur");
    }
    return {};
}

void TForm35::retranslate() {
    for (int j = 0; j < kLongTermCharts; ++j) SB[j]->setToolTip(tr("Diagramm vergrößern"));
    SB_FIT->setText(tr("Fitness"));
    SB_FIT->setToolTip(tr("Fitness, Ermüdung und Form"));
    QStringList quantities;
    for (int code = 0; code < kLongTermQuantities; ++code) quantities << quantityName(code);
    for (QComboBox* b : {CB_C2, CB_C5, CB_G6_2}) {
        const int i = b->currentIndex();
        b->clear();
        b->addItems(quantities);
        b->setCurrentIndex(std::max(i, 0));
    }
    const int chart = std::max(CB_G6_1->currentIndex(), 0);
    CB_G6_1->clear();
    for (int j = 1; j <= kLongTermCharts; ++j) CB_G6_1->addItem(tr("Diagramm %1").arg(j));
    CB_G6_1->setCurrentIndex(chart);
    const int percent = std::max(CB_G6_3->currentIndex(), 0);
    CB_G6_3->clear();
    CB_G6_3->addItems({tr("absolut"), tr("Prozent")});
    CB_G6_3->setCurrentIndex(percent);
    G6l_OK->setText(tr("Übernehmen"));
    G6l_NO->setText(tr("Verwerfen"));
    ZDP_SB->setText(tr("Schließen"));
    Ch_FIT->setTexts(tr("Fitness, Ermüdung und Form"), {QStringLiteral("TSS™"), tr("Fitness (CTL)"),
                                                        tr("Ermüdung (ATL)"), tr("Form (TSB)")});
    for (int j = 0; j < kLongTermCharts; ++j) applyTitles(j);
    updateCaption();
}

void TForm35::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void TForm35::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage)
        showHelpPage(fitness_ ? kFitnessHelpPage : kHelpPage);
    if (e->key() == Qt::Key_Escape) {
        // an axis field open takes Escape first
        bool open = E_11->isVisible();
        for (QLineEdit* f : E) open = open || f->isVisible();
        if (open) {
            for (QLineEdit* f : E) f->hide();
            E_11->hide();
            return;
        }
        if (LeadBackOnEscape(this, e)) return;
    }
    QWidget::keyPressEvent(e);
}

void TForm35::closeEvent(QCloseEvent* e) {
    showPanel(false);
    QWidget::closeEvent(e);
}

QColor TForm35::colour(int slot) const {
    return ColourOf(app_.settings.colours[static_cast<std::size_t>(slot)]);
}

// ---- opening ----

void TForm35::OpenSettings() {
    mode_ = LongTermMode::Settings;
    selected_ = -1;
    showFitness(false);
    collect();
    fillAll();
    saved_ = app_.settings.long_term;
    panelChartChosen(CB_G6_1->currentIndex() < 0 ? 0 : CB_G6_1->currentIndex());
    showPanel(true);
    present();
}

void TForm35::OpenCalendar(const CalendarModel& model, const CalendarRange& range) {
    mode_ = LongTermMode::Calendar;
    calendar_ = model;
    range_ = range;
    showCollected(-1);
}

void TForm35::OpenTripList(std::vector<std::string> lines, int selected) {
    mode_ = LongTermMode::TripList;
    trip_lines_ = std::move(lines);
    showCollected(selected);
}

void TForm35::OpenPlain(std::size_t start, std::size_t count) {
    mode_ = LongTermMode::Plain;
    plain_start_ = start;
    plain_count_ = count;
    showCollected(-1);
}

void TForm35::OpenFitness() {
    showPanel(false);
    showFitness(true);
    present();
}

// The charts of the entries of the mode just set, without the settings panel; the entry of
// source line selected (if any) is marked.
void TForm35::showCollected(int selected) {
    showPanel(false);
    showFitness(false);
    collect();
    selected_ = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (selected >= 0 && entries_[i].source == static_cast<std::size_t>(selected))
            selected_ = static_cast<int>(i);
    fillAll();
    present();
}

void TForm35::present() {
    show();
    raise();
    activateWindow();
}

void TForm35::collect() {
    const std::uint8_t flags = app_.settings.unit_flags;
    switch (mode_) {
        case LongTermMode::Settings:
            entries_ = SettingsModeEntries(app_.trips.list, flags);
            break;
        case LongTermMode::Calendar:
            entries_ = CalendarEntries(calendar_, range_.first_index, range_.days, flags);
            break;
        case LongTermMode::TripList:
            entries_ = CollectTripEntries(trip_lines_, 0, trip_lines_.size(), flags);
            break;
        case LongTermMode::Plain:
            entries_ =
                CollectTripEntries(app_.trips.list.lines, plain_start_,
                                   std::min(plain_count_, app_.trips.list.entry_count()), flags);
            break;
    }
    labels_->clear();
    labels_->reserve(static_cast<qsizetype>(entries_.size()));
    for (const LongTermEntry& e : entries_) labels_->push_back(Q(e.date_text));
    updateCaption();
}

void TForm35::updateCaption() {
    QString first, last;
    if (mode_ == LongTermMode::Settings) {
        first = last = (app_.settings.unit_flags & kUnitUsDate) ? QStringLiteral("mm/tt/jjjj")
                                                                : QStringLiteral("tt.mm.jjjj");
    } else if (!entries_.empty()) {
        first = Q(entries_.front().date_text);
        last = Q(entries_.back().date_text);
    }
    if (fitness_) {
        const auto& days = Ch_FIT->days();
        setWindowTitle(
            days.empty()
                ? tr("Fitness, Ermüdung und Form")
                : tr("Fitness, Ermüdung und Form von %1 bis %2")
                      .arg(Q(CalendarDateText(days.front().date, app_.settings.unit_flags)),
                           Q(CalendarDateText(days.back().date, app_.settings.unit_flags))));
        return;
    }
    setWindowTitle(tr("Auswertung von %1 bis %2").arg(first, last));
}

// ---- the charts ----

void TForm35::fillAll() {
    const QColor background = colour(kSlotBackground), text = colour(kSlotText);
    for (int j = 0; j < kLongTermCharts; ++j) {
        Ch[j]->setColours(background, text);
        Ch[j]->clearCursor();
        Ch_L[j]->hide();
        E[j]->hide();
        fillChart(j);
    }
    E_11->hide();
    cursor_chart_ = -1;
    for (int j = 0; j < kLongTermCharts; ++j) Ch[j]->setMarkedBar(selected_);
}

void TForm35::fillChart(int j) {
    const auto& stored = app_.settings.long_term;
    const int q = ChartQuantity(stored, j);
    const bool percent = ChartPercent(stored, j);
    const DisplayFactors f = FactorsFromUnitFlags(app_.settings.unit_flags);
    LongTermChart& c = data_[static_cast<std::size_t>(j)];
    c = mode_ == LongTermMode::Calendar ? FillDayChart(entries_, calendar_, q, percent, f)
                                        : FillTripChart(entries_, app_.trips.store, q, percent, f);
    const QColor bar = ColourOf(CurveColour(CurveOfQuantity(q), app_.settings.colours));
    Ch[j]->setBars(c.values, c.left_max, bar);
    if (j == 0)
        Ch[j]->setPoints(c.minutes,
                         RightAxisMaximum(c.minutes, c.left_max, app_.settings.long_term_mode));
    applyTitles(j);
}

void TForm35::applyTitles(int j) {
    const LongTermChart& c = data_[static_cast<std::size_t>(j)];
    const QString name = quantityName(c.quantity);
    const QString axis_name =
        c.quantity == static_cast<int>(LongTermQuantity::Cadence) ? QStringLiteral("RPM") : name;
    Ch[j]->setTitles(name,
                     axis_name + Q(QuantityUnit(c.quantity, c.percent, app_.settings.unit_flags)),
                     j == 0 ? QStringLiteral(" t [min]") : QString());
}

void TForm35::enlarge(int j) {
    enlarged_ = enlarged_ == j ? -1 : j;
    for (int k = 0; k < kLongTermCharts; ++k) Ch[k]->setVisible(enlarged_ < 0 || enlarged_ == k);
    const bool choose = mode_ == LongTermMode::TripList;
    CB_C2->setVisible(choose && enlarged_ == 1);
    CB_C5->setVisible(choose && enlarged_ == 4);
    if (enlarged_ == 1) CB_C2->setCurrentIndex(data_[1].quantity);
    if (enlarged_ == 4) CB_C5->setCurrentIndex(data_[4].quantity);
}

void TForm35::quantityChosen(int j, int code) {
    app_.settings.long_term[static_cast<std::size_t>(j)] = code;
    app_.settings.long_term[static_cast<std::size_t>(j + kLongTermPercentSlot)] = 0;
    fillChart(j);
}

void TForm35::chartPressed(int j, QPoint at, Qt::MouseButton button) {
    if (P_G6->isVisible() || button != Qt::LeftButton) return;
    DatedBarChart* c = Ch[j];
    if (QRect(0, 0, kEditArea, kEditArea).contains(at)) {
        E[j]->setText(QString::number(static_cast<long long>(c->leftMax())));
        E[j]->show();
        E[j]->raise();
        E[j]->setFocus();
        E[j]->selectAll();
        return;
    }
    if (j == 0 && c->hasRightAxis() &&
        QRect(c->width() - kEditArea, 0, kEditArea, kEditArea).contains(at)) {
        E_11->setGeometry(c->width() - 74, 2, 70, 22);
        E_11->setText(QString::number(static_cast<long long>(c->rightMax())));
        E_11->show();
        E_11->raise();
        E_11->setFocus();
        E_11->selectAll();
        return;
    }
    const QRect plot = c->plotRect();
    const bool left_of = at.x() < plot.left();
    const bool right_of = j == 0 && c->hasRightAxis() && at.x() > plot.right();
    if (left_of || right_of) {
        const bool same = cursor_chart_ == j && cursor_right_ == right_of;
        if (cursor_chart_ >= 0) Ch[cursor_chart_]->clearCursor();
        cursor_chart_ = same ? -1 : j;
        cursor_right_ = right_of;
        if (!same) chartMoved(j, at);
        return;
    }
    const int bar = c->barAt(at);
    if (bar >= 0) barClicked(j, bar, at);
}

void TForm35::chartMoved(int j, QPoint at) {
    if (cursor_chart_ != j) return;
    DatedBarChart* c = Ch[j];
    const QRect plot = c->plotRect();
    const double max = cursor_right_ ? c->rightMax() : c->leftMax();
    const double v = AxisValueAt(at.y(), plot.top(), plot.bottom() - plot.top(), max);
    c->setCursor(at.y(), Q(cursor_right_ ? RightCursorText(v) : LeftCursorText(v)), cursor_right_);
}

void TForm35::barClicked(int j, int bar, QPoint at) {
    QLabel* l = Ch_L[j];
    l->setText(Q(BarValueText(Ch[j]->value(bar))));
    l->adjustSize();
    l->move(std::min(at.x() + 6, Ch[j]->width() - l->width()), std::max(at.y() - l->height(), 0));
    l->show();
    l->raise();
    if (bar >= static_cast<int>(entries_.size())) return;
    const LongTermEntry& e = entries_[static_cast<std::size_t>(bar)];
    if (mode_ == LongTermMode::Calendar) {
        if (openDiaryDay) openDiaryDay(e.date);
    } else if (mode_ == LongTermMode::TripList) {
        selected_ = bar;
        for (DatedBarChart* c : Ch) c->setMarkedBar(bar);
        if (openChartPanel && e.source < trip_lines_.size())
            openChartPanel(e.trip_number, trip_lines_[e.source]);
    }
}

void TForm35::axisEdited(int j) {
    const std::optional<double> max = ParseAxisMaximum(E[j]->text().toStdString());
    if (!max) {
        RefuseFieldText(
            E[j],
            tr("\"%1\" ist keine positive Zahl; die Achse bleibt, wie sie war.").arg(E[j]->text()));
        return;
    }
    data_[static_cast<std::size_t>(j)].left_max = *max;
    Ch[j]->setLeftMax(*max);
    E[j]->hide();
}

void TForm35::rightAxisEdited() {
    const std::optional<RightAxisEdit> edit =
        ParseRightAxisText(E_11->text().toStdString(), Ch[0]->leftMax());
    if (!edit) {
        RefuseFieldText(E_11, tr("\"%1\" ist weder eine positive Zahl von Minuten noch eine "
                                 "Geschwindigkeit mit S; die Achse bleibt, wie sie war.")
                                  .arg(E_11->text()));
        return;
    }
    if (edit->remembered_speed) app_.settings.long_term_mode = *edit->remembered_speed;
    Ch[0]->setRightMax(edit->maximum);
    E_11->hide();
}

// ---- the settings panel ----

void TForm35::showPanel(bool shown) {
    P_G6->setVisible(shown);
    if (shown) {
        P_G6->move(std::max(0, (width() - P_G6->width()) / 2),
                   std::max(0, (height() - P_G6->height()) / 2));
        P_G6->raise();
    }
    charts_->setEnabled(!shown);
    for (QToolButton* b : SB) b->setEnabled(!shown);
    SB_FIT->setEnabled(!shown);
}

void TForm35::panelChartChosen(int chart) {
    CB_G6_1->setCurrentIndex(chart);
    CB_G6_2->setCurrentIndex(ChartQuantity(app_.settings.long_term, chart));
    CB_G6_3->setCurrentIndex(ChartPercent(app_.settings.long_term, chart) ? 1 : 0);
}

void TForm35::G6l_OKClick() {
    saved_ = app_.settings.long_term;
    collect();
    fillAll();
}

void TForm35::G6l_NOClick() {
    const auto j = static_cast<std::size_t>(CB_G6_1->currentIndex());
    app_.settings.long_term[j] = saved_[j];
    app_.settings.long_term[j + kLongTermPercentSlot] = saved_[j + kLongTermPercentSlot];
    panelChartChosen(static_cast<int>(j));
    collect();
    fillAll();
}

// ---- fitness ----

void TForm35::SB_FITClick() {
    showFitness(!fitness_);
}

void TForm35::showFitness(bool shown) {
    fitness_ = shown;
    SB_FIT->setChecked(shown);
    charts_->setVisible(!shown);
    Ch_FIT->setVisible(shown);
    L_FIT->setVisible(shown);
    for (QToolButton* b : SB) b->setVisible(!shown);
    if (shown) {
        const QDate today = QDate::currentDate();
        std::vector<FitnessDay> days =
            FitnessSeries(TripLoads(app_.trips.list, app_.trips.store),
                          SerialDate(today.year(), today.month(), today.day()));
        QStringList dates;
        dates.reserve(static_cast<qsizetype>(days.size()));
        for (const FitnessDay& d : days)
            dates << Q(CalendarDateText(d.date, app_.settings.unit_flags));
        Ch_FIT->setColours(colour(kSlotBackground), colour(kSlotText));
        Ch_FIT->setSeries(std::move(days), dates);
        L_FIT->setText(Ch_FIT->days().empty() ? tr("Keine Fahrten mit TSS™") : QString());
    }
    updateCaption();
}

void TForm35::fitnessDayClicked(int index) {
    const auto& days = Ch_FIT->days();
    if (index < 0 || index >= static_cast<int>(days.size())) return;
    const FitnessDay& d = days[static_cast<std::size_t>(index)];
    L_FIT->setText(tr("%1   TSS™ %2   Fitness (CTL) %3   Ermüdung (ATL) %4   Form (TSB) %5")
                       .arg(Q(CalendarDateText(d.date, app_.settings.unit_flags)))
                       .arg(d.tss, 0, 'f', 0)
                       .arg(d.ctl, 0, 'f', 1)
                       .arg(d.atl, 0, 'f', 1)
                       .arg(d.tsb, 0, 'f', 1));
}

}  // namespace vx
