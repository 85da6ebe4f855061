// velomatix-cli import, import-deo, export: trips into and out of the rider's folder.
#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/output.h"
#include "cli/rider_context.h"
#include "import/ride_file.h"
#include "storing/store_new_trip.h"
#include "trip/csv_file.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"

namespace vx::cli {

namespace {

// Returns the lower-cased text after the last dot, but only when that dot is in the last path
// component. "a.b/file" and "file" give "", and "Ride.FIT" gives "fit".
std::string LowerExtension(const std::string& path) {
    std::size_t dot = path.find_last_of('.');
    std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// A trip the import stored (result ok, with the stored trip's figures) or could not store.
struct Imported {
    StoreResult result;
    std::string source;  // the ride file inside an archive, else empty
    std::int32_t count = 0;
    std::int32_t duration_s = 0;
    float distance_km = 0;
};

// Figures are read from the trip only when the store succeeded. Duration runs from record 1 to the
// last record, leaving out record 0: record 1 at 0 s and the last at 3600 s give 3600.
Imported Taken(StoreResult r, const Trip& trip) {
    Imported i;
    if (r.ok) {
        i.count = trip.count;
        const TripRecord& last = trip.records[trip.count - 1];
        i.duration_s = last.time_s - trip.records[1].time_s;
        i.distance_km = last.distance_km;
    }
    i.result = std::move(r);
    return i;
}

void PrintStored(std::ostream& out, const Imported& i) {
    const StoreResult& r = i.result;
    Line(out, "base_name", r.base_name);
    Line(out, "trip_number", Number(std::int64_t{r.trip_number}));
    Line(out, "count", Number(std::int64_t{i.count}));
    Line(out, "duration_s", Number(std::int64_t{i.duration_s}));
    Line(out, "distance_km", Number(i.distance_km));
    if (!r.message.empty()) Line(out, "warning", r.message);
}

// The options of `import`; each reader says which of them it takes.
enum ImportOption : unsigned {
    kOptionDialect = 1u << 0,          // --dialect semicolon|comma
    kOptionSport = 1u << 1,            // --sport 0|1|2
    kOptionNoStops = 1u << 2,          // --no-stops
    kOptionNoAltCorrection = 1u << 3,  // --no-alt-correction
};

struct ImportOptions {
    unsigned given = 0;  // ImportOption bits of the options on the command line
    CsvDialect dialect = CsvDialect::Semicolon;
    int sport_type = 0;
    bool no_stops = false;
    bool no_alt_correction = false;
};

using ImportedTrips = std::vector<Imported>;

ImportedTrips ImportCsv(Context&, RiderContext& rc, const std::string& path,
                        const ImportOptions& o) {
    // A CSV file always yields exactly one result, taken from rc.trip after ImportCsvFile.
    return {Taken(ImportCsvFile(rc.trips, rc.settings, *rc.trip, path, o.dialect), *rc.trip)};
}

// FIT, HRM, SRM, TCX, GPX and PWX files, compressed files and zip archives: every ride the
// file holds (a TCX file's workouts, an archive's files), each decoded and stored as a trip of
// its own. Without --sport a FIT file that says it is a run is stored as a run, a ride as bike
// trip by power when it has cadence, else by heart rate.
ImportedTrips ImportRideFile(Context& ctx, RiderContext& rc, const std::string& path,
                             const ImportOptions& o) {
    const RideSources sources = ReadRideSources(path);
    for (const std::string& w : sources.warnings) Line(ctx.out, "warning", w);
    // A file that cannot be read becomes a single refused result. ImportCommand then reports it as
    // the command's failure.
    if (!sources.ok) {
        StoreResult r;
        r.message = sources.message;
        return {Taken(std::move(r), *rc.trip)};
    }
    // Treated as an archive when it holds several sources or its one source has a name other than
    // path. Warnings and skip lines then name the inner file.
    const bool archive = sources.sources.size() > 1 || sources.sources[0].name != path;
    const RideStoreOptions options{.remove_stops = !o.no_stops,
                                   .altitude_correction = !o.no_alt_correction};
    ImportedTrips out;
    ForEachRide(sources, rc.settings.rider_folder, *rc.trip,
                [&](const RideSource& source, const DecodedRide& ride) {
                    for (const std::string& w : ride.warnings)
                        Line(ctx.out, "warning", archive ? source.name + ": " + w : w);
                    StoreResult r;
                    if (!ride.ok) {
                        r.message = ride.message;
                    } else {
                        // A --sport given on the command line overrides the sport each ride
                        // proposes.
                        const int sport =
                            (o.given & kOptionSport) ? o.sport_type : ride.default_sport_type;
                        r = ride.store(rc.trips, rc.settings, *rc.trip, sport, options);
                    }
                    // Every ride is stored through the same *rc.trip, so its figures are read
                    // right after its own store, before the next ride reuses the trip.
                    Imported i = Taken(std::move(r), *rc.trip);
                    if (archive) i.source = source.name;
                    out.push_back(std::move(i));
                });
    return out;
}

// The readers by file extension (lower case). A new reader is one line here.
struct Importer {
    const char* extension;
    unsigned options;  // ImportOption bits it takes
    ImportedTrips (*run)(Context&, RiderContext&, const std::string& path, const ImportOptions&);
};

// Looked up by lower-case extension. options lists the ImportOption bits a reader accepts, and any
// other option given is refused before the rider folder is opened.
constexpr Importer kImporters[] = {
    {"csv", kOptionDialect, ImportCsv},
    {"fit", kOptionSport | kOptionNoStops | kOptionNoAltCorrection, ImportRideFile},
    {"hrm", kOptionSport, ImportRideFile},
    {"srm", kOptionSport, ImportRideFile},
    {"tcx", kOptionSport, ImportRideFile},
    {"gpx", kOptionSport, ImportRideFile},
    {"pwx", kOptionSport, ImportRideFile},
    {"gz", kOptionSport | kOptionNoStops | kOptionNoAltCorrection, ImportRideFile},
    {"zip", kOptionSport | kOptionNoStops | kOptionNoAltCorrection, ImportRideFile},
};

// Maps one ImportOption bit to its flag. Any bit other than the first three gives
// "--no-alt-correction".
const char* OptionName(unsigned bit) {
    switch (bit) {
        case kOptionDialect:
            return "--dialect";
        case kOptionSport:
            return "--sport";
        case kOptionNoStops:
            return "--no-stops";
        default:
            return "--no-alt-correction";
    }
}

}  // namespace

int ImportCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    ImportOptions o;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        // --dialect and --sport match only when a value follows them. As the last argument, they
        // fall through to the unknown-option branch.
        if (a == "--dialect" && i + 1 < ctx.args.size()) {
            const std::string& d = ctx.args[++i];
            if (d == "semicolon")
                o.dialect = CsvDialect::Semicolon;
            else if (d == "comma")
                o.dialect = CsvDialect::Comma;
            else
                return Fail(ctx, "--dialect is semicolon or comma, not " + d);
            o.given |= kOptionDialect;
        } else if (a == "--sport" && i + 1 < ctx.args.size()) {
            const std::string& t = ctx.args[++i];
            if (t != "0" && t != "1" && t != "2")
                return Fail(
                    ctx, "--sport is 0 (bike, power), 1 (bike, heart rate) or 2 (run), not " + t);
            // The value is one of "0", "1" or "2" here, so the digit's offset from '0' is the
            // sport number.
            o.sport_type = t[0] - '0';
            o.given |= kOptionSport;
        } else if (a == "--no-stops") {
            o.no_stops = true;
            o.given |= kOptionNoStops;
        } else if (a == "--no-alt-correction") {
            o.no_alt_correction = true;
            o.given |= kOptionNoAltCorrection;
        } else if (!a.empty() && a[0] == '-') {
            return Fail(ctx, "unknown option " + a + " (see import --help)");
        } else {
            files.push_back(a);
        }
    }
    // Exactly one file; an archive or a multi-workout file still counts as one.
    if (files.size() != 1) return Fail(ctx, "import needs one file (see import --help)");
    const std::string& path = files[0];
    const std::string ext = LowerExtension(path);
    const Importer* importer = nullptr;
    for (const Importer& candidate : kImporters)
        if (ext == candidate.extension) importer = &candidate;
    if (!importer) return Fail(ctx, path + ": no importer for files of type \"" + ext + "\"");
    // Walks the bits 1, 2, 4 and 8. The first option given that the importer does not take stops
    // the command, e.g. --dialect with a .fit file.
    for (unsigned bit = 1; bit <= kOptionNoAltCorrection; bit <<= 1)
        if ((o.given & bit) && !(importer->options & bit))
            return Fail(ctx,
                        std::string(OptionName(bit)) + " does not apply to ." + ext + " files");
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    const ImportedTrips trips = importer->run(ctx, rc, path, o);
    // When the file yields a single trip and it was refused, the command fails with that trip's
    // message instead of printing a skip line.
    if (trips.size() == 1 && !trips[0].result.ok)
        return Fail(ctx, (trips[0].source.empty() ? path : trips[0].source) + ": " +
                             trips[0].result.message);
    // Several trips from one file: each stored one is printed, each refused one skipped.
    bool all = true;
    for (std::size_t i = 0; i < trips.size(); ++i) {
        if (trips[i].result.ok) {
            PrintStored(ctx.out, trips[i]);
        } else {
            all = false;
            Line(ctx.out, "skipped",
                 (trips[i].source.empty() ? path : trips[i].source) + " trip " +
                     std::to_string(i + 1) + " of " + std::to_string(trips.size()) + ": " +
                     trips[i].result.message);
        }
    }
    // A single skipped trip makes the exit code kExitFailure, even though the other trips stay
    // stored.
    return all ? 0 : kExitFailure;
}

int ImportDeoCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    if (ctx.args.empty()) return Fail(ctx, "import-deo needs DEO files (see import-deo --help)");
    RiderContext rc;
    std::string message;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    std::vector<StoreResult> results;
    // Returns how many files were imported, and fills results with each file's outcome.
    int imported = ImportDeoFiles(rc.trips, rc.settings, *rc.trip, ctx.args, nullptr, &results);
    // The rider is saved before the results are printed, even when some files were skipped.
    if (!SaveRider(rc, message)) return Fail(ctx, message);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const StoreResult& r = results[i];
        if (!r.ok)
            Line(ctx.out, "skipped", ctx.args[i] + ": " + r.message);
        else if (r.outcome == StoreOutcome::TakenBack)
            Line(ctx.out, "taken_back", r.base_name);
    }
    Line(ctx.out, "imported", Number(std::int64_t{imported}));
    // Exits 0 only when every file given was imported.
    return imported == static_cast<int>(ctx.args.size()) ? 0 : kExitFailure;
}

int ExportCommand(Context& ctx) {
    CsvLayout layout = CsvLayout::Plain;
    std::string out_path;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        // --wko selects Wko, --plain selects Spreadsheet, and with neither the layout stays Plain.
        // A second layout flag is caught because the layout is no longer Plain.
        if (a == "--wko" || a == "--plain") {
            if (layout != CsvLayout::Plain)
                return Fail(ctx, "export takes --wko or --plain, not both");
            layout = a == "--wko" ? CsvLayout::Wko : CsvLayout::Spreadsheet;
        } else if (a == "-o" && i + 1 < ctx.args.size())
            out_path = ctx.args[++i];
        else if (!a.empty() && a[0] == '-')
            return Fail(ctx, "unknown option " + a + " (see export --help)");
        else
            files.push_back(a);
    }
    if (files.size() != 1) return Fail(ctx, "export needs one DEO file (see export --help)");
    Settings settings = DefaultSettings();
    // The return of ReadSettings is not checked, so export goes on with whatever settings it
    // holds.
    ReadSettings(SettingsPath(ctx), settings, nullptr);
    auto trip = std::make_unique<Trip>();
    TripLoad load = ReadTripPath(files[0], *trip, settings.current_zones());
    if (!load) return Fail(ctx, files[0] + ": not a loadable trip: " + load.reason);
    std::string stem = files[0];
    // Strips a four-character ".deo" of any case before adding the layout's suffix, so "RIDE.DEO"
    // becomes "RIDE" plus the suffix. Other names keep their extension.
    if (LowerExtension(stem) == "deo") stem.resize(stem.size() - 4);
    std::string path = out_path.empty() ? stem + CsvFileSuffix(layout) : out_path;
    const std::string text = FormatCsv(*trip, layout);
    std::string error;
    if (!WriteFileAtomically(
            path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            &error))
        return Fail(ctx, error);
    Line(ctx.out, "written", path);
    // Reports count - 1, leaving out record 0.
    Line(ctx.out, "samples", Number(std::int64_t{trip->count - 1}));
    return 0;
}

}  // namespace vx::cli
