// Sends a user display to the Torkon: the ports of the probe list are tried in turn until one
// answers the identification as a Torkon, which then gets the SUD1 or SUD2 command. The editor
// window and velomatix-cli run this; it needs no window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/port_table.h"
#include "device/serial_port.h"
#include "device/user_display.h"

namespace vx {

enum class DisplayTransferOutcome {
    Sent,         // written whole and the device answered with a line
    NotFound,     // no Torkon on any port tried
    BadDisplay,   // the record cannot be sent (nothing was opened)
    WriteFailed,  // the Torkon was found but the command did not go out whole
    NoAnswer,     // the command went out, no answer line came in time
    Refused,      // the device answered with "?"
    PortLost,     // the port went away during the exchange
};

struct DisplayTransferResult {
    DisplayTransferOutcome outcome = DisplayTransferOutcome::NotFound;
    int port = -1;        // the port the Torkon answered on
    std::string id;       // its identification line
    std::string command;  // the command sent, without its CR
    std::string answer;   // the device's answer line
};

struct DisplayTransferEnv {
    PortTable ports;
    Clock* clock = &SteadyClock();
    std::function<std::unique_ptr<SerialPort>(const std::string& path, std::uint32_t baud)> open;
    // Receives the log lines ("TEST COM%i", "COM%i >> %s ", the command); may be empty.
    std::function<void(const std::string&)> log;
};

DisplayTransferResult TransferUserDisplay(const DisplayTransferEnv& env, int which,
                                          const DisplayRecord& record);

}  // namespace vx
