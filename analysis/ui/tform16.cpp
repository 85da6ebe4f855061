#include "analysis/ui/tform16.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "analysis/curve_smoothing.h"
#include "analysis/ui/bar_button.h"
#include "analysis/ui/printf_text.h"
#include "app/ui/ways_back.h"
#include "trip/deo_file.h"
#include "trip/units.h"

namespace vx {

namespace {

const QColor kYellow(255, 255, 0);
const QColor kViolet(160, 0, 200);
const QColor kMaroon(128, 0, 0);
const QColor kRising(Qt::red);
const QColor kFalling(0, 160, 0);
const QColor kBlue(Qt::blue);

QColor ColourOf(std::int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

ChartTrace LineTrace(QColor colour, int width = 1) {
    ChartTrace t;
    t.colours = {colour};
    t.width = width;
    return t;
}

// The power (yellow) and the heart rate (red while it rises, green while it falls) over the
// records of span; power_at and hr_at give the values drawn at record k.
template <class PowerAt, class HrAt>
void AddPowerAndHeartRate(ChartContent& c, const RecordSpan& span,
                          const std::vector<std::uint8_t>& falling, PowerAt power_at, HrAt hr_at) {
    ChartTrace power = LineTrace(kYellow), hr = LineTrace(kRising);
    hr.colours = {kRising, kFalling};
    for (std::int32_t k = span.first; k <= span.last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        power.x.push_back(static_cast<float>(k));
        power.y.push_back(power_at(k));
        hr.x.push_back(static_cast<float>(k));
        hr.y.push_back(hr_at(k));
        hr.colour_of.push_back(falling[i]);
    }
    c.traces.push_back(std::move(power));
    c.traces.push_back(std::move(hr));
}

}  // namespace

TForm16::TForm16(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("TForm16"));
    auto* layout = new QVBoxLayout(this);
    Chart = new LineChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    layout->addWidget(Chart, 1);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto button = [this, row](const char* name) {
        CommandButton* b = AddBarButton(row, this, name);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    SB_03 = button("SB_03");
    SB_01 = button("SB_01");
    SB_04 = button("SB_04");
    SB_02 = button("SB_02");
    auto choice = [this, row](QLabel*& label, QComboBox*& box, const char* name) {
        auto* cell = new QVBoxLayout;
        label = new QLabel(this);
        box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        cell->addWidget(label);
        cell->addWidget(box);
        row->addLayout(cell);
    };
    choice(L_VS, CB_VS, "CB_VS");
    choice(L_G_PO, CB_G_PO, "CB_G_PO");
    choice(L_G_HR, CB_G_HR, "CB_G_HR");
    for (int i = 0; i < kRegressionLagChoices; ++i)
        CB_VS->addItem(i == 0       ? QStringLiteral("   0")
                       : i * 5 < 10 ? QStringLiteral("   %1 SEC").arg(i * 5)
                                    : QStringLiteral(" %1 SEC").arg(i * 5));
    CB_VS->setMaxVisibleItems(kRegressionLagChoices);
    for (const char* name : kSmoothingLevelNames) {
        CB_G_PO->addItem(QString::fromLatin1(name));
        CB_G_HR->addItem(QString::fromLatin1(name));
    }
    CB_G_HR->setCurrentIndex(6);
    CB_G_PO->setCurrentIndex(7);
    CB_VS->setCurrentIndex(0);
    row->addStretch(1);
    SB_ALT = button("SB_ALT");
    SB_ZL = button("SB_ZL");
    SB_ZO = button("SB_ZO");
    SB_ZR = button("SB_ZR");
    for (CommandButton* b : {SB_ZL, SB_ZO, SB_ZR}) b->setCheckable(false);

    connect(SB_01, &QToolButton::clicked, this, &TForm16::SB_01Click);
    connect(SB_02, &QToolButton::clicked, this, &TForm16::SB_02Click);
    connect(SB_03, &QToolButton::clicked, this, &TForm16::SB_03Click);
    connect(SB_04, &QToolButton::clicked, this, &TForm16::SB_04Click);
    connect(SB_ALT, &QToolButton::clicked, this, &TForm16::SB_ALTClick);
    connect(SB_ZO, &QToolButton::clicked, this, &TForm16::SB_ZOClick);
    connect(SB_ZO, &CommandButton::rightClicked, this, &TForm16::SB_ZORightClick);
    connect(SB_ZL, &QToolButton::clicked, this, &TForm16::SB_ZLClick);
    connect(SB_ZR, &QToolButton::clicked, this, &TForm16::SB_ZRClick);
    connect(Chart, &LineChart::clicked, this, &TForm16::ChartClick);
    for (QComboBox* box : {CB_VS, CB_G_PO, CB_G_HR})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!updating_) recompute();
        });
    retranslate();
    resize(1250, 700);
}

