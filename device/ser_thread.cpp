#include "device/ser_thread.h"

#include <algorithm>
#include <vector>

#include "device/line_io.h"

namespace vx {

TSerThread::~TSerThread() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void TSerThread::Start(SerialPort& port, Clock& clock, int mode, Handlers handlers) {
    if (running_) return;
    if (thread_.joinable()) thread_.join();  // an earlier worker that has ended
    stop_ = false;
    mode_ = mode;
    stage_ = 0;
    running_ = true;
    thread_ = std::thread([this, &port, &clock, h = std::move(handlers)]() mutable {
        Loop(port, clock, std::move(h));
    });
}

void TSerThread::StopAndJoin(SerialPort* port) {
    stop_ = true;
    if (port) port->Wake();  // the cleared event mask: ends a wait for receive events
    if (thread_.joinable()) thread_.join();
}

void TSerThread::JoinIfEnded() {
    // called once the worker has reported its end: at most its last store remains to be done
    if (thread_.joinable()) thread_.join();
}

void TSerThread::Loop(SerialPort& port, Clock& clock, Handlers h) {
    DelayMs(clock, mode_ == kModeSettings ? 200 : 50);
    std::vector<std::uint8_t> buffer(kWorkerReadMax);
    int fault = 0;
    while (!stop_) {
        stage_ = kStageWaiting;
        const WaitResult w = port.WaitReceive(-1);
        if (stop_) break;
        if (w == WaitResult::Woken || w == WaitResult::Timeout) continue;
        if (w != WaitResult::Ready) {  // a lost port or a failing wait ends the worker
            fault = kStageWaiting;
            break;
        }
        stage_ = kStageCounting;
        const std::size_t count = port.Counts().receive;
        stage_ = kStageCountKnown;
        // Some drivers report readable with an empty queue; the read below then finds nothing
        // or the hang-up, so a count of 0 never makes this loop spin.
        stage_ = kStageReading;
        const long got = port.Read(buffer.data(), std::clamp<std::size_t>(count, 1, buffer.size()));
        if (got < 0) {
            fault = kStageReading;
            break;
        }
        stage_ = kStageReadDone;
        if (got == 0) continue;
        stage_ = kStageAppended;
        const std::string_view chunk(reinterpret_cast<const char*>(buffer.data()),
                                     static_cast<std::size_t>(got));
        stage_ = kStageModeWork;
        if (!h.chunk(chunk)) break;
    }
    const int end_stage = fault;
    // the last actions: report, then clear the flag the timer waits on
    h.ended(end_stage);
    running_ = false;
}

}  // namespace vx
