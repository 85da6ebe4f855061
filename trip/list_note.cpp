/*
 * Cuts a list line's note out as a view into the line, and makes a shortened copy fit for a
 * ';'-separated line.
 */
#include "trip/list_note.h"

#include <algorithm>

namespace vx {

std::string_view ListLineNote(std::string_view line, std::string_view ends) {
    const std::size_t star = line.find('*');
    if (star == std::string_view::npos) return {};
    const std::string_view note = line.substr(star + 1);
    // For example, with ends "|", "a;001;x*Head|rest" gives "Head".
    return note.substr(0, note.find_first_of(ends));
}

std::string ListLineCommentText(std::string_view line, std::size_t max_bytes) {
    std::string s(ListLineNote(line, "|~").substr(0, max_bytes));
    std::replace(s.begin(), s.end(), ';', ',');
    return s;
}

}  // namespace vx
