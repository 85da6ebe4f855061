// velomatix-cli firmware check|flash: a firmware file checked and converted, and sent to the
// Torkon the way the update window sends it.
#include <filesystem>
#include <ostream>

#include "cli/cli.h"
#include "cli/output.h"
#include "device/firmware_file.h"
#include "device/firmware_flash.h"
#include "device/line_io.h"
#include "device/posix_serial_port.h"
#include "device/settings_codec.h"
#include "device/torkon_protocol.h"
#include "trip/file_io.h"

namespace vx::cli {

namespace {

// The update window sets the clock on its timer's second step, 6 s after the last line.
constexpr int kClockAfterFlashMs = 3000;

// Six upper-case hex digits padded with zeros, so 0x1A2B gives "001A2B". Larger values print more
// digits.
std::string Hex6(std::uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%06X", v);
    return b;
}

// The size is checked only when file_size succeeds. When it fails, ReadFileBytes below meets the
// same problem and reports it.
bool ReadFirmware(const std::string& path, FirmwareConversion& c, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFirmwareFileBytes) {
        error = path + ": the file is too large for firmware";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(path, bytes, &error) != ReadFileStatus::Ok) {
        error = "cannot read " + path + (error.empty() ? "" : ": " + error);
        return false;
    }
    // The raw bytes are handed to ConvertFirmware as text without a copy. c is filled in both on
    // success and on refusal, and its reason builds the message.
    c = ConvertFirmware(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!c.ok) {
        error = path + " refused: " + c.reason;
        return false;
    }
    return true;
}

// Joins the converted lines with TempMotText and writes them atomically. On failure, error gets
// the path and the writer's reason when it has one.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                std::string& error) {
    const std::string text = TempMotText(lines);
    std::string why;
    if (WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                            &why))
        return true;
    error = "cannot write " + path + (why.empty() ? "" : ": " + why);
    return false;
}

}  // namespace

int FirmwareCommand(Context& ctx) {
    // Works on a copy, since TakeOption removes the options it takes and the rest must be exactly
    // the mode and the file.
    std::vector<std::string> args = ctx.args;
    std::optional<std::string> out, port;
    std::string error;
    if (!TakeOption(args, "-o", out, error, "a path") ||
        !TakeOption(args, "--port", port, error, "a path"))
        return Fail(ctx, error);
    if (args.size() != 2 || (args[0] != "check" && args[0] != "flash"))
        return Fail(ctx, "firmware needs check FILE.MOT or flash FILE.MOT (see firmware --help)");
    FirmwareConversion c;
    // Both modes read and convert the file first, so check and flash accept and refuse the same
    // files.
    if (!ReadFirmware(args[1], c, error)) return Fail(ctx, error);

    if (args[0] == "check") {
        if (port) return Fail(ctx, "check does not talk to the device; --port is for flash");
        // In check mode -o is optional. When given, it writes the converted lines to that path
        // before the summary is printed.
        if (out && !WriteLines(*out, c.lines, error)) return Fail(ctx, error);
        Line(ctx.out, "records", Number(static_cast<std::int64_t>(c.records)));
        Line(ctx.out, "bytes", Number(static_cast<std::int64_t>(c.bytes)));
        Line(ctx.out, "first_address", Hex6(c.first_address));
        Line(ctx.out, "last_address", Hex6(c.last_address));
        return 0;
    }
    if (!port) return Fail(ctx, "flash needs --port PATH");
    if (out) return Fail(ctx, "flash writes TEMP.MOT to the data root; -o is for check");
    // flash always writes TEMP.MOT under the data root, creating the folders if needed, before the
    // port is opened.
    MakeDirectories(ctx.data_root);
    if (!WriteLines(ctx.data_root + "/TEMP.MOT", c.lines, error)) return Fail(ctx, error);
    auto serial = PosixSerialPort::Open(*port, kCommandBaud, &error);
    if (!serial)
        return Fail(ctx, "cannot open the port " + *port + (error.empty() ? "" : ": " + error));
    Clock& clock = SteadyClock();
    // a device in its loader may not identify itself; the update goes on all the same
    DrainInput(*serial);
    // The ID command's reply is read into reply, but the update goes on whatever comes back.
    WriteCommand(*serial, kCmdId);
    std::string reply;
    ReadLine(*serial, clock, reply);
    // On failure, lines_sent tells how far the update got before the device stopped.
    const FlashResult r = FlashFirmware(*serial, clock, c.lines);
    if (r.outcome != FlashOutcome::Done)
        return Fail(ctx, "update failed after " + std::to_string(r.lines_sent) + " lines: " +
                             FlashOutcomeText(r.outcome) + "; reset the torkon and start again");
    // After the wait, the device clock is set from local time and a bare carriage return follows.
    DelayMs(clock, kClockAfterFlashMs);
    WriteCommand(*serial, ClockCommand(LocalTm(), false));
    WriteCommand(*serial, "\r");
    // closing drops what the line has not sent yet
    std::int64_t mark = clock.NowMs();
    while (serial->Counts().transmit > 0 && WithinTime(clock, mark, 1000)) DelayMs(clock, 10);
    // Once the transmit count reaches zero or a second has passed, waits 50 ms more before serial
    // goes out of scope and the port closes.
    DelayMs(clock, 50);
    Line(ctx.out, "flashed", Number(static_cast<std::int64_t>(r.lines_sent)) + " lines");
    return 0;
}

}  // namespace vx::cli
