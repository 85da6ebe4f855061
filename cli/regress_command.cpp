// velomatix-cli regress FILE.DEO [--lag N]: the power/heart-rate regressions of a trip file.
#include <charconv>
#include <memory>
#include <optional>
#include <ostream>

#include "analysis/hr_regression.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "cli/scan_trip.h"
#include "trip/settings_file.h"

namespace vx::cli {

namespace {

// The smoothing the regression window opens with: power over 1 minute, heart rate over 30 s.
constexpr std::int32_t kPowerHalf = 30;
constexpr std::int32_t kHeartRateHalf = 15;
constexpr std::int32_t kMaxLag = 600;

std::string FitText(const std::optional<LineFit>& f) {
    if (!f) return "none";
    return Number(static_cast<float>(f->a)) + " " + Number(static_cast<float>(f->b));
}

}  // namespace

int RegressCommand(Context& ctx) {
    const char* const lag_needs = "a number of records 0..600";
    std::optional<std::string> lag_text;
    if (std::string error; !TakeOption(ctx.args, "--lag", lag_text, error, lag_needs))
        return Fail(ctx, error);
    std::int32_t lag = 0;
    if (lag_text) {
        const std::string& v = *lag_text;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), lag);
        if (v.empty() || ec != std::errc() || p != v.data() + v.size() || lag < 0 || lag > kMaxLag)
            return Fail(ctx, std::string("--lag needs ") + lag_needs);
    }
    std::string file;
    for (const std::string& a : ctx.args) {
        if (!a.empty() && a[0] == '-')
            return Fail(ctx, "unknown option " + a + " (see regress --help)");
        if (!file.empty()) return Fail(ctx, "regress takes one DEO file (see regress --help)");
        file = a;
    }
    if (file.empty()) return Fail(ctx, "regress needs a DEO file (see regress --help)");
    Settings settings = DefaultSettings();
    ReadSettings(SettingsPath(ctx), settings, nullptr);
    auto trip = std::make_unique<Trip>();
    if (std::string message; !LoadScanTrip(file, settings, *trip, message))
        return Fail(ctx, message);

    const RegressionChannels c = RegressionChannelsOf(*trip);
    const std::vector<float> power = SmoothRegressionChannel(c.power, kPowerHalf);
    const std::vector<float> hr = SmoothRegressionChannel(c.hr, kHeartRateHalf);
    const std::vector<float> altitude =
        SmoothRegressionChannel(c.altitude, kRegressionAltitudeHalfWidth);
    const std::int32_t margin = RegressionMargin(kPowerHalf, kHeartRateHalf, lag, false);
    const ScatterScan scatter = ScanScatter(power, hr, c.count, margin, lag);
    const PhaseScan phases = ScanPhases(c.power, power, hr, c.count, margin, lag);
    const DriftScan drift = ScanDrift(c.power, c.hr, power, hr, altitude, c.count, margin, lag);

    Line(ctx.out, "lag", Number(std::int64_t{lag}));
    Line(ctx.out, "sample_interval_s", Number(std::int64_t{c.interval_s}));
    Line(ctx.out, "pairs", Number(static_cast<std::int64_t>(scatter.points.size())));
    Line(ctx.out, "all", FitText(scatter.all));
    Line(ctx.out, "rising", FitText(scatter.rising));
    Line(ctx.out, "falling", FitText(scatter.falling));
    Line(ctx.out, "phases", Number(static_cast<std::int64_t>(phases.points.size())));
    Line(ctx.out, "phase", FitText(phases.fit));
    std::optional<LineFit> per_hour;
    if (drift.fit) per_hour = LineFit{drift.fit->a, DriftPerHour(*drift.fit, c.interval_s)};
    Line(ctx.out, "drift", FitText(per_hour));
    if (!drift.has_heart_rate()) Line(ctx.out, "message", "no heart rate");
    return 0;
}

}  // namespace vx::cli
