#include "device/line_io.h"

#include <gtest/gtest.h>

#include "tests/device/fake_port.h"

namespace vx {
namespace {

using test::FakePort;
using test::VirtualClock;

struct LineCase {
    const char* name;
    std::vector<std::pair<int, std::string>> arrivals;  // delay from start, bytes
    LineResult result;
    std::string reply;
    // virtual time the read took: the last byte wait may run 900 ms past the line budget
    std::int64_t min_ms, max_ms;
};

TEST(ReadLine, Table) {
    const std::string eighty(80, 'a');
    const std::vector<LineCase> cases = {
        {"line in time", {{10, "TORKON-PM\r"}}, LineResult::Complete, "TORKON-PM", 10, 10},
        {"no CR: partial text stays", {{10, "TORK"}}, LineResult::Timeout, "TORK", 2000, 2900},
        {"silence", {}, LineResult::Timeout, "", 2000, 2900},
        {"controls and high bytes dropped",
         {{0,
           "\x01"
           "A\x7f\xe4"
           "B\n\r"}},
         LineResult::Complete,
         "A\x7f"
         "B",
         0,
         0},
        {"81st and later characters overwrite the last place",
         {{0, eighty + "xyz\r"}},
         LineResult::Complete,
         eighty + "z",
         0,
         0},
        {"a byte after 900 ms of quiet still counts",
         {{950, "OK\r"}},
         LineResult::Complete,
         "OK",
         950,
         950},
        {"CR too late", {{1500, "AB"}, {2500, "\r"}}, LineResult::Timeout, "AB", 2000, 2500},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClock clock;
        FakePort port(clock);
        for (const auto& [delay, bytes] : c.arrivals) port.Arrive(delay, bytes);
        std::string reply = "old text";
        const std::int64_t start = clock.NowMs();
        EXPECT_EQ(ReadLineResult(port, clock, reply), c.result);
        EXPECT_EQ(reply, c.reply);
        EXPECT_LE(reply.size(), kReplyLineMax);
        const std::int64_t took = clock.NowMs() - start;
        EXPECT_GE(took, c.min_ms);
        EXPECT_LE(took, c.max_ms);
    }
}

TEST(ReadLine, StopsAtOnceWhenThePortIsLost) {
    VirtualClock clock;
    FakePort port(clock);
    port.Arrive(0, "TO");
    port.Unplug();
    std::string reply;
    const std::int64_t start = clock.NowMs();
    EXPECT_EQ(ReadLineResult(port, clock, reply), LineResult::Lost);
    EXPECT_LT(clock.NowMs() - start, 10);
}

TEST(ReadByte, WaitsAtMost900Ms) {
    VirtualClock clock;
    FakePort port(clock);
    std::int64_t start = clock.NowMs();
    EXPECT_EQ(ReadByte(port, clock), 0);
    EXPECT_GE(clock.NowMs() - start, 900);
    EXPECT_LT(clock.NowMs() - start, 1000);
    port.Arrive(899, "o");
    start = clock.NowMs();
    EXPECT_EQ(ReadByte(port, clock), 'o');
    EXPECT_EQ(clock.NowMs() - start, 899);
}

TEST(Timing, WithinTimeResetsAWrappedMarkAndDelayWaitsItsLength) {
    VirtualClock clock;
    clock.Set(5000);
    std::int64_t mark = 9000;  // a mark ahead of the clock: the clock wrapped
    EXPECT_TRUE(WithinTime(clock, mark, 100));
    EXPECT_EQ(mark, 5000);
    clock.Set(5100);
    EXPECT_FALSE(WithinTime(clock, mark, 100));
    DelayMs(clock, 250);
    EXPECT_EQ(clock.NowMs(), 5350);
}

TEST(DrainInput, DropsWhatWaits) {
    VirtualClock clock;
    FakePort port(clock);
    port.Arrive(0, std::string(1000, 'x'));
    DrainInput(port);
    EXPECT_EQ(port.Counts().receive, 0u);
}

}  // namespace
}  // namespace vx
