#include "device/com_setup.h"

#include <charconv>
#include <string>

namespace vx {

bool ParseLineSettingsText(std::string_view text, LineSettings& line) {
    LineSettings out = line;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view item = text.substr(i, end - i);
        i = end;
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view key = item.substr(0, eq), value = item.substr(eq + 1);
        auto number = [&](unsigned& v) {
            const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
            return r.ec == std::errc() && r.ptr == value.data() + value.size();
        };
        unsigned v = 0;
        if (key == "baud") {
            if (!number(v) || v == 0) return false;
            out.baud = v;
        } else if (key == "data") {
            if (!number(v) || v < 5 || v > 8) return false;
            out.data_bits = static_cast<std::uint8_t>(v);
        } else if (key == "parity") {
            const std::string_view letters = "NOEMS";
            const std::size_t p = value.size() == 1 ? letters.find(value[0] & ~0x20) : letters.npos;
            if (p == letters.npos) return false;
            out.parity = static_cast<std::uint8_t>(p);
            out.parity_check = p != 0;
        } else if (key == "stop") {
            if (value == "1")
                out.stop_bits = 0;
            else if (value == "1.5")
                out.stop_bits = 1;
            else if (value == "2")
                out.stop_bits = 2;
            else
                return false;
        } else {
            return false;
        }
    }
    line = out;
    return true;
}

ComSetup DefaultComSetup() {
    ComSetup s;
    ParseLineSettingsText("baud=4800 parity=N data=8 stop=1", s.line);
    return s;
}

LineSettings DeviceLineSettings() {
    return LineSettings{};
}

std::int32_t DoubleQueue(std::int32_t size) {
    return size > 524288 ? size : size * 2;
}

std::int32_t HalveQueue(std::int32_t size) {
    return size < 2 ? size : size / 2;
}

}  // namespace vx
