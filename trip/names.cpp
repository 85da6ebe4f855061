#include "trip/names.h"

#include "trip/cp1252.h"

namespace vx {

NameFault CheckListName(std::string_view utf8) {
    if (utf8.empty()) return NameFault::Empty;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return NameFault::ControlCharacter;
        if (c == ';') return NameFault::FieldSeparator;
        if (c == '*') return NameFault::NoteMark;
        if (c == '/' || c == '\\') return NameFault::FolderSeparator;
    }
    if (utf8 == "." || utf8.find("..") != std::string_view::npos) return NameFault::DotName;
    // The list file is Windows-1252: a name must come back from it as it went in.
    const std::string stored = Utf8ToCp1252(utf8, '\0');
    if (stored.find('\0') != std::string::npos || Cp1252ToUtf8(stored) != utf8)
        return NameFault::NotStorable;
    // The five bytes Windows-1252 leaves undefined stand for the C1 control characters.
    for (char ch : stored) {
        const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(ch));
        if (cp >= 0x80 && cp <= 0x9F) return NameFault::ControlCharacter;
    }
    return NameFault::None;
}

const char* NameFaultText(NameFault fault) {
    switch (fault) {
        case NameFault::None:
            return "";
        case NameFault::Empty:
            return "The name is empty.";
        case NameFault::FieldSeparator:
            return "The name contains \";\", which separates the fields of a trip list line.";
        case NameFault::NoteMark:
            return "The name contains \"*\", which starts the note of a trip list line.";
        case NameFault::ControlCharacter:
            return "The name contains a line break or another control character.";
        case NameFault::FolderSeparator:
            return "The name contains \"/\" or \"\\\", which separate folders.";
        case NameFault::DotName:
            return "The name contains \"..\" or is \".\", which point to other folders.";
        case NameFault::NotStorable:
            return "The name contains a character that the trip list cannot store.";
    }
    return "";
}

}  // namespace vx
