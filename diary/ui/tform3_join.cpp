// The diary's commands shown when the main window opens it for them: joining two marked trips
// (SB_DEO_DEO) and copying marked trips into the COLLECTION (SB_COLLEC, also shown by F4).
//
// A join is saved at once: the joined trip is written to the first trip's file, and only then
// the second trip leaves the list. The joined trip becomes the current trip and the data table
// opens on it with Save offered, for corrections at the seam.
#include <memory>

#include "app/ui/core_messages.h"
#include "diary/diary_open.h"
#include "diary/selected_trips.h"
#include "diary/ui/tform3.h"
#include "trip/trip_list.h"
#include "views/trip_join.h"

namespace vx {

void TForm3::buildMarkedCommands() {
    P_INFO = new DiaryInfoPanel(this);
    SB_DEO_DEO->hide();
    SB_COLLEC->hide();
    connect(SB_DEO_DEO, &QToolButton::clicked, this, &TForm3::SB_DEO_DEOClick);
    connect(SB_COLLEC, &QToolButton::clicked, this, &TForm3::SB_COLLECClick);
}

void TForm3::retranslateMarkedCommands() {
    SB_DEO_DEO->setText(tr("DEO + DEO"));
    SB_DEO_DEO->setToolTip(tr("Zwei Fahrten zusammenfügen"));
    SB_COLLEC->setText(tr("Sammlung"));
    SB_COLLEC->setToolTip(tr("Deo zum Vergleich speichern"));
}

void TForm3::openWithJoin() {
    openFromMainWindow();
    SB_DEO_DEO->show();
}

void TForm3::openWithCollection() {
    openFromMainWindow();
    SB_COLLEC->show();
}

void TForm3::SB_DEO_DEOClick() {
    L_MSG->clear();
    P_INFO->hide();
    const std::vector<std::string> lines = SelectedTripLines(diary_.MarkedLines(app_.trips.list));
    if (lines.size() < 2) {
        L_MSG->setText(tr("Bitte 2 Fahrten wählen"));
        return;
    }
    // a change of the trip shown reaches its file first, so that the join reads it
    std::string error;
    if (!app_.current_trip.WriteBack(&error)) {
        L_MSG->setText(CoreMessage(error));
        return;
    }
    ListedJoin r;
    auto second = std::make_unique<Trip>();
    app_.current_trip.Load(DiaryTripPath(app_.trips, lines[0]), [&](Trip& trip) {
        r = JoinListedTrips(app_.trips, app_.settings, lines[0], lines[1], trip, *second);
        return r.ok;
    });
    if (!r.ok) {
        L_MSG->setText(CoreMessage(r.message));
        return;
    }
    diary_.ClearMarks();
    diary_.Rebuild(app_.trips, app_.settings);
    refresh();
    if (!r.message.empty()) L_MSG->setText(CoreMessage(r.message));  // the list was not saved
    P_INFO->showTexts([this] {
        return QStringList{tr("Die Deo-Dateien wurden zusammengefügt"),
                           tr("Die zweite Fahrt wurde aus dem Tagebuch gelöscht"),
                           tr("Die zusammengefügte Fahrt ist jetzt in der Tabelle zu sehen")};
    });
    if (openTableToSave) openTableToSave(QString::fromStdString(r.title));
}

void TForm3::SB_COLLECClick() {
    L_MSG->clear();
    P_INFO->hide();
    if (app_.trips.is_collection) {  // the trips shown are the COLLECTION's own
        L_MSG->setText(tr("Diese Fahrten sind schon im Vergleichsordner"));
        return;
    }
    const int row = currentRow();
    const std::string* current =
        row >= 0 && diary_.IsEntryRow(row) ? diary_.LineOfRow(app_.trips.list, row) : nullptr;
    app_.selection = SelectedTripLines(diary_.MarkedLines(app_.trips.list), current);
    std::size_t recorded = 0;
    for (const std::string& line : app_.selection)
        if (!IsManualEntry(line)) ++recorded;
    if (recorded == 0) {
        L_MSG->setText(QString::fromStdString(diary_.texts().select_one_or_more));
        return;
    }
    // a change of the trip shown reaches its file first, so that the copy holds it
    app_.current_trip.WriteBack();
    InfoList info;
    auto scratch = std::make_unique<Trip>();
    const int copied = CopyToCollection(app_.trips, app_.selection, app_.settings.current_zones(),
                                        *scratch, &info);
    for (std::string& line : info) app_.info.push_back(std::move(line));
    SB_COLLEC->hide();
    P_INFO->showTexts([this, copied, recorded] {
        QStringList text{tr("Die Deo-Datei wurde im Vergleichsordner gespeichert"),
                         tr("Zum Ansehen in diesen Ordner wechseln")};
        if (static_cast<std::size_t>(copied) < recorded)
            text << tr("%1 von %2 Fahrten kopiert").arg(copied).arg(recorded);
        return text;
    });
}

}  // namespace vx
