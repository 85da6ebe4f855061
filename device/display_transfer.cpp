#include "device/display_transfer.h"

#include <cstdio>

#include "device/line_io.h"
#include "device/torkon_protocol.h"

namespace vx {

DisplayTransferResult TransferUserDisplay(const DisplayTransferEnv& env, int which,
                                          const DisplayRecord& record) {
    DisplayTransferResult result;
    auto log = [&](const std::string& line) {
        if (env.log) env.log(line);
    };
    const std::optional<std::string> command = UserDisplayCommand(which, record);
    if (!command) {
        result.outcome = DisplayTransferOutcome::BadDisplay;
        return result;
    }
    result.command = command->substr(0, command->size() - 1);
    Clock& clock = env.clock ? *env.clock : SteadyClock();
    const std::vector<int> probe = BuildProbeList(env.ports);
    for (std::size_t i = 0; i < probe.size() && i < static_cast<std::size_t>(kMaxSearchPorts);
         ++i) {
        const int n = probe[i];
        log("TEST " + ComName(n));
        std::unique_ptr<SerialPort> port =
            env.open ? env.open(PortPath(env.ports, n), kCommandBaud) : nullptr;
        if (!port) continue;
        DrainInput(*port);
        WriteCommand(*port, kCmdId);
        std::string reply;
        if (ReadLineResult(*port, clock, reply) == LineResult::Lost || !IsTorkonId(reply))
            continue;  // the port closes as it goes out of scope
        result.port = n;
        result.id = reply;
        char found[160];
        std::snprintf(found, sizeof found, "COM%i >> %s ", n + 1, reply.c_str());
        log(found);
        log(result.command);
        DrainInput(*port);
        const long written = port->Write(command->data(), command->size());
        if (written != static_cast<long>(command->size())) {
            result.outcome = port->Lost() ? DisplayTransferOutcome::PortLost
                                          : DisplayTransferOutcome::WriteFailed;
            return result;
        }
        switch (ReadLineResult(*port, clock, result.answer)) {
            case LineResult::Complete:
                result.outcome = result.answer.find('?') != std::string::npos
                                     ? DisplayTransferOutcome::Refused
                                     : DisplayTransferOutcome::Sent;
                break;
            case LineResult::Timeout:
                result.outcome = DisplayTransferOutcome::NoAnswer;
                break;
            case LineResult::Lost:
                result.outcome = DisplayTransferOutcome::PortLost;
                break;
        }
        return result;
    }
    result.outcome = DisplayTransferOutcome::NotFound;
    return result;
}

}  // namespace vx
