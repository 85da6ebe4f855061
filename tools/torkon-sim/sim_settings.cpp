// The simulated Torkon's settings, clock and firmware loader: "GD" and "GB5" answered with its
// ">KEY=value" lines, "SD01=".."SD07=" and "SBIKE01=".."SBIKE05=" stored, "ST=" kept as its
// clock, and the loader woken by ":MC16" taking device lines into its flash image.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "device/firmware_file.h"
#include "tools/torkon-sim/torkon_sim.h"

namespace vx::sim {

namespace {

void Write(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (r <= 0) return;
        done += static_cast<std::size_t>(r);
    }
}

std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

SimSettings TorkonSim::Settings() const {
    std::lock_guard lock(mutex_);
    return config_.settings;
}

std::string TorkonSim::ClockText() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

std::map<std::uint32_t, std::uint8_t> TorkonSim::FlashImage() const {
    std::lock_guard lock(mutex_);
    return flash_;
}

bool TorkonSim::FlashCompleted() const {
    std::lock_guard lock(mutex_);
    return flash_completed_;
}

bool TorkonSim::HandleSettings(const std::string& command) {
    if (command == "GD" || command == "GB5") {
        std::vector<std::string> lines;
        {
            std::lock_guard lock(mutex_);
            const SimSettings& s = config_.settings;
            if (command == "GD") {
                lines = s.gd_lines;
                if (lines.empty()) {
                    char text[48];
                    for (int i = 0; i < 7; ++i) {
                        std::snprintf(text, sizeof text, ">D%02i=%5s", i + 1,
                                      s.d[static_cast<std::size_t>(i)].c_str());
                        lines.push_back(text);
                    }
                    lines.push_back(">D08=    0");
                }
            } else {
                lines = s.gb5_lines;
                if (lines.empty())
                    for (int b = 0; b < 5; ++b)
                        lines.push_back(">BIKE0" + std::to_string(b + 1) + "=" +
                                        s.bikes[static_cast<std::size_t>(b)]);
            }
        }
        Send(lines);
        return true;
    }
    const std::size_t eq = command.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = command.substr(0, eq), value = command.substr(eq + 1);
    std::lock_guard lock(mutex_);
    if (key.size() == 4 && key.compare(0, 3, "SD0") == 0 && key[3] >= '1' && key[3] <= '7') {
        config_.settings.d[static_cast<std::size_t>(key[3] - '1')] = Trim(value);
        return true;
    }
    if (key.size() == 7 && key.compare(0, 6, "SBIKE0") == 0 && key[6] >= '1' && key[6] <= '5') {
        std::string fields, rest = value;
        for (int i = 0; i < 3; ++i) {
            const std::size_t semi = rest.find(';');
            if (i > 0) fields += ';';
            fields += Trim(rest.substr(0, semi));
            rest = semi == std::string::npos ? std::string() : rest.substr(semi + 1);
        }
        config_.settings.bikes[static_cast<std::size_t>(key[6] - '1')] = fields;
        return true;
    }
    if (key == "ST") {
        // "YYYY;MM;DD;hh;mm;ss" with or without a last ";"
        int y, mo, d, h, mi, s;
        if (std::sscanf(value.c_str(), "%d;%d;%d;%d;%d;%d", &y, &mo, &d, &h, &mi, &s) == 6) {
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
            clock_ = text;
        }
        return true;
    }
    return false;
}

// The loader: woken by ":MC16", it answers "o", a line and "b"; then every device line with a
// text line and its status letter.
bool TorkonSim::HandleFirmware(const std::string& command) {
    const FaultPlan& f = config_.faults;
    if (command == ":MC16") {
        {
            std::lock_guard lock(mutex_);
            flash_.clear();
            flash_completed_ = false;
        }
        flash_awake_ = true;
        flash_silent_ = false;
        flash_fault_done_ = false;
        flash_line_ = 0;
        Write(master_, "o");
        Write(master_, "TORKON LOADER 2.1\r");
        if (!f.no_flash_ready) Write(master_, "b");
        return true;
    }
    if (command.empty() || command[0] != ':') return false;
    if (!flash_awake_ || flash_silent_) return true;
    if (flash_line_ == f.flash_fault_line && !flash_fault_done_) {
        flash_fault_done_ = true;
        switch (f.flash_fault) {
            case 'r':
                Write(master_, "REPEAT\rr");
                return true;
            case 'w':
                Write(master_, "BUSY\rw");
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                break;  // then taken as usual
            case 'e':
                Write(master_, "ERASE ERROR\re");
                flash_awake_ = false;
                return true;
            case 'f':
                Write(master_, "WRITE ERROR\rf");
                flash_awake_ = false;
                return true;
            case 'x':
                Write(master_, "?\rx");
                return true;
            case 's':
                flash_silent_ = true;
                return true;
            default:
                break;
        }
    }
    if (command == ":end") {
        {
            std::lock_guard lock(mutex_);
            flash_completed_ = true;
        }
        flash_awake_ = false;
        Write(master_, "END\ro");
        return true;
    }
    std::vector<FlashByte> bytes;
    if (!ParseDeviceLine(command, bytes)) {
        Write(master_, "CHECKSUM\rr");  // a damaged line: once more
        return true;
    }
    {
        std::lock_guard lock(mutex_);
        for (const FlashByte& b : bytes) flash_[b.address] = b.value;
    }
    ++flash_line_;
    Write(master_, "OK\ro");
    return true;
}

}  // namespace vx::sim
