// velomatix-cli diary-csv [-o FILE] [--rider NAME]: the whole diary as the CSV file the diary
// window writes.
#include <filesystem>
#include <numeric>
#include <ostream>

#include "cli/output.h"
#include "cli/rider_context.h"
#include "diary/diary_csv.h"

namespace vx::cli {

int DiaryCsvCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    std::optional<std::string> out_option;
    if (std::string error; !TakeOption(ctx.args, "-o", out_option, error, "a path"))
        return Fail(ctx, error);
    if (!ctx.args.empty())
        return Fail(ctx, "unknown argument " + ctx.args.front() + " (see diary-csv --help)");
    std::string out_path = out_option.value_or("");
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    const std::string folder_name =
        std::filesystem::path(rc.trips.paths.rider_folder).filename().string();
    if (out_path.empty()) out_path = folder_name + ".CSV";
    // the table in list order with the English titles; figures from the summary store as it is
    std::vector<int> order(rc.trips.list.entry_count());
    std::iota(order.begin(), order.end(), 0);
    const DiaryGrid grid =
        BuildDiaryGrid(rc.trips.list, rc.trips.store, order, rc.settings, DiaryTexts{});
    std::string error;
    if (!WriteDiaryCsv(out_path, grid, rc.trips.list, order, rc.trips.store, &error))
        return Fail(ctx, "Cannot open output file. " + error);
    Line(ctx.out, "written", out_path);
    Line(ctx.out, "entries", Number(static_cast<std::int64_t>(grid.entry_count)));
    return 0;
}

}  // namespace vx::cli
