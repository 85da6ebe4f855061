// Numbers printed with a printf format ("%8.1f") into a QString: the windows show figures in the
// fixed-width layout the program's files and lists use, so they print them the same way.
#pragma once

#include <QString>

namespace vx {

// The values printed with the printf format fmt: numbers, and units or names in plain ASCII
// (read as Latin-1). The C locale is the program's numeric locale, so the decimal mark is a
// point. A C variadic function, so that the compiler checks every format against its values
// (an int handed to "%f" would print garbage).
QString PrintfText(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vx
