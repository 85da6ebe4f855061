#include "trip/message_text.h"

#include <vector>

namespace vx {

std::string FillMessage(std::string_view key, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> a(args);
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '%' && i + 1 < key.size() && key[i + 1] >= '1' && key[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(key[i + 1] - '1');
            if (n < a.size()) {
                out += a[n];
                ++i;
                continue;
            }
        }
        out += key[i];
    }
    return out;
}

}  // namespace vx
