// velomatix-cli totals NUMBER... [--rider NAME]: the totals of marked trips.
#include <ostream>

#include "analysis/marked_totals.h"
#include "cli/output.h"
#include "cli/rider_context.h"

namespace vx::cli {

int TotalsCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    if (ctx.args.empty()) return Fail(ctx, "totals needs trip numbers (see totals --help)");
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    std::vector<std::string> lines;
    for (const std::string& a : ctx.args) {
        const std::optional<int> number = ParseTripNumber(a);
        const std::optional<std::size_t> index =
            number ? LineOfTripNumber(rc.trips.list, *number) : std::nullopt;
        if (!index) return Fail(ctx, "no trip with number " + a);
        lines.push_back(rc.trips.list.lines[*index]);
    }
    // the store is read here only: a cleared implausible NP is not written back
    const MarkedTotals t = ComputeMarkedTotals(lines, rc.trips.store);
    std::ostream& out = ctx.out;
    Line(out, "entries", Number(std::int64_t{t.entries}));
    Line(out, "distance_km", Number(t.distance_km));
    Line(out, "time_s", Number(t.time_s));
    Line(out, "np_w", Number(t.np_w));
    Line(out, "if", Number(t.intensity_factor));
    Line(out, "tss", Number(t.tss));
    Line(out, "avg_power_w", Number(t.avg_power_w));
    Line(out, "avg_power_nonzero_w", Number(t.avg_power_nonzero_w));
    Line(out, "max_power_w", Number(t.max_power_w));
    Line(out, "avg_speed_kmh", Number(t.avg_speed_kmh));
    Line(out, "max_speed_kmh", Number(t.max_speed_kmh));
    Line(out, "avg_cadence", Number(t.avg_cadence));
    Line(out, "max_cadence", Number(t.max_cadence));
    Line(out, "avg_hr", Number(t.avg_hr));
    Line(out, "max_hr", Number(t.max_hr));
    Line(out, "work_kj", Number(t.work_kj));
    Line(out, "kcal", Number(t.kcal()));
    Line(out, "ascent_m", Number(t.ascent_m));
    Line(out, "avg_power_climb_w", Number(t.avg_power_climb_w));
    Line(out, "climb_distance_km", Number(t.climb_distance_km));
    Line(out, "climb_time_s", Number(t.climb_time_s));
    Line(out, "climb_speed_kmh", Number(t.climb_speed_kmh()));
    return 0;
}

}  // namespace vx::cli
