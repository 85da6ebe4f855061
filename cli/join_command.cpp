// velomatix-cli join: two trips of the rider's list become one, as the diary joins them.
#include <memory>

#include "cli/output.h"
#include "cli/rider_context.h"
#include "views/trip_join.h"

namespace vx::cli {

int JoinCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    if (ctx.args.size() != 2) return Fail(ctx, "join needs two trip numbers (see join --help)");
    int numbers[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string& s = ctx.args[static_cast<std::size_t>(i)];
        const std::optional<int> number = ParseTripNumber(s);
        if (!number) return Fail(ctx, "not a trip number 1..999: " + s);
        numbers[i] = *number;
    }
    if (numbers[0] == numbers[1]) return Fail(ctx, "join needs two different trips");
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    std::string lines[2];
    for (int i = 0; i < 2; ++i) {
        const std::optional<std::size_t> index = LineOfTripNumber(rc.trips.list, numbers[i]);
        if (!index)
            return Fail(ctx, "no trip with number " + ctx.args[static_cast<std::size_t>(i)]);
        lines[i] = rc.trips.list.lines[*index];
    }
    auto second = std::make_unique<Trip>();
    const ListedJoin r =
        JoinListedTrips(rc.trips, rc.settings, lines[0], lines[1], *rc.trip, *second);
    if (!r.ok) return Fail(ctx, r.message);
    Line(ctx.out, "base_name", r.base_name);
    Line(ctx.out, "records", Number(std::int64_t{r.records}));
    Line(ctx.out, "erased", Number(std::int64_t{r.erased_number}));
    if (!r.message.empty()) return Fail(ctx, r.message);  // joined and saved; the list was not
    return 0;
}

}  // namespace vx::cli