TForm16::~TForm16() = default;

void TForm16::retranslate() {
    setWindowTitle(windowTitle().isEmpty() ? QStringLiteral("SCAN POPU") : windowTitle());
    SB_03->setText(tr("Phasen"));
    SB_03->setToolTip(tr("Puls über Leistung der Phasen"));
    SB_01->setText(tr("Punkte"));
    SB_01->setToolTip(tr("Puls über Leistung mit drei Regressionen"));
    SB_04->setText(tr("Drift"));
    SB_04->setToolTip(tr("Verhältnis Puls / Leistung über die Zeit"));
    SB_02->setText(tr("Puls"));
    SB_02->setToolTip(tr("Puls Änderungen (Erholung)"));
    SB_ALT->setText(tr("Höhe"));
    SB_ALT->setToolTip(tr("Höhe ein / aus"));
    SB_ZL->setText(QStringLiteral("<"));
    SB_ZO->setText(QStringLiteral("+/-"));
    SB_ZO->setToolTip(tr("Maustaste Links Zoom+ Rechts Zoom-"));
    SB_ZR->setText(QStringLiteral(">"));
    L_VS->setText(tr("Versatz"));
    L_G_PO->setText(tr("Glättung Power"));
    L_G_HR->setText(tr("Glättung Puls"));
    if (trip_) redraw();
}

void TForm16::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

void TForm16::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage) showHelpPage(19);
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

void TForm16::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (trip_) redraw();  // the time labels follow the width; the regressions stay
}

void TForm16::Open(std::unique_ptr<Trip> trip, const QString& caption, int tag) {
    if (!trip) return;
    trip_ = std::move(trip);
    tag_ = tag;
    channels_ = RegressionChannelsOf(*trip_);
    power_half_ = hr_half_ = -1;
    hr15_ = SmoothRegressionChannel(channels_.hr, kHeartRateChangeHalfWidth);
    altitude_s_ = SmoothRegressionChannel(channels_.altitude, kRegressionAltitudeHalfWidth);
    altitude_range_ = AltitudeRange(altitude_s_, channels_.count);
    window_ = {0, channels_.count};
    setWindowTitle(caption.isEmpty() ? QStringLiteral("SCAN POPU") : caption);
    layoutForSport();
    show();
    raise();
    activateWindow();
}

void TForm16::OpenRange(const Trip& trip, std::int32_t first, std::int32_t last,
                        const QString& caption) {
    first = std::max<std::int32_t>(first, 1);
    last = std::min<std::int32_t>(last, trip.count - 1);
    if (last < first) return;
    auto section = std::make_unique<Trip>();
    section->count = last - first + 2;
    section->records[0] = trip.records[0];
    std::copy(trip.records.begin() + first, trip.records.begin() + last + 1,
              section->records.begin() + 1);
    section->sport_type = trip.sport_type;
    // the section's own interval, as a clip file of it read back would have it
    section->sample_interval_s = SampleIntervalOf(*section);
    Open(std::move(section), caption, 1);
}

void TForm16::layoutForSport() {
    const bool power = NormalizeSportType(trip_->records[0].interval_no) == 0;
    for (CommandButton* b : {SB_03, SB_01, SB_04}) b->setVisible(power);
    L_G_PO->setVisible(power);
    CB_G_PO->setVisible(power);
    if (!power) view_ = RegressionView::Changes;
    showView(view_);
}

std::int32_t TForm16::lag() const {
    return kRegressionLagStep * std::max(CB_VS->currentIndex(), 0);
}

