// Which of the diary strip's four analysis buttons is shown.
#pragma once

namespace vx {

// The analysis buttons of the strip, of which one is shown at a time.
enum class AnalysisButton : int { PowerScan = 0, Scatter = 1, GradeScan = 2, PowerHeartRate = 3 };

// The button a right click on the shown one steps to: all four in turn with the sport filter
// 0 (bike by power), else only between the scatter and the grade scan.
AnalysisButton NextAnalysisButton(AnalysisButton shown, int sport_filter);

}  // namespace vx
