// The display picture against stored one-bit pictures (tests/device/data/display_*.pbm), the
// clipping at the display's edges, and the shape of the bitmaps themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "device/display_glyphs.h"
#include "device/display_render.h"

namespace vx {
namespace {

std::string DataPath(const std::string& name) {
    return std::string(VELOMATIX_SOURCE_DIR) + "/tests/device/data/" + name;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows that differ, as text, for the failure message.
std::string Difference(const DisplayImage& got, const DisplayImage& want) {
    std::string out;
    for (int y = 0; y < DisplayImage::kHeight; ++y) {
        std::string g, w;
        bool differs = false;
        for (int x = 0; x < DisplayImage::kWidth; ++x) {
            g.push_back(got.Get(x, y) ? '#' : '.');
            w.push_back(want.Get(x, y) ? '#' : '.');
            differs = differs || got.Get(x, y) != want.Get(x, y);
        }
        if (differs) out += "row " + std::to_string(y) + "\n got  " + g + "\n want " + w + "\n";
    }
    return out;
}

// Compares with the stored picture; VELOMATIX_WRITE_GOLDEN=1 writes it anew instead.
void ExpectPicture(const DisplayImage& image, const std::string& name) {
    const std::string path = DataPath(name);
    if (std::getenv("VELOMATIX_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << DisplayToPbm(image);
        return;
    }
    const std::optional<DisplayImage> want = DisplayFromPbm(ReadText(path));
    ASSERT_TRUE(want) << "no picture " << path;
    EXPECT_TRUE(image == *want) << name << "\n" << Difference(image, *want);
}

TEST(DisplayRender, LayoutsMatchTheirPictures) {
    const std::pair<DisplayRecord, const char*> cases[] = {
        {{kLayoutFour, {1, 2, 3, 4, 5, 6}}, "display_5_standard.pbm"},
        {{kLayoutSix, {5, 6, 7, 8, 17, 22}}, "display_6_mixed.pbm"},
        {{kLayoutTrip, {11, 15, 12, 18, 23, 21}}, "display_9_trip.pbm"},
        {{kLayoutOne, {kFieldStopwatch, 1, 1, 1, 1, 1}}, "display_1_stopwatch.pbm"},
        {{kLayoutTwo, {kFieldTotalDistance, 4, 1, 1, 1, 1}}, "display_2_distance.pbm"},
        // the clock runs past the right edge (to x 132) and the stopwatch line past the bottom
        {{kLayoutClock, {10, 9, 14, 13, 16, 20}}, "display_8_clock_clipped.pbm"},
    };
    for (const auto& [record, name] : cases) ExpectPicture(RenderDisplay(record), name);
    // the standard display is drawn as layout 5
    EXPECT_TRUE(RenderDisplay({kLayoutStandard, {1, 2, 3, 4, 5, 6}}) ==
                RenderDisplay({kLayoutFour, {1, 2, 3, 4, 5, 6}}));
}

TEST(DisplayRender, EveryPixelStaysOnTheDisplay) {
    // a negative decimal moves one place left: from x 2 it starts at -11, beyond the left edge
    DisplayImage left;
    DrawDecimal(left, 2 - 2, 40, -123.4, 3, 1);
    DisplayImage shifted;  // the same value drawn 30 px further right, where it fits
    DrawDecimal(shifted, 30, 40, -123.4, 3, 1);
    for (int y = 0; y < DisplayImage::kHeight; ++y)
        for (int x = 0; x + 30 < DisplayImage::kWidth; ++x)
            ASSERT_EQ(left.Get(x, y), shifted.Get(x + 30, y)) << x << "," << y;
    EXPECT_LT(left.LitCount(), shifted.LitCount()) << "the minus sign is cut off";

    // text far outside, or on all edges at once, draws what falls inside and nothing else
    DisplayImage edges;
    DrawValueText(edges, -5, 8, "88");
    DrawValueText(edges, 120, 70, "88");
    DrawSmallText(edges, -1000, -1000, "WAY OFF", false);
    DrawSmallText(edges, 1000, 1000, "WAY OFF", false);
    DrawField(edges, 15, 100, 3);
    EXPECT_GT(edges.LitCount(), 0);
    EXPECT_FALSE(edges.Get(-1, 0));
    EXPECT_FALSE(edges.Get(128, 0));
    EXPECT_FALSE(edges.Get(0, 64));

    // the clock of layout 8 keeps the part of its last digit that is on the display
    const DisplayImage clock = RenderDisplay({kLayoutClock, {1, 1, 1, 1, 1, 1}});
    bool last_columns = false;
    for (int y = 56; y < 64; ++y)
        last_columns = last_columns || clock.Get(127, y) || clock.Get(126, y);
    EXPECT_TRUE(last_columns);
}

TEST(DisplayRender, BitmapsAreRectangularAndLabelsStayOnTheDisplay) {
    auto rectangular = [](const Bitmap& b, const std::string& what) {
        ASSERT_GT(b.height, 0) << what;
        for (int j = 0; j < b.height; ++j) {
            EXPECT_EQ(static_cast<int>(b.rows[j].size()), b.width) << what << " row " << j;
            EXPECT_EQ(b.rows[j].find_first_not_of("#."), std::string_view::npos) << what;
        }
    };
    for (int c = 0; c < 256; ++c) {
        const Bitmap g = SmallGlyph(static_cast<unsigned char>(c));
        rectangular(g, "small " + std::to_string(c));
        EXPECT_LE(g.width, kSmallAdvance);
        EXPECT_LT(g.height, kSmallCell);
    }
    for (char c : std::string("0123456789 -")) {
        const Bitmap g = ValueGlyph(c);
        rectangular(g, std::string("value ") + c);
        EXPECT_LT(g.width, kValueAdvance);
        EXPECT_LE(g.height, kValueCell);
    }
    // lower case is drawn as upper case; the accented capitals differ from their plain letters
    EXPECT_EQ(SmallGlyph('k').rows, SmallGlyph('K').rows);
    EXPECT_NE(SmallGlyph(196).rows, SmallGlyph('A').rows);
    EXPECT_EQ(SmallGlyph(0x7f).rows, SmallGlyph(' ').rows);

    // every label of a field a layout offers lies on the display in the right-hand column and
    // does not reach into the row below
    for (int layout : {kLayoutFour, kLayoutSix, kLayoutClock, kLayoutTrip, kLayoutOne}) {
        for (int code = 1; code <= kHighestFieldCode; ++code) {
            if (!LayoutOffersField(layout, code)) continue;
            const FieldLabel label = FieldCodeLabel(code);
            rectangular(label.bitmap, "label " + std::to_string(code));
            DisplayImage alone, moved;
            const DisplayPoint at = FieldPoint(layout, LayoutPositions(layout) == 1 ? 1 : 2);
            DrawField(alone, code, at.x, at.y);
            DrawField(moved, code, at.x >= 60 ? at.x - 40 : at.x, at.y);  // room on the right
            EXPECT_EQ(alone.LitCount(), moved.LitCount())
                << "code " << code << " in layout " << layout << " runs off the right edge";
            EXPECT_LE(label.bitmap.height - label.shift, kValueCell) << code;
        }
    }
}

}  // namespace
}  // namespace vx
