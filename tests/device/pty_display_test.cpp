// Sending a user display to the simulated Torkon over pseudo-terminals, in real time.
#include <gtest/gtest.h>

#include "device/device_dialogue.h"
#include "device/display_transfer.h"
#include "tests/cli/cli_run.h"
#include "tests/support/temp_dir.h"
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

TEST(PtyDisplay, TheCommandLineSendsOneDisplay) {
    TorkonSim torkon;
    test::TempDir root;
    auto r = test::RunCli(root.path(), {"device", "send-display", "2", "8", "10", "9", "14", "13",
                                        "16", "20", "--port", torkon.path()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "port: " + torkon.path() + "\nsent: SUD2=08;10;09;14;13;16;20\nanswer: SUD2 OK\n");
    EXPECT_EQ(torkon.UserDisplay(2), (DisplayRecord{kLayoutClock, {10, 9, 14, 13, 16, 20}}));

    // refused before anything is opened: a code the layout does not offer, bad numbers
    const std::vector<std::vector<std::string>> refused = {
        {"1", "6", "19", "1", "1", "1", "1", "1"}, {"1", "3", "1", "1", "1", "1", "1", "1"},
        {"1", "5", "1", "1", "1", "1", "1", "x"},  {"3", "5", "1", "1", "1", "1", "1", "1"},
        {"1", "5", "1", "1", "1", "1", "1"},       {"1", "5", "1", "1", "1", "1", "1", "100"}};
    for (std::vector<std::string> args : refused) {
        args.insert(args.begin(), {"device", "send-display"});
        args.insert(args.end(), {"--port", torkon.path()});
        r = test::RunCli(root.path(), args);
        EXPECT_EQ(r.code, 2) << args[3];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(torkon.DisplaysReceived(), 1);
    EXPECT_EQ(torkon.Commands().size(), 2u);

    sim::FaultPlan faults;
    faults.garbage_id = true;
    SimConfig garbage;
    garbage.faults = faults;
    TorkonSim wrong(garbage);
    r = test::RunCli(root.path(), {"device", "send-display", "1", "5", "1", "2", "3", "4", "5", "6",
                                   "--port", wrong.path()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no Torkon answered"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vx
