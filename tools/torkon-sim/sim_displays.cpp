#include "tools/torkon-sim/sim_displays.h"

#include "tools/torkon-sim/torkon_sim.h"

namespace vx::sim {

bool IsDisplayCommand(const std::string& command) {
    return command.rfind("SUD", 0) == 0;
}

std::string ApplyDisplayCommand(const std::string& command, SimDisplays& displays) {
    const std::optional<UserDisplayLine> line = ParseUserDisplayCommand(command);
    if (line) {
        displays.shown[static_cast<std::size_t>(line->which - 1)] = line->record;
        ++displays.received;
    }
    if (!displays.answer) return {};
    return line ? "SUD" + std::to_string(line->which) + " OK" : "?";
}

DisplayRecord TorkonSim::UserDisplay(int which) const {
    std::lock_guard lock(mutex_);
    return config_.displays.shown[which == 2 ? 1 : 0];
}

int TorkonSim::DisplaysReceived() const {
    std::lock_guard lock(mutex_);
    return config_.displays.received;
}

}  // namespace vx::sim
