// Runs one device dialogue without a window, on the calling thread: the dialogue's events are
// collected, the worker's calls run here in order, and the 100 ms timer is a loop. velomatix-cli
// uses it; it is the same dialogue the device window runs.
#pragma once

#include <string>
#include <vector>

#include "device/call_queue.h"
#include "device/device_dialogue.h"

namespace vx {

struct DeviceRunResult {
    DeviceOutcome outcome = DeviceOutcome::None;
    std::string text;                // the outcome's text (reply line, reason)
    std::string reply;               // the last reply line
    std::vector<std::string> trips;  // trip lines in the order the device listed them
    std::vector<DeviceEvent> events;
    int found_port = -1;  // the port a search found the device on
    int skipped = 0;      // trips skipped as short
};

// One step of a windowless run: the worker's calls until the next 100 ms tick, then the tick.
// On a virtual clock, calls handed over end the step before the clock moves on, so the caller
// looks at them first.
void StepDialogue(DeviceDialogue& dialogue, CallQueue& queue, Clock& clock,
                  std::int64_t& next_tick);

// Starts task (clear runs confirmed) and runs until the dialogue finishes or timeout_ms pass.
// env.post and env.show are set here.
DeviceRunResult RunDeviceTask(DeviceEnvironment env, int device_port, int task,
                              int timeout_ms = 60000);

}  // namespace vx
