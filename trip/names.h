// Names from outside that become part of a trip base name or a trip list line: the file names
// of imported CSV and DEO files and the rider names. One check of the characters a list line
// can hold, so that such a name can never add a field, a note or a line to the list, nor lead
// out of the rider's folder.
#pragma once

#include <string_view>

namespace vx {

enum class NameFault {
    None,
    Empty,
    FieldSeparator,    // ";" separates the fields of a list line
    NoteMark,          // "*" starts the note of a list line
    ControlCharacter,  // line breaks and other control characters
    FolderSeparator,   // "/" or "\"
    DotName,           // ".." anywhere, or the name "."
    NotStorable,       // no Windows-1252 code (the list file's character set), or bad UTF-8
};

// Checks a UTF-8 name; the first fault found, or None.
NameFault CheckListName(std::string_view utf8);

// Why a name was refused: a fixed English text that the windows translate; empty for None.
const char* NameFaultText(NameFault fault);

}  // namespace vx
