// The calendar's clicks into the diary: the entries of a day or a week marked.
#pragma once

#include "app/app_state.h"
#include "diary/ui/tform3.h"

namespace vx {

// Marks exactly the entries of the day (or of the seven days from the Monday) in list order and
// shows the diary scrolled to the first of them. Without such entries the diary is closed and
// false returned. The diary builds its rows first when it has not been open yet.
bool OpenDiaryMarked(TForm3& diary, AppState& app, double date, bool week);

}  // namespace vx
