#include "device/display_render.h"

#include <cstdio>
#include <string>

#include "device/display_glyphs.h"

namespace vx {

namespace {

void DrawBitmap(DisplayImage& image, int x, int top, const Bitmap& b) {
    if (b.rows) image.Blit(x, top, b.rows, b.height);
}

// The field's label: its bottom row on the value's bottom row, moved by the label's shift.
void DrawLabel(DisplayImage& image, int code, int x, int y) {
    const FieldLabel label = FieldCodeLabel(code);
    DrawBitmap(image, x, y - label.bitmap.height + label.shift, label.bitmap);
}

// A label of the stopwatch line, on the small font's bottom row.
void DrawSmallLabel(DisplayImage& image, int x, int y, const Bitmap& b) {
    DrawBitmap(image, x, y - 1 - b.height, b);
}

int LabelOffset(int code) {
    switch (code) {
        case 2:
        case 5:
        case 6:
        case 7:
            return 50;
        case 4:
            return 48;
        case 22:
        case 23:
            return 47;
        case kFieldStopwatch:
            return 59;
        default:
            return 45;
    }
}

std::string Printf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

constexpr double kTripDistance = 56.5;

std::string TripDistanceText(double km) {
    if (km > 999.9) return Printf("%4.0f", km);
    if (km > 99.99) return Printf("%3.1f", km);
    return Printf("%2.2f", km);
}

}  // namespace

DisplayPoint FieldPoint(int layout, int position) {
    const int p = position - 1;
    const int x = p % 2 == 0 ? 2 : 69;
    const int row = p / 2;
    switch (layout) {
        case kLayoutOne:
            return {40, 40};
        case kLayoutTwo:
            return {40, p == 0 ? 26 : 50};
        case kLayoutSix:
            return {x, 16 + row * 22};
        case kLayoutClock:
        case kLayoutTrip:
            return {x, 16 + row * 19};
        default:  // 5 and the standard display
            return {x, 16 + row * 24};
    }
}

int SmallTextWidth(std::string_view text, bool tight) {
    int width = 0;
    for (char c : text) width += kSmallAdvance - (tight && c == ':' ? 4 : 0);
    return width;
}

int DrawSmallText(DisplayImage& image, int x, int y, std::string_view text, bool tight) {
    int pen = x;
    for (char c : text) {
        const bool colon = tight && c == ':';
        if (colon) pen -= 2;
        DrawBitmap(image, pen, y - kSmallCell, SmallGlyph(static_cast<unsigned char>(c)));
        pen += kSmallAdvance - (colon ? 2 : 0);
    }
    return pen - x;
}

void DrawValueText(DisplayImage& image, int x, int y, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Bitmap g = ValueGlyph(text[i]);
        DrawBitmap(image, x + static_cast<int>(i) * kValueAdvance, y - g.height, g);
    }
}

void DrawInteger(DisplayImage& image, int x, int y, double value, int digits) {
    if (!(value > 0)) value = 0;  // negative (and not-a-number) values show as 0
    char format[16];
    std::snprintf(format, sizeof format, "%%%i.0f", digits < 1 ? 1 : digits > 6 ? 6 : digits);
    DrawValueText(image, x, y, Printf(format, value > 1e9 ? 1e9 : value));
}

void DrawDecimal(DisplayImage& image, int x, int y, double value, int whole_digits, int decimals) {
    if (value != value) value = 0;
    if (value > 1e9) value = 1e9;
    if (value < -1e9) value = -1e9;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string all = text;
    const std::size_t point = all.find('.');
    std::string whole = all.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : all.substr(point + 1);
    if (whole.size() > 0 && whole[0] == '-') {
        x -= kValueAdvance;
        ++whole_digits;
    }
    if (static_cast<int>(whole.size()) < whole_digits)
        whole.insert(0, static_cast<std::size_t>(whole_digits) - whole.size(), ' ');
    DrawValueText(image, x, y, whole);
    int pen = x + static_cast<int>(whole.size()) * kValueAdvance;
    image.FillRect(pen + 1, y - 2, 2, 2);
    pen += 4;
    DrawValueText(image, pen, y, fraction);
}

