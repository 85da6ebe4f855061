#include "diary/selected_trips.h"

namespace vx {

std::vector<std::string> SelectedTripLines(const std::vector<std::string>& marked,
                                           const std::string* current_line) {
    std::vector<std::string> lines;
    for (const std::string& line : marked)
        if (line.size() > kShortestSelectedLine) lines.push_back(line);
    if (lines.empty() && current_line && current_line->size() > kShortestSelectedLine)
        lines.push_back(*current_line);
    return lines;
}

}  // namespace vx
