// The note of a trip-list line, as the windows show it. A line carries the rider's note after
// its '*': the note's head, then after a '|' the further parts of the note, and after a '~' the
// trip's marks. Every window that titles a trip by its note, and the comment columns, read it
// here (NoteOfLine keeps the whole tail, '*' included, for the list itself).
#pragma once

#include <string>
#include <string_view>

namespace vx {

// The note after the line's '*' up to the first of the characters in ends (to the end of the
// line with none); empty when the line has no note.
std::string_view ListLineNote(std::string_view line, std::string_view ends = "|");

// The note as one comment (up to the first '|' or '~'), at most max_bytes long, with the ';' of
// the note written as ',' so that it can stand in a ';'-separated line.
std::string ListLineCommentText(std::string_view line, std::size_t max_bytes);

}  // namespace vx