double FieldSample(int code) {
    static constexpr double kSamples[kHighestFieldCode + 1] = {0,
                                                               278,
                                                               125,
                                                               83,
                                                               28.0,
                                                               354,
                                                               4.8,
                                                               520,
                                                               212,
                                                               150,
                                                               95,
                                                               34.0,
                                                               490,
                                                               165,
                                                               112,
                                                               39.7,
                                                               852,
                                                               852 * 0.2389 * 4.5,
                                                               kTripDistance,
                                                               2356,
                                                               236,
                                                               289,
                                                               0.980,
                                                               10.5,
                                                               2 * 3600 + 45 * 60 + 33};
    return code >= 1 && code <= kHighestFieldCode ? kSamples[code] : 0;
}

void DrawField(DisplayImage& image, int code, int x, int y) {
    const double v = FieldSample(code);
    switch (code) {
        case 4:
        case 6:
        case 11:
        case 15:
        case 23:
            DrawDecimal(image, x - 2, y, v, 3, 1);
            break;
        case 5:
        case 7:
            DrawInteger(image, x, y, v > 9999 ? 9999 : v, 4);
            break;
        case 18:
            if (v > 999.9)
                DrawInteger(image, x, y, v, 4);
            else if (v > 99.99)
                DrawDecimal(image, x - 2, y, v, 3, 1);
            else
                DrawDecimal(image, x - 2, y, v, 2, 2);
            break;
        case kFieldTotalDistance:
            if (v > 999.9)
                DrawInteger(image, x, y, v, 4);
            else
                DrawDecimal(image, x - 13, y, v, 4, 1);
            break;
        case 22:
            DrawDecimal(image, x - 2, y, v, 1, 3);
            break;
        case kFieldStopwatch: {
            const long s = static_cast<long>(v);
            DrawInteger(image, x - 30, y, static_cast<double>(s / 3600), 3);
            DrawInteger(image, x - 3, y, static_cast<double>(s / 60 % 60), 3);
            DrawInteger(image, x + 24, y, static_cast<double>(s % 60), 3);
            const Bitmap colon = ValueColon();
            DrawBitmap(image, x + 4, y - colon.height, colon);
            DrawBitmap(image, x + 31, y - colon.height, colon);
            break;
        }
        default:
            if (code < 1 || code > kHighestFieldCode) return;
            DrawInteger(image, x, y, v, 4);
            break;
    }
    DrawLabel(image, code, x + LabelOffset(code), y);
}

DisplayImage RenderDisplay(const DisplayRecord& record) {
    DisplayImage image;
    const int layout = record.layout == kLayoutStandard ? kLayoutFour : record.layout;
    if (layout == kLayoutFour) {
        DrawSmallText(image, 30, 64, "02:45:33", true);
        DrawSmallLabel(image, 88, 64, StopwatchLabel());
    } else if (layout == kLayoutClock || layout == kLayoutTrip) {
        DrawSmallText(image, 0, 65, "02:45:33", true);
        DrawSmallLabel(image, 58, 65, StopwatchLabel());
        if (layout == kLayoutClock) {
            const std::string clock = "14:56";
            DrawSmallText(image, 132 - SmallTextWidth(clock, true), 65, clock, true);
        } else {
            DrawSmallText(image, 82, 65, TripDistanceText(kTripDistance), false);
            DrawSmallLabel(image, 116, 65, KilometreLabel());
        }
    }
    for (int p = 1; p <= LayoutPositions(layout); ++p) {
        const DisplayPoint at = FieldPoint(layout, p);
        DrawField(image, record.fields[static_cast<std::size_t>(p - 1)], at.x, at.y);
    }
    return image;
}

PreviewRect CursorBar(int layout, int position) {
    const int column = (position - 1) % 2, row = (position - 1) / 2;
    switch (layout) {
        case kLayoutStandard:
            return {150, 170, 280, 6};
        case kLayoutOne:
            return {120, 170, 320, 6};
        case kLayoutTwo:
            return {120, position * 96 + 14, 320, 6};
        case kLayoutSix:
            return {column * 270 + 10, row * 89 + 70, 250, 6};
        case kLayoutClock:
        case kLayoutTrip:
            return {column * 270 + 10, row * 76 + 70, 250, 6};
        default:
            return {column * 270 + 10, row * 95 + 74, 250, 6};
    }
}

}  // namespace vx
