// velomatix-cli fitness: the rider's daily training stress with fitness, fatigue and form.
#include <cstdio>
#include <ctime>
#include <ostream>

#include "analysis/fitness_series.h"
#include "cli/output.h"
#include "cli/rider_context.h"
#include "diary/calendar_origin.h"

namespace vx::cli {

namespace {

// Turns a serial date into YYYY-MM-DD through CivilDateOf.
std::string IsoDay(double serial_date) {
    const CivilDate c = CivilDateOf(serial_date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

// The local calendar day as a serial date. localtime_r is the POSIX reentrant form of localtime.
double Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return SerialDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

int FitnessCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    // Only the rider option is accepted, so anything left after it is refused.
    if (!ctx.args.empty()) return Fail(ctx, "unknown argument: " + ctx.args[0]);
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);

    // The series is built from each listed trip's load and runs up to today.
    const std::vector<FitnessDay> days =
        FitnessSeries(TripLoads(rc.trips.list, rc.trips.store), Today());
    Line(ctx.out, "rider", rc.settings.rider_folder);
    for (const std::string& m : rc.list_messages) Line(ctx.out, "message", m);
    Line(ctx.out, "days", Number(static_cast<std::int64_t>(days.size())));
    for (const FitnessDay& d : days) {
        std::string values = IsoDay(d.date);
        // Each line gives the date, then tss, ctl, atl and tsb in that order.
        for (double v : {d.tss, d.ctl, d.atl, d.tsb}) {
            values += ' ';
            values += Number(v);
        }
        Line(ctx.out, "fitness", values);
    }
    return 0;
}

}  // namespace vx::cli
