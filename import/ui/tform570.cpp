/*
 * The FIT window reads a FIT file through ImportFitPath into the trip the shared import window
 * hands it. It enables the store buttons the import allows, and stores with the two check boxes'
 * choices; the same choices go to rides read through ride_file.h via rideStoreOptions. damageText
 * describes in the short box what was wrong with a file that was imported anyway. Both retranslate
 * and readFile rebuild that text, and readFile shows the box only when there is something to say.
 */
#include "import/ui/tform570.h"

#include <QEvent>

#include "import/fit_decoder.h"
#include "import/fit_store.h"

namespace vx {

TForm570::TForm570(AppState& app, QWidget* parent)
    : ImportWindow(app, QStringLiteral("FIT"), parent) {
    setObjectName(QStringLiteral("TForm570"));
    Memo->hide();
    Look->hide();
    CB_ALT = new QCheckBox(this);
    CB_ALT->setObjectName(QStringLiteral("CB_ALT"));
    // Altitude correction starts switched on.
    CB_ALT->setChecked(true);
    L_Altglatt = new QLabel(this);
    CB_NoStops = new QCheckBox(this);
    CB_NoStops->setObjectName(QStringLiteral("CB_NoStops"));
    L_NoStops = new QLabel(this);
    optionsLayout()->addWidget(CB_ALT, 0, 0);
    optionsLayout()->addWidget(L_Altglatt, 0, 1);
    optionsLayout()->addWidget(CB_NoStops, 1, 0);
    optionsLayout()->addWidget(L_NoStops, 1, 1);
    optionsLayout()->setColumnStretch(1, 1);
    retranslate();
}

void TForm570::retranslate() {
    L_Altglatt->setText(tr("Höhenkorrektur"));
    L_NoStops->setText(tr("Ohne Pausen"));
    // Rebuilds the last import's damage text, so the note follows a language change.
    Look->setText(damageText());
    Look->setToolTip(Look->text());
}

// What was wrong with a file that was imported all the same, the leg taken from a multisport
// file and a run; empty for a sound ride.
QString TForm570::damageText() const {
    QStringList lines;
    // The damage bits are tested one by one, so a file can carry several notes; they are joined by
    // spaces.
    if (import_.damage & kFitTruncated)
        lines << tr(
            "Die Datei ist abgeschnitten: übernommen wurde die Fahrt bis zur "
            "Schnittstelle.");
    if (import_.damage & kFitUnreadable)
        lines << tr(
            "Die Datei ist beschädigt: übernommen wurde, was vor der beschädigten Stelle "
            "lag.");
    if (import_.damage & kFitBadChecksum)
        lines << tr(
            "Die Prüfsumme der Datei fehlt oder stimmt nicht: die Daten wurden trotzdem "
            "übernommen.");
    if (!import_.leg.empty())
        lines << (import_.sport == FitSportKind::Bike
                      ? tr("Mehrsportdatei: übernommen wurde nur der Radabschnitt.")
                      : tr("Mehrsportdatei: übernommen wurde nur der Laufabschnitt."));
    // The run note is given only for a successful import.
    if (import_.ok && import_.sport == FitSportKind::Run)
        lines << tr("Die Datei zeichnet einen Lauf auf.");
    return lines.join(QLatin1Char(' '));
}

void TForm570::changeEvent(QEvent* e) {
    ImportWindow::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

ImportWindow::Read TForm570::readFile(const std::string& path, Trip& trip) {
    import_ = ImportFitPath(path, app_.settings.rider_folder, trip);
    // Field order follows Read: ok, message, base_name, buttons, memo, warnings, look. The buttons
    // are filled below.
    Read r{import_.ok, import_.message, import_.base_name, {}, {}, import_.warnings, damageText()};
    if (import_.ok) r.default_sport = import_.default_sport_type();
    Look->setVisible(!r.look.isEmpty());
    Look->setToolTip(r.look);
    r.buttons = {.bike_power = import_.can_store_bike_power(),
                 .bike_heart_rate = import_.can_store_bike_heart_rate(),
                 .run = import_.can_store_run()};
    // Warnings reach the information box through Read and are also added to the app's information
    // list.
    for (const std::string& w : import_.warnings) app_.info.push_back(w);
    return r;
}

RideStoreOptions TForm570::rideStoreOptions() const {
    // remove_stops is true while CB_NoStops is unchecked; storeTrip uses the same mapping.
    return {.remove_stops = !CB_NoStops->isChecked(), .altitude_correction = CB_ALT->isChecked()};
}

StoreResult TForm570::storeTrip(Trip& trip, int sport_type, const ImportStoreSteps&) {
    FitStoreOptions options;
    options.remove_stops = !CB_NoStops->isChecked();
    options.altitude_correction = CB_ALT->isChecked();
    return StoreFitTrip(app_.trips, app_.settings, trip, import_, sport_type, options);
}

}  // namespace vx
