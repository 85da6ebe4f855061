#include "views/column_decimation.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(ColumnDecimation, KeepsFirstExtremesAndLastOfEachColumn) {
    const std::vector<PixelPointF> in = {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.9, 4},  // column 0
                                         {1.0, 3}, {1.5, 3},                      // column 1
                                         {2.2, 7},                                // column 2
                                         {3.0, 1}, {3.1, 2}, {3.2, 3}};           // rising
    std::vector<PixelPointF> out;
    DecimateColumns(in, out);
    const std::vector<PixelPointF> want = {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.9, 4}, {1.0, 3},
                                           {1.5, 3}, {2.2, 7}, {3.0, 1}, {3.2, 3}};
    EXPECT_EQ(out, want);
    std::vector<PixelPointF> many;
    for (int k = 0; k < 200000; ++k) many.push_back({k * 0.005, double(k % 7)});
    DecimateColumns(many, out);
    EXPECT_LE(out.size(), 4u * 1000);
    DecimateColumns({}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace vx
