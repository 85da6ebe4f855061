// COM port numbers on a POSIX system: port n (0-based, 0 is COM1) is the n-th path of a table.
// By default the table lists the serial devices found; tests fill it with pseudo-terminals.
#pragma once

#include <string>
#include <vector>

namespace vx {

using PortTable = std::vector<std::string>;

constexpr int kMaxProbePorts = 20;   // the probe list holds at most this many ports
constexpr int kMaxSearchPorts = 10;  // a device search tries at most this many of them

// /dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*, each group in natural order (ttyS2 before ttyS10).
PortTable DefaultPortTable();
// The path of port n, empty when the table has none.
std::string PortPath(const PortTable& table, int n);
// True when port n has a path and it exists. Nothing is opened.
bool PortExists(const PortTable& table, int n);
// The numbers of the existing ports among 0..19 in ascending order (the -1 end mark of the
// fixed array is the end of the vector).
std::vector<int> BuildProbeList(const PortTable& table);
// "COM%i" of n + 1, as the setup window lists ports.
std::string ComName(int n);

}  // namespace vx