void TForm16::showView(RegressionView v) {
    view_ = v;
    updating_ = true;
    const bool scatter = v == RegressionView::Scatter, changes = v == RegressionView::Changes;
    const bool power = NormalizeSportType(trip_ ? trip_->records[0].interval_no : 0) == 0;
    CB_G_HR->setEnabled(!changes);
    if (changes) {
        CB_G_HR->setCurrentIndex(6);
        CB_G_PO->setCurrentIndex(7);
    }
    for (QWidget* w : {static_cast<QWidget*>(L_G_PO), static_cast<QWidget*>(CB_G_PO)})
        w->setVisible(!changes && power);
    L_VS->setVisible(!changes);
    CB_VS->setVisible(!changes);
    for (QWidget* w : {SB_ZO, SB_ZL, SB_ZR, SB_ALT}) w->setVisible(!scatter);
    if (!scatter) window_ = {0, channels_.count};
    updating_ = false;
    markViewButton();
    recompute();
}

void TForm16::markViewButton() {
    const std::pair<CommandButton*, RegressionView> buttons[] = {{SB_02, RegressionView::Changes},
                                                                 {SB_01, RegressionView::Scatter},
                                                                 {SB_03, RegressionView::Phases},
                                                                 {SB_04, RegressionView::Drift}};
    for (const auto& [b, v] : buttons) {
        b->setChecked(v == view_);
        b->setAutoRaise(v != view_);  // the view shown stands out, the others lie flat
    }
    SB_ALT->setChecked(show_altitude_);
}

void TForm16::SB_01Click() {
    showView(RegressionView::Scatter);
}
void TForm16::SB_02Click() {
    if (view_ != RegressionView::Changes)
        showView(RegressionView::Changes);
    else
        markViewButton();
}
void TForm16::SB_03Click() {
    showView(RegressionView::Phases);
}
void TForm16::SB_04Click() {
    showView(RegressionView::Drift);
}
void TForm16::SB_ALTClick() {
    show_altitude_ = !show_altitude_;
    markViewButton();
    recompute();
}

void TForm16::SB_ZOClick() {
    window_ = ZoomIn(window_, channels_.count);
    recompute();
}
void TForm16::SB_ZORightClick() {
    window_ = ZoomOut(window_, channels_.count);
    recompute();
}
void TForm16::SB_ZLClick() {
    window_ = PanLeft(window_, channels_.count);
    recompute();
}
void TForm16::SB_ZRClick() {
    window_ = PanRight(window_, channels_.count);
    recompute();
}

void TForm16::ChartClick(QPoint at, Qt::MouseButton) {
    if (view_ != RegressionView::Drift) return;
    const int w = Chart->width();
    if (at.x() < w / 10)
        left_grid_ = true;
    else if (at.x() > w - w / 10)
        left_grid_ = false;
    else
        return;
    recompute();
}

void TForm16::smooth() {
    const std::int32_t ap = SmoothingHalfWidth(CB_G_PO->currentIndex());
    const std::int32_t ah = SmoothingHalfWidth(CB_G_HR->currentIndex());
    if (ap != power_half_) {
        power_s_ = SmoothRegressionChannel(channels_.power, ap);
        power_half_ = ap;
    }
    if (ah != hr_half_) {
        hr_s_ = SmoothRegressionChannel(channels_.hr, ah);
        hr_half_ = ah;
    }
}

std::int32_t TForm16::labelStep() const {
    return TimeLabelStep(window_.width, Chart->width(), channels_.interval_s);
}

std::vector<std::pair<double, QString>> TForm16::timeLabels(double power_per_record) const {
    std::vector<std::pair<double, QString>> labels;
    const std::int32_t step = labelStep();
    for (std::int64_t r = 0; r < channels_.count; r += step) {
        const QString time =
            QString::fromStdString(TimeLabel(static_cast<std::int32_t>(r), channels_.interval_s));
        labels.push_back({static_cast<double>(r),
                          power_per_record > 0
                              ? QString::asprintf("%4.0f   ", r * power_per_record) + time
                              : time});
    }
    return labels;
}

ChartContent TForm16::baseContent() const {
    ChartContent c;
    c.background = ColourOf(app_.settings.colours[0]);
    c.text_colour = c.background.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    c.title = tr("Power   Puls");
    c.x_min = window_.start;
    c.x_max = window_.start + std::max<std::int32_t>(window_.width, 1);
    c.left.grid = true;
    c.right.visible = false;
    return c;
}

