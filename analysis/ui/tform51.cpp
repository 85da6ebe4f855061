#include "analysis/ui/tform51.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/curve_smoothing.h"
#include "analysis/evaluation_passes.h"
#include "analysis/ui/chart_colours.h"
#include "analysis/ui/scan_window_parts.h"
#include "trip/listed_trip.h"
#include "trip/trip_list.h"
#include "trip/units.h"

namespace vx {

namespace {

constexpr std::size_t kMaxTrips = 8;

std::size_t Slot(ScanQuantity q) {
    return static_cast<std::size_t>(q);
}

// Labels "%6.2f" of the distance axis, one per 30 pixels of the plot.
std::vector<PlotTick> DistanceTicks(double lo, double hi, double plot_width) {
    const double n = std::max(1.0, std::floor(plot_width / 30));
    return AxisTicks(lo, hi, (hi - lo) / n, QStringLiteral("%6.2f"));
}

}  // namespace

TForm51::TForm51(AppState& app, QWidget* parent) : ScanWindow(16, parent), app_(app) {
    setObjectName("TForm51");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const auto button = [&](const char* name) { return addButton(bar, name); };
    SB_01 = button("SB_01");
    SB_ALT = button("SB_ALT");
    SB_SK = button("SB_SK");
    SB_ALT->setCheckable(true);
    SB_SK->setCheckable(true);
    SB_PO = button("SB_PO");
    SB_PU = button("SB_PU");
    SB_SP = button("SB_SP");
    SB_RPM = button("SB_RPM");
    addSmoothingChoice(bar, L_G_PO, CB_G_PO);
    SB_ZO = button("SB_ZO");
    SB_ZL = button("SB_ZL");
    SB_ZR = button("SB_ZR");
    L_CAD = new QLabel(this);
    L_CAD->setObjectName("L_CAD");
    bar->addWidget(L_CAD);
    bar->addStretch(1);
    layout->addLayout(bar);
    L_FIRST = NewFirstTripsLabel(this);  // a line of its own: the bar is full
    layout->addWidget(L_FIRST);
    auto* charts = new QHBoxLayout;
    for (std::size_t k = 0; k < Charts.size(); ++k) {
        Charts[k] =
            newChart(k == 0 ? QStringLiteral("Chart") : QStringLiteral("Chart%1").arg(k + 1));
        charts->addWidget(Charts[k], 1);
        if (k > 0) Charts[k]->hide();
    }
    Chart = Charts[0];
    layout->addLayout(charts, 1);
    L_READ = NewReadoutLabel(this);
    addAxisField(Chart);
    SB_ZO->installEventFilter(this);
    connect(SB_01, &QToolButton::clicked, this, &TForm51::SB_01Click);
    connect(SB_ALT, &QToolButton::clicked, this, &TForm51::SB_ALTClick);
    connect(SB_SK, &QToolButton::clicked, this, &TForm51::SB_SKClick);
    connect(SB_PO, &QToolButton::clicked, this, &TForm51::SB_POClick);
    connect(SB_PU, &QToolButton::clicked, this, &TForm51::SB_PUClick);
    connect(SB_SP, &QToolButton::clicked, this, &TForm51::SB_SPClick);
    connect(SB_RPM, &QToolButton::clicked, this, &TForm51::SB_RPMClick);
    connect(SB_ZL, &QToolButton::clicked, this, &TForm51::SB_ZLClick);
    connect(SB_ZR, &QToolButton::clicked, this, &TForm51::SB_ZRClick);
    connect(CB_G_PO, &QComboBox::currentIndexChanged, this, &TForm51::CB_G_POChange);
    retranslate();
    resize(1100, 650);
}

void TForm51::retranslate() {
    SB_01->setText(tr("Verteilung"));
    SB_ALT->setText(tr("Profil"));
    SB_SK->setText(tr("Streuung"));
    SB_PO->setText(tr("Leistung"));
    SB_PU->setText(tr("Puls"));
    SB_SP->setText(tr("Geschw."));
    SB_RPM->setText(QStringLiteral("RPM"));
    SB_ZO->setText(tr("Zoom"));
    SB_ZO->setToolTip(
        tr("Linke Maustaste: vergrößern, rechte: verkleinern (mit Umschalt: 2 km "
           "bzw. ganze Fahrt)"));
    SB_ZL->setText(QStringLiteral("<<"));
    SB_ZR->setText(QStringLiteral(">>"));
    L_G_PO->setText(tr("Glättung"));
    ShowFirstTripsNotice(L_FIRST, lines_.size(), offered_);
    setWindowTitle(ScanCaption(lines_, tr("Auswertung von %1 bis %2")));
    if (isVisible()) draw();
}

QString TForm51::quantityName(ScanQuantity q) const {
    switch (q) {
        case ScanQuantity::Power:
            return tr("Leistung");
        case ScanQuantity::HeartRate:
            return tr("Puls");
        case ScanQuantity::Speed:
            return tr("Geschwindigkeit");
        case ScanQuantity::Cadence:
            break;
    }
    return QStringLiteral("RPM");
}

bool TForm51::loadTrip(std::size_t k) {
    return k < lines_.size() && LoadListedTrip(app_.trips.paths.rider_folder, lines_[k], *trip_,
                                               app_.settings.current_zones());
}

void TForm51::Open(std::vector<std::string> marked) {
    lines_.clear();
    offered_ = 0;
    for (std::string& l : marked) {
        if (l.size() <= 15 || IsManualEntry(l)) continue;
        ++offered_;
        if (lines_.size() < kMaxTrips) lines_.push_back(std::move(l));
    }
    ShowFirstTripsNotice(L_FIRST, lines_.size(), offered_);
    setWindowTitle(ScanCaption(lines_, tr("Auswertung von %1 bis %2")));
    overlay_.reset();
    user_max_ = 0;
    view_ = View::Distribution;
    // the one trip's gradients serve the profile and the scatter
    scan_ = GradientScan{};
    longest_km_ = 0;
    sorted_.clear();
    scatters_.clear();
    scatter_key_.reset();
    if (lines_.size() == 1 && loadTrip(0)) scan_ = ScanGradients(*trip_, GradientRule::OneTrip);
    window_ = WholeTrip(scan_.trip_km);
    show();
    raise();
    activateWindow();  // the keys (F5, Escape) reach it, with or without a window manager
    SB_01Click();
}

void TForm51::SB_01Click() {
    view_ = View::Distribution;
    draw();
}

void TForm51::SB_ALTClick() {
    view_ = view_ == View::Profile || lines_.size() != 1 ? View::Distribution : View::Profile;
    draw();
}

void TForm51::SB_SKClick() {
    view_ = view_ == View::Scatter ? View::Distribution : View::Scatter;
    draw();
}

void TForm51::chooseQuantity(ScanQuantity q) {
    if (view_ == View::Scatter)
        scatter_ = q;
    else
        overlay_ = q;
    draw();
}

void TForm51::SB_POClick() {
    chooseQuantity(ScanQuantity::Power);
}
void TForm51::SB_PUClick() {
    chooseQuantity(ScanQuantity::HeartRate);
}
void TForm51::SB_SPClick() {
    chooseQuantity(ScanQuantity::Speed);
}
void TForm51::SB_RPMClick() {
    chooseQuantity(ScanQuantity::Cadence);
}

void TForm51::CB_G_POChange(int index) {
    const std::optional<ScanQuantity> q = view_ == View::Scatter ? scatter_ : overlay_;
    if (!q) return;
    smoothing_[Slot(*q)] = std::clamp(index, 0, kSmoothingLevelCount - 1);
    if (isVisible()) draw();
}

void TForm51::SB_ZOMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (view_ != View::Profile) return;
    const bool shift = modifiers & Qt::ShiftModifier;
    window_ = button == Qt::RightButton ? ZoomOut(window_, shift, scan_.trip_km)
                                        : ZoomIn(window_, shift, scan_.trip_km);
    draw();
}

