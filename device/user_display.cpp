#include "device/user_display.h"

#include <cstdio>

namespace vx {

bool IsKnownLayout(int layout) {
    switch (layout) {
        case kLayoutStandard:
        case kLayoutOne:
        case kLayoutTwo:
        case kLayoutFour:
        case kLayoutSix:
        case kLayoutClock:
        case kLayoutTrip:
            return true;
        default:
            return false;
    }
}

int LayoutPositions(int layout) {
    switch (layout) {
        case kLayoutOne:
            return 1;
        case kLayoutTwo:
            return 2;
        case kLayoutStandard:
        case kLayoutFour:
            return 4;
        case kLayoutSix:
        case kLayoutClock:
        case kLayoutTrip:
            return 6;
        default:
            return 0;
    }
}

int HighestFieldCode(int layout) {
    return layout == kLayoutOne || layout == kLayoutTwo ? kHighestFieldCode : kHighestFieldCode - 1;
}

bool LayoutOffersField(int layout, int code) {
    if (code < 1 || code > HighestFieldCode(layout)) return false;
    return code != kFieldTotalDistance || layout == kLayoutOne || layout == kLayoutTwo;
}

bool LayoutHasStopwatch(int layout) {
    return layout == kLayoutStandard || layout == kLayoutFour || layout == kLayoutClock ||
           layout == kLayoutTrip;
}

void SelectDisplay(DisplayEditor& e, int which) {
    // the edits go back where they came from: storing them as "the other" display would copy
    // display 1 over display 2 whenever display 1 is chosen again
    (e.selected == 1 ? e.stored1 : e.stored2) = e.current;
    e.selected = which == 1 ? 1 : 2;
    e.current = e.selected == 1 ? e.stored1 : e.stored2;
    if (e.current.layout != kLayoutStandard) ChooseLayout(e, e.current.layout);
}

void ChooseLayout(DisplayEditor& e, int layout) {
    if (!IsKnownLayout(layout) || layout == kLayoutStandard) return;
    e.position = 1;
    e.highest = HighestFieldCode(layout);
    e.current.layout = layout;
    if (layout == kLayoutTwo && e.current.fields[1] == 2) e.current.fields[1] = 4;
    // a code this layout does not offer (19 or 24 left from layout 1 or 2) would reach the
    // device as it is: it becomes the code the value button would give next
    for (int p = 0; p < LayoutPositions(layout); ++p) {
        int& code = e.current.fields[static_cast<std::size_t>(p)];
        if (code < 1 || code > e.highest) code = 1;
        if (!LayoutOffersField(layout, code)) code = code + 1 > e.highest ? 1 : code + 1;
    }
}

void NextPosition(DisplayEditor& e) {
    if (e.current.layout == kLayoutStandard) return;
    const int last = LayoutPositions(e.current.layout);
    e.position = e.position >= last ? 1 : e.position + 1;
}

namespace {

int& CodeAtCursor(DisplayEditor& e) {
    const int p = e.position < 1                   ? 1
                  : e.position > kDisplayPositions ? kDisplayPositions
                                                   : e.position;
    return e.current.fields[static_cast<std::size_t>(p - 1)];
}

bool SkipsTotalDistance(int layout) {
    return layout != kLayoutOne && layout != kLayoutTwo;
}

}  // namespace

void NextField(DisplayEditor& e) {
    if (e.current.layout == kLayoutStandard) return;
    int& code = CodeAtCursor(e);
    ++code;
    if (SkipsTotalDistance(e.current.layout) && code == kFieldTotalDistance) code = 20;
    if (code > e.highest || code < 1) code = 1;
}

void PreviousField(DisplayEditor& e) {
    if (e.current.layout == kLayoutStandard) return;
    int& code = CodeAtCursor(e);
    --code;
    if (SkipsTotalDistance(e.current.layout) && code == kFieldTotalDistance) code = 18;
    if (code < 1 || code > e.highest) code = e.highest;
}

void StandardDisplay(DisplayEditor& e) {
    e.position = 2;
    e.highest = 4;
    e.stored1.layout = kLayoutFour;
    e.stored1.fields[0] = 1;
    e.stored1.fields[1] = 2;
    e.stored1.fields[2] = 3;
    e.stored1.fields[3] = 4;
    e.stored2.layout = kLayoutFour;
    e.stored2.fields[0] = 1;
    e.stored2.fields[1] = 6;
    e.stored2.fields[2] = 5;
    e.stored2.fields[3] = 7;
    e.current = e.selected == 1 ? e.stored1 : e.stored2;
    e.current.layout = kLayoutStandard;
}

DisplayProblem CheckDisplay(const DisplayRecord& r) {
    if (!IsKnownLayout(r.layout)) return DisplayProblem::UnknownLayout;
    for (int code : r.fields)
        if (code < 1 || code > kHighestFieldCode) return DisplayProblem::FieldOutOfRange;
    const int shown_as = r.layout == kLayoutStandard ? kLayoutFour : r.layout;
    for (int p = 0; p < LayoutPositions(r.layout); ++p)
        if (!LayoutOffersField(shown_as, r.fields[static_cast<std::size_t>(p)]))
            return DisplayProblem::FieldNotOffered;
    return DisplayProblem::Ok;
}

std::optional<std::string> UserDisplayCommand(int which, const DisplayRecord& r) {
    if ((which != 1 && which != 2) || CheckDisplay(r) != DisplayProblem::Ok) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "SUD%i=%02i;%02i;%02i;%02i;%02i;%02i;%02i\r", which, r.layout,
                  r.fields[0], r.fields[1], r.fields[2], r.fields[3], r.fields[4], r.fields[5]);
    return std::string(text);
}

std::optional<UserDisplayLine> ParseUserDisplayCommand(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // "SUDn=" and seven fields of two digits with six separators
    if (line.size() != 5 + 7 * 2 + 6 || line.substr(0, 3) != "SUD" || line[4] != '=')
        return std::nullopt;
    UserDisplayLine out;
    if (line[3] == '1')
        out.which = 1;
    else if (line[3] == '2')
        out.which = 2;
    else
        return std::nullopt;
    int values[7];
    for (int i = 0; i < 7; ++i) {
        const std::size_t at = 5 + static_cast<std::size_t>(i) * 3;
        const char hi = line[at], lo = line[at + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return std::nullopt;
        if (i < 6 && line[at + 2] != ';') return std::nullopt;
        values[i] = (hi - '0') * 10 + (lo - '0');
    }
    out.record.layout = values[0];
    for (int i = 0; i < kDisplayPositions; ++i)
        out.record.fields[static_cast<std::size_t>(i)] = values[i + 1];
    if (CheckDisplay(out.record) != DisplayProblem::Ok) return std::nullopt;
    return out;
}

}  // namespace vx
