// velomatix-cli fit-dump FILE.fit
#include <cstdio>
#include <ostream>

#include "cli/cli.h"
#include "import/fit_decoder.h"
#include "import/fit_records.h"
#include "trip/base_name.h"
#include "trip/file_io.h"

namespace vx::cli {

namespace {

// FIT timestamps count seconds from the FIT epoch. Adding kFitEpochUnixSeconds gives Unix seconds,
// which are printed as UTC in ISO 8601 form with a trailing Z.
std::string Utc(std::uint32_t fit_seconds) {
    const CivilTime t = CivilFromUnixSeconds(kFitEpochUnixSeconds + fit_seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04i-%02i-%02iT%02i:%02i:%02iZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

// A field the record lacks prints as "-". Altitude, distance and speed are converted to metres,
// kilometres and km/h with fixed decimals, and every other field prints as its raw integer.
std::string Value(const FitRecord& r, FitValue v) {
    if (!r.has(v)) return "-";
    const std::int64_t raw = r.get(v);
    char buf[40];
    switch (v) {
        case FitValue::Altitude:
            std::snprintf(buf, sizeof buf, "%.1f", FitAltitudeM(raw));
            break;
        case FitValue::Distance:
            std::snprintf(buf, sizeof buf, "%.5f", FitDistanceKm(raw));
            break;
        case FitValue::Speed:
            std::snprintf(buf, sizeof buf, "%.4f", FitSpeedKmh(raw));
            break;
        default:
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(raw));
            break;
    }
    return buf;
}

}  // namespace

int FitDumpCommand(Context& ctx) {
    // Takes exactly one argument, the FIT file.
    if (ctx.args.size() != 1) return Fail(ctx, "fit-dump needs one FIT file (see fit-dump --help)");
    const std::string& path = ctx.args[0];
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileBytes(path, bytes, &error) != ReadFileStatus::Ok) return Fail(ctx, error);
    FitActivityRead read = ReadFitActivity(bytes);
    // Warnings are printed before the ok check, so a file that fails to read still shows what the
    // decoder noticed.
    for (const std::string& w : read.warnings)
        ctx.err << "velomatix-cli: " << path << ": " << w << '\n';
    if (!read.ok) return Fail(ctx, path + ": " + read.error);
    // The header names the columns in the order of kColumns, after the timestamp.
    ctx.out << "# timestamp altitude_m heart_rate_bpm cadence_rpm distance_km speed_kmh power_w "
               "temperature_c\n";
    static constexpr FitValue kColumns[] = {
        FitValue::Altitude, FitValue::HeartRate, FitValue::Cadence,    FitValue::Distance,
        FitValue::Speed,    FitValue::Power,     FitValue::Temperature};
    std::string line;
    // One output line per record, built in a reused string and written whole.
    for (const FitRecord& r : read.activity.records) {
        // A record without a timestamp starts its line with "-".
        line = r.timestamp ? Utc(*r.timestamp) : "-";
        for (FitValue v : kColumns) {
            line += ' ';
            line += Value(r, v);
        }
        line += '\n';
        ctx.out << line;
    }
    return 0;
}

}  // namespace vx::cli
