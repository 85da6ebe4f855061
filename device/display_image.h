// A picture of the Torkon's display: 128 x 64 pixels of one bit. Every pixel set outside the
// display is dropped, so drawing may run over any edge.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

class DisplayImage {
  public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 64;

    void Clear() { pixels_.fill(0); }
    // Lights one pixel; a pixel outside the display is ignored.
    void Set(int x, int y) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            pixels_[static_cast<std::size_t>(y * kWidth + x)] = 1;
    }
    bool Get(int x, int y) const {
        return x >= 0 && x < kWidth && y >= 0 && y < kHeight &&
               pixels_[static_cast<std::size_t>(y * kWidth + x)] != 0;
    }
    void FillRect(int x, int y, int w, int h) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Set(x + i, y + j);
    }
    // Lights the '#' of rows of '#' and '.', the first row's first character at (x, y).
    void Blit(int x, int y, const std::string_view* rows, int count);
    int LitCount() const;
    bool operator==(const DisplayImage&) const = default;

  private:
    std::array<std::uint8_t, kWidth * kHeight> pixels_{};
};

// The plain PBM text of the image ("P1", size, one row of 0 and 1 per pixel row).
std::string DisplayToPbm(const DisplayImage& image);
// Reads a plain PBM of 128 x 64 (comments allowed); nothing for any other text.
std::optional<DisplayImage> DisplayFromPbm(std::string_view text);

}  // namespace vx
