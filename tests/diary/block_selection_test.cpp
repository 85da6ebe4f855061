/*
 * Checks how BlockSelection turns successive presses into the list it opens: an empty press starts
 * a two-step choice whose blocks end up joined around a "BLOCK2" line, while a press that brings
 * lines opens at once, with a mode that depends on the two flags and on how many lines there are.
 */
#include <gtest/gtest.h>

#include "diary/block_selection.h"

namespace vx {
namespace {

// Gives n distinct lines such as "a0", "a1", so the joined list can be compared entry by entry.
std::vector<std::string> Lines(int n, char tag) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(std::string(1, tag) + std::to_string(i));
    return lines;
}

TEST(BlockSelection, TwoBlocksAroundTheSeparator) {
    BlockSelection b;
    BlockStep s = b.Press({}, true, true);
    EXPECT_FALSE(s.open);
    EXPECT_EQ(s.prompt, BlockPrompt::SelectBlock1);
    s = b.Press(Lines(2, 'a'), true, false);
    EXPECT_FALSE(s.open);
    EXPECT_EQ(s.prompt, BlockPrompt::SelectBlock2);
    s = b.Press(Lines(3, 'b'), true, false);
    ASSERT_TRUE(s.open);
    EXPECT_EQ(s.mode, 5);
    EXPECT_EQ(s.block1_count, 2);
    // The first block's two lines, the separator, then the second block's three; block1_count 2
    // marks where the first block ends.
    EXPECT_EQ(b.list(), (std::vector<std::string>{"a0", "a1", "BLOCK2", "b0", "b1", "b2"}));
    EXPECT_TRUE(b.idle());
}

TEST(BlockSelection, MarkedTripsOpenAtOnceAndManyProfilesBecomeOneBlock) {
    BlockSelection b;
    BlockStep s = b.Press(Lines(3, 'a'), true, true);
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.mode, 4);
    // With both flags set, nine lines give mode 50 instead of 4 and gain a trailing BLOCK2 line.
    s = b.Press(Lines(9, 'a'), true, true);
    EXPECT_EQ(s.mode, 50);
    EXPECT_EQ(b.list().back(), "BLOCK2");
    EXPECT_EQ(s.block1_count, 9);
    s = b.Press(Lines(9, 'a'), true, false);
    EXPECT_EQ(s.mode, 4);
    s = b.Press(Lines(9, 'a'), false, true);  // the zone statistics take them as one block
    EXPECT_EQ(s.mode, 5);
    EXPECT_EQ(b.list().size(), 9u);
}

}  // namespace
}  // namespace vx
