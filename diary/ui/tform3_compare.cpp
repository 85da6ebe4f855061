// The diary's comparison of two marked trips: both are read into trips of their own (the one
// with more records becomes TRIP1) and handed to the comparison window, which keeps them; the
// trip the views show and every trip file stay as they are.
#include <memory>

#include "diary/diary_open.h"
#include "diary/ui/tform3.h"

namespace vx {

void TForm3::SB_GRA2Click() {
    L_MSG->clear();
    auto trip1 = std::make_unique<Trip>();
    auto trip2 = std::make_unique<Trip>();
    const TwoTrips r = OpenTwoTrips(app_.trips, diary_.MarkedLines(app_.trips.list), app_.settings,
                                    diary_.texts(), *trip1, *trip2);
    refresh();
    if (!r.ok) {
        L_MSG->setText(QString::fromStdString(r.message));
        return;
    }
    // the summaries need a threshold: the rider's power threshold, else 100
    ApplyZoneThresholdFallback(*trip1, app_.settings);
    ApplyZoneThresholdFallback(*trip2, app_.settings);
    if (openComparison)
        openComparison(std::move(*trip1), QString::fromStdString(r.title1), std::move(*trip2),
                       QString::fromStdString(r.title2));
}

}  // namespace vx
