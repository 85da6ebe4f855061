// velomatix-cli edit FILE.DEO WORD... [--dry-run] [--rider NAME]
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <ostream>

#include "analysis/power_model_file.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "cli/rider_context.h"
#include "storing/store_new_trip.h"
#include "trip/deo_file.h"
#include "trip/typed_number.h"
#include "views/table_cells.h"
#include "views/table_save.h"
#include "views/trip_editor.h"

namespace vx::cli {

namespace {

// Folds each byte through unsigned char, so toupper never sees a negative char. Apply upper-cases
// the whole word, so "power@5=200" and "POWER@5=200" are read the same way.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The position of a name in this list is the column number passed to EditCell, EditRange and
// CellEditable, and it is compared with kColAltitude, so the order has to follow the table's
// columns; "ALTITUDE" gives 6. A name not in the list gives nullopt.
std::optional<int> ColumnOfName(const std::string& name) {
    static const std::array<const char*, kTableColumns> names = {
        "TIME",    "DISTANCE", "POWER",       "SPEED",    "HR",
        "CADENCE", "ALTITUDE", "TEMPERATURE", "INTERVAL", "BREAK"};
    for (int c = 0; c < kTableColumns; ++c)
        if (name == names[static_cast<std::size_t>(c)]) return c;
    return std::nullopt;
}

// Takes a sample number only when the parsed value has no fraction: "12" gives 12, while "12.5"
// fails the comparison with its int32 cast and gives nullopt.
std::optional<std::int32_t> Sample(const std::string& text) {
    const std::optional<double> v = ParseTypedNumber(text);
    if (!v || *v != static_cast<std::int32_t>(*v)) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// Two numbers "A,B" (or "A:B:C" for three).
std::optional<std::vector<double>> Numbers(const std::string& text, std::size_t n, char sep) {
    std::vector<double> out;
    std::size_t at = 0;
    // Each field but the last ends at the next separator, and the last takes the rest of the text.
    // For "3,120,140" with n 3 this gives 3, 120 and 140; "3,120" with n 3 fails because the
    // second field finds no comma.
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t end = k + 1 < n ? text.find(sep, at) : text.size();
        if (end == std::string::npos) return std::nullopt;
        const std::optional<double> v = ParseTypedNumber(text.substr(at, end - at));
        if (!v) return std::nullopt;
        out.push_back(*v);
        at = end + 1;
    }
    return out;
}

// The state Apply carries from one word to the next: the trip, edited in place; the file path; and
// the rider context, which is null when no rider folder was opened.
struct Job {
    Trip& trip;
    std::string path;
    RiderContext* rider = nullptr;  // for CTP
    // CTP: the trip as it stood at the word; stored only once every word is accepted
    std::vector<std::unique_ptr<Trip>> model_power;
};

// Stores the CTP trips as new "_TPOWER" trips; their base names, or the refusal.
std::string StoreModelPower(Job& job, std::vector<std::string>& stored) {
    // Returns an empty string when no CTP word was given, so rider is read only when there is
    // something to store.
    if (job.model_power.empty()) return {};
    // Apply pushes to model_power only when rider is set, so a non-empty list implies a non-null
    // rider here.
    RiderContext& rc = *job.rider;
    const PowerModelParams params =
        LoadPowerModelParams(ReadPowerModelFile(rc.trips.paths.power_model), rc.settings.current());
    // Stops at the first refusal. Trips stored before it stay stored, and their base names are
    // already in stored.
    for (const auto& trip : job.model_power) {
        const StoreResult r = StoreModelPowerTrip(rc.trips, rc.settings, *trip, job.path, params);
        // Uses the store's own message when it has one, else the generic text for its outcome.
        if (!r.ok) return r.message.empty() ? StoreOutcomeText(r.outcome) : r.message;
        stored.push_back(r.base_name);
    }
    return {};
}

// Applies one word; the refusal, or empty.
std::string Apply(Job& job, const std::string& typed) {
    Trip& trip = job.trip;
    // The values typed on the command line are read with default-constructed display factors,
    // whatever the rider's settings hold.
    const DisplayFactors metric;
    // Matching uses the upper-cased word, while messages echo typed as the user wrote it. The
    // value is upper-cased too, so "no_jump" also matches NO_JUMP.
    const std::string word = Upper(typed);
    const std::string bad = "not an edit word: " + typed + " (see edit --help)";
    auto refusal = [](const EditResult& r) { return r.ok ? std::string() : r.refusal; };

    // COLUMN@SAMPLE=VALUE and COLUMN@FIRST-LAST=A,B
    if (const std::size_t at = word.find('@'); at != std::string::npos && at > 0) {
        // '=' is searched only after '@', so the column and sample part cannot be cut short by an
        // earlier '='.
        const std::size_t eq = word.find('=', at);
        const std::optional<int> column = ColumnOfName(word.substr(0, at));
        if (!column || eq == std::string::npos) return bad;
        // For "POWER@10-20=150,250", where is "10-20" and value is "150,250". The range branch
        // then calls EditRange(trip, 2, 10, 150, 20, 250).
        const std::string where = word.substr(at + 1, eq - at - 1);
        const std::string value = word.substr(eq + 1);
        if (const std::size_t dash = where.find('-'); dash != std::string::npos) {
            const auto first = Sample(where.substr(0, dash));
            const auto last = Sample(where.substr(dash + 1));
            const auto values = Numbers(value, 2, ',');
            if (!first || !last || !values) return bad;
            return refusal(
                EditRange(trip, *column, *first, (*values)[0], *last, (*values)[1], metric));
        }
        const auto sample = Sample(where);
        if (!sample) return bad;
        // NO_JUMP is taken only in the altitude column, and it removes the step at the sample
        // given.
        if (*column == kColAltitude && value == "NO_JUMP")
            return refusal(ApplyCommandWord(trip, {CommandWordKind::RemoveAltitudeStep}, *sample));
        const auto v = ParseTypedNumber(value);
        if (!v) return "\"" + value + "\" is not a number.";
        // CellEditable is checked before EditCell so that a locked cell gets a message naming
        // which cells may change.
        if (!CellEditable(trip, *column, *sample))
            return "cell " + typed +
                   " cannot be changed (time and interval columns, distance "
                   "only at the first and the last two samples)";
        return refusal(EditCell(trip, *column, *sample, *v, metric));
    }
    // after cuts a known prefix off the word; starts uses rfind at position 0 as a prefix test.
    auto after = [&](const char* prefix) { return word.substr(std::string(prefix).size()); };
    auto starts = [&](const char* prefix) { return word.rfind(prefix, 0) == 0; };
    // BAD_O takes three numbers for CorrectTorqueOffset and BAD_TM takes two for
    // CorrectPowerOffset. These are the panel values the message below asks for.
    if (starts("BAD_O=")) {
        const auto v = Numbers(after("BAD_O="), 3, ',');
        if (!v) return bad;
        return refusal(CorrectTorqueOffset(trip, (*v)[0], (*v)[1], (*v)[2]));
    }
    if (starts("BAD_TM=")) {
        const auto v = Numbers(after("BAD_TM="), 2, ',');
        if (!v) return bad;
        return refusal(CorrectPowerOffset(trip, (*v)[0], (*v)[1]));
    }
    // RepairHeartRateGaps reports no refusal, so this word is always accepted.
    if (word == "HR_REPAIR") {
        RepairHeartRateGaps(trip);
        return {};
    }
    // DELETE=FIRST-LAST. Both ends must be whole sample numbers.
    if (starts("DELETE=")) {
        const std::string range = after("DELETE=");
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos) return bad;
        const auto first = Sample(range.substr(0, dash));
        const auto last = Sample(range.substr(dash + 1));
        if (!first || !last) return bad;
        return refusal(DeleteSamples(trip, *first, *last));
    }
    // TRUNCATE=LAST drops the samples after LAST.
    if (starts("TRUNCATE=")) {
        const auto last = Sample(after("TRUNCATE="));
        if (!last) return bad;
        return refusal(TruncateAfter(trip, *last));
    }
    if (starts("INTERVAL=")) {  // INTERVAL=K,FIRST-LAST
        const std::string rest = after("INTERVAL=");
        const std::size_t comma = rest.find(',');
        // The dash is searched from the comma onward, so "3,10-20" gives k 3, first 10 and last
        // 20.
        const std::size_t dash = rest.find('-', comma == std::string::npos ? 0 : comma);
        if (comma == std::string::npos || dash == std::string::npos) return bad;
        const auto k = Sample(rest.substr(0, comma));
        const auto first = Sample(rest.substr(comma + 1, dash - comma - 1));
        const auto last = Sample(rest.substr(dash + 1));
        // k must lie within 0 to 30. PaintInterval returns no refusal, so a range it does not
        // accept is not reported here.
        if (!k || !first || !last || *k < 0 || *k > 30) return bad;
        PaintInterval(trip, *first, *last, *k);
        return {};
    }
    // the command words of the first sample's cells
    for (int column : {kColDistance, kColPower, kColHeartRate, kColAltitude}) {
        const CommandWordRead read = ReadCommandWord(trip, column, 1, word);
        if (!read.refusal.empty()) return read.refusal;
        if (!read.word) continue;
        // CTP copies the trip as edited so far and lets the later words go on changing job.trip.
        // The copies are stored only after every word has been accepted.
        if (read.word->kind == CommandWordKind::ModelPower) {
            if (!job.rider) return "CTP needs the rider's folder (see edit --help)";
            job.model_power.push_back(std::make_unique<Trip>(trip));
            return {};
        }
        // Panel words need numbers that a bare word cannot carry, so the user is pointed to the
        // BAD_O and BAD_TM forms.
        if (read.word->kind == CommandWordKind::OffsetPanel ||
            read.word->kind == CommandWordKind::PowerOffsetPanel)
            return "give the panel's values: BAD_O=K,BAD,OK or BAD_TM=RPM,WATT";
        // Command words found in the first sample's cells are applied at sample 1.
        return refusal(ApplyCommandWord(trip, *read.word, 1));
    }
    return bad;
}

// Holds eight channels in the order distance, power, speed, heart rate, cadence, altitude,
// temperature and pause. ChangedChannels and the keys in EditCommand use the same order.
struct Maxima {
    std::array<float, 8> v{};
};

Maxima MaximaOf(const Trip& t) {
    Maxima m;
    // Starts each channel near the lowest float so that any real value raises it. A trip with no
    // record past index 0 keeps this value.
    m.v.fill(-3.0e38f);
    // Starts at 1, leaving out record 0, as ChangedChannels does.
    for (std::int32_t i = 1; i < t.count; ++i) {
        const TripRecord& r = t.records[static_cast<std::size_t>(i)];
        const std::array<float, 8> x = {
            r.distance_km, r.power_w,    r.speed_kmh,     r.heart_rate_bpm,
            r.cadence_rpm, r.altitude_m, r.temperature_c, static_cast<float>(r.pause_s)};
        for (std::size_t k = 0; k < x.size(); ++k) m.v[k] = std::max(m.v[k], x[k]);
    }
    return m;
}

// Which of the eight channels differ between the trips, in one pass.
std::array<bool, 8> ChangedChannels(const Trip& a, const Trip& b) {
    std::array<bool, 8> changed{};
    // A different record count marks every channel as changed, so no record-by-record pass is
    // needed.
    if (a.count != b.count) {
        changed.fill(true);
        return changed;
    }
    for (std::int32_t i = 1; i < a.count; ++i) {
        const TripRecord& r = a.records[static_cast<std::size_t>(i)];
        const TripRecord& s = b.records[static_cast<std::size_t>(i)];
        changed[0] |= r.distance_km != s.distance_km;
        changed[1] |= r.power_w != s.power_w;
        changed[2] |= r.speed_kmh != s.speed_kmh;
        changed[3] |= r.heart_rate_bpm != s.heart_rate_bpm;
        changed[4] |= r.cadence_rpm != s.cadence_rpm;
        changed[5] |= r.altitude_m != s.altitude_m;
        changed[6] |= r.temperature_c != s.temperature_c;
        changed[7] |= r.pause_s != s.pause_s;
    }
    return changed;
}

// Whether the words left the trip as it was: the same records, header included.
bool Unchanged(const Trip& a, const Trip& b) {
    if (a.count != b.count) return false;
    // Starts at record 0, so a change to the header alone counts, unlike ChangedChannels.
    for (std::int32_t i = 0; i < a.count; ++i)
        if (!(a.records[static_cast<std::size_t>(i)] == b.records[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

}  // namespace

int EditCommand(Context& ctx) {
    // The rider option is taken out of args first, so the loop below sees only the path, the words
    // and --dry-run.
    std::optional<std::string> rider_name = TakeRiderOption(ctx.args);
    bool dry_run = false;
    std::string path;
    std::vector<std::string> words;
    // The first argument that is not an option is the file, and every later one is a word. Only a
    // "--" prefix marks an option, so a word may begin with a single '-'.
    for (const std::string& a : ctx.args) {
        if (a == "--dry-run")
            dry_run = true;
        else if (a.size() > 1 && a[0] == '-' && a[1] == '-')
            return Fail(ctx, "unknown option " + a + " (see edit --help)");
        else if (path.empty())
            path = a;
        else
            words.push_back(a);
    }
    if (path.empty() || words.empty())
        return Fail(ctx, "edit needs a DEO file and at least one word (see edit --help)");

    RiderContext rc;
    std::string rider_message;
    // A rider folder is optional. Failing to open one is fatal only when --rider named it;
    // otherwise the edit goes on, CTP is refused and the save goes through SaveEditedTrip.
    const bool have_rider = OpenRider(ctx, rider_name, rc, rider_message);
    if (!have_rider && rider_name) return Fail(ctx, rider_message);

    auto trip = std::make_unique<Trip>();
    const TripLoad load = ReadTripPath(path, *trip, rc.settings.current_zones());
    if (!load) return Fail(ctx, path + ": not a loadable trip: " + load.reason);
    // An untouched copy of the loaded trip. It decides whether anything changed and which maxima
    // to print.
    const auto before = std::make_unique<Trip>(*trip);

    // job keeps a reference to *trip, so trip has to outlive the loop below.
    Job job{*trip, path, have_rider ? &rc : nullptr, {}};
    // Words apply in command-line order. The first refusal ends the command before anything is
    // stored or saved, so a bad word leaves the file and the store as they were.
    for (const std::string& w : words) {
        const std::string why = Apply(job, w);
        if (!why.empty()) return Fail(ctx, w + ": " + why);
    }
    std::vector<std::string> stored;
    // words that change nothing (an offset panel below its limit, say) leave the file alone
    const bool unchanged = Unchanged(*before, *trip);
    // CTP trips are stored even when the edits changed nothing, and before the edited trip is
    // saved. A refusal here ends the command before the save.
    if (!dry_run) {
        if (const std::string why = StoreModelPower(job, stored); !why.empty())
            return Fail(ctx, "CTP: " + why);
    }
    if (!dry_run && !unchanged) {
        // With a rider, the save goes through the rider's trip list; without one, it writes the
        // file alone using the current zones.
        const TableSave saved = have_rider
                                    ? SaveEditedListedTrip(rc.trips, rc.settings, *trip, path)
                                    : SaveEditedTrip(*trip, path, rc.settings.current_zones());
        if (!saved.ok) return Fail(ctx, saved.error);
        // A save that succeeded but carries a message prints that message as a warning on stderr,
        // and the command still succeeds.
        if (!saved.error.empty()) ctx.err << "velomatix-cli: " << saved.error << '\n';
    }
    Line(ctx.out, "count", Number(std::int64_t{trip->count}));
    static const std::array<const char*, 8> keys = {
        "max_distance_km", "max_power_w",    "max_speed_kmh",     "max_hr",
        "max_cadence",     "max_altitude_m", "max_temperature_c", "max_break_s"};
    const Maxima m = MaximaOf(*trip);
    const std::array<bool, 8> changed = ChangedChannels(*before, *trip);
    // Prints the maximum only for channels that differ from the loaded trip, so an edit of power
    // alone prints max_power_w and no other maximum.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (changed[k]) Line(ctx.out, keys[k], Number(m.v[k]));
    for (const std::string& base : stored) Line(ctx.out, "stored", base);
    Line(ctx.out, "changed", unchanged ? "no" : "yes");
    // Reports "yes" only when it was not a dry run and the edits changed the trip, which is
    // exactly when the save above ran.
    Line(ctx.out, "saved", dry_run || unchanged ? "no" : "yes");
    return 0;
}

}  // namespace vx::cli
