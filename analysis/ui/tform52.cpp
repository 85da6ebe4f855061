#include "analysis/ui/tform52.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/curve_smoothing.h"
#include "analysis/torque_scatter.h"
#include "analysis/ui/chart_colours.h"
#include "analysis/ui/scan_window_parts.h"
#include "trip/units.h"

namespace vx {

namespace {

QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

}  // namespace

TForm52::TForm52(AppState& app, QWidget* parent) : ScanWindow(17, parent), app_(app) {
    setObjectName("TForm52");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    SB_PRS = addButton(bar, "SB_PRS");
    SB_PR = addButton(bar, "SB_PR");
    SB_PRS->setCheckable(true);
    SB_PR->setCheckable(true);
    addSmoothingChoice(bar, L_G_PO, CB_G_PO);
    bar->addStretch(1);
    layout->addLayout(bar);
    addChart(layout);
    connect(SB_PRS, &QToolButton::clicked, this, &TForm52::SB_PRSClick);
    connect(SB_PR, &QToolButton::clicked, this, &TForm52::SB_PRClick);
    connect(CB_G_PO, &QComboBox::currentIndexChanged, this, &TForm52::CB_G_POChange);
    retranslate();
    resize(1000, 650);
}

void TForm52::retranslate() {
    SB_PRS->setText(tr("Leistung/RPM/Geschw."));
    SB_PRS->setToolTip(tr("Leistung/RPM/Geschwindigkeit"));
    SB_PR->setText(tr("Drehmoment/RPM"));
    SB_PR->setToolTip(tr("Drehmoment/RPM"));
    L_G_PO->setText(tr("Glättung"));
    if (isVisible()) draw();
}

void TForm52::Open(const Trip& trip, const QString& title) {
    *trip_ = trip;
    setWindowTitle(title);
    show();
    raise();
    activateWindow();  // the keys (F5, Escape) reach it, with or without a window manager
    SB_PRSClick();
}

void TForm52::SB_PRSClick() {
    torque_ = false;
    draw();
}

void TForm52::SB_PRClick() {
    torque_ = true;
    draw();
}

void TForm52::CB_G_POChange(int index) {
    (torque_ ? torque_level_ : power_level_) = std::clamp(index, 0, kSmoothingLevelCount - 1);
    if (isVisible()) draw();
}

void TForm52::draw() {
    SB_PRS->setChecked(!torque_);
    SB_PR->setChecked(torque_);
    {
        const QSignalBlocker quiet(CB_G_PO);
        CB_G_PO->setCurrentIndex(torque_ ? torque_level_ : power_level_);
    }
    Chart->clear();
    Chart->background = ChartBackground(app_.settings);
    Chart->text_colour = ChartTextColour(app_.settings);
    if (!torque_) {
        const double factor = FactorsFromUnitFlags(app_.settings.unit_flags).distance_factor;
        const QString speed = tr("Geschwindigkeit") +
                              (factor != 1 ? QStringLiteral(" [mph]") : QStringLiteral(" [km/h]"));
        const PowerScatter s = ScatterPowerCadenceSpeed(*trip_, power_level_, factor);
        Chart->title = tr("Leistung / RPM / Geschwindigkeit");
        PlotSeries cadence{
            tr("Leistung / RPM"), QColor(0, 0, 200), PlotKind::Points, s.cadence, {}, 2};
        PlotSeries speeds{tr("Leistung / ") + tr("Geschwindigkeit"),
                          QColor(220, 0, 0),
                          PlotKind::Points,
                          s.speed,
                          {},
                          2};
        Chart->series = {std::move(cadence), std::move(speeds)};
        Chart->x = {0, std::max(s.max_power, 10.0), tr("Leistung [W]"), {}, 10, "%6.0f"};
        Chart->y = {0, std::max(s.max_vertical, 10.0), speed + "          RPM [1/min]", {}, 0, {}};
    } else {
        const TorqueScatter s = ScatterTorqueCadence(*trip_, torque_level_);
        Chart->title = tr("Drehmoment / RPM");
        PlotSeries points{
            tr("Drehmoment / RPM   "), QColor(0, 0, 200), PlotKind::Points, s.points, {}, 2};
        Chart->series.push_back(std::move(points));
        for (int k = 1; k <= 8; ++k) {
            const double b = trip_->zone_bounds[static_cast<std::size_t>(k)];
            std::vector<ChartPoint> line = ConstantPowerLine(b);
            if (line.empty()) continue;
            const std::string name =
                ZoneNameText(app_.settings.zone_names[static_cast<std::size_t>(k)]);
            PlotSeries z{QString::asprintf("%-5.5s %6.0f[W]   ", name.c_str(), b),
                         ColourOf(app_.settings.zone_colours[static_cast<std::size_t>(k)]),
                         PlotKind::Line,
                         std::move(line),
                         {},
                         2};
            Chart->series.push_back(std::move(z));
        }
        if (s.mean) {
            PlotSeries mean{QString(), Qt::red, PlotKind::Marker, {*s.mean}, {}, 2};
            mean.legend = false;
            Chart->series.push_back(std::move(mean));
        }
        Chart->x = {0, 150, QStringLiteral("RPM [1/min]"), {}, 5, "%6.0f"};
        Chart->y = {0, s.max_torque, tr("Drehmoment [Nm]"), {}, 0, {}};
    }
    Chart->update();
}

bool TForm52::eventFilter(QObject* watched, QEvent* e) {
    const auto readout = [this](ChartPoint v) {
        return QString::fromStdString(torque_ ? TorqueReadoutText(v.y, v.x)
                                              : PowerReadoutText(v.y, v.x));
    };
    // the torque chart keeps its axis
    const std::optional<double> axis_max =
        torque_ ? std::nullopt : std::optional<double>(Chart->y.hi);
    if (watched == Chart && chartMouse(Chart, e, axis_max, readout)) return true;
    return QWidget::eventFilter(watched, e);
}

void TForm52::axisMaximumTyped(double max) {
    if (torque_) return;
    Chart->y.hi = max;
    Chart->update();
}

}  // namespace vx
