// Firmware files: checking and converting S-records into the device's word-aligned lines, and
// the update dialogue on a fake port.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "device/firmware_file.h"
#include "device/firmware_flash.h"
#include "tests/device/fake_port.h"

namespace vx {
namespace {

std::string Hex(std::uint32_t v, int digits) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*X", digits, v);
    return b;
}

std::string S2(std::uint32_t address, const std::vector<std::uint8_t>& data) {
    const unsigned count = static_cast<unsigned>(data.size()) + 4;
    unsigned sum = count + (address >> 16 & 0xFF) + (address >> 8 & 0xFF) + (address & 0xFF);
    std::string s = "S2" + Hex(count, 2) + Hex(address, 6);
    for (auto b : data) {
        s += Hex(b, 2);
        sum += b;
    }
    return s + Hex(255 - (sum & 0xFF), 2);
}

std::vector<std::uint8_t> Bytes(int n, std::uint8_t first) {
    std::vector<std::uint8_t> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<std::uint8_t>(first + i));
    return v;
}

std::string File(const std::vector<std::string>& records) {
    std::string text = "S00600004844521B\r\n";
    for (const auto& r : records) text += r + "\r\n";
    return text + "S804000000FB\r\n";
}

TEST(FirmwareFile, ConversionAlignsToWords) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::vector<std::string> lines;  // without ":end"
    };
    const auto d15a = Bytes(15, 0x10), d15b = Bytes(15, 0x40), d16 = Bytes(16, 0x00);
    auto with = [](std::vector<std::uint8_t> v, std::vector<std::uint8_t> more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    const std::vector<Case> cases = {
        {"even address, even length: copied", {S2(0x000200, d16)}, {DeviceLine(0x000200, d16)}},
        {"15 + 15 contiguous bytes",
         {S2(0x000100, d15a), S2(0x00010F, d15b)},
         {DeviceLine(0x000100, with(d15a, {0x40})),
          DeviceLine(0x000110, std::vector<std::uint8_t>(d15b.begin() + 1, d15b.end()))}},
        {"odd length before a gap gets FF",
         {S2(0x000100, d15a), S2(0x000200, d16)},
         {DeviceLine(0x000100, with(d15a, {0xFF})), DeviceLine(0x000200, d16)}},
        {"odd length at the end gets FF",
         {S2(0x000100, d15a)},
         {DeviceLine(0x000100, with(d15a, {0xFF}))}},
        // a record that keeps an odd length after its carried byte: the gap after it counts
        {"carried record before a gap",
         {S2(0x000100, Bytes(3, 1)), S2(0x000103, Bytes(4, 9)), S2(0x000300, Bytes(2, 7))},
         {DeviceLine(0x000100, {1, 2, 3, 9}), DeviceLine(0x000104, {10, 11, 12, 0xFF}),
          DeviceLine(0x000300, {7, 8})}},
        {"a one-byte record taken whole by its predecessor",
         {S2(0x000100, Bytes(3, 1)), S2(0x000103, {0x55}), S2(0x000104, Bytes(2, 7))},
         {DeviceLine(0x000100, {1, 2, 3, 0x55}), DeviceLine(0x000104, {7, 8})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FirmwareConversion r = ConvertFirmware(File(c.records));
        ASSERT_TRUE(r.ok) << r.reason;
        auto expected = c.lines;
        expected.push_back(":end");
        EXPECT_EQ(r.lines, expected);
    }
    EXPECT_EQ(DeviceLine(0x000100, d16).substr(0, 9), ":14000100");
    const FirmwareConversion two = ConvertFirmware(File({S2(0x000100, d15a), S2(0x00010F, d15b)}));
    EXPECT_EQ(two.lines[0].substr(0, 9), ":14000100");
    EXPECT_EQ(two.lines[1].substr(0, 9), ":12000110");
    EXPECT_EQ(two.records, 2u);
    EXPECT_EQ(two.bytes, 30u);
    EXPECT_EQ(two.first_address, 0x100u);
    EXPECT_EQ(two.last_address, 0x11Du);
    EXPECT_EQ(TempMotText(two.lines).substr(two.lines[0].size(), 2), "\r\n");
    EXPECT_EQ(TempMotText(two.lines).substr(TempMotText(two.lines).size() - 6), ":end\r\n");
}

TEST(FirmwareFile, RandomImagesComeBackWithFFOnlyAtPads) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::map<std::uint32_t, std::uint8_t> image;
        std::vector<std::string> records;
        std::uint32_t address = random() % 64;
        // runs of contiguous records separated by gaps, from odd or even places
        const int runs = 1 + static_cast<int>(random() % 4);
        for (int run = 0; run < runs; ++run) {
            address += address % 2;  // a run starts on a word
            const int n = 1 + static_cast<int>(random() % 5);
            for (int k = 0; k < n; ++k) {
                std::vector<std::uint8_t> data(1 + random() % 40);
                for (auto& b : data) b = static_cast<std::uint8_t>(random() % 255);  // never FF
                for (std::size_t i = 0; i < data.size(); ++i) image[address + i] = data[i];
                records.push_back(S2(address, data));
                address += static_cast<std::uint32_t>(data.size());
            }
            address += 2 + random() % 100;
        }
        const FirmwareConversion c = ConvertFirmware(File(records));
        ASSERT_TRUE(c.ok) << c.reason;
        std::map<std::uint32_t, std::uint8_t> back;
        for (const std::string& line : c.lines) {
            if (line == ":end") continue;
            std::vector<FlashByte> bytes;
            ASSERT_TRUE(ParseDeviceLine(line, bytes)) << line;
            EXPECT_EQ(bytes.front().address % 2, 0u) << line;
            EXPECT_EQ(bytes.size() % 2, 0u) << line;
            for (const FlashByte& b : bytes) {
                EXPECT_FALSE(back.count(b.address)) << "written twice: " << b.address;
                back[b.address] = b.value;
            }
        }
        for (const auto& [a, v] : back)
            if (v == 0xFF) {
                EXPECT_FALSE(image.count(a)) << "FF inside the image at " << a;
                EXPECT_TRUE(image.count(a - 1)) << "a pad not after data at " << a;
                image[a] = 0xFF;
            }
        EXPECT_EQ(back, image);
    }
}

