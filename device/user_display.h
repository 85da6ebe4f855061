// The Torkon's two user displays: a layout code and six field codes each, the editor's state
// with its stepping rules, and the SUD1/SUD2 command that sends a display to the device.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// Layout codes; 3, 4 and 7 are not used. 0 is the device's standard display.
enum DisplayLayout {
    kLayoutStandard = 0,
    kLayoutOne = 1,
    kLayoutTwo = 2,
    kLayoutFour = 5,
    kLayoutSix = 6,
    kLayoutClock = 8,
    kLayoutTrip = 9,
};

constexpr int kDisplayPositions = 6;
constexpr int kHighestFieldCode = 24;
constexpr int kFieldTotalDistance = 19;
constexpr int kFieldStopwatch = 24;

// A layout code and the field codes of positions 1..6 (fields[0] is position 1). Positions the
// layout does not use keep what they hold and are sent as they are.
struct DisplayRecord {
    int layout = kLayoutFour;
    std::array<int, kDisplayPositions> fields{1, 2, 3, 4, 5, 6};
    bool operator==(const DisplayRecord&) const = default;
};

bool IsKnownLayout(int layout);
// Positions the layout shows: 1, 2, 4 or 6 (the standard display shows 4).
int LayoutPositions(int layout);
// Layouts 1 and 2 offer every field code 1..24; the others 1..23 without 19.
int HighestFieldCode(int layout);
bool LayoutOffersField(int layout, int code);
// Layouts with the stopwatch line at the bottom: 0 (drawn as 5), 5, 8 and 9.
bool LayoutHasStopwatch(int layout);

// The editor's three records, its cursor and the rules of its buttons. The records live for
// the program run; nothing is read back from the device.
struct DisplayEditor {
    DisplayRecord current{kLayoutFour, {1, 6, 5, 7, 3, 4}};
    DisplayRecord stored1{kLayoutFour, {1, 2, 3, 4, 5, 6}};
    DisplayRecord stored2{kLayoutFour, {1, 6, 5, 7, 3, 4}};
    int position = 2;  // 1..6, the position being edited
    int highest = 4;   // the highest field code the layout accepts
    // The display the current one belongs to: 1 while SB_D1 is down, 2 for SB_D2. The current
    // display starts as a copy of display 2, and the editor opens by choosing display 1.
    int selected = 2;
};

// SB_D1 / SB_D2: the current display is kept as the stored display it belongs to and the
// chosen one becomes current; its layout button then runs (nothing for the standard display).
// Choosing the display already chosen keeps both as they are.
void SelectDisplay(DisplayEditor& e, int which);
// A layout button: cursor to position 1, the layout's highest code, the layout code. Layout 2
// turns a heart rate at position 2 into speed; a code the layout does not offer at a position
// it shows becomes the next code it offers.
void ChooseLayout(DisplayEditor& e, int layout);
// SB_Upper: the next position, wrapping after the layout's last one. Nothing in layout 0.
void NextPosition(DisplayEditor& e);
// SB_Lower: the next (left click) or previous (right click) field code at the cursor, skipping
// 19 outside layouts 1 and 2 and wrapping at 1 and the highest code. Nothing in layout 0.
void NextField(DisplayEditor& e);
void PreviousField(DisplayEditor& e);
// SB_0: both stored displays go back to the standard fields, the selected one becomes current
// with layout code 0; the cursor and value buttons then do nothing until a layout is chosen.
void StandardDisplay(DisplayEditor& e);

// Why a record cannot be sent; Ok when it can.
enum class DisplayProblem { Ok, UnknownLayout, FieldOutOfRange, FieldNotOffered };
// A record can be sent when its layout is known, every field code is 1..24 and every position
// the layout shows holds a code that layout offers.
DisplayProblem CheckDisplay(const DisplayRecord& r);
// "SUD1=%02i;%02i;%02i;%02i;%02i;%02i;%02i\r" (SUD2 for which 2), or nothing when the record
// cannot be sent.
std::optional<std::string> UserDisplayCommand(int which, const DisplayRecord& r);

struct UserDisplayLine {
    int which = 1;
    DisplayRecord record;
};
// Reads a SUD1/SUD2 command (with or without its CR): exactly seven two-digit fields; nothing
// when the text is malformed or the record could not be sent.
std::optional<UserDisplayLine> ParseUserDisplayCommand(std::string_view line);

}  // namespace vx
