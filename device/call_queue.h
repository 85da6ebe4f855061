// Calls posted by the device worker, run later on the thread that drives the dialogue, in the
// order they were posted. The runners without a window use it as their event loop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace vx {

class CallQueue {
  public:
    void Post(std::function<void()> call) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        ready_.notify_one();
    }
    // Waits at most ms for a call; runs all that wait and returns their number.
    std::size_t RunFor(std::int64_t ms) {
        std::deque<std::function<void()>> calls;
        {
            std::unique_lock lock(mutex_);
            if (ms > 0)
                ready_.wait_for(lock, std::chrono::milliseconds(ms),
                                [&] { return !calls_.empty(); });
            calls.swap(calls_);
        }
        for (auto& call : calls) call();
        return calls.size();
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> calls_;
};

}  // namespace vx
