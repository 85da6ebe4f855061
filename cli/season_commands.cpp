// velomatix-cli curve, cp, wbal and decoupling: the season's best-power curve with its critical
// power model, and the W' balance and decoupling of a trip file.
#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>

#include "analysis/critical_power.h"
#include "analysis/decoupling.h"
#include "analysis/evaluation_passes.h"
#include "analysis/w_balance.h"
#include "cli/iso_date.h"
#include "cli/output.h"
#include "cli/rider_context.h"
#include "cli/scan_trip.h"
#include "trip/file_io.h"
#include "trip/typed_number.h"
#include "views/season_curve.h"

namespace vx::cli {

namespace {

// A whole number 1 .. 10^9, digits only.
std::optional<std::int64_t> ParseSeconds(std::string_view s) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 1 || v > 1000000000)
        return std::nullopt;
    return v;
}

// The season curve of --rider over --from .. --to; false after printing the failure.
bool OpenSeason(Context& ctx, RiderContext& rc, RiderSeason& season, int& exit_code) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    std::optional<std::string> from_text, to_text;
    std::string message;
    if (!TakeOption(ctx.args, "--from", from_text, message) ||
        !TakeOption(ctx.args, "--to", to_text, message)) {
        exit_code = Fail(ctx, message);
        return false;
    }
    double from = -1e9, to = 1e9;
    for (auto [text, date] : {std::pair{&from_text, &from}, std::pair{&to_text, &to}}) {
        if (!*text) continue;
        const std::optional<double> d = ParseIsoDate(**text);
        if (!d) {
            exit_code = Fail(ctx, "not a date YYYY-MM-DD: " + **text);
            return false;
        }
        *date = *d;
    }
    if (from > to) {
        exit_code = Fail(ctx, "--from lies after --to");
        return false;
    }
    // the command's own options go first, so that nothing is left over for the rider
    if (!ctx.args.empty()) {
        exit_code = Fail(ctx, "unknown argument: " + ctx.args[0]);
        return false;
    }
    if (!OpenRider(ctx, rider, rc, message)) {
        exit_code = Fail(ctx, message);
        return false;
    }
    season = RiderSeasonCurve(rc.trips.paths.rider_folder, rc.trips.list,
                              rc.settings.current_zones(), from, to);
    Line(ctx.out, "rider", rc.settings.rider_folder);
    for (const std::string& m : rc.list_messages) Line(ctx.out, "message", m);
    for (const std::string& s : season.skipped) Line(ctx.out, "skipped", s);
    Line(ctx.out, "trips", Number(std::int64_t{season.trips}));
    return true;
}

}  // namespace