void TForm51::SB_ZLClick() {
    if (view_ != View::Profile) return;
    window_ = Pan(window_, false, scan_.trip_km);
    draw();
}

void TForm51::SB_ZRClick() {
    if (view_ != View::Profile) return;
    window_ = Pan(window_, true, scan_.trip_km);
    draw();
}

void TForm51::draw() {
    const bool one = lines_.size() == 1;
    SB_ALT->setEnabled(one);
    SB_ALT->setChecked(view_ == View::Profile);
    SB_SK->setChecked(view_ == View::Scatter);
    for (CommandButton* b : {SB_ZO, SB_ZL, SB_ZR}) b->setEnabled(view_ == View::Profile);
    const std::optional<ScanQuantity> q = view_ == View::Scatter ? scatter_ : overlay_;
    CB_G_PO->setEnabled(q.has_value() && view_ != View::Distribution);
    if (q) {
        const QSignalBlocker quiet(CB_G_PO);
        CB_G_PO->setCurrentIndex(smoothing_[Slot(*q)]);
    }
    L_CAD->hide();
    L_READ->hide();
    for (std::size_t k = 1; k < Charts.size(); ++k) Charts[k]->hide();
    for (PlotCanvas* c : Charts) {
        c->clear();
        c->background = ChartBackground(app_.settings);
        c->text_colour = ChartTextColour(app_.settings);
    }
    if (view_ == View::Profile)
        drawProfile();
    else if (view_ == View::Scatter)
        drawScatter();
    else
        drawDistributions();
    for (PlotCanvas* c : Charts) c->update();
}

