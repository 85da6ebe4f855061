#include "analysis/ui/printf_text.h"

#include <cstdarg>
#include <cstdio>

namespace vx {

QString PrintfText(const char* fmt, ...) {
    char buf[128];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return QString::fromLatin1(buf);
}

}  // namespace vx
