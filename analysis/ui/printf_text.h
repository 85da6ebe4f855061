// Numbers printed with a printf format ("%8.1f") into a QString: the windows show figures in the
// fixed-width layout the program's files and lists use, so they print them the same way.
#pragma once

#include <QString>
#include <cstdio>

namespace vx {

// values printed with the printf format fmt: numbers, and units or names in plain ASCII (read
// as Latin-1). The C locale is the program's numeric locale, so the decimal mark is a point.
template <typename... Values>
QString PrintfText(const char* fmt, Values... values) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, values...);
    return QString::fromLatin1(buf);
}

}  // namespace vx