void TForm51::drawDistributions() {
    Chart->title = tr("Verteilung der Steigungen");
    Chart->y = {-16, 16, tr("Steigung") + " [%]", {}, 2, "%g"};
    Chart->x.title = tr("Strecke") + " [km]";
    if (user_max_ > 0) Chart->y.hi = user_max_;
    if (lines_.size() == 1) {
        const QString title = ScanCurveTitle(lines_[0]);
        const std::pair<QString, std::vector<ChartPoint>> curves[] = {
            {tr("Sortiert von plus nach minus"), SortedFromPlus(scan_)},
            {tr("Sortiert von minus nach plus"), SortedFromMinus(scan_)},
            {tr("Zeitlich geordnet"), OrderedByTime(scan_)}};
        for (std::size_t k = 0; k < 3; ++k)
            Chart->series.push_back(
                {curves[k].first, kScanCurveColours[k], PlotKind::Line, curves[k].second, {}, 2});
        Chart->x.lo = 0;
        Chart->x.hi = std::max(scan_.trip_km, 0.1);
        Chart->x.ticks = DistanceTicks(0, Chart->x.hi, Chart->plotRect().width());
        return;
    }
    if (sorted_.size() != lines_.size()) {  // each trip read once per opening
        longest_km_ = 0;
        sorted_.assign(lines_.size(), {});
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            if (!loadTrip(k)) continue;
            const GradientScan scan = ScanGradients(*trip_, GradientRule::SeveralTrips);
            longest_km_ = std::max(longest_km_, scan.trip_km);
            sorted_[k] = SortedFromPlus(scan);
        }
    }
    for (std::size_t k = 0; k < lines_.size(); ++k)
        Chart->series.push_back({ScanCurveTitle(lines_[k]),
                                 kScanCurveColours[k % 8],
                                 PlotKind::Line,
                                 sorted_[k],
                                 {},
                                 2});
    Chart->x.lo = 0;
    Chart->x.hi = std::max(longest_km_, 0.1);
    for (int i = 0; i <= 30; ++i)
        Chart->x.ticks.push_back(
            {Chart->x.hi * i / 30, QString::asprintf("%6.2f", Chart->x.hi * i / 30)});
}