int CurveCommand(Context& ctx) {
    std::optional<std::string> list_text;
    std::string message;
    if (!TakeOption(ctx.args, "--durations", list_text, message)) return Fail(ctx, message);
    std::vector<std::int64_t> wanted;
    if (list_text) {
        std::string_view rest = *list_text;
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::optional<std::int64_t> d = ParseSeconds(rest.substr(0, comma));
            if (!d)
                return Fail(ctx,
                            "--durations needs seconds above 0 separated by commas: " + *list_text);
            wanted.push_back(*d);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    RiderContext rc;
    RiderSeason season;
    int exit_code = 0;
    if (!OpenSeason(ctx, rc, season, exit_code)) return exit_code;
    if (!list_text) {
        for (const SeasonPoint& p : season.curve)
            Line(ctx.out, "curve", Number(p.duration_s) + " " + Number(p.best_w) + " " + p.trip);
        return 0;
    }
    // a duration no trip's curve holds (none lasts that long, or it is no multiple of an
    // interval) prints "-"
    for (std::int64_t d : wanted) {
        auto it =
            std::lower_bound(season.curve.begin(), season.curve.end(), d,
                             [](const SeasonPoint& p, std::int64_t v) { return p.duration_s < v; });
        if (it != season.curve.end() && it->duration_s == d)
            Line(ctx.out, "curve", Number(d) + " " + Number(it->best_w) + " " + it->trip);
        else
            Line(ctx.out, "curve", Number(d) + " - -");
    }
    return 0;
}

int CpCommand(Context& ctx) {
    std::optional<std::string> model_text, range_text;
    std::string message;
    if (!TakeOption(ctx.args, "--model", model_text, message) ||
        !TakeOption(ctx.args, "--range", range_text, message))
        return Fail(ctx, message);
    const std::string model = model_text.value_or("2");
    if (model != "2" && model != "3") return Fail(ctx, "--model needs 2 or 3");
    CpRange range = model == "2" ? kCp2Range : kCp3Range;
    if (range_text) {
        const std::size_t dash = range_text->find('-');
        const std::optional<std::int64_t> a =
            dash == std::string::npos ? std::nullopt
                                      : ParseSeconds(std::string_view(*range_text).substr(0, dash));
        const std::optional<std::int64_t> b =
            dash == std::string::npos
                ? std::nullopt
                : ParseSeconds(std::string_view(*range_text).substr(dash + 1));
        if (!a || !b || *a >= *b)
            return Fail(ctx, "--range needs FROM-TO in seconds, FROM below TO: " + *range_text);
        range = {*a, *b};
    }
    RiderContext rc;
    RiderSeason season;
    int exit_code = 0;
    if (!OpenSeason(ctx, rc, season, exit_code)) return exit_code;
    const std::vector<MeanMaxPoint> points = CurvePoints(season.curve);
    const CpModel m = model == "2" ? FitCp2(points, range) : FitCp3(points, range);
    if (!m.fitted) return Fail(ctx, m.refusal);
    Line(ctx.out, "model", model);
    Line(ctx.out, "cp_w", Number(m.cp_w));
    Line(ctx.out, "w_prime_j", Number(m.w_prime_j));
    if (model == "3") Line(ctx.out, "pmax_w", Number(m.pmax_w));
    Line(ctx.out, "rmse_w", Number(m.rmse_w));
    Line(ctx.out, "points", Number(std::int64_t{m.points}));
    return 0;
}

int WbalCommand(Context& ctx) {
    std::optional<std::string> cp_text, w_text, out_path;
    std::string message;
    if (!TakeOption(ctx.args, "--cp", cp_text, message) ||
        !TakeOption(ctx.args, "--wprime", w_text, message) ||
        !TakeOption(ctx.args, "-o", out_path, message, "a file"))
        return Fail(ctx, message);
    if (ctx.args.size() != 1 || ctx.args[0].starts_with("-"))
        return Fail(ctx, "wbal needs one DEO file (see wbal --help)");
    if (!cp_text || !w_text) return Fail(ctx, "wbal needs --cp W and --wprime J");
    const std::optional<double> cp = ParseTypedNumber(*cp_text, DecimalMark::PointOnly),
                                w_prime = ParseTypedNumber(*w_text, DecimalMark::PointOnly);
    if (!cp || *cp <= 0) return Fail(ctx, "--cp needs a power above 0: " + *cp_text);
    if (!w_prime || *w_prime <= 0) return Fail(ctx, "--wprime needs a work above 0: " + *w_text);

    Settings settings = DefaultSettings();
    ReadSettings(SettingsPath(ctx), settings, nullptr);
    auto trip = std::make_unique<Trip>();
    if (!LoadScanTrip(ctx.args[0], settings, *trip, message)) return Fail(ctx, message);
    if (NormalizeSportType(RecordedSportType(*trip)) != 0)
        return Fail(ctx, ctx.args[0] + ": not a trip with power");
    const WBalance w = WPrimeBalance(*trip, *cp, *w_prime);
    if (out_path) {
        std::string csv = "time_s,power_w,wbal_j\n";
        const std::int64_t dt = SampleInterval(*trip);
        for (std::size_t i = 0; i < w.joules.size(); ++i) {
            csv += Number(static_cast<std::int64_t>(i) * dt) + ',' +
                   Number(Sample(trip->records[i + 1].power_w)) + ',' + Number(w.joules[i]) + '\n';
        }
        std::string error;
        if (!WriteFileAtomically(
                *out_path, {reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()}, &error))
            return Fail(ctx, "cannot write " + *out_path + ": " + error);
        Line(ctx.out, "written", *out_path);
    }
    Line(ctx.out, "samples", Number(static_cast<std::int64_t>(w.joules.size())));
    Line(ctx.out, "wbal_min_j", Number(w.min_j));
    Line(ctx.out, "below_zero_s", Number(w.below_zero_s));
    return 0;
}

int DecouplingCommand(Context& ctx) {
    if (ctx.args.size() != 1 || ctx.args[0].starts_with("-"))
        return Fail(ctx, "decoupling needs one DEO file (see decoupling --help)");
    Settings settings = DefaultSettings();
    ReadSettings(SettingsPath(ctx), settings, nullptr);
    auto trip = std::make_unique<Trip>();
    std::string message;
    if (!LoadScanTrip(ctx.args[0], settings, *trip, message)) return Fail(ctx, message);
    const Decoupling d = TripDecoupling(*trip);
    if (!d.valid)
        return Fail(ctx, ctx.args[0] + ": fewer than two samples with power and heart rate");
    Line(ctx.out, "samples", Number(d.samples));
    Line(ctx.out, "ef_first", Number(d.ef_first));
    Line(ctx.out, "ef_second", Number(d.ef_second));
    Line(ctx.out, "decoupling_pct", Number(d.percent));
    return 0;
}

}  // namespace vx::cli
