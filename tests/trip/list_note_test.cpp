/*
 * Checks that ListLineNote returns the text after the '*' up to the first of the given stop
 * characters, '|' when none are given and the rest of the line for an empty set, and that
 * ListLineCommentText turns ';' into ',' and cuts the note to the given length.
 */
#include "trip/list_note.h"

#include <gtest/gtest.h>

#include <string>

namespace vx {
namespace {

TEST(ListNote, HeadAndCommentOfALine) {
    const std::string line = "20140317_0900000_A;001;*Ride; windy|second part~marks";
    EXPECT_EQ(ListLineNote(line), "Ride; windy");
    EXPECT_EQ(ListLineNote(line, "|~"), "Ride; windy");
    EXPECT_EQ(ListLineNote(line, ""), "Ride; windy|second part~marks");
    EXPECT_EQ(ListLineNote("x;001;*a~b|c", "|~"), "a");
    EXPECT_EQ(ListLineNote("x;001;*a~b|c"), "a~b");
    // no note: nothing, whatever follows
    EXPECT_EQ(ListLineNote("20140317_0900000_A;001;"), "");
    EXPECT_EQ(ListLineNote("x;001;*"), "");

    EXPECT_EQ(ListLineCommentText(line, 60), "Ride, windy");
    EXPECT_EQ(ListLineCommentText(line, 4), "Ride");
    EXPECT_EQ(ListLineCommentText("x;001;", 60), "");
}

}  // namespace
}  // namespace vx
