#include "app/ui/core_messages.h"

#include <QCoreApplication>
#include <cstring>

namespace vx {

namespace {

// Listed here so that the catalogues carry them; the texts are the core's own.
[[maybe_unused]] const char* const kKnownMessages[] = {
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
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "The trip file was in the rider's folder without a list line; it is listed again."),
    QT_TRANSLATE_NOOP("vx::CoreMessages",
                      "A trip file of the same start without a list line was replaced by this trip."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "This trip is in the rider's trip list already."),
    QT_TRANSLATE_NOOP("vx::CoreMessages", "The rider has no folder yet: choose or name a rider first."),
};

}  // namespace

QString CoreMessage(const std::string& text) {
    return QCoreApplication::translate("vx::CoreMessages", text.c_str());
}

QString StoreMessage(const StoreResult& r) {
    const char* text = StoreOutcomeText(r.outcome);
    if (*text && r.message.rfind(text, 0) == 0)  // the outcome's text, perhaps with more after it
        return CoreMessage(text) + QString::fromStdString(r.message.substr(std::strlen(text)));
    return CoreMessage(r.message);
}

}  // namespace vx
