// The user display editor's rules without its window: stepping through positions and field
// codes, the two stored displays, the standard display, and the SUD1/SUD2 command.
#include <gtest/gtest.h>

#include "device/display_transfer.h"
#include "device/user_display.h"
#include "tests/device/fake_port.h"

namespace vx {
namespace {

DisplayEditor InLayout(int layout) {
    DisplayEditor e;
    ChooseLayout(e, layout);
    return e;
}

// Presses the value button until the code at the cursor is `code` (at most one round).
void StepTo(DisplayEditor& e, int code) {
    for (int i = 0; i < 30 && e.current.fields[e.position - 1] != code; ++i) NextField(e);
    ASSERT_EQ(e.current.fields[e.position - 1], code);
}

TEST(UserDisplay, FieldCodesRunThroughWhatTheLayoutOffers) {
    struct Case {
        int layout;
        int from;
        int next;
        int previous;
    };
    const Case cases[] = {
        {kLayoutSix, 18, 20, 17}, {kLayoutSix, 20, 21, 18},  {kLayoutSix, 23, 1, 22},
        {kLayoutSix, 1, 2, 23},   {kLayoutFour, 18, 20, 17}, {kLayoutClock, 20, 21, 18},
        {kLayoutOne, 18, 19, 17}, {kLayoutOne, 19, 20, 18},  {kLayoutOne, 24, 1, 23},
        {kLayoutOne, 1, 2, 24},   {kLayoutTwo, 23, 24, 22},  {kLayoutTrip, 22, 23, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " from " << c.from);
        DisplayEditor e = InLayout(c.layout);
        StepTo(e, c.from);
        DisplayEditor up = e, down = e;
        NextField(up);
        PreviousField(down);
        EXPECT_EQ(up.current.fields[0], c.next);
        EXPECT_EQ(down.current.fields[0], c.previous);
    }
    // a whole round in layout 1 visits 1..24 once each, in layout 6 the 22 codes without 19
    for (int layout : {kLayoutOne, kLayoutSix}) {
        DisplayEditor e = InLayout(layout);
        StepTo(e, 1);
        std::vector<int> seen;
        do {
            seen.push_back(e.current.fields[0]);
            NextField(e);
        } while (e.current.fields[0] != 1 && seen.size() < 40);
        std::vector<int> expected;
        for (int code = 1; code <= HighestFieldCode(layout); ++code)
            if (LayoutOffersField(layout, code)) expected.push_back(code);
        EXPECT_EQ(seen, expected) << "layout " << layout;
    }
}

TEST(UserDisplay, PositionsWrapAfterTheLayoutsLast) {
    const std::pair<int, std::vector<int>> cases[] = {
        {kLayoutOne, {1, 1}},
        {kLayoutTwo, {1, 2, 1}},
        {kLayoutFour, {1, 2, 3, 4, 1}},
        {kLayoutSix, {1, 2, 3, 4, 5, 6, 1}},
        {kLayoutClock, {1, 2, 3, 4, 5, 6, 1}},
        {kLayoutTrip, {1, 2, 3, 4, 5, 6, 1}},
    };
    for (const auto& [layout, expected] : cases) {
        DisplayEditor e = InLayout(layout);
        std::vector<int> seen = {e.position};
        for (std::size_t i = 1; i < expected.size(); ++i) {
            NextPosition(e);
            seen.push_back(e.position);
        }
        EXPECT_EQ(seen, expected) << "layout " << layout;
    }
}

TEST(UserDisplay, LayoutButtonsKeepTheFieldsTheLayoutOffers) {
    DisplayEditor e;  // current display: 5; 1, 6, 5, 7, 3, 4
    EXPECT_EQ(e.position, 2);
    EXPECT_EQ(e.highest, 4);
    ChooseLayout(e, kLayoutSix);
    EXPECT_EQ(e.position, 1);
    EXPECT_EQ(e.highest, 23);
    EXPECT_EQ(e.current, (DisplayRecord{kLayoutSix, {1, 6, 5, 7, 3, 4}}));

    // layout 2 turns a heart rate at position 2 into speed, and only there
    e.current.fields = {2, 2, 2, 2, 2, 2};
    ChooseLayout(e, kLayoutTwo);
    EXPECT_EQ(e.current.fields, (std::array<int, 6>{2, 4, 2, 2, 2, 2}));

    // total distance and the stopwatch exist only in layouts 1 and 2; another layout does not
    // send them on but takes the code its value button would give next
    ChooseLayout(e, kLayoutTwo);
    StepTo(e, kFieldStopwatch);
    NextPosition(e);
    StepTo(e, kFieldTotalDistance);
    ChooseLayout(e, kLayoutFour);
    EXPECT_EQ(e.current.fields[0], 1);
    EXPECT_EQ(e.current.fields[1], 20);
    EXPECT_EQ(CheckDisplay(e.current), DisplayProblem::Ok);
    // positions the layout does not show keep their codes
    ChooseLayout(e, kLayoutOne);
    StepTo(e, kFieldStopwatch);
    ChooseLayout(e, kLayoutTwo);
    EXPECT_EQ(e.current.fields[0], kFieldStopwatch);
}

TEST(UserDisplay, TheTwoDisplaysKeepTheirEdits) {
    DisplayEditor e;
    SelectDisplay(e, 1);  // the window opens with display 1
    EXPECT_EQ(e.current, (DisplayRecord{kLayoutFour, {1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(e.position, 1);
    ChooseLayout(e, kLayoutSix);
    NextField(e);  // position 1: power -> heart rate
    SelectDisplay(e, 2);
    EXPECT_EQ(e.current, (DisplayRecord{kLayoutFour, {1, 6, 5, 7, 3, 4}}));
    ChooseLayout(e, kLayoutOne);
    SelectDisplay(e, 1);
    EXPECT_EQ(e.current, (DisplayRecord{kLayoutSix, {2, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(e.highest, 23);
    SelectDisplay(e, 2);
    EXPECT_EQ(e.current.layout, kLayoutOne);
    EXPECT_EQ(e.highest, 24);

    // choosing the chosen display again (or opening the editor again) copies nothing over
    // the other display
    SelectDisplay(e, 1);
    SelectDisplay(e, 1);
    SelectDisplay(e, 1);
    EXPECT_EQ(e.stored2, (DisplayRecord{kLayoutOne, {1, 6, 5, 7, 3, 4}}));
    EXPECT_EQ(e.current, (DisplayRecord{kLayoutSix, {2, 2, 3, 4, 5, 6}}));
}

TEST(UserDisplay, TheStandardDisplayFreezesTheCursorAndSendsLayoutZero) {
    DisplayEditor e;
    SelectDisplay(e, 1);
    ChooseLayout(e, kLayoutSix);
    StepTo(e, 9);
    StandardDisplay(e);
    EXPECT_EQ(e.current, (DisplayRecord{kLayoutStandard, {1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(e.position, 2);
    const DisplayEditor frozen = e;
    NextField(e);
    PreviousField(e);
    NextPosition(e);
    EXPECT_EQ(e.current, frozen.current);
    EXPECT_EQ(e.position, frozen.position);
    EXPECT_EQ(UserDisplayCommand(e.selected, e.current), "SUD1=00;01;02;03;04;05;06\r");

    // with display 2 chosen, its standard fields; switching away and back stays standard
    SelectDisplay(e, 2);
    StandardDisplay(e);
    EXPECT_EQ(UserDisplayCommand(e.selected, e.current), "SUD2=00;01;06;05;07;03;04\r");
    SelectDisplay(e, 1);
    SelectDisplay(e, 2);
    EXPECT_EQ(e.current.layout, kLayoutStandard);
    NextField(e);
    EXPECT_EQ(e.current.fields[1], 6);
    ChooseLayout(e, kLayoutFour);  // a layout button ends it
    NextField(e);
    EXPECT_EQ(e.current.fields[0], 2);
}

TEST(UserDisplay, CommandsAreWrittenAndReadFieldByField) {
    struct Case {
        int which;
        DisplayRecord record;
        const char* command;  // nullptr: refused
    };
    const Case cases[] = {
        {1, {kLayoutFour, {1, 6, 5, 7, 3, 4}}, "SUD1=05;01;06;05;07;03;04\r"},
        {2, {kLayoutOne, {24, 2, 3, 4, 5, 6}}, "SUD2=01;24;02;03;04;05;06\r"},
        {2, {kLayoutTwo, {19, 24, 3, 4, 5, 6}}, "SUD2=02;19;24;03;04;05;06\r"},
        {1, {kLayoutTrip, {23, 22, 21, 20, 18, 1}}, "SUD1=09;23;22;21;20;18;01\r"},
        // a position the layout does not show is sent as it is
        {1, {kLayoutOne, {3, 24, 19, 24, 19, 24}}, "SUD1=01;03;24;19;24;19;24\r"},
        {1, {kLayoutSix, {1, 2, 3, 4, 5, 19}}, nullptr},
        {1, {kLayoutFour, {24, 2, 3, 4, 5, 6}}, nullptr},
        {1, {kLayoutStandard, {1, 2, 3, 19, 5, 6}}, nullptr},
        {1, {3, {1, 2, 3, 4, 5, 6}}, nullptr},
        {1, {kLayoutOne, {1, 2, 3, 4, 5, 0}}, nullptr},
        {1, {kLayoutOne, {1, 2, 3, 4, 5, 100}}, nullptr},
        {1, {kLayoutOne, {-1, 2, 3, 4, 5, 6}}, nullptr},
        {3, {kLayoutOne, {1, 2, 3, 4, 5, 6}}, nullptr},
    };
    for (const Case& c : cases) {
        const auto command = UserDisplayCommand(c.which, c.record);
        if (!c.command) {
            EXPECT_FALSE(command) << *command;
            continue;
        }
        ASSERT_TRUE(command) << c.command;
        EXPECT_EQ(*command, c.command);
        const auto back = ParseUserDisplayCommand(*command);
        ASSERT_TRUE(back) << c.command;
        EXPECT_EQ(back->which, c.which);
        EXPECT_EQ(back->record, c.record);
    }
    for (const char* bad :
         {"SUD1=05;01;06;05;07;03", "SUD1=05;01;06;05;07;03;04;05", "SUD3=05;01;06;05;07;03;04",
          "SUD1:05;01;06;05;07;03;04", "SUD1=5;01;06;05;07;03;04;", "SUD1=05,01,06,05,07,03,04",
          "SUD1=05;01;06;05;07;03;0x", "SUD1=05;01;06;05;07;03;-4", "SUD1=03;01;06;05;07;03;04",
          "SUD1=06;19;06;05;07;03;04", "SUD1=05;01;06;05;07;03;25", "sud1=05;01;06;05;07;03;04",
          ""})
        EXPECT_FALSE(ParseUserDisplayCommand(bad)) << bad;
}

// The device's answer decides: a line is a success, "?" a refusal, silence a failure.
TEST(UserDisplay, TheTransferLooksAtTheAnswer) {
    const std::pair<std::string, DisplayTransferOutcome> cases[] = {
        {"SUD1 OK\r", DisplayTransferOutcome::Sent},
        {"?\r", DisplayTransferOutcome::Refused},
        {"", DisplayTransferOutcome::NoAnswer},
        {"SUD1 OK", DisplayTransferOutcome::NoAnswer},  // no CR within the time
    };
    for (const auto& [answer, outcome] : cases) {
        test::VirtualClock clock;
        DisplayTransferEnv env;
        env.ports = {"/dev/null"};
        env.clock = &clock;
        std::string written;
        env.open = [&](const std::string&, std::uint32_t) {
            return std::make_unique<test::FakePort>(
                clock, [&](const std::string& command) -> std::vector<std::pair<int, std::string>> {
                    written += command;
                    if (command == "ID\r") return {{20, "TORKON-PM SN:0123480512\r"}};
                    if (command.rfind("SUD", 0) == 0) return {{30, answer}};
                    return {};
                });
        };
        const auto r = TransferUserDisplay(env, 1, DisplayEditor{}.current);
        EXPECT_EQ(r.outcome, outcome) << answer;
        EXPECT_EQ(written, "ID\rSUD1=05;01;06;05;07;03;04\r");
    }
}

}  // namespace
}  // namespace vx
