// The device window's settings operations: the rider's settings handed to the upload, a read
// taken over into the rider's record, and the firmware update window on the open port.
#include <sstream>

#include "device/settings_codec.h"
#include "device/ui/tform530.h"

namespace vx {

void TForm530::prepareOperation() {
    open_panel_ = false;
    if (tag_ == kTaskWriteSettings)
        dialogue_->SetUploadCommands(
            SettingsCommands(app_.settings.current(), app_.settings.current_zones()[0][0]));
}

void TForm530::operationFinished(const DeviceEvent& e) {
    switch (e.outcome) {
        case DeviceOutcome::SettingsRead: {
            // into the rider's record in memory; the panel's accept stores it
            std::vector<std::string> lines;
            std::istringstream in(e.text);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            ApplyDeviceSettings(
                ParseDeviceSettings(lines), app_.settings.current(),
                app_.settings.zones[static_cast<std::size_t>(app_.settings.current_rider)][0]);
            open_panel_ = true;
            break;
        }
        case DeviceOutcome::FirmwarePort:
            QMetaObject::invokeMethod(this, &TForm530::openUpdateWindow, Qt::QueuedConnection);
            break;
        default:
            break;
    }
}

void TForm530::openUpdateWindow() {
    if (!update_) {
        update_ = std::make_unique<TForm50>(app_.base);
        update_->onClosed = [this] { dialogue_->FirmwareEnded(); };
    }
    QRect area;
    if (main_window_) area = main_window_->geometry();
    update_->open(dialogue_->Port(), nullptr, area);
}

}  // namespace vx
