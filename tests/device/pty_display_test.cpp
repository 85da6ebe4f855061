// Sending a user display to the simulated Torkon over pseudo-terminals, in real time.
#include <gtest/gtest.h>

#include "device/device_dialogue.h"
#include "device/display_transfer.h"
#include "tools/torkon-sim/torkon_sim.h"

namespace vx {
namespace {

using sim::SimConfig;
using sim::TorkonSim;

DisplayTransferEnv Env(PortTable ports, std::vector<std::string>* log) {
    DisplayTransferEnv env;
    env.ports = std::move(ports);
    env.open = OpenPosixPort;
    env.log = [log](const std::string& line) { log->push_back(line); };
    return env;
}

TEST(PtyDisplay, GoesToTheSecondPortWhenTheFirstIsNoTorkon) {
    SimConfig garbage;
    garbage.faults.garbage_id = true;
    TorkonSim wrong(garbage), torkon;
    ASSERT_TRUE(wrong.ok() && torkon.ok());
    std::vector<std::string> log;
    const DisplayRecord record{kLayoutClock, {10, 9, 14, 13, 16, 20}};
    const DisplayTransferResult r =
        TransferUserDisplay(Env({wrong.path(), torkon.path()}, &log), 2, record);
    EXPECT_EQ(r.outcome, DisplayTransferOutcome::Sent);
    EXPECT_EQ(r.port, 1);
    EXPECT_EQ(r.answer, "SUD2 OK");
    EXPECT_EQ(log, (std::vector<std::string>{"TEST COM1", "TEST COM2",
                                             "COM2 >> " + sim::IdLine(80512) + " ",
                                             "SUD2=08;10;09;14;13;16;20"}));
    EXPECT_EQ(torkon.UserDisplay(2), record);
    EXPECT_EQ(torkon.UserDisplay(1), (SimConfig{}.displays.shown[0]));
    EXPECT_EQ(wrong.DisplaysReceived(), 0);
    const auto commands = torkon.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].command, "ID");
    EXPECT_EQ(commands[1].command, "SUD2=08;10;09;14;13;16;20");
    EXPECT_EQ(commands[1].end, '\r');
    EXPECT_EQ(commands[1].baud, 19200u);
}

TEST(PtyDisplay, OnlyAnAnsweredCommandCountsAsSent) {
    const DisplayRecord record{kLayoutOne, {24, 2, 3, 4, 5, 6}};
    std::vector<std::string> log;
    {
        SimConfig silent;
        silent.displays.answer = false;
        TorkonSim torkon(silent);
        const auto r = TransferUserDisplay(Env({torkon.path()}, &log), 1, record);
        EXPECT_EQ(r.outcome, DisplayTransferOutcome::NoAnswer);
        EXPECT_EQ(r.port, 0);
    }
    {
        sim::FaultPlan f;
        f.unplug_on = "SUD1=01;24;02;03;04;05;06";
        SimConfig config;
        config.faults = f;
        TorkonSim torkon(config);
        const auto r = TransferUserDisplay(Env({torkon.path()}, &log), 1, record);
        EXPECT_TRUE(r.outcome == DisplayTransferOutcome::PortLost ||
                    r.outcome == DisplayTransferOutcome::NoAnswer);
        EXPECT_NE(r.outcome, DisplayTransferOutcome::Sent);
    }
    {
        // nothing on any port: no Torkon, and a record that cannot be sent opens nothing
        TorkonSim torkon;
        log.clear();
        auto r =
            TransferUserDisplay(Env({"/nonexistent/tty0", "/nonexistent/tty1"}, &log), 1, record);
        EXPECT_EQ(r.outcome, DisplayTransferOutcome::NotFound);
        r = TransferUserDisplay(Env({torkon.path()}, &log), 1, {kLayoutSix, {19, 1, 1, 1, 1, 1}});
        EXPECT_EQ(r.outcome, DisplayTransferOutcome::BadDisplay);
        EXPECT_TRUE(torkon.Commands().empty());
    }
}

}  // namespace
}  // namespace vx