void TForm51::drawProfile() {
    Chart->title = tr("Steigungsprofil");
    axis_ = ProfileGradientAxis(scan_);
    if (user_max_ > 0) axis_.hi = std::max(user_max_, axis_.lo + 1);
    Chart->y = {axis_.lo, axis_.hi, tr("Steigung") + " [%]", {}, 0, "%g"};
    Chart->x = {window_.start,
                window_.start + std::max(window_.width, 0.01),
                tr("Strecke") + " [km]",
                {},
                0,
                {}};
    Chart->x.ticks = DistanceTicks(Chart->x.lo, Chart->x.hi, Chart->plotRect().width());
    terrain_ = TerrainCurve(scan_, axis_);
    Chart->series.push_back(
        {tr("Gelände"), QColor(150, 110, 60), PlotKind::Line, terrain_.points, {}, 2});
    Chart->series.push_back(
        {tr("Aktuelle Steigung"), Qt::blue, PlotKind::Line, GradientProfile(scan_), {}, 1});
    if (overlay_) {
        const std::vector<float> values =
            SmoothedQuantity(*trip_, *overlay_, smoothing_[Slot(*overlay_)]);
        overlay_curve_ = OverlayCurve(scan_, values, axis_);
        Chart->series.push_back(
            {quantityName(*overlay_), Qt::red, PlotKind::Line, overlay_curve_.points, {}, 1});
        Chart->right_title = quantityName(*overlay_);
        for (int i = 0; i <= 8; ++i) {
            const double y = axis_.lo + (axis_.hi - axis_.lo) * i / 8;
            Chart->right_ticks.push_back(
                {y, QString::asprintf("%6.1f", overlay_curve_.ValueAt(y, axis_))});
        }
    }
    // the terrain's altitudes along the left edge of the plot
    const DisplayFactors f = FactorsFromUnitFlags(app_.settings.unit_flags);
    const QString unit = f.altitude_factor != 1 ? QStringLiteral("[ft]") : QStringLiteral("[m]");
    const ScaledCurve terrain = terrain_;
    const GradientAxis axis = axis_;
    Chart->afterDraw = [this, terrain, axis, unit, f](QPainter& p) {
        const QRectF plot = Chart->plotRect();
        p.setPen(QColor(120, 80, 30));
        for (int i = 0; i <= 4; ++i) {
            const double y = axis.lo + (axis.hi - axis.lo) * i / 4;
            const QPointF at = Chart->pixelOf(Chart->x.lo, y);
            p.drawText(QPointF(plot.left() + 4,
                               std::clamp(at.y() - 2, plot.top() + 12, plot.bottom() - 2)),
                       QString::asprintf("%6.0f %s", terrain.ValueAt(y, axis) * f.altitude_factor,
                                         qPrintable(unit))
                           .trimmed());
        }
    };
}

