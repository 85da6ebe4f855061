#include "device/display_image.h"

#include <cctype>

namespace vx {

void DisplayImage::Blit(int x, int y, const std::string_view* rows, int count) {
    for (int j = 0; j < count; ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i)
            if (rows[j][i] == '#') Set(x + static_cast<int>(i), y + j);
}

int DisplayImage::LitCount() const {
    int n = 0;
    for (std::uint8_t p : pixels_) n += p;
    return n;
}

std::string DisplayToPbm(const DisplayImage& image) {
    std::string out = "P1\n128 64\n";
    out.reserve(out.size() + (DisplayImage::kWidth + 1) * DisplayImage::kHeight);
    for (int y = 0; y < DisplayImage::kHeight; ++y) {
        for (int x = 0; x < DisplayImage::kWidth; ++x) out.push_back(image.Get(x, y) ? '1' : '0');
        out.push_back('\n');
    }
    return out;
}

std::optional<DisplayImage> DisplayFromPbm(std::string_view text) {
    std::size_t at = 0;
    // the next token, skipping blanks and comments; single pixels after the header
    auto skip = [&] {
        while (at < text.size()) {
            if (text[at] == '#') {
                while (at < text.size() && text[at] != '\n') ++at;
            } else if (std::isspace(static_cast<unsigned char>(text[at]))) {
                ++at;
            } else {
                return;
            }
        }
    };
    auto number = [&]() -> long {
        skip();
        long v = 0;
        std::size_t digits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
               digits < 6) {
            v = v * 10 + (text[at++] - '0');
            ++digits;
        }
        return digits == 0 ? -1 : v;
    };
    skip();
    if (text.substr(at, 2) != "P1") return std::nullopt;
    at += 2;
    if (number() != DisplayImage::kWidth || number() != DisplayImage::kHeight) return std::nullopt;
    DisplayImage image;
    for (int y = 0; y < DisplayImage::kHeight; ++y)
        for (int x = 0; x < DisplayImage::kWidth; ++x) {
            skip();
            if (at >= text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
            if (text[at++] == '1') image.Set(x, y);
        }
    skip();
    if (at != text.size()) return std::nullopt;
    return image;
}

}  // namespace vx
