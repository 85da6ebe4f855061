// velomatix-cli calendar: the day and week figures of the program's calendar.
#include <charconv>
#include <cstdio>
#include <ostream>

#include "cli/iso_date.h"
#include "cli/output.h"
#include "cli/rider_context.h"
#include "diary/calendar_days.h"
#include "diary/calendar_refusal.h"

namespace vx::cli {

// Takes the rider, --from, --to and --sport options from the arguments and rejects anything left
// over. It then opens the rider, stops on a calendar refusal, builds the calendar model and prints
// day lines and week lines. Any error returns through Fail.
int CalendarCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    std::optional<std::string> from_text, to_text, sport_text;
    std::string message;
    if (!TakeOption(ctx.args, "--from", from_text, message) ||
        !TakeOption(ctx.args, "--to", to_text, message) ||
        !TakeOption(ctx.args, "--sport", sport_text, message))
        return Fail(ctx, message);
    if (!ctx.args.empty()) return Fail(ctx, "unknown argument: " + ctx.args[0]);
    // Without --from or --to, these bounds let every date through.
    double from = -1e9, to = 1e9;
    if (from_text) {
        const std::optional<double> d = ParseIsoDate(*from_text);
        if (!d) return Fail(ctx, "not a date YYYY-MM-DD: " + *from_text);
        from = *d;
    }
    if (to_text) {
        const std::optional<double> d = ParseIsoDate(*to_text);
        if (!d) return Fail(ctx, "not a date YYYY-MM-DD: " + *to_text);
        to = *d;
    }
    int sport = 0;
    if (sport_text) {
        if (*sport_text != "0" && *sport_text != "1" && *sport_text != "2")
            return Fail(ctx, "--sport takes 0, 1 or 2: " + *sport_text);
        // The text was already checked to be exactly "0", "1" or "2", so its first character
        // converts directly to 0 to 2.
        sport = (*sport_text)[0] - '0';
    }
    RiderContext rc;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);

    const std::string refusal =
        CalendarRefusal(rc.trips, rc.settings.rider_folder, rc.settings.unit_flags);
    // A non-empty refusal text ends the command before any model is built or any line is printed.
    if (!refusal.empty()) return Fail(ctx, refusal);
    const CalendarModel model = BuildCalendar(rc.trips.list, rc.trips.store, sport);
    Line(ctx.out, "rider", rc.settings.rider_folder);
    for (const std::string& m : rc.list_messages) Line(ctx.out, "message", m);
    Line(ctx.out, "weeks", Number(std::int64_t{model.rows()}));
    // Rows are numbered from 1, and row r covers day indexes (r - 1) * 7 to (r - 1) * 7 + 6. Row
    // 3, for example, covers indexes 14 to 20.
    for (int row = 1; row <= model.rows(); ++row) {
        const double monday = model.origin.DateOfIndex((row - 1) * 7);
        // A week is skipped only when its Monday-to-Sunday span lies wholly before from or wholly
        // after to.
        if (monday + 6 < from || monday > to) continue;
        for (int c = 0; c < 7; ++c) {
            const DayTotals& d = model.days[static_cast<std::size_t>((row - 1) * 7 + c)];
            const double date = monday + c;
            // Only days that have trips and fall inside the range get a day line. A week that
            // overlaps the range still gets its week line even when none of its days have trips.
            if (d.trips == 0 || date < from || date > to) continue;
            // A day line is the ISO date followed by time in seconds, distance, np_w and tss,
            // separated by spaces.
            std::string values = IsoDate(date);
            for (const std::string& v : {Number(std::int64_t{d.time_s}), Number(d.distance_km),
                                         Number(d.np_w), Number(d.tss)}) {
                values += ' ';
                values += v;
            }
            Line(ctx.out, "day", values);
        }
        const DayTotals w = WeekTotals(model, row);
        // A week line is the week number, the Monday's ISO date, and the week's time, distance and
        // tss.
        std::string values = Number(std::int64_t{model.origin.WeekNumber(row)});
        for (const std::string& v : {IsoDate(monday), Number(std::int64_t{w.time_s}),
                                     Number(w.distance_km), Number(w.tss)}) {
            values += ' ';
            values += v;
        }
        Line(ctx.out, "week", values);
    }
    return 0;
}

}  // namespace vx::cli
