// The device window's trip download: the pick in List_Trip, the batch of B_GetMore, the
// conversion of a received trip into a trip of its own, the date entry, the power choice
// P_Wahl and the storing; the diary opens once the window has closed.
#include <QStringList>

#include "app/ui/core_messages.h"
#include "device/ui/tform530.h"
#include "diary/ui/tform7.h"
#include "import/import_store.h"
#include "storing/store_new_trip.h"

namespace vx {

void TForm530::List_TripClick(int index) {
    if (index < 0 || index >= List_Trip->count()) return;
    P_Wahl->hide();
    batch_ = false;
    dialogue_->SetSpeedIndex(app_.settings.com_speed_index);
    dialogue_->DownloadTrips({List_Trip->itemText(index).toStdString()});
}

void TForm530::B_GetMoreClick() {
    if (batch_state_ == 0) {
        if (List_Trip->count() <= 1) {
            B_GetMore->hide();
            return;
        }
        LB_Trip->show();
        LB_Trip->raise();
        B_GetMore->setText(tr("Ausgewählte laden"));
        batch_state_ = 1;
        return;
    }
    B_GetMore->hide();
    LB_Trip->hide();
    batch_state_ = 0;
    B_GetMore->setText(text(DeviceText::BatchStart));
    std::vector<std::string> lines;
    for (int i = 0; i < LB_Trip->count(); ++i)
        if (LB_Trip->item(i)->isSelected()) lines.push_back(LB_Trip->item(i)->text().toStdString());
    if (lines.empty()) return;
    batch_ = true;
    List_Trip->setEnabled(false);
    dialogue_->SetSpeedIndex(app_.settings.com_speed_index);
    dialogue_->DownloadTrips(std::move(lines));
}

void TForm530::tripReceived() {
    const std::vector<BlockBytes> blocks = dialogue_->TakeReceivedBlocks();
    if (!isVisible()) return;  // the window closed meanwhile: nothing is stored
    std::string display;
    received_ = ConvertReceivedTrip(dialogue_->Request(), blocks, LocalNow(),
                                    app_.settings.rider_folder, *download_trip_, &display);
    Zeig->clear();
    if (!received_.conversion.ok) {
        L_Com_ERR->setText(text(DeviceText::NoBlocks));
        L_Com_ERR->show();
        dialogue_->TripHandled();
        return;
    }
    // the display lines in one piece: adding them one by one takes seconds on a long trip
    const CivilTime& t = received_.start;
    QStringList lines;
    lines.reserve(received_.conversion.samples + 2);
    lines << QString::asprintf("DATUM:%02i.%02i.%02i  ZEIT:%02i:%02i:%02i", t.day, t.month,
                               t.year % 100, t.hour, t.minute, t.second);
    lines << QString::fromLatin1(display.data(), static_cast<qsizetype>(display.size()))
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Zeig->setUniformItemSizes(true);
    Zeig->addItems(lines);
    if (received_.conversion.cut) {
        L_Com_ERR->setText(tr("Die Fahrt war zu lang und wurde gekürzt"));
        L_Com_ERR->show();
    }
    base_name_ = received_.base_name;
    if (!received_.plausible) {
        if (enterDate) {
            enterDate(base_name_);
        } else {
            TForm7 entry(app_, this);
            entry.move(mapToGlobal(P_Trip->geometry().topLeft() + QPoint(3, 85)));
            entry.enterBaseName(base_name_);
        }
    }
    Label1->setText(QString::fromStdString(base_name_));
    // a single trip without power is offered the power model before it is stored
    if (!batch_ && received_.conversion.sport_type != 0) {
        P_Wahl->show();
        P_Wahl->raise();
        return;
    }
    storeReceived(received_.conversion.sport_type);
}

void TForm530::storeReceived(int sport_type) {
    P_Wahl->hide();
    const StoreResult r =
        StoreNewTrip(app_.trips, app_.settings, *download_trip_, base_name_, sport_type);
    if (r.ok) {
        ++stored_;
        Memo->appendPlainText(QString::fromStdString(r.base_name));
    } else {
        L_Com_ERR->setText(StoreMessage(r));
        L_Com_ERR->show();
    }
    download_trip_->resetForImport();
    dialogue_->TripHandled();
}

void TForm530::SB_BPOClick() {
    const ImportStoreSteps steps = RiderImportStoreSteps(app_.trips, app_.settings);
    if (steps.model_power) steps.model_power(*download_trip_);
    storeReceived(0);
}

void TForm530::SB_BPUClick() {
    storeReceived(received_.conversion.sport_type);
}

void TForm530::SB_CLOSEClick() {
    P_Wahl->hide();
    download_trip_->resetForImport();
    dialogue_->TripHandled();
}

// The download ended before every trip was fetched (a lost port, a stall, a device that no
// longer answers): the window is ready for another pick.
void TForm530::downloadStopped(DeviceOutcome outcome) {
    DLBar->setValue(0);
    DLBar->hide();
    List_Trip->setEnabled(true);
    if (List_Trip->count() > 0) List_Trip->setPlaceholderText(text(DeviceText::SelectTrip));
    // the promise of a slower retry no longer holds once the dialogue has ended
    const bool retrying =
        outcome == DeviceOutcome::Stalled || outcome == DeviceOutcome::TripsListed;
    if (!retrying && L_Com_ERR->text() == text(DeviceText::TransferStalled)) L_Com_ERR->hide();
}

void TForm530::downloadFinished() {
    List_Trip->setEnabled(true);
    DLBar->hide();
    if (stored_ == 0) return;  // nothing new: the window stays with what went wrong
    P_Trip->hide();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace vx
