// The diary's commands for the scatter of one trip (SB_PRS) and the gradient scan of the
// marked trips (SB_GD).
#include <cstdio>
#include <memory>

#include "diary/ui/tform3.h"
#include "trip/trip_list.h"

namespace vx {

void TForm3::connectDistributions() {
    connect(SB_PRS, &QToolButton::clicked, this, &TForm3::SB_PRSClick);
    connect(SB_GD, &QToolButton::clicked, this, &TForm3::SB_GDClick);
}

void TForm3::retranslateDistributions() {
    SB_PRS->setText(tr("P/RPM"));
    SB_PRS->setToolTip(tr("Leistung/RPM Leistung/Geschwindigkeit analysieren"));
    SB_GD->setText(tr("Steigung"));
    SB_GD->setToolTip(tr("Steigung mit Leistung, Puls, ... analysieren"));
}

// The scatter of the current row's trip, bike trips with power only. The trip is opened into
// a trip of the command's own; the trip the views show stays as it is.
void TForm3::SB_PRSClick() {
    const int row = currentRow();
    const std::string* line = row >= 0 ? diary_.LineOfRow(app_.trips.list, row) : nullptr;
    if (!line) return;
    if (IsManualEntry(*line) || SportDigitOfLine(*line) != 0) {
        L_MSG->setText(tr("Nur für Radfahrten mit Leistung"));
        return;
    }
    auto own = std::make_unique<Trip>();
    DiaryTripOpen r;
    Trip* opened = nullptr;
    app_.current_trip.WithTripOf(tripPath(row), *own, [&](Trip& trip) {
        r = diary_.OpenTrip(app_.trips, app_.settings, row, trip);
        opened = &trip;
        return r.ok;
    });
    refresh();
    if (!r.ok || !opened) {
        L_MSG->setText(QString::fromStdString(r.message));
        return;
    }
    L_MSG->clear();
    if (openScatter) openScatter(*opened, QString::fromStdString(r.title));
}

// The gradient scan of the marked trips, or of the current row's trip when none is marked.
void TForm3::SB_GDClick() {
    app_.selection = diary_.MarkedLines(app_.trips.list);
    if (app_.selection.empty()) {
        const int row = currentRow();
        const std::string* line = row >= 0 ? diary_.LineOfRow(app_.trips.list, row) : nullptr;
        if (line && line->size() > 15) app_.selection.push_back(*line);
    }
    if (!app_.selection.empty() && openGradeScan) openGradeScan(app_.selection);
}

}  // namespace vx
