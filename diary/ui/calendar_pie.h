// The calendar's zone pie of a day or a week, shown in the zone pie window.
#pragma once

#include "diary/calendar_clicks.h"
#include "views/ui/tform10.h"

namespace vx {

// Clears the pie window, gives it the content's title and one slice per row, and shows it (or
// redraws it when it is shown already).
void ShowCalendarPie(TForm10& pie, const ZonePieContent& content);

}  // namespace vx
