#include "analysis/control_presets.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "trip/file_io.h"
#include "trip/typed_number.h"

namespace vx {

namespace {

// The three fields before the first three ";" of line (more text after them is ignored).
template <typename T>
bool ParseRow(std::string_view line, std::array<T, kControlPresetCount>& row) {
    std::string_view rest = line;
    for (int c = 0; c < kControlPresetCount; ++c) {
        const std::size_t semi = rest.find(';');
        if (semi == std::string_view::npos) return false;
        // the number of a field in the C locale, blanks around it; nothing else
        const std::optional<double> field =
            ParseTypedNumber(rest.substr(0, semi), DecimalMark::PointOnly);
        if (!field) return false;
        const double v = *field;
        if constexpr (std::is_integral_v<T>) {
            if (v != std::trunc(v) || v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max())
                return false;
            row[static_cast<std::size_t>(c)] = static_cast<T>(v);
        } else {
            if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
            row[static_cast<std::size_t>(c)] = static_cast<T>(v);
        }
        rest.remove_prefix(semi + 1);
    }
    return true;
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

bool ParseControlPresets(std::string_view text, ControlPresets& p) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < 7) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    if (lines.size() < 7) return false;
    // read into a copy: a file that is bad anywhere changes nothing
    ControlPresets read = p;
    for (std::size_t i = 0; i < 7; ++i) {
        const bool ok =
            i < 5 ? ParseRow(lines[i], read.values[i]) : ParseRow(lines[i], read.choices[i - 5]);
        if (!ok) return false;
    }
    p = read;
    return true;
}

bool ReadControlPresets(const std::string& path, ControlPresets& p, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(path, bytes, error, kMaxControlPresetBytes) != ReadFileStatus::Ok)
        return false;
    if (!ParseControlPresets(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), p)) {
        if (error)
            *error =
                path + ": not seven lines of three numbers each; the presets stay as they were";
        return false;
    }
    return true;
}

bool WriteControlPresets(const std::string& path, const ControlPresets& p, std::string* error) {
    const std::string text = ControlPresetText(p);
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace vx
