#include "app/ui/core_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <vector>

namespace vx {

namespace {

// The message keys of the core, so that the catalogues carry them; the texts are the core's
// own (a key with arguments holds %1..%9 where the core fills them in).
const char* const kKnownMessages[] = {
    // the data table's edits and Save (views/trip_editor.cpp, views/table_save.cpp)
    QT_TRANSLATE_NOOP("vx::CoreMessages", "A trip must keep at least %1 samples."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The rows lie outside the trip."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The value after %1 must be a number above 0."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The value is not a number."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The total distance must be above 0."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The value must lie between %1 and %2."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "\"%1\" is not a number."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The weight must lie between 8 and 200 kg."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The threshold must lie between 50 and 500."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "This trip has no file to be saved to."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Cannot open output file. %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The date must be a day from 01.01.2000 to 31.12.2099."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The start time is not a time of day."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The duration must not be negative."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The distance must be a number of 0 or more."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The heart rate must be a number from 0 to 300."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The temperature is not a plausible number."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The date or time does not exist."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The date must lie between 01.01.2000 and 31.12.2099."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "DATEN NICHT AUSWERTBAR"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "no records"),
    // the sport of a FIT file (import/fit_sport.h, import/fit_import.h)
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "This file is a course (a planned route), not a recording; it is not "
                      "imported."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "This file records %1, not a ride or a run; it is not imported."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The %1 leg of this multisport file lasts only %2 s: too short for a trip."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cycling"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "running"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "swimming"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "walking"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "hiking"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "rowing"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "training"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "fitness equipment"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cross-country skiing"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "paddling"),
    // ride files opened with the program (app/startup.cpp, import/ride_file.h, GPX)
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1 cannot be imported: %2"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The archive holds no ride file."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The file is not compressed with gzip, or it is damaged."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "It unpacks to more than %1 MB and is refused as a possible decompression "
                      "bomb."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "not a recording: no track point has a time (a route or a planned track)"),
    // why a ride file is refused (import/fit_decoder.cpp, the XML, HRM and SRM readers), as the
    // whole-history import's report names it
    QT_TRANSLATE_NOOP("vx::CoreMessages", "not a FIT file: header length %1 (12 or 14 expected)"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "not a FIT file: no \".FIT\" signature in the header"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "too short for its 14-byte FIT file header"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "not a PWX file: it holds no <workout>"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "the file holds no samples"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "the file holds no trackpoints"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "no trackpoint has a readable time"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "the file has no data blocks"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "only %1 data lines: too short for a trip"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "only %1 data records: too short for a trip"),
    // whole histories (import/import_all.h, import/import_all_walk.h)
    QT_TRANSLATE_NOOP("vx::CoreMessages", "no importer for files of type \"%1\""),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "no such file or folder"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "No file was found to import."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "No folder of the rider or of its seasons has room for this trip."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The file changed while it was imported."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "not a ride file (left out)"),
    // what storing did with a file of the same start
    QT_TRANSLATE_NOOP(
        "vx::CoreMessages",
        "The trip file was in the rider's folder without a list line; it is listed again."),
    QT_TRANSLATE_NOOP(
        "vx::CoreMessages",
        "A trip file of the same start without a list line was replaced by this trip."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "This trip is in the rider's trip list already."),
    // rider panel
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name needs at least 2 characters (A-Z, 0-9, _, umlauts)."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "No new name entered."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "CH needs a rider number 1..5."),
    // names that would become part of a trip list line (trip/names.cpp)
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The name is empty."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name contains \";\", which separates the fields of a trip list line."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name contains \"*\", which starts the note of a trip list line."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name contains a line break or another control character."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name contains \"/\" or \"\\\", which separate folders."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name contains \"..\" or is \".\", which point to other folders."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name contains a character that the trip list cannot store."),
    // imported file names (trip/csv_file.h) and list lines (trip/trip_list.cpp)
    QT_TRANSLATE_NOOP(
        "vx::CoreMessages",
        "The file name does not begin with a date, \"_\" and a time (YYYYMMDD_hhmmss)."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The file name has neither \"_\" nor a sport digit after the time."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "This trip list line does not have the form of an entry and is skipped."),
    // the rider panel (trip/riders.cpp)
    QT_TRANSLATE_NOOP("vx::CoreMessages", "This folder cannot be attached."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Choose a rider."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The weight is not a number."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The height is not a number."),
    // storing trips, DEO and CSV import
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The rider has no folder yet: choose or name a rider first."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "\"%1\" is not a trip name (date, \"_\", time, sport digit)."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "A trip starting at the same second is stored already: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Cannot open output file. The trip was not stored: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The trip is stored, but the trip list could not be saved: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "All 999 trip numbers are taken: erase trips before storing new ones."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: not named like a trip (date, \"_\", time); skipped"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: %2; skipped"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1 is not named like a trip (date, \"_\", time)."),
    QT_TRANSLATE_NOOP(
        "vx::CoreMessages",
        "The file holds %1 sample lines; a trip needs at least 5. Nothing was stored."),
    QT_TRANSLATE_NOOP(
        "vx::CoreMessages",
        "The file holds more samples than a trip can take; it was cut after %1 samples."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "Only %1 samples: the views and the evaluation need at least 59."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "file too short for a trip count"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "trip count %1 outside 5..199999"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "file ends inside the records (%1 records announced)"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cannot open %1: %2"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "not a regular file: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cannot read %1: %2"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cannot create %1: %2"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cannot write %1: %2"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "cannot replace %1: %2"),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "the settings file could not be read at start and is kept as it is"),
    // start, settings, trip list
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Cannot open output file"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Cannot open output file: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Cannot open output file. %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The file %1 does not exist or cannot be opened"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The file cannot be opened: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: fewer than 60 records"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Cannot create the folder %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The settings file cannot be read: %1"),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "Working on default settings; the file is kept as it is."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "settings file not written"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: %2; the figures are rebuilt from the trip files"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "summary store of version %1, not 3021"),
    // diary
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: no trip (record count outside 5..199999)"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: the trip has fewer than 60 records"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: the trip number is not in 1..999"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: no trip file"),
    // joining two trips (views/trip_join.cpp)
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Please select 2 trips"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Different recording rate"),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The recording interval of the trip cannot be read."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "Both trips together hold %1 records; at most %2 can be joined."),
    // curve settings panel
    QT_TRANSLATE_NOOP("vx::CoreMessages", "This curve has no settings."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The axis minimum must be below its maximum."),
    // the calendar (diary/calendar_refusal.cpp)
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The COLLECTION has no calendar: its trips belong to several riders. Choose "
                      "a rider to see the calendar."),
    QT_TRANSLATE_NOOP(
        "vx::CoreMessages",
        "The calendar covers at most 999 days, but the trips of %1 span %2 days, from %3 to %4. "
        "Older seasons belong in a rider folder of their own beside %1 (for example %5), where "
        "the import of a whole history puts them; the rider panel attaches such a folder as a "
        "temporary rider."),
    // a name or file before what happened to it
    QT_TRANSLATE_NOOP("vx::CoreMessages", "%1: %2"),
};

}  // namespace