void TForm51::drawScatter() {
    const ScanQuantity q = scatter_;
    const double factor = FactorsFromUnitFlags(app_.settings.unit_flags).distance_factor;
    QString title, axis;
    switch (q) {
        case ScanQuantity::Power:
            title = tr("Verteilung Steigung/Leistung");
            axis = tr("Leistung [W]");
            break;
        case ScanQuantity::HeartRate:
            title = tr("Verteilung Steigung/Puls");
            axis = tr("Puls") + " [1/min]";
            break;
        case ScanQuantity::Speed:
            title = tr("Verteilung Steigung/Geschwindigkeit");
            axis = tr("Geschwindigkeit") + (factor != 1 ? " [mph]" : " [km / h]");
            break;
        case ScanQuantity::Cadence:
            title = tr("Verteilung Steigung/RPM");
            axis = QStringLiteral("RPM [1/min]");
            break;
    }
    const std::size_t shown = std::min<std::size_t>(lines_.size(), Charts.size());
    // the scatters are computed when what they show changed, not on every redraw
    const ScatterKey key{q, smoothing_[Slot(q)], smoothing_[Slot(ScanQuantity::Cadence)], factor};
    if (!scatter_key_ || !(*scatter_key_ == key) || scatters_.size() != shown) {
        scatters_.assign(shown, {});
        for (std::size_t k = 0; k < shown; ++k) {
            GradientScan scan;
            std::vector<float> values, cadence;
            if (lines_.size() == 1) {
                scan = scan_;  // the one trip stays loaded from Open
            } else if (loadTrip(k)) {
                scan = ScanGradients(*trip_, GradientRule::OneTrip);
            }
            if (!scan.empty()) {
                values = SmoothedQuantity(*trip_, q, smoothing_[Slot(q)]);
                if (q == ScanQuantity::Speed)
                    for (float& v : values) v = static_cast<float>(v * factor);
                cadence = SmoothedQuantity(*trip_, ScanQuantity::Cadence,
                                           smoothing_[Slot(ScanQuantity::Cadence)]);
            }
            scatters_[k] = {ScatterAgainstGradient(scan, values, cadence),
                            ProfileGradientAxis(scan)};
        }
        scatter_key_ = key;
    }
    float cadence_max = 10;
    for (std::size_t k = 0; k < shown; ++k) {
        PlotCanvas* c = Charts[k];
        c->show();
        c->title = shown == 1 ? title : ScanCurveTitle(lines_[k]);
        const GradientScatter& s = scatters_[k].points;
        cadence_max = std::max(cadence_max, s.cadence_max);
        PlotSeries points{title, QColor(0, 200, 0), PlotKind::Points, s.points, {}, 2};
        points.legend = false;
        double max_value = 10;
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            points.colours.push_back(qRgb(0, s.green[i], 0));
            max_value = std::max(max_value, s.points[i].x);
        }
        c->series.push_back(std::move(points));
        const GradientAxis& g = scatters_[k].axis;
        c->x = {0, max_value * 1.05, axis, {}, 0, {}};  // the largest values not on the frame
        c->y = {g.lo,
                user_max_ > 0 ? std::max(user_max_, g.lo + 1) : g.hi,
                tr("Steigung") + " [%]",
                {},
                0,
                "%g"};
    }
    L_CAD->setText(tr("Trittfrequenz: hell = %1").arg(static_cast<int>(cadence_max)));
    L_CAD->show();
}

bool TForm51::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SB_ZO && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        SB_ZOMouseDown(m->button(), m->modifiers());
        return m->button() == Qt::RightButton;  // the right button has no click of its own
    }
    const auto readout = [this](ChartPoint v) {
        if (view_ == View::Scatter)
            return QString::asprintf("%s= %4.1f %%  %s= %8.1f", qPrintable(tr("Steigung")), v.y,
                                     qPrintable(quantityName(scatter_)), v.x);
        const double trip_km = lines_.size() == 1 ? scan_.trip_km : longest_km_;
        return QString::asprintf("%s= %4.1f %% %s= %8.3f  %s= %4.1f %%", qPrintable(tr("Steigung")),
                                 v.y, qPrintable(tr("Strecke")), v.x, qPrintable(tr("Anteil")),
                                 trip_km > 0 ? v.x / trip_km * 100 : 0.0);
    };
    // the value axis of the first chart only takes a maximum
    auto* chart = qobject_cast<PlotCanvas*>(watched);
    const std::optional<double> axis_max =
        chart == Chart ? std::optional<double>(Chart->y.hi) : std::nullopt;
    if (chart && chartMouse(chart, e, axis_max, readout)) return true;
    return QWidget::eventFilter(watched, e);
}

void TForm51::axisMaximumTyped(double max) {
    user_max_ = max;
    draw();
}

}  // namespace vx
