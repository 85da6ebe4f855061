// The main window's device commands: read and send the rider's device settings, set the
// device's clock, update its firmware; each opens the device window with its tag.
#include "app/ui/tform1.h"
#include "device/device_dialogue.h"

namespace vx {

void TForm1::connectDeviceCommands() {
    auto open = [this](int tag) {
        hidePanels();
        if (openDevice) openDevice(tag);
    };
    connect(SB_DATA, &QToolButton::clicked, this, [open] { open(kTaskReadSettings); });
    connect(SB_DATA_PC, &QToolButton::clicked, this, [this, open] {
        // an open panel is taken over first; a refused value keeps it open and sends nothing
        if (P_U_DATA->isVisible()) {
            ED_OKClick();
            if (P_U_DATA->isVisible()) return;
        }
        open(kTaskWriteSettings);
    });
    connect(SB_SETTIME, &QToolButton::clicked, this, [open] { open(kTaskClock); });
    connect(SB_UPDATE, &QToolButton::clicked, this, [open] { open(kTaskFirmware); });
}

}  // namespace vx
