/*
 * Checks CheckListName, the one filter for every name that ends up in a list line, and
 * CsvBaseName, which turns an imported CSV file name into a list base name or refuses it with a
 * reason. Each fault has its own text, which is empty only for NameFault::None.
 */
#include "trip/names.h"

#include <gtest/gtest.h>

#include <string>

#include "trip/csv_file.h"
#include "trip/trip_list.h"

namespace vx {
namespace {

TEST(Names, OneFilterForEveryNameOfAListLine) {
    struct Case {
        std::string name;
        NameFault expected;
    };
    // Accepted names may hold spaces, brackets, a single dot inside and characters Windows-1252
    // can store, such as Ü and €. Refused are ';', '*', ASCII and C1 control characters, '/' and
    // '\\', names of dots or containing "..", bytes that are not UTF-8, and characters with no
    // Windows-1252 code.
    const Case cases[] = {
        {"ANNA", NameFault::None},
        {"JÜRGEN_2", NameFault::None},
        {"Anna Maria (road)", NameFault::None},
        {"20240402_110000_c.v2", NameFault::None},
        {"€uro", NameFault::None},
        {"", NameFault::Empty},
        {"AN;X", NameFault::FieldSeparator},
        {"20240402_110000;7", NameFault::FieldSeparator},
        {"A*B", NameFault::NoteMark},
        {"AN\r\nX", NameFault::ControlCharacter},
        {"20240402_110000\n7", NameFault::ControlCharacter},
        {"A\tB", NameFault::ControlCharacter},
        {"A\177B", NameFault::ControlCharacter},
        {"A\302\201B", NameFault::ControlCharacter},  // U+0081, a C1 control
        {"A/B", NameFault::FolderSeparator},
        {"..\\X", NameFault::FolderSeparator},
        {"..", NameFault::DotName},
        {".", NameFault::DotName},
        {"A..B", NameFault::DotName},
        {"Łukasz", NameFault::NotStorable},  // no Windows-1252 code
        {"A\377B", NameFault::NotStorable},  // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckListName(c.name), c.expected) << c.name;
        EXPECT_EQ(std::string(NameFaultText(c.expected)).empty(), c.expected == NameFault::None);
    }
}

TEST(Names, ImportedFileNamesBecomeBaseNamesOnlyWhenTheyFitAListLine) {
    struct Case {
        const char* file;
        const char* base;  // nullptr: refused
        std::string why;
    };
    const std::string not_a_trip = kNotATripName;
    // A date plus six-digit time gains a 0 after the time when no digit follows it, and the base
    // name gains "_c": 20240402_110000_X becomes 20240402_1100000_X_c. A non-digit straight after
    // the time gives kNoSportDigit, and a name without a date, or with the year 1999, is not a
    // trip.
    const Case cases[] = {
        {"20240402_110000.csv", "20240402_1100000_c", ""},
        {"20240402_110000_X.CSV", "20240402_1100000_X_c", ""},
        {"20240402_1100001_X.csv", "20240402_1100001_X_c", ""},
        {"20240402_110000;7.csv", nullptr, NameFaultText(NameFault::FieldSeparator)},
        {"20240402_110000_;7.csv", nullptr, NameFaultText(NameFault::FieldSeparator)},
        {"20240402_110000\n7.csv", nullptr, NameFaultText(NameFault::ControlCharacter)},
        {"20240402_110000*x.csv", nullptr, NameFaultText(NameFault::NoteMark)},
        {"20240402_110000_..X.csv", nullptr, NameFaultText(NameFault::DotName)},
        {"20240402_110000x.csv", nullptr, kNoSportDigit},
        {"ride.csv", nullptr, not_a_trip},
        {"19990402_110000.csv", nullptr, not_a_trip},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto base = CsvBaseName(c.file, &why);
        if (c.base) {
            EXPECT_EQ(base, std::optional<std::string>(c.base)) << c.file;
            // what the import writes is what the list reads back
            EXPECT_TRUE(IsWellFormedListLine(*base + ";012;")) << c.file;
        } else {
            EXPECT_EQ(base, std::nullopt) << c.file;
            EXPECT_EQ(why, c.why) << c.file;
        }
    }
}

}  // namespace
}  // namespace vx
