// velomatix-cli download: fetches trips from a Torkon and stores them like the device window.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "cli/cli.h"
#include "cli/output.h"
#include "cli/rider_context.h"
#include "device/download_run.h"
#include "device/trip_download.h"
#include "storing/store_new_trip.h"
#include "trip/settings_file.h"

namespace vx::cli {

namespace {

bool ParseInt(const std::string& text, int low, int high, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int DownloadCommand(Context& ctx) {
    std::vector<std::string> args = ctx.args;
    const std::optional<std::string> rider = TakeRiderOption(args);
    std::optional<std::string> port_path;
    std::optional<int> speed;
    DownloadRunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--port" && i + 1 < args.size()) {
            port_path = args[++i];
        } else if (a == "--speed" && i + 1 < args.size()) {
            int v = 0;
            if (!ParseInt(args[++i], 0, 4, v)) return Fail(ctx, "--speed needs 0..4");
            speed = v;
        } else if (a == "--all") {
            options.all = true;
        } else if (a == "--trip") {
            int v = 0;
            bool any = false;
            while (i + 1 < args.size() && ParseInt(args[i + 1], 1, 999, v)) {
                options.numbers.push_back(v);
                any = true;
                ++i;
            }
            if (!any) return Fail(ctx, "--trip needs trip numbers 1..999");
        } else {
            return Fail(ctx, "unknown argument " + a + " (see download --help)");
        }
    }
    if (options.all == !options.numbers.empty())
        return Fail(ctx, "download needs --trip N... or --all (see download --help)");

    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    DeviceEnvironment env;
    int device_port = rc.settings.com_port;
    if (port_path) {
        env.ports = {*port_path};
        env.search = false;
        device_port = 0;
    } else {
        env.ports = DefaultPortTable();
    }
    options.speed_index = speed ? *speed : rc.settings.com_speed_index;
    const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal)
        options.progress = [&ctx](int percent) {
            ctx.err << "\rdownload " << percent << " %" << std::flush;
        };
    int stored = 0;
    const std::string rider_name = rc.settings.rider_folder;
    options.received = [&](DeviceDialogue& dialogue) {
        if (terminal) ctx.err << '\r';
        const std::vector<BlockBytes> blocks = dialogue.TakeReceivedBlocks();
        const DownloadRequest& request = dialogue.Request();
        const ReceivedTrip got =
            ConvertReceivedTrip(request, blocks, LocalNow(), rider_name, *rc.trip);
        if (!got.conversion.ok) {
            ctx.err << "velomatix-cli: trip " << request.number
                    << " not stored: no samples received\n";
            return;
        }
        // without the date entry of the window an implausible date gives way to the clock of
        // the first block
        const std::string base =
            got.plausible ? got.base_name : TripBaseName(got.start, rider_name);
        const StoreResult r =
            StoreNewTrip(rc.trips, rc.settings, *rc.trip, base, got.conversion.sport_type);
        if (!r.ok) {
            ctx.err << "velomatix-cli: trip " << request.number << " not stored: " << r.message
                    << '\n';
            return;
        }
        ++stored;
        Line(ctx.out, "base_name", r.base_name);
        Line(ctx.out, "trip_number", Number(std::int64_t{r.trip_number}));
        Line(ctx.out, "records", Number(std::int64_t{got.conversion.samples}));
        if (got.conversion.cut)
            Line(ctx.out, "warning", "the trip was longer than a trip holds and was cut");
        if (!r.message.empty()) Line(ctx.out, "warning", r.message);
    };
    const DownloadRunResult result = RunTripDownload(std::move(env), device_port, options);
    if (terminal && options.progress) ctx.err << '\r';
    for (const TripFailure& f : result.failures)
        ctx.err << "velomatix-cli: trip " << f.number << " not stored: " << f.why << '\n';
    for (int n : result.not_listed)
        ctx.err << "velomatix-cli: trip " << n << " is not in the device's list\n";
    if (!port_path && result.speed_index != rc.settings.com_speed_index && !speed) {
        rc.settings.com_speed_index = static_cast<std::uint8_t>(result.speed_index);
        SettingsFile file(SettingsPath(ctx));
        std::string error;
        if (!file.Write(rc.settings, &error))
            ctx.err << "velomatix-cli: the lower speed was not stored: " << error << '\n';
    }
    // every trip asked for is stored, or the run fails
    const int asked = result.requested + static_cast<int>(result.not_listed.size());
    if (stored > 0 && stored == asked) return 0;
    if (asked > 0)
        return Fail(ctx, std::to_string(asked - stored) + " of " + std::to_string(asked) +
                             " trips asked for not stored");
    switch (result.outcome) {
        case DeviceOutcome::NotFound:
            return Fail(ctx, "no Torkon answered (TORKON SLEEPING \?\?\?)");
        case DeviceOutcome::PortUnavailable:
            return Fail(ctx, "cannot open the port " + result.text);
        case DeviceOutcome::OldFirmware:
            return Fail(ctx, "the Torkon's firmware is too old for the download: " + result.text);
        case DeviceOutcome::NoTrips:
        case DeviceOutcome::OnlyShortTrips:
            return Fail(ctx, "the Torkon holds no trip to download");
        case DeviceOutcome::Stalled:
            return Fail(ctx, "the transfer stalled again and again");
        case DeviceOutcome::None:
            return Fail(ctx, "the device dialogue did not finish in time");
        default:
            return Fail(ctx, "no trip was stored");
    }
}

}  // namespace vx::cli
