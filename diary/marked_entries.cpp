#include "diary/marked_entries.h"

namespace vx {

namespace {

constexpr std::size_t kShortestEntryLine = 16;

}  // namespace

std::vector<std::string> CollectMarkedEntries(const TripList& list, const std::vector<int>& order,
                                              const DiaryMarks& marks) {
    std::vector<std::string> lines;
    for (int index : order) {
        if (index < 0) continue;
        const auto i = static_cast<std::size_t>(index);
        if (i >= marks.size() || !marks[i] || i >= list.entry_count()) continue;
        if (list.lines[i].size() >= kShortestEntryLine) lines.push_back(list.lines[i]);
    }
    return lines;
}

AnalysisButton NextAnalysisButton(AnalysisButton shown, int sport_filter) {
    const int i = static_cast<int>(shown);
    if (sport_filter == 0) return static_cast<AnalysisButton>((i + 1) % 4);
    return shown == AnalysisButton::Scatter ? AnalysisButton::GradeScan : AnalysisButton::Scatter;
}

}  // namespace vx
