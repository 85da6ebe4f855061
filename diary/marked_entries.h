// The entries the diary's commands on several trips work on, and which of the four analysis
// buttons the strip shows.
#pragma once

#include <string>
#include <vector>

#include "diary/diary_selection.h"
#include "trip/trip_list.h"

namespace vx {

// The lines of the marked entries in table order (order[r] is the list index shown in entry
// row r); lines of 15 characters or fewer are left out.
std::vector<std::string> CollectMarkedEntries(const TripList& list, const std::vector<int>& order,
                                              const DiaryMarks& marks);

// The analysis buttons of the strip, of which one is shown at a time.
enum class AnalysisButton : int { PowerScan = 0, Scatter = 1, GradeScan = 2, PowerHeartRate = 3 };

// The button a right click on the shown one steps to: all four in turn with the sport filter
// 0 (bike by power), else only between the scatter and the grade scan.
AnalysisButton NextAnalysisButton(AnalysisButton shown, int sport_filter);

}  // namespace vx
