/*
 * Turns the whole-history import's results into display text: one report line per ride, a
 * shortened source path and a remaining-time clock. Every string goes through the translator under
 * the "vx::ImportAllTexts" context, so the window's current language applies each time a text is
 * built.
 */
#include "import/ui/import_all_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>

#include "app/ui/core_messages.h"

namespace vx {

namespace {

// Looks the text up in the same context that QT_TRANSLATE_NOOP marks it with, so the extracted
// strings and the lookups match.
QString T(const char* text) {
    return QCoreApplication::translate("vx::ImportAllTexts", text);
}

}  // namespace

QString ShownSource(const std::string& source, const QStringList& roots) {
    const QString path = QString::fromStdString(source);
    // The first matching root wins. The "/" check keeps root "/home/a/history" from matching
    // "/home/a/history2/x.fit". Example: root "/home/a/history" has parent "/home/a" (7
    // characters), so "/home/a/history/2019/ride.fit" becomes "history/2019/ride.fit".
    for (const QString& root : roots) {
        const QString parent = QFileInfo(root).path();
        // A parent of one character, such as "/" for a root directly under the file system root or
        // "." for a bare name, leaves the path as it is.
        if ((path == root || path.startsWith(root + QLatin1Char('/'))) && parent.size() > 1)
            return path.mid(parent.size() + 1);
    }
    return path;
}

QString ImportAllLineText(const ImportAllLine& line, const QString& shown_source) {
    const QString& source = shown_source;
    const QString base = QString::fromStdString(line.base_name);
    const QString rider = QString::fromStdString(line.rider);
    switch (line.outcome) {
        case ImportAllOutcome::Stored:
            return T(QT_TRANSLATE_NOOP("vx::ImportAllTexts", "%1: gespeichert als %2 in %3"))
                .arg(source, base, rider);
        case ImportAllOutcome::WouldStore:
            return T(QT_TRANSLATE_NOOP("vx::ImportAllTexts", "%1: würde gespeichert als %2 in %3"))
                .arg(source, base, rider);
        case ImportAllOutcome::Duplicate:
            return T(QT_TRANSLATE_NOOP("vx::ImportAllTexts", "%1: schon gespeichert als %2"))
                .arg(source, base);
        case ImportAllOutcome::Refused:
            return T(QT_TRANSLATE_NOOP("vx::ImportAllTexts", "%1: abgelehnt: %2"))
                .arg(source, CoreMessage(line.reason));
        case ImportAllOutcome::NotReached:
            return T(QT_TRANSLATE_NOOP("vx::ImportAllTexts",
                                       "%1: nicht mehr gelesen (abgebrochen)"))
                .arg(source);
    }
    // Reached only for an outcome value outside the listed cases; the source alone is shown.
    return source;
}

QString TimeLeftText(double seconds) {
    // The negated comparison also catches NaN, for which every comparison is false.
    if (!(seconds >= 0) || !std::isfinite(seconds)) return QStringLiteral("–");
    // Example: 3725.4 rounds to 3725, which is 1 h, 2 min and 5 s, giving "1:02:05". 125 gives
    // "2:05".
    const long long s = std::llround(seconds);
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace vx
