// The small blocking routines every device dialogue uses on the open port: reading a byte or a
// line with their time budgets, dropping pending input, and the millisecond waits. The waits
// sleep on the clock instead of spinning; their order and minimum length are those of the
// dialogue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device/serial_port.h"

namespace vx {

constexpr int kReadByteBudgetMs = 900;
constexpr int kReadLineBudgetMs = 2000;
// The reply line keeps 80 characters; later ones overwrite the last place, so it holds at most
// the first 80 and the last one received.
constexpr std::size_t kReplyLineMax = 81;

// True while fewer than n ms have passed since mark; a mark in the future (clock wrap) is reset
// to now.
bool WithinTime(Clock& clock, std::int64_t& mark, std::int64_t n);
// Waits at least n ms.
void DelayMs(Clock& clock, std::int64_t n);
// Reads and drops whatever waits in the receive queue.
void DrainInput(SerialPort& port);
// Waits at most 900 ms for a byte and returns it; 0 when none came or the port is lost.
std::uint8_t ReadByte(SerialPort& port, Clock& clock);

enum class LineResult { Complete, Timeout, Lost };
// Empties reply, then collects printable bytes (32..127) until a CR, within 2000 ms. Stops at
// once when the port is lost. The partial text stays in reply.
LineResult ReadLineResult(SerialPort& port, Clock& clock, std::string& reply);
// True when the CR came in time.
bool ReadLine(SerialPort& port, Clock& clock, std::string& reply);
// Writes a command as its exact bytes.
void WriteCommand(SerialPort& port, std::string_view command);

}  // namespace vx
