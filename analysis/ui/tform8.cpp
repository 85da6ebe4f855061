#include "analysis/ui/tform8.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/evaluation_passes.h"
#include "analysis/ui/chart_colours.h"
#include "analysis/ui/scan_window_parts.h"
#include "analysis/value_durations.h"
#include "app/ui/screen_fit.h"
#include "trip/listed_trip.h"
#include "trip/trip_list.h"
#include "trip/units.h"

namespace vx {

namespace {

constexpr std::size_t kMaxTrips = 8;

std::size_t Slot(ScanQuantity q) {
    return static_cast<std::size_t>(q);
}

}  // namespace

TForm8::TForm8(AppState& app, QWidget* parent) : ScanWindow(31, parent), app_(app) {
    setObjectName("TForm8");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    SB_PO = addButton(bar, "SB_PO");
    SB_PU = addButton(bar, "SB_PU");
    SB_SP = addButton(bar, "SB_SP");
    SB_RPM = addButton(bar, "SB_RPM");
    SB_UMST = addButton(bar, "SB_UMST");
    SB_UMSP = addButton(bar, "SB_UMSP");
    SB_UMSP->hide();
    L_FIRST = NewFirstTripsLabel(this);
    bar->addWidget(L_FIRST);
    bar->addStretch(1);
    layout->addLayout(bar);
    addChart(layout);
    connect(SB_PO, &QToolButton::clicked, this, &TForm8::SB_POClick);
    connect(SB_PU, &QToolButton::clicked, this, &TForm8::SB_PUClick);
    connect(SB_SP, &QToolButton::clicked, this, &TForm8::SB_SPClick);
    connect(SB_RPM, &QToolButton::clicked, this, &TForm8::SB_RPMClick);
    connect(SB_UMST, &QToolButton::clicked, this, &TForm8::SB_UMSTClick);
    connect(SB_UMSP, &QToolButton::clicked, this, &TForm8::SB_UMSTClick);
    retranslate();
    FitWindowToScreen(this, 1000, 620);
}

void TForm8::retranslate() {
    SB_PO->setText(tr("Leistung"));
    SB_PU->setText(tr("Puls"));
    SB_SP->setText(tr("Geschw."));
    SB_RPM->setText(QStringLiteral("RPM"));
    SB_UMST->setText(tr("Prozent"));
    SB_UMSP->setText(tr("Zeit"));
    ShowFirstTripsNotice(L_FIRST, lines_.size(), offered_);
    SB_UMST->setToolTip(tr("Achse in Prozent der Fahrt"));
    SB_UMSP->setToolTip(tr("Achse in Stunden und Minuten"));
    setWindowTitle(ScanCaption(lines_, tr("Auswertung von %1 bis %2")));
    if (isVisible()) draw(quantity_);
}

void TForm8::Open(std::vector<std::string> marked, int sport_filter) {
    lines_.clear();
    scanned_factor_ = 0;  // read the trips again
    offered_ = 0;
    for (std::string& l : marked) {
        if (l.size() <= 15) continue;
        ++offered_;
        if (lines_.size() < kMaxTrips) lines_.push_back(std::move(l));
    }
    ShowFirstTripsNotice(L_FIRST, lines_.size(), offered_);
    SB_PO->setEnabled(sport_filter == 0);
    SB_RPM->setEnabled(sport_filter != 2);
    setWindowTitle(ScanCaption(lines_, tr("Auswertung von %1 bis %2")));
    show();
    raise();
    activateWindow();  // the keys (F5, Escape) reach it, with or without a window manager
    draw(sport_filter == 0 ? ScanQuantity::Power : ScanQuantity::HeartRate);
}

void TForm8::SB_POClick() {
    draw(ScanQuantity::Power);
}
void TForm8::SB_PUClick() {
    draw(ScanQuantity::HeartRate);
}
void TForm8::SB_SPClick() {
    draw(ScanQuantity::Speed);
}
void TForm8::SB_RPMClick() {
    draw(ScanQuantity::Cadence);
}

void TForm8::SB_UMSTClick() {
    percent_ = !percent_;
    SB_UMST->setVisible(!percent_);
    SB_UMSP->setVisible(percent_);
    draw(quantity_);
}

QString TForm8::unit() const {
    switch (quantity_) {
        case ScanQuantity::Power:
            return QStringLiteral("[ W ]");
        case ScanQuantity::Speed:
            return FactorsFromUnitFlags(app_.settings.unit_flags).distance_factor != 1
                       ? QStringLiteral("[ mph ]")
                       : QStringLiteral("[ km/h ]");
        default:
            return QStringLiteral("[ 1/min ]");
    }
}

// Each marked trip is read and counted once per opening (and unit change); the buttons, the
// axis and the language only draw again from the counts.
void TForm8::scan(double factor) {
    scanned_.clear();
    scanned_factor_ = factor;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        if (IsManualEntry(lines_[k])) continue;
        if (!LoadListedTrip(app_.trips.paths.rider_folder, lines_[k], *trip_,
                            app_.settings.current_zones()))
            continue;
        ScannedTrip t;
        t.line = k;
        t.count = trip_->count;
        for (ScanQuantity q : {ScanQuantity::Power, ScanQuantity::HeartRate, ScanQuantity::Speed,
                               ScanQuantity::Cadence})
            t.classes[Slot(q)] = CountValueClasses(*trip_, q, factor);
        scanned_.push_back(std::move(t));
    }
}

