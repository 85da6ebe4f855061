// The serial line under the Torkon dialogue: an open port, the clock its waits run on, and the
// results of a wait. The POSIX port, the test fake and the simulator all stand behind these.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

struct QueueCounts {
    std::size_t receive = 0;
    std::size_t transmit = 0;
};

enum class WaitResult {
    Ready,    // bytes wait in the receive queue
    Timeout,  // nothing came within the time
    Woken,    // Wake() was called (the receive-event mask was cleared)
    Lost,     // the port went away (hang-up, I/O error)
    Failed,   // the wait itself failed
};

// One open port. Every call but Wake() belongs to the thread that currently owns the port (the
// UI thread, or the worker while it waits for receive events); Wake() may come from any thread.
class SerialPort {
  public:
    virtual ~SerialPort() = default;
    // Switches the line speed; false when the port cannot run at that rate.
    virtual bool SetBaud(std::uint32_t baud) = 0;
    // Bytes waiting in both queues; zeros when the query fails.
    virtual QueueCounts Counts() = 0;
    // Reads at most n bytes without waiting: the count read, 0 when none wait, -1 when the port
    // is lost.
    virtual long Read(std::uint8_t* buffer, std::size_t n) = 0;
    // Writes the bytes as they are; the count written or -1.
    virtual long Write(const void* data, std::size_t n) = 0;
    // Drops what waits in both queues.
    virtual void Purge() = 0;
    // Waits until bytes arrive, Wake() is called or timeout_ms pass (-1: no limit).
    virtual WaitResult WaitReceive(int timeout_ms) = 0;
    // Ends a WaitReceive running on another thread, or the next one.
    virtual void Wake() = 0;
    // True once a hang-up or I/O error was seen.
    virtual bool Lost() const = 0;
};

// A millisecond clock with a sleep; tests run the dialogue on a virtual one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() = 0;
    virtual void SleepMs(std::int64_t ms) = 0;
};

// The process's steady clock.
Clock& SteadyClock();

}  // namespace vx