void TForm16::addAltitude(ChartContent& c, std::int32_t first, std::int32_t last, float top) const {
    if (!show_altitude_ || last < first) return;
    const float range = altitude_range_.max - altitude_range_.min;
    const float scale = range > 0 ? top / range : 1.0f;
    ChartTrace t = LineTrace(kMaroon, 2);
    for (std::int32_t k = first; k <= last; ++k) {
        t.x.push_back(static_cast<float>(k));
        t.y.push_back((altitude_s_[static_cast<std::size_t>(k)] - altitude_range_.min) * scale);
    }
    c.traces.push_back(std::move(t));
    const bool imperial = FactorsFromUnitFlags(app_.settings.unit_flags).altitude_factor != 1.0;
    const double factor = AltitudeFactor(imperial);
    const char* unit = imperial ? "[ft]" : "[m]";
    if (range >= 0) {
        c.texts.push_back({PrintfText("%6.0f %s", altitude_range_.max * factor, unit), kMaroon, 8,
                           ChartText::Place::RightOfTop, 0});
        c.texts.push_back({PrintfText("%6.0f %s", altitude_range_.min * factor, unit), kMaroon, 8,
                           ChartText::Place::RightOfBottom, 0});
    }
}

// A change of what the regressions read: they run again on the next drawing.
void TForm16::recompute() {
    scatter_.reset();
    phases_.reset();
    drift_.reset();
    changes_.reset();
    redraw();
}

// Draws from the regressions of the current inputs (run only when missing).
void TForm16::redraw() {
    if (!trip_) return;
    for (QString& t : regression_text_) t.clear();
    ChartContent c = baseContent();
    switch (view_) {
        case RegressionView::Scatter:
            buildScatter(c);
            break;
        case RegressionView::Phases:
            buildPhases(c);
            break;
        case RegressionView::Drift:
            buildDrift(c);
            break;
        case RegressionView::Changes:
            buildChanges(c);
            break;
    }
    Chart->setContent(std::move(c));
}

namespace {

QString FitText(const std::optional<LineFit>& f, const QString& none) {
    return f ? PrintfText("HR = %8.2f + POWER * %5.3f", f->a, f->b) : none;
}

ChartTrace FitLine(const LineFit& f, double x0, double x1, QColor colour) {
    ChartTrace t = LineTrace(colour, 2);
    t.x = {static_cast<float>(x0), static_cast<float>(x1)};
    t.y = {static_cast<float>(f.At(x0)), static_cast<float>(f.At(x1))};
    return t;
}

}  // namespace

void TForm16::buildScatter(ChartContent& c) {
    if (!scatter_) {
        smooth();
        const std::int32_t margin = RegressionMargin(power_half_, hr_half_, lag(), false);
        scatter_ = ScanScatter(power_s_, hr_s_, channels_.count, margin, lag());
    }
    const ScatterScan& s = *scatter_;
    const double pax = tag_ == 1 ? s.power_max + 10 : 500;
    c.x_min = 0;
    c.x_max = pax;
    if (tag_ == 1 && s.hr_min && *s.hr_min < s.hr_max) {
        c.left.min = *s.hr_min - 5;
        c.left.max = s.hr_max + 5;
    } else {
        c.left.min = 100;
        c.left.max = 200;
    }
    c.left.title = tr("Puls") + QStringLiteral(" [1/min]");
    c.bottom.title = QStringLiteral("Power [W]");
    for (int w = 0; w < pax + 25; w += 25)
        c.bottom.labels.push_back({double(w), QString::number(w)});
    ChartTrace dots;
    dots.dots = true;
    dots.colours = {c.text_colour, kYellow, kViolet};
    dots.x.reserve(s.points.size());
    for (const ScatterPoint& p : s.points) {
        dots.x.push_back(p.power_w);
        dots.y.push_back(p.hr_bpm);
        dots.colour_of.push_back(static_cast<std::uint8_t>(p.trend));
    }
    c.traces.push_back(std::move(dots));
    if (s.rising) c.traces.push_back(FitLine(*s.rising, 0, pax, kYellow));
    if (s.falling) c.traces.push_back(FitLine(*s.falling, 0, pax, kBlue));
    if (s.all) c.traces.push_back(FitLine(*s.all, 0, pax, Qt::red));
    const QString none = tr("HR = keine Gerade (zu wenige oder gleiche Werte)");
    regression_text_ = {FitText(s.rising, none), FitText(s.falling, none), FitText(s.all, none)};
    c.texts.push_back({regression_text_[1], kBlue, 12, ChartText::Place::PlotTopLeft, 0});
    c.texts.push_back({regression_text_[2], Qt::red, 12, ChartText::Place::PlotTopLeft, 1});
    c.texts.push_back({regression_text_[0], kYellow, 12, ChartText::Place::PlotTopLeft, 2});
}

