#include "device/device_run.h"

#include "device/call_queue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace vx {

void StepDialogue(DeviceDialogue& dialogue, CallQueue& queue, Clock& clock,
                  std::int64_t& next_tick) {
    const std::int64_t wait = next_tick - clock.NowMs();
    if (&clock == &SteadyClock()) {
        queue.RunFor(wait);
    } else {
        // a virtual clock: its time jumps only while the worker has nothing to hand over
        if (queue.RunFor(2) > 0) return;
        clock.SleepMs(wait > 0 ? wait : 0);
    }
    if (clock.NowMs() >= next_tick) {
        next_tick += 100;
        dialogue.Tick();
    }
}

DeviceRunResult RunDeviceTask(DeviceEnvironment env, int device_port, int task, int timeout_ms) {
    DeviceRunResult result;
    CallQueue queue;
    bool confirm = false;
    Clock& clock = *env.clock;
    env.post = [&queue](std::function<void()> call) { queue.Post(std::move(call)); };
    env.show = [&](const DeviceEvent& e) {
        if (result.events.size() < 10000) result.events.push_back(e);
        switch (e.kind) {
            case DeviceEventKind::AddTrip:
                result.trips.push_back(e.text);
                break;
            case DeviceEventKind::ClearTrips:
                result.trips.clear();
                break;
            case DeviceEventKind::PortSaved:
                result.found_port = e.value;
                break;
            case DeviceEventKind::ConfirmClear:
                confirm = true;
                break;
            case DeviceEventKind::Finished:
                if (result.outcome == DeviceOutcome::None) {
                    result.outcome = e.outcome;
                    result.text = e.text;
                }
                break;
            default:
                break;
        }
    };
    DeviceDialogue dialogue(std::move(env), device_port);
    dialogue.Start(task);
    if (confirm) dialogue.ConfirmClear();
    const std::int64_t start = clock.NowMs();
    std::int64_t next_tick = start + 100;
    while (result.outcome == DeviceOutcome::None && clock.NowMs() - start < timeout_ms) {
        // a dialogue with its timer off and no worker has nothing more to say
        if (!dialogue.TimerEnabled() && !dialogue.PortOpen()) break;
        StepDialogue(dialogue, queue, clock, next_tick);
    }
    result.reply = dialogue.Reply();
    result.skipped = dialogue.TripsSkipped();
    dialogue.Close();
    queue.RunFor(0);
    return result;
}

}  // namespace vx
