#include "device/port_table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace vx {

namespace {

// Orders "ttyS2" before "ttyS10": the prefixes compare as text, the trailing numbers by value.
bool NaturalLess(const std::string& a, const std::string& b) {
    auto split = [](const std::string& s) {
        std::size_t i = s.size();
        while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
        const std::string digits = s.substr(i);
        return std::make_pair(
            s.substr(0, i),
            digits.empty() ? -1L
                           : std::stol(digits.substr(0, std::min<std::size_t>(digits.size(), 9))));
    };
    return split(a) < split(b);
}

}  // namespace

PortTable DefaultPortTable() {
    PortTable table;
    for (const char* prefix : {"ttyS", "ttyUSB", "ttyACM"}) {
        std::vector<std::string> group;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/dev", ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0 || name.size() == std::string(prefix).size()) continue;
            if (name.find_first_not_of("0123456789", std::string(prefix).size()) !=
                std::string::npos)
                continue;
            group.push_back(entry.path().string());
        }
        std::sort(group.begin(), group.end(), NaturalLess);
        table.insert(table.end(), group.begin(), group.end());
    }
    return table;
}

std::string PortPath(const PortTable& table, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= table.size()) return {};
    return table[static_cast<std::size_t>(n)];
}

bool PortExists(const PortTable& table, int n) {
    const std::string path = PortPath(table, n);
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::vector<int> BuildProbeList(const PortTable& table) {
    std::vector<int> probe;
    for (int n = 0; n < kMaxProbePorts; ++n)
        if (PortExists(table, n)) probe.push_back(n);
    return probe;
}

std::string ComName(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "COM%i", n + 1);
    return text;
}

}  // namespace vx
