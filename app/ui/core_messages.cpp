#include "app/ui/core_messages.h"

#include <QCoreApplication>
#include <string_view>

namespace vx {

namespace {

// Listed here so that the catalogues carry them; the texts are the core's own.
const char* const kKnownMessages[] = {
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
    QT_TRANSLATE_NOOP("vx::CoreMessages", "No new name entered."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "CH needs a rider number 1..5."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The name needs at least 2 characters (A-Z, 0-9, _, umlauts)."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "This folder cannot be attached."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "Choose a rider."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The weight is not a number."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The height is not a number."),
};

bool IsKnown(std::string_view text) {
    for (const char* known : kKnownMessages)
        if (text == known) return true;
    return false;
}

QString Translated(const std::string& text) {
    return QCoreApplication::translate("vx::CoreMessages", text.c_str());
}

}  // namespace

QString CoreMessage(const std::string& text) {
    // "subject: message", where the subject (a file name, a list line) is shown as it stands
    const std::size_t split = text.rfind(": ");
    if (split != std::string::npos && !IsKnown(text) && IsKnown(text.substr(split + 2)))
        return QString::fromStdString(text.substr(0, split + 2)) +
               Translated(text.substr(split + 2));
    return Translated(text);
}

}  // namespace vx