void TForm16::buildPhases(ChartContent& c) {
    if (!phases_) {
        smooth();
        const std::int32_t margin = RegressionMargin(power_half_, hr_half_, lag(), true);
        phases_ = ScanPhases(channels_.power, power_s_, hr_s_, channels_.count, margin, lag());
    }
    const PhaseScan& s = *phases_;
    const float top = s.power_max + 10;
    c.left.min = c.right.min = 0;
    c.left.max = c.right.max = top;
    c.left.title = QStringLiteral("Power [Watt] , HR [1/min]");
    c.bottom.title = QStringLiteral("Power [Watt], ") + tr("Zeit") + QStringLiteral(" [hh:mm]");
    if (s.power_max < kRegressionMinPower || s.span.empty()) {
        c.texts.push_back(
            {tr("Keine Leistung über 10 W"), c.text_colour, 12, ChartText::Place::Centre, 0});
        return;
    }
    const double power_scale = static_cast<double>(channels_.count) / s.power_max;
    c.bottom.labels = timeLabels(1.0 / power_scale);
    addAltitude(c, s.span.first, s.span.last, s.power_max);
    AddPowerAndHeartRate(
        c, s.span, s.falling,
        [this](std::int32_t k) { return power_s_[static_cast<std::size_t>(k)]; },
        [this](std::int32_t k) { return hr_s_[static_cast<std::size_t>(k)]; });
    ChartTrace steps = LineTrace(kBlue, 2);
    for (const PhaseStep& st : s.steps) {
        steps.x.push_back(static_cast<float>(st.first - lag()));
        steps.y.push_back(st.mean_w);
        steps.x.push_back(static_cast<float>(st.last - lag()));
        steps.y.push_back(st.mean_w);
    }
    c.traces.push_back(std::move(steps));
    ChartTrace points;
    points.dots = true;
    points.dot_size = 6;
    points.colours = {c.text_colour};
    for (const PhasePoint& p : s.points) {
        points.x.push_back(static_cast<float>(p.mean_w * power_scale));
        points.y.push_back(p.hr_bpm);
    }
    c.traces.push_back(std::move(points));
    if (s.fit) {
        // heart rate = a + b x power, with the power read off the horizontal positions
        const LineFit along{s.fit->a, s.fit->b / power_scale};
        c.traces.push_back(FitLine(along, 0, channels_.count, Qt::red));
    }
    regression_text_[0] = FitText(s.fit, tr("HR = keine Gerade (zu wenige oder gleiche Werte)"));
    c.texts.push_back({regression_text_[0], Qt::red, 12, ChartText::Place::PlotTopLeft, 0});
}