TEST(FirmwareFile, DoubtfulFilesAreRefused) {
    const std::string good = S2(0x000100, Bytes(16, 0));
    std::string bad_sum = good;
    bad_sum.back() = bad_sum.back() == '0' ? '1' : '0';
    std::string lower = good;
    lower[12] = 'a';
    std::string non_hex = good;
    non_hex[12] = 'G';
    const std::string long_line = good + "00";
    const std::string short_line = good.substr(0, good.size() - 2);
    const std::string max = S2(0x000101, Bytes(251, 0));  // a full record: 514 characters
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"bad checksum", File({bad_sum}), "line 2: bad record checksum"},
        {"lower-case digit", File({lower}), "line 2: a character that is not an upper-case hex"},
        {"not a hex digit", File({non_hex}), "line 2: a character that is not"},
        {"longer than its count", File({long_line}), "line 2: the record's length does not match"},
        {"shorter than its count", File({short_line}), "the record's length does not match"},
        {"odd address without carry", File({S2(0x000101, Bytes(4, 0))}), "an odd address"},
        {"odd address after a gap", File({S2(0x000100, Bytes(3, 0)), S2(0x000105, Bytes(4, 0))}),
         "line 3: an odd address"},
        {"overlapping", File({S2(0x000100, Bytes(16, 0)), S2(0x000108, Bytes(4, 0))}),
         "line 3: the record overlaps"},
        {"descending", File({S2(0x000200, Bytes(16, 0)), S2(0x000100, Bytes(4, 0))}),
         "line 3: the record overlaps or precedes"},
        {"no data records", File({}), "no S2 data records"},
        {"empty file", "", "no S2 data records"},
        {"S1 records", File({"S1130000000102030405060708090A0B0C0D0E0F74"}), "S1 and S3"},
        {"S3 records", "S30900000100000102039E\r\n", "S1 and S3"},
        {"count overflows when padded", File({S2(0x000100, Bytes(251, 0))}),
         "too long to be aligned"},
        {"not an S-record", File({good, "hello"}), "line 3: not an S-record"},
        {"past 24 bits", File({S2(0xFFFFF8, Bytes(16, 0))}), "past the 24-bit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FirmwareConversion r = ConvertFirmware(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        EXPECT_TRUE(r.lines.empty());
    }
    // a full record is read whole; after its carried byte it goes out with 250
    ASSERT_EQ(max.size(), 514u);
    const FirmwareConversion whole = ConvertFirmware(File({S2(0x000100, {9}), max}));
    ASSERT_TRUE(whole.ok) << whole.reason;
    EXPECT_EQ(whole.lines[1].substr(0, 9), ":FE000102");
}

