// TSerThread: the worker that waits for receive events on the open port and hands each chunk
// it reads to the dialogue's handler for its mode. It shares only atomics with the UI thread;
// it never closes the port and never joins itself: it leaves its loop and reports its end, and
// the UI thread closes the port and joins.
#pragma once

#include <atomic>
#include <functional>
#include <string_view>
#include <thread>

#include "device/serial_port.h"

namespace vx {

// Worker modes: 1 trip list, 2 trip header echo, 3 data blocks, 20 settings read-back.
enum WorkerMode { kModeTripList = 1, kModeEcho = 2, kModeBlocks = 3, kModeSettings = 20 };

// Stage of one loop pass, reported with a fault.
enum WorkerStage {
    kStageWaiting = 1,
    kStageCounting = 2,
    kStageCountKnown = 3,
    kStageReading = 4,
    kStageReadDone = 6,
    kStageAppended = 7,
    kStageLineTest = 8,
    kStageLineComplete = 10,
    kStageModeWork = 20,
};

constexpr std::size_t kWorkerReadMax = 16384;

class TSerThread {
  public:
    struct Handlers {
        // A chunk read from the port; false leaves the loop (the dialogue step is set).
        std::function<bool(std::string_view chunk)> chunk;
        // The loop ended; stage is 0 after a normal end, else the stage of the fault.
        std::function<void(int stage)> ended;
    };

    TSerThread() = default;
    ~TSerThread();
    TSerThread(const TSerThread&) = delete;
    TSerThread& operator=(const TSerThread&) = delete;

    // Starts the worker on port in mode unless one runs. Clears the stop request.
    void Start(SerialPort& port, Clock& clock, int mode, Handlers handlers);
    // Asks the worker to leave its loop and wakes its wait; then joins it. UI thread only.
    void StopAndJoin(SerialPort* port);
    // Joins a worker that has reported its end (Handlers::ended). UI thread only.
    void JoinIfEnded();
    // Set from the start until the worker's last action.
    bool Running() const { return running_.load(); }
    bool Started() const { return thread_.joinable(); }
    int Stage() const { return stage_.load(); }
    int Mode() const { return mode_.load(); }

  private:
    void Loop(SerialPort& port, Clock& clock, Handlers handlers);

    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> stage_{0};
    std::atomic<int> mode_{0};
};

}  // namespace vx