namespace {

// A key with arguments as a pattern over the filled-in text.
struct KeyPattern {
    const char* key;
    QRegularExpression pattern;
    std::vector<int> argument;  // the argument number (0-based) of each captured group
    qsizetype literal = 0;      // characters of fixed text: the most specific key wins
};

const std::vector<KeyPattern>& KeyPatterns() {
    static const std::vector<KeyPattern> patterns = [] {
        std::vector<KeyPattern> out;
        static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
        for (const char* key : kKnownMessages) {
            const QString k = QString::fromUtf8(key);
            KeyPattern p{key, {}, {}, 0};
            QString re = QStringLiteral("^");
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(k); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString fixed = k.mid(at, m.capturedStart() - at);
                // the shortest argument first: "name: reason" splits at the first ": "
                re += QRegularExpression::escape(fixed) + QStringLiteral("(.*?)");
                p.literal += fixed.size();
                p.argument.push_back(m.captured(1).toInt() - 1);
                at = m.capturedEnd();
            }
            if (p.argument.empty()) continue;  // plain keys are found by the catalogue itself
            re += QRegularExpression::escape(k.mid(at)) + QStringLiteral("$");
            p.literal += k.size() - at;
            p.pattern = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
            out.push_back(std::move(p));
        }
        std::stable_sort(out.begin(), out.end(), [](const KeyPattern& a, const KeyPattern& b) {
            return a.literal > b.literal;
        });
        return out;
    }();
    return patterns;
}

}  // namespace

QString CoreMessage(const std::string& text) {
    const QString whole = QCoreApplication::translate("vx::CoreMessages", text.c_str());
    if (whole != QString::fromStdString(text)) return whole;  // a plain key
    const QString t = QString::fromStdString(text);
    for (const KeyPattern& p : KeyPatterns()) {
        const QRegularExpressionMatch m = p.pattern.match(t);
        if (!m.hasMatch()) continue;
        QString out = QCoreApplication::translate("vx::CoreMessages", p.key);
        // the arguments are filled in at once, so an argument holding "%1" stays as it is
        QStringList args;
        for (int n = 0; n < 9; ++n) args << QString();
        for (std::size_t g = 0; g < p.argument.size(); ++g)
            args[p.argument[g]] = CoreMessage(m.captured(static_cast<int>(g) + 1).toStdString());
        QString filled;
        for (qsizetype i = 0; i < out.size(); ++i) {
            if (out[i] == QLatin1Char('%') && i + 1 < out.size() &&
                out[i + 1] >= QLatin1Char('1') && out[i + 1] <= QLatin1Char('9')) {
                filled += args[out[i + 1].digitValue() - 1];
                ++i;
            } else {
                filled += out[i];
            }
        }
        return filled;
    }
    return t;
}

QString StoreMessage(const StoreResult& r) {
    const char* text = StoreOutcomeText(r.outcome);
    if (*text && r.message.rfind(text, 0) == 0)  // the outcome's text, perhaps with more after it
        return CoreMessage(text) + QString::fromStdString(r.message.substr(std::strlen(text)));
    return CoreMessage(r.message);
}

}  // namespace vx
