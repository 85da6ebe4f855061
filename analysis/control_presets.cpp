#include "analysis/control_presets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "trip/file_io.h"

namespace vx {

namespace {

// The number at the start of s (after blanks), or none.
bool LeadingNumber(std::string_view s, double& out) {
    std::string buf(s.substr(0, 64));
    const char* begin = buf.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename T>
void ParseRow(std::string_view line, std::array<T, kControlPresetCount>& row) {
    std::string_view rest = line;
    for (int c = 0; c < kControlPresetCount; ++c) {
        double v = 0;
        if (LeadingNumber(rest, v)) {
            if constexpr (std::is_integral_v<T>) {
                if (v >= std::numeric_limits<std::int32_t>::min() &&
                    v <= std::numeric_limits<std::int32_t>::max())
                    row[static_cast<std::size_t>(c)] = static_cast<T>(std::trunc(v));
            } else if (std::fabs(v) <= std::numeric_limits<float>::max()) {
                row[static_cast<std::size_t>(c)] = static_cast<T>(v);
            }
        }
        const std::size_t semi = rest.find(';');
        if (semi == std::string_view::npos) return;
        rest.remove_prefix(semi + 1);
    }
}

}  // namespace

std::string ControlPresetText(const ControlPresets& p) {
    std::string text;
    char buf[512];
    for (const auto& row : p.values) {
        std::snprintf(buf, sizeof buf, "%5.2f;%5.2f;%5.2f;\r\n", static_cast<double>(row[0]),
                      static_cast<double>(row[1]), static_cast<double>(row[2]));
        text += buf;
    }
    for (const auto& row : p.choices) {
        std::snprintf(buf, sizeof buf, "%5i;%5i;%5i;\r\n", row[0], row[1], row[2]);
        text += buf;
    }
    return text;
}

void ParseControlPresets(std::string_view text, ControlPresets& p) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < 7) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    for (std::size_t i = 0; i < lines.size() && i < 7; ++i) {
        if (i < 5)
            ParseRow(lines[i], p.values[i]);
        else
            ParseRow(lines[i], p.choices[i - 5]);
    }
}

bool ReadControlPresets(const std::string& path, ControlPresets& p) {
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(path, bytes) != ReadFileStatus::Ok) return false;
    if (bytes.size() > 64 * 1024) bytes.resize(64 * 1024);  // seven short lines at most
    ParseControlPresets(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        p);
    return true;
}

bool WriteControlPresets(const std::string& path, const ControlPresets& p, std::string* error) {
    const std::string text = ControlPresetText(p);
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace vx
