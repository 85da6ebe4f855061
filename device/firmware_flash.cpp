#include "device/firmware_flash.h"

#include "device/line_io.h"

namespace vx {

namespace {

bool WriteAll(SerialPort& port, std::string_view bytes) {
    return port.Write(bytes.data(), bytes.size()) == static_cast<long>(bytes.size());
}

}  // namespace

std::string FlashOutcomeText(FlashOutcome outcome) {
    switch (outcome) {
        case FlashOutcome::Done:
            return "done";
        case FlashOutcome::NoWakeUp:
            return "the torkon does not answer the wake-up";
        case FlashOutcome::NoB:
            return "the torkon did not get ready for the update (no \"b\")";
        case FlashOutcome::Silent:
            return "the torkon stopped answering";
        case FlashOutcome::EraseError:
            return "errors while deleting flash memory";
        case FlashOutcome::WriteError:
            return "errors while writing flash";
        case FlashOutcome::TooManyResends:
            return "the torkon asked for one line again and again";
        case FlashOutcome::TooManyWaits:
            return "the torkon kept the update waiting";
        case FlashOutcome::PortLost:
            return "the port went away";
    }
    return {};
}

FlashResult FlashFirmware(SerialPort& port, Clock& clock, const std::vector<std::string>& lines,
                          const FlashCallbacks& cb) {
    FlashResult result;
    auto stage = [&](FlashStage s, const std::string& text = {}) {
        if (cb.stage) cb.stage(s, text);
    };
    auto log = [&](const std::string& s) {
        if (cb.log) cb.log(s);
    };
    auto fail = [&](FlashOutcome o) {
        result.outcome = port.Lost() ? FlashOutcome::PortLost : o;
        return result;
    };

    DrainInput(port);
    bool awake = false;
    for (int i = 0; i < kFlashWakeUpTries && !awake; ++i) {
        stage(FlashStage::WakeUp);
        if (!WriteAll(port, kCmdFlashWakeUp)) return fail(FlashOutcome::PortLost);
        if (cb.faults) cb.faults(i + 1);
        if (i + 1 < kFlashWakeUpTries) awake = ReadByte(port, clock) == 'o';
        if (port.Lost()) return fail(FlashOutcome::PortLost);
    }
    if (!awake) return fail(FlashOutcome::NoWakeUp);
    std::string reply;
    ReadLine(port, clock, reply);
    stage(FlashStage::DeviceAwake, reply);
    bool ready = false;
    for (int i = 0; i < kFlashWaitRoundsForB && !ready; ++i) {
        stage(FlashStage::WaitingForB);
        if (cb.faults) cb.faults(i + 1);
        ready = ReadByte(port, clock) == 'b';
        if (port.Lost()) return fail(FlashOutcome::PortLost);
    }
    if (!ready) return fail(FlashOutcome::NoB);
    if (cb.faults) cb.faults(0);
    stage(FlashStage::Flashing);

    enum class Next { NextLine, SameLine, Wait };
    Next next = Next::NextLine;
    std::size_t index = 0;  // of the line in hand
    int faults = 0, resends = 0, waits = 0;
    int shown = -1;
    while (true) {
        if (next == Next::NextLine) {
            if (index == lines.size()) break;  // every line, ":end" last, taken
            faults = resends = waits = 0;
        } else if (next == Next::SameLine) {
            faults = 0;
        }
        if (next != Next::Wait) {
            const std::string bytes = lines[index] + "\r";
            if (!WriteAll(port, bytes)) return fail(FlashOutcome::PortLost);
            log(lines[index]);
            if (cb.faults) cb.faults(0);
        }
        const int percent = lines.empty() ? 0 : static_cast<int>(index * 99 / lines.size());
        if (percent != shown) {
            shown = percent;
            if (cb.progress) cb.progress(percent);
        }
        if (cb.pump) cb.pump();
        if (faults > 0 && cb.faults) cb.faults(faults);
        if (faults > kFlashMaxFaults) return fail(FlashOutcome::Silent);

        if (ReadLineResult(port, clock, reply) == LineResult::Lost)
            return fail(FlashOutcome::PortLost);
        log(">" + reply);
        const std::uint8_t letter = ReadByte(port, clock);
        if (port.Lost()) return fail(FlashOutcome::PortLost);
        switch (letter) {
            case 'o':
                if (lines[index] != ":end") ++result.lines_sent;
                ++index;
                next = Next::NextLine;
                break;
            case 'r':
                if (++resends > kFlashMaxResends) return fail(FlashOutcome::TooManyResends);
                next = Next::SameLine;
                break;
            case 'w':
                if (++waits > kFlashMaxWaits) return fail(FlashOutcome::TooManyWaits);
                next = Next::Wait;
                break;
            case 'e':
                return fail(FlashOutcome::EraseError);
            case 'f':
                return fail(FlashOutcome::WriteError);
            default:
                log("ch=" + std::to_string(letter));
                ++faults;
                next = Next::Wait;
                break;
        }
    }
    result.outcome = FlashOutcome::Done;
    return result;
}

}  // namespace vx