// A fake loader: status letters per data line, taken from a script.
struct FakeLoader {
    bool wakes = true;
    bool ready = true;
    std::map<int, std::vector<char>> script;  // line index -> letters of its first answers
    int taken = 0;
    std::vector<std::string> seen;

    std::vector<std::pair<int, std::string>> Answer(std::string command) {
        while (!command.empty() && command[0] == '\0') command.erase(0, 1);
        seen.push_back(command);
        if (command == ":MC16\r") {
            if (!wakes) return {};
            return {{10, ready ? "oLOADER\rb" : "oLOADER\r"}};
        }
        auto& letters = script[taken];
        if (!letters.empty()) {
            const char c = letters.front();
            letters.erase(letters.begin());
            if (c == 's') return {};
            if (c == 'w') return {{10, "BUSY\rw"}, {60, "OK\ro"}};
            return {{10, std::string("?\r") + c}};
        }
        ++taken;
        return {{10, "OK\ro"}};
    }
};

struct FlashRun {
    FlashResult result;
    std::vector<std::string> seen;
    std::int64_t ms;
};

FlashRun Flash(FakeLoader loader, std::size_t lines = 3) {
    test::VirtualClock clock;
    test::FakePort port(clock, [&loader](const std::string& c) { return loader.Answer(c); });
    std::vector<std::string> device_lines;
    for (std::size_t i = 0; i < lines; ++i)
        device_lines.push_back(
            DeviceLine(0x100 + 16 * static_cast<std::uint32_t>(i), Bytes(16, 0)));
    device_lines.push_back(":end");
    const std::int64_t start = clock.NowMs();
    FlashRun run;
    run.result = FlashFirmware(port, clock, device_lines);
    run.seen = loader.seen;
    run.ms = clock.NowMs() - start;
    return run;
}

TEST(FirmwareFlash, StatusLettersDriveTheLines) {
    struct Case {
        const char* name;
        FakeLoader loader;
        FlashOutcome outcome;
        std::size_t lines_written;  // data and end lines written
    };
    FakeLoader plain;
    FakeLoader resend;
    resend.script[1] = {'r', 'r'};
    FakeLoader wait;
    wait.script[0] = {'w'};
    FakeLoader erase;
    erase.script[2] = {'e'};
    FakeLoader write;
    write.script[0] = {'f'};
    FakeLoader endless;
    endless.script[1] = std::vector<char>(kFlashMaxResends + 1, 'r');
    FakeLoader silent;
    silent.script[1] = std::vector<char>(10, 's');
    FakeLoader garbage;
    garbage.script[1] = {'x', 's', 's', 's', 's'};
    FakeLoader sleeping;
    sleeping.wakes = false;
    FakeLoader not_ready;
    not_ready.ready = false;
    FakeLoader end_again;
    end_again.script[3] = {'r'};
    const std::vector<Case> cases = {
        {"all taken", plain, FlashOutcome::Done, 4},
        {"r sends the same line again", resend, FlashOutcome::Done, 6},
        {"w sends nothing", wait, FlashOutcome::Done, 4},
        {"e stops", erase, FlashOutcome::EraseError, 3},
        {"f stops", write, FlashOutcome::WriteError, 1},
        {"r without end stops", endless, FlashOutcome::TooManyResends, 2 + kFlashMaxResends},
        {"silence stops after four faults", silent, FlashOutcome::Silent, 2},
        {"an unknown letter is a fault", garbage, FlashOutcome::Silent, 2},
        {"no answer to the wake-up", sleeping, FlashOutcome::NoWakeUp, 0},
        {"no b", not_ready, FlashOutcome::NoB, 0},
        {"the end line again", end_again, FlashOutcome::Done, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlashRun run = Flash(c.loader);
        EXPECT_EQ(run.result.outcome, c.outcome) << FlashOutcomeText(run.result.outcome);
        std::size_t wakeups = 0, written = 0;
        for (const auto& s : run.seen) (s == ":MC16\r" ? wakeups : written) += 1;
        EXPECT_EQ(written, c.lines_written);
        EXPECT_EQ(wakeups, c.outcome == FlashOutcome::NoWakeUp ? 10u : 1u);
        if (c.outcome == FlashOutcome::Done) {
            EXPECT_EQ(run.result.lines_sent, 3u);
            EXPECT_EQ(run.seen.back(), ":end\r");
        }
    }
    // a silent line costs the text line and the letter, four times
    EXPECT_GE(Flash(silent).ms, 4 * (2000 + 900));
}

}  // namespace
}  // namespace vx
