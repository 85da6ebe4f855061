#include "trip/typed_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace vx {
namespace {

TEST(TypedNumber, WholeTextIsOneNumber) {
    struct Case {
        const char* text;
        std::optional<double> comma, point_only;
    } cases[] = {
        {"12,5", 12.5, std::nullopt},
        {" 12.5\t", 12.5, 12.5},
        {"+7", 7.0, 7.0},
        {"-3", -3.0, -3.0},
        {"1e3", 1000.0, 1000.0},
        {".5", 0.5, 0.5},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"12 km", std::nullopt, std::nullopt},
        {"7x", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"++5", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1,5,0", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTypedNumber(c.text), c.comma) << c.text;
        EXPECT_EQ(ParseTypedNumber(c.text, DecimalMark::PointOnly), c.point_only) << c.text;
    }
}

TEST(TypedNumber, LeadingNumberSaysWhereItEnds) {
    std::size_t end = 99;
    EXPECT_EQ(LeadingTypedNumber("  25,5 s", &end), 25.5);
    EXPECT_EQ(end, 6u);
    EXPECT_EQ(LeadingTypedNumber("80x", &end), 80.0);
    EXPECT_EQ(end, 2u);
    end = 99;
    for (const char* none : {"", "s", "+-1", "nan", "1e999"}) {
        EXPECT_FALSE(LeadingTypedNumber(none, &end)) << none;
        EXPECT_EQ(end, 99u) << none;
    }
}

}  // namespace
}  // namespace vx