void TForm8::draw(ScanQuantity q) {
    quantity_ = q;
    const double factor = FactorsFromUnitFlags(app_.settings.unit_flags).distance_factor;
    Chart->clear();
    Chart->background = ChartBackground(app_.settings);
    Chart->text_colour = ChartTextColour(app_.settings);
    const bool miles = factor != 1;
    switch (q) {
        case ScanQuantity::Power:
            Chart->title = tr("Leistung  Zeit");
            Chart->y.title = tr("Leistung [W]");
            break;
        case ScanQuantity::HeartRate:
            Chart->title = tr("Puls     Zeit");
            Chart->y.title = tr("Puls") + " [1/min]";
            break;
        case ScanQuantity::Speed:
            Chart->title = tr("Geschw.  Zeit");
            Chart->y.title = tr("Geschwindigkeit") + (miles ? " [mph]" : " [km/h]");
            break;
        case ScanQuantity::Cadence:
            Chart->title = tr("RPM    Zeit");
            Chart->y.title = QStringLiteral("RPM [1/m]");
            break;
    }
    double longest = 0, max_value = 0;
    std::int32_t interval = 1;
    bool first = true;
    if (scanned_factor_ != factor) scan(factor);
    for (const ScannedTrip& t : scanned_) {
        const std::size_t k = t.line;
        const ValueClasses& classes = t.classes[Slot(q)];
        if (first) interval = classes.interval_s;
        first = false;
        longest = std::max(longest, static_cast<double>(t.count) * classes.interval_s);
        max_value = std::max(max_value, ValueAxisMaximum(classes, q, -1));
        PlotSeries s;
        s.name = ScanCurveTitle(lines_[k]);
        s.colour = kScanCurveColours[k % kScanCurveColours.size()];
        for (const ValueDurationPoint& p : ValueDurationCurve(classes, q, percent_))
            s.points.push_back({p.total, p.level});
        Chart->series.push_back(std::move(s));
    }
    const double user = user_max_[Slot(q)];
    drawn_max_ = user > 0 ? user : std::max(max_value, 10.0);
    Chart->y.lo = 0;
    Chart->y.hi = drawn_max_;
    Chart->x.lo = 0;
    if (percent_) {
        Chart->x.hi = 100;
        Chart->x.title = tr("Anteil") + "  [%]";
        for (const AxisLabel& l : PercentAxisLabels())
            Chart->x.ticks.push_back({l.at, QString::fromStdString(l.text)});
    } else {
        Chart->x.hi = std::max(longest, 60.0);
        Chart->x.title = tr("Zeit") + "  [hh:mm]";
        const std::int64_t step =
            TimeLabelStep(Chart->x.hi, static_cast<int>(Chart->plotRect().width()), interval);
        for (const AxisLabel& l : TimeAxisLabels(Chart->x.hi, step))
            Chart->x.ticks.push_back({l.at, QString::fromStdString(l.text)});
    }
    Chart->update();
}

bool TForm8::eventFilter(QObject* watched, QEvent* e) {
    const auto readout = [this](ChartPoint v) {
        return QString::fromStdString(ValueReadoutText(percent_, v.x, v.y, unit().toStdString()));
    };
    if (watched == Chart && chartMouse(Chart, e, drawn_max_, readout)) return true;
    return QWidget::eventFilter(watched, e);
}

// The value axis' maximum of the quantity shown, kept while the window lives.
void TForm8::axisMaximumTyped(double max) {
    user_max_[Slot(quantity_)] = max;
    draw(quantity_);
}

}  // namespace vx
