#include "diary/analysis_buttons.h"

namespace vx {

AnalysisButton NextAnalysisButton(AnalysisButton shown, int sport_filter) {
    const int i = static_cast<int>(shown);
    if (sport_filter == 0) return static_cast<AnalysisButton>((i + 1) % 4);
    return shown == AnalysisButton::Scatter ? AnalysisButton::GradeScan : AnalysisButton::Scatter;
}

}  // namespace vx