void TForm16::buildDrift(ChartContent& c) {
    if (!drift_) {
        smooth();
        const std::int32_t margin = RegressionMargin(power_half_, hr_half_, lag(), true);
        drift_ = ScanDrift(channels_.power, channels_.hr, power_s_, hr_s_, altitude_s_,
                           channels_.count, margin, lag());
    }
    const DriftScan& s = *drift_;
    c.left.min = 0;
    c.left.max = std::max(s.power_max, kRegressionMinPower);
    c.left.title = QStringLiteral("Power [W]");
    c.bottom.title = tr("Zeit") + QStringLiteral(" [hh:mm]");
    c.left.grid = left_grid_;
    if (!s.has_heart_rate()) {
        c.texts.push_back({tr("Keine Herzfrequenz aufgezeichnet"), c.text_colour, 12,
                           ChartText::Place::Centre, 0});
        return;
    }
    if (s.power_max < kRegressionMinPower || s.span.empty() || !(s.avg_power > 0)) {
        c.texts.push_back(
            {tr("Keine Leistung über 10 W"), c.text_colour, 12, ChartText::Place::Centre, 0});
        return;
    }
    const float ap = s.avg_power, ah = s.avg_hr;
    c.right.visible = true;
    c.right.grid = !left_grid_;
    c.right.min = 0.5 * ah;
    c.right.max = ah + (s.power_max - ap) * ah / (2 * ap);
    c.right.title = tr("Puls") + QStringLiteral(" [1/min]");
    c.bottom.labels = timeLabels(0);
    addAltitude(c, s.span.first, s.span.last, s.power_max);
    AddPowerAndHeartRate(
        c, s.span, s.falling,
        [this](std::int32_t k) { return power_s_[static_cast<std::size_t>(k - lag())]; },
        [&](std::int32_t k) {
            return ap * (1 + 2 * (hr_s_[static_cast<std::size_t>(k)] - ah) / ah);
        });
    // the average power, dashed in yellow and red
    ChartTrace average = LineTrace(kYellow, 2);
    average.colours = {kYellow, kRising};
    const std::int32_t step = labelStep();
    for (std::int64_t h = 0; h < channels_.count; h += step) {
        average.x.push_back(static_cast<float>(h));
        average.y.push_back(ap);
        average.colour_of.push_back(0);
        average.x.push_back(static_cast<float>(h + step / 2));
        average.y.push_back(ap);
        average.colour_of.push_back(1);
    }
    c.traces.push_back(std::move(average));
    ChartTrace points;
    points.dots = true;
    points.dot_size = 6;
    points.colours = {kBlue};
    for (const DriftPoint& p : s.points) {
        points.x.push_back(static_cast<float>(p.record));
        points.y.push_back(100 * p.ratio);
    }
    c.traces.push_back(std::move(points));
    if (s.fit) {
        c.traces.push_back(
            FitLine(LineFit{100 * s.fit->a, 100 * s.fit->b}, 0, channels_.count, kBlue));
        const double per_hour = DriftPerHour(*s.fit, channels_.interval_s);
        char buf[160];
        const QByteArray time = tr("Zeit").toUtf8();
        std::snprintf(
            buf, sizeof buf,
            per_hour < 0 ? "HR / POWER =%8.2f -%6.3f * %s[H]" : "HR / POWER =%8.2f +%6.3f * %s[H]",
            s.fit->a, std::fabs(per_hour), time.constData());
        regression_text_[0] = QString::fromUtf8(buf);
    } else {
        regression_text_[0] = tr("HR / POWER: keine Gerade (zu wenige Phasen)");
    }
    c.texts.push_back({regression_text_[0], kBlue, 12, ChartText::Place::PlotBottomLeft, 0});
}

void TForm16::buildChanges(ChartContent& c) {
    c.title = tr("Puls Änderungen (Erholung)");
    if (!changes_) {
        const std::int32_t margin = RegressionMargin(0, kHeartRateChangeHalfWidth, lag(), true);
        changes_ = ScanHeartRateChanges(hr15_, channels_.count, margin, channels_.interval_s);
    }
    const HeartRateChanges& s = *changes_;
    const float top = 1.1f * std::max(s.hr_max, 1.0f);
    c.left.min = 0;
    c.left.max = top;
    c.left.title = QStringLiteral("HR [1/min]");
    c.right.visible = true;
    c.right.min = -60;
    c.right.max = top - 60;
    c.right.title = QStringLiteral("delta - HR [1/min]");
    c.bottom.title = tr("Zeit") + QStringLiteral(" [hh:mm]");
    c.bottom.labels = timeLabels(0);
    if (s.span.empty()) return;
    addAltitude(c, s.span.first, s.span.last, s.hr_max);
    ChartTrace hr = LineTrace(kRising), delta = LineTrace(c.text_colour);
    hr.colours = {kRising, kFalling};
    delta.colours = {c.text_colour, kFalling};
    delta.right_axis = true;
    for (std::int32_t k = s.span.first; k <= s.span.last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        hr.x.push_back(static_cast<float>(k));
        hr.y.push_back(hr15_[i]);
        hr.colour_of.push_back(s.falling[i]);
        delta.x.push_back(static_cast<float>(k));
        delta.y.push_back(s.per_minute[i]);
        delta.colour_of.push_back(s.per_minute[i] > 0 ? 0 : 1);
    }
    c.traces.push_back(std::move(delta));
    c.traces.push_back(std::move(hr));
}

}  // namespace vx
