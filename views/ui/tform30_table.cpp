// The view's table command: on the time axis a click on the plot picks the sample the data
// table opens at; on the distance axis it opens at the first sample.
#include "views/trip_view_axes.h"
#include "views/ui/tform30.h"

namespace vx {

void TForm30::buildTableCommand() {
    SB_DA->setCheckable(true);
    SB_DA->setEnabled(true);
    connect(SB_DA, &QToolButton::clicked, this, &TForm30::SB_DAClick);
}

void TForm30::reshow() {
    showTrip(title_, SB_DB->isVisible());
}

void TForm30::SB_DAClick() {
    table_pick_ = false;
    if (!SB_DA->isChecked() || !openTable) {
        SB_DA->setChecked(false);
        return;
    }
    if (model_.axis_mode() == AxisMode::Time) {
        table_pick_ = true;  // the next click on the plot chooses the sample
        Show1->setCursor(Qt::CrossCursor);
        return;
    }
    SB_DA->setChecked(false);
    openTable(1);
}

bool TForm30::tablePick(int x) {
    table_pick_ = false;
    SB_DA->setChecked(false);
    Show1->unsetCursor();
    const std::int32_t sample =
        SampleAtX(model_.plot(), model_.mapping(), model_.CurrentSource(), x);
    if (openTable) openTable(sample);
    return true;
}

}  // namespace vx
