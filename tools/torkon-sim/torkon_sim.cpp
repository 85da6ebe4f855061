#include "tools/torkon-sim/torkon_sim.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "device/line_speed.h"

namespace vx::sim {

namespace {

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (r <= 0) return;
        done += static_cast<std::size_t>(r);
    }
}

}  // namespace

std::string IdLine(long firmware) {
    char text[64];
    std::snprintf(text, sizeof text, "TORKON-PM SN:01234%ld", firmware);
    return text;
}

std::string TripLine(const SimTrip& t) {
    char text[96];
    std::snprintf(text, sizeof text,
                  "%3i  %02i.%02i.%04i %02i:%02i:%02i REC=%06ld  DUR=%02ld:%02ld:%02ld", t.number,
                  t.day, t.month, t.year, t.hour, t.minute, t.second, t.records,
                  t.records / 3600 % 100, t.records / 60 % 60, t.records % 60);
    return text;
}

TorkonSim::TorkonSim(SimConfig config) : config_(std::move(config)) {
    start_ms_ = NowMs();
    clear_questions_left_ = config_.faults.clear_questions;
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error_ = std::string("no pseudo-terminal: ") + std::strerror(errno);
        if (master_ >= 0) ::close(master_);
        master_ = -1;
        return;
    }
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) {
        error_ = "no pseudo-terminal name";
        ::close(master_);
        master_ = -1;
        return;
    }
    path_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { Run(); });
}

TorkonSim::~TorkonSim() {
    stop_ = true;
    if (wake_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t r = ::write(wake_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    if (wake_ >= 0) ::close(wake_);
}

std::vector<SimCommand> TorkonSim::Commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

bool TorkonSim::RawMode() const {
    termios t{};
    if (master_ < 0 || tcgetattr(master_, &t) != 0) return false;
    return !(t.c_lflag & (ECHO | ICANON | ISIG)) && !(t.c_iflag & (ICRNL | INLCR | IXON)) &&
           !(t.c_oflag & OPOST) && (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & PARENB);
}

std::uint32_t TorkonSim::Baud() const {
    return master_ < 0 ? 0 : TerminalSpeed(master_);
}

std::size_t TorkonSim::TripCount() const {
    std::lock_guard lock(mutex_);
    return config_.trips.size();
}

void TorkonSim::Unplug() {
    if (unplugged_.exchange(true)) return;
    // the reader thread closes the descriptors when it sees the flag
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t r = ::write(wake_, &one, sizeof one);
}

void TorkonSim::Run() {
    std::string pending;
    char buffer[512];
    while (!stop_) {
        if (unplugged_) {
            std::lock_guard lock(mutex_);
            if (master_ >= 0) ::close(master_);
            if (slave_ >= 0) ::close(slave_);
            master_ = slave_ = -1;
            return;
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(fds, 2, 1000) < 0) continue;
        if (fds[1].revents & POLLIN) continue;  // stop or unplug: checked above
        if (!(fds[0].revents & POLLIN)) {
            if (fds[0].revents & POLLHUP) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        for (ssize_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\r' || c == '\n') {
                Handle(pending, c);
                pending.clear();
            } else if (pending.size() < 256) {
                pending.push_back(c);
            }
        }
    }
}

void TorkonSim::Handle(const std::string& command, char end) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({NowMs() - start_ms_, Baud(), command, end});
    }
    const FaultPlan& f = config_.faults;
    if (!f.unplug_on.empty() && command == f.unplug_on) {
        unplugged_ = true;
        return;
    }
    if (f.silent) return;
    if (command == "ID") {
        Send({f.garbage_id ? std::string("\x01#x?GARBAGE-LINE-17") : IdLine(config_.firmware)});
    } else if (command == "DT") {
        std::vector<std::string> lines;
        std::vector<SimTrip> trips;
        {
            std::lock_guard lock(mutex_);
            trips = config_.trips;
        }
        for (const SimTrip& t : trips) lines.push_back(TripLine(t));
        lines.push_back(trips.empty() ? "NO RIDES IN MEMORY" : "NOT MORE RIDES");
        Send(lines);
    } else if (command == "DCLEAR") {
        if (clear_questions_left_ > 0) {
            --clear_questions_left_;
            Send({"?"});
            return;
        }
        {
            std::lock_guard lock(mutex_);
            config_.trips.clear();
        }
        Send({"CLEARING", "MEMORY 7 EMPTY"});
    }
    // other commands are logged only
}

void TorkonSim::Send(const std::vector<std::string>& lines) {
    const FaultPlan& f = config_.faults;
    if (f.one_write) {
        std::string all;
        for (const std::string& l : lines) all += l + "\r";
        WriteAll(master_, all);
        return;
    }
    for (const std::string& l : lines) {
        const std::string bytes = l + "\r";
        if (f.split_lines) {
            WriteAll(master_, bytes.substr(0, bytes.size() / 2));
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            WriteAll(master_, bytes.substr(bytes.size() / 2));
        } else {
            WriteAll(master_, bytes);
        }
    }
}

}  // namespace vx::sim
