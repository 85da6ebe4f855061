// A serial port and a clock for fast tests: bytes arrive at set virtual times, waits advance the
// virtual clock instead of sleeping, and a responder plays the device's part for each command.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/serial_port.h"

namespace vx::test {

class VirtualClock : public Clock {
  public:
    std::int64_t NowMs() override { return now_.load(); }
    void SleepMs(std::int64_t ms) override {
        if (ms > 0) now_ += ms;
    }
    void Set(std::int64_t ms) { now_ = ms; }
    // Moves the clock to ms unless it is already later.
    void AdvanceTo(std::int64_t ms) {
        std::int64_t now = now_.load();
        while (now < ms && !now_.compare_exchange_weak(now, ms)) {
        }
    }

  private:
    std::atomic<std::int64_t> now_{1000};
};

class FakePort : public SerialPort {
  public:
    // Answers a command (the bytes up to CR or LF, with the end byte) with (delay, bytes) pairs.
    using Responder =
        std::function<std::vector<std::pair<int, std::string>>(const std::string& command)>;

    FakePort(VirtualClock& clock, Responder responder = {})
        : clock_(clock), responder_(std::move(responder)) {}

    // Bytes that reach the receive queue delay_ms from now.
    void Arrive(int delay_ms, std::string bytes) {
        std::lock_guard lock(mutex_);
        arrivals_.push_back({clock_.NowMs() + delay_ms, std::move(bytes)});
        std::stable_sort(arrivals_.begin(), arrivals_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        changed_.notify_all();
    }
    // A whole answer at once, timed from one moment: a worker reading meanwhile never sees a
    // later command's answer overtake it. A serial line is first in, first out, so the answer
    // starts only once everything the device is still sending has arrived.
    void Answer(std::vector<std::pair<int, std::string>> pieces) {
        std::lock_guard lock(mutex_);
        std::int64_t from = clock_.NowMs();
        if (!arrivals_.empty()) from = std::max(from, arrivals_.back().first);
        for (auto& [delay, bytes] : pieces) arrivals_.push_back({from + delay, std::move(bytes)});
        std::stable_sort(arrivals_.begin(), arrivals_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        changed_.notify_all();
    }
    void Unplug() {
        std::lock_guard lock(mutex_);
        lost_ = true;
        changed_.notify_all();
    }
    std::string Written() const {
        std::lock_guard lock(mutex_);
        return written_;
    }
    std::uint32_t baud() const { return baud_; }

    bool SetBaud(std::uint32_t baud) override {
        baud_ = baud;
        return true;
    }
    QueueCounts Counts() override {
        std::lock_guard lock(mutex_);
        DeliverLocked();
        return {rx_.size(), 0};
    }
    long Read(std::uint8_t* buffer, std::size_t n) override {
        std::lock_guard lock(mutex_);
        if (lost_) return -1;
        DeliverLocked();
        const std::size_t k = std::min(n, rx_.size());
        std::copy(rx_.begin(), rx_.begin() + static_cast<long>(k), buffer);
        rx_.erase(0, k);
        return static_cast<long>(k);
    }
    long Write(const void* data, std::size_t n) override {
        std::vector<std::string> commands;
        {
            std::lock_guard lock(mutex_);
            if (lost_) return -1;
            const std::string bytes(static_cast<const char*>(data), n);
            written_ += bytes;
            for (char c : bytes) {
                pending_ += c;
                if (c == '\r' || c == '\n') {
                    commands.push_back(pending_);
                    pending_.clear();
                }
            }
        }
        for (const std::string& c : commands)
            if (responder_) Answer(responder_(c));
        return static_cast<long>(n);
    }
    void Purge() override {
        std::lock_guard lock(mutex_);
        rx_.clear();
    }
    WaitResult WaitReceive(int timeout_ms) override {
        std::unique_lock lock(mutex_);
        while (true) {
            DeliverLocked();
            if (woken_) {
                woken_ = false;
                return WaitResult::Woken;
            }
            if (lost_) return WaitResult::Lost;
            if (!rx_.empty()) return WaitResult::Ready;
            const std::int64_t now = clock_.NowMs();
            if (!arrivals_.empty() &&
                (timeout_ms < 0 || arrivals_.front().first <= now + timeout_ms)) {
                clock_.AdvanceTo(arrivals_.front().first);
                continue;
            }
            if (timeout_ms >= 0) {
                clock_.AdvanceTo(now + timeout_ms);
                return WaitResult::Timeout;
            }
            changed_.wait(lock);  // a worker with nothing to come waits for a wake
        }
    }
    void Wake() override {
        std::lock_guard lock(mutex_);
        woken_ = true;
        changed_.notify_all();
    }
    bool Lost() const override {
        std::lock_guard lock(mutex_);
        return lost_;
    }

  private:
    void DeliverLocked() {
        const std::int64_t now = clock_.NowMs();
        while (!arrivals_.empty() && arrivals_.front().first <= now) {
            rx_ += arrivals_.front().second;
            arrivals_.pop_front();
        }
    }

    VirtualClock& clock_;
    Responder responder_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::int64_t, std::string>> arrivals_;
    std::string rx_, written_, pending_;
    bool woken_ = false;
    bool lost_ = false;
    std::uint32_t baud_ = 0;
};

}  // namespace vx::test
