/*
 * Builds the file dialog's pattern list: each extension in lower and upper case, joined by spaces
 * inside parentheses.
 */
#include "import/ui/ride_file_filter.h"

#include <QStringList>

namespace vx {

QString RideFilePatterns() {
    QStringList patterns;
    for (const char* ext : {"fit", "tcx", "gpx", "pwx", "hrm", "srm", "gz", "zip"}) {
        const QString e = QString::fromLatin1(ext);
        patterns << QStringLiteral("*.") + e << QStringLiteral("*.") + e.toUpper();
    }
    return QStringLiteral("(") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

}  // namespace vx
