#include "diary/ui/calendar_pie.h"

namespace vx {

void ShowCalendarPie(TForm10& pie, const ZonePieContent& content) {
    pie.Clear();
    pie.SetTitles({QString::fromStdString(content.title)});
    std::vector<PieSlice> slices;
    slices.reserve(content.rows.size());
    for (const ZonePieRow& row : content.rows) slices.push_back({row.zone, row.seconds, row.label});
    pie.SetSlices(slices);
    pie.ShowOrRefresh();
}

}  // namespace vx
