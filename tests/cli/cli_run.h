// Running velomatix-cli inside a test, what the tests read back from its output, and the small
// input files they give it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"

namespace vx::test {

struct CliResult {
    int code;
    std::string out, err;
};

inline CliResult RunCli(const std::string& root, std::vector<std::string> args) {
    args.insert(args.begin(), {"velomatix-cli", "--data", root});
    std::ostringstream out, err;
    const int code = cli::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// The command line exactly as given (no data root put in front).
inline CliResult RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "velomatix-cli");
    std::ostringstream out, err;
    const int code = cli::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// The value of a "key: value" line, or "<missing>".
inline std::string Value(const std::string& out, const std::string& key) {
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    return "<missing>";
}

// The values of every "key: value" line, in order.
inline std::vector<std::string> Values(const std::string& out, const std::string& key) {
    std::istringstream in(out);
    std::vector<std::string> values;
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ": ", 0) == 0) values.push_back(line.substr(key.size() + 2));
    return values;
}

// A comma CSV ride of `samples` seconds at 36 km/h and 200 W.
inline void WriteCsvRide(const std::string& path, int samples) {
    std::string text = "ZEIT,STRECKE,POWER\n";
    for (int i = 1; i <= samples; ++i)
        text += std::to_string(i) + "," + std::to_string(i * 0.01) + ",200,90,36,140,300,20,0,0\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The DEO files in a rider's folder, sorted.
inline std::vector<std::string> Deos(const std::string& root, const std::string& rider = "ANNA") {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path folder = fs::path(root) / "DATA" / rider;
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".DEO") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vx::test
