#include "device/line_io.h"

#include <chrono>
#include <thread>

namespace vx {

namespace {

class Steady : public Clock {
  public:
    std::int64_t NowMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void SleepMs(std::int64_t ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

}  // namespace

Clock& SteadyClock() {
    static Steady clock;
    return clock;
}

bool WithinTime(Clock& clock, std::int64_t& mark, std::int64_t n) {
    const std::int64_t now = clock.NowMs();
    if (now < mark) mark = now;
    return now - mark < n;
}

void DelayMs(Clock& clock, std::int64_t n) {
    const std::int64_t start = clock.NowMs();
    for (std::int64_t left = n; left > 0; left = n - (clock.NowMs() - start)) clock.SleepMs(left);
}

void DrainInput(SerialPort& port) {
    std::uint8_t buffer[256];
    // bounded: a device that floods the line cannot hold the caller here
    for (int i = 0; i < 1024 && port.Counts().receive > 0; ++i)
        if (port.Read(buffer, sizeof buffer) <= 0) break;
}

std::uint8_t ReadByte(SerialPort& port, Clock& clock) {
    std::int64_t mark = clock.NowMs();
    while (true) {
        std::uint8_t b = 0;
        const long got = port.Read(&b, 1);
        if (got == 1) return b;
        if (got < 0 || port.Lost()) return 0;
        if (!WithinTime(clock, mark, kReadByteBudgetMs)) return 0;
        const std::int64_t left = kReadByteBudgetMs - (clock.NowMs() - mark);
        const WaitResult w = port.WaitReceive(static_cast<int>(left > 0 ? left : 0));
        if (w == WaitResult::Lost) return 0;
        if (w == WaitResult::Failed) clock.SleepMs(10);  // never spin on a failing wait
    }
}

LineResult ReadLineResult(SerialPort& port, Clock& clock, std::string& reply) {
    reply.clear();
    std::int64_t mark = clock.NowMs();
    while (true) {
        const std::uint8_t b = ReadByte(port, clock);
        if (port.Lost()) return LineResult::Lost;
        const bool in_time = WithinTime(clock, mark, kReadLineBudgetMs);
        if (b == 13) return in_time ? LineResult::Complete : LineResult::Timeout;
        if (b >= 32 && b < 128) {
            if (reply.size() < kReplyLineMax)
                reply.push_back(static_cast<char>(b));
            else
                reply.back() = static_cast<char>(b);
        }
        if (!in_time) return LineResult::Timeout;
    }
}

bool ReadLine(SerialPort& port, Clock& clock, std::string& reply) {
    return ReadLineResult(port, clock, reply) == LineResult::Complete;
}

void WriteCommand(SerialPort& port, std::string_view command) {
    port.Write(command.data(), command.size());
}

}  // namespace vx
