// velomatix-cli import-all: a whole history (files, folders, archives) in one step.
#include <charconv>
#include <ostream>

#include "cli/output.h"
#include "cli/rider_context.h"
#include "import/import_all.h"

namespace vx::cli {

namespace {

// The whole text must be decimal digits that fit size_t, with a value of at least 1. "0", "3x", ""
// and "-1" give nullopt.
std::optional<std::size_t> PositiveNumber(const std::string& text) {
    std::size_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size() || n < 1) return std::nullopt;
    return n;
}

}  // namespace

int ImportAllCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    ImportAllOptions options;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        // --jobs and --group take the next argument. As the last argument with no value, they fall
        // through to the unknown-option branch.
        if ((a == "--jobs" || a == "--group") && i + 1 < ctx.args.size()) {
            const std::optional<std::size_t> n = PositiveNumber(ctx.args[++i]);
            // Values above 65536 are refused. --jobs is further clamped to 64, so "--jobs 100"
            // runs 64 jobs while "--group 100" keeps 100.
            if (!n || *n > 64 * 1024)
                return Fail(ctx, a + " needs a number from 1, not " + ctx.args[i]);
            if (a == "--jobs")
                options.jobs = static_cast<int>(std::min<std::size_t>(*n, 64));
            else
                options.group_trips = *n;
        } else if (a == "--dry-run") {
            options.dry_run = true;
        } else if (!a.empty() && a[0] == '-') {
            return Fail(ctx, "unknown option " + a + " (see import-all --help)");
        } else {
            paths.push_back(a);
        }
    }
    if (paths.empty())
        return Fail(ctx, "import-all needs files or folders (see import-all --help)");
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    // Import runs only after the rider folder opened. A failed result ends the command with its
    // message.
    const ImportAllResult result = ImportAll(rc.trips, rc.settings, paths, options);
    if (!result.ok) return Fail(ctx, result.message);
    Line(ctx.out, "rider", rc.settings.rider_folder);
    ctx.out << ImportAllReportText(result);
    if (!result.report_path.empty()) Line(ctx.out, "report", result.report_path);
    // A message on a successful result is printed as a warning, and the exit code stays 0.
    if (!result.message.empty()) Line(ctx.out, "warning", result.message);
    return 0;
}

}  // namespace vx::cli
