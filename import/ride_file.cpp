#include "import/ride_file.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "import/fit_import.h"
#include "import/fit_store.h"
#include "import/gpx_import.h"
#include "import/hrm_import.h"
#include "import/import_from_path.h"
#include "import/pwx_import.h"
#include "import/srm_import.h"
#include "import/tcx_import.h"
#include "trip/file_io.h"
#include "trip/message_text.h"

namespace vx {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string_view BaseOf(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool IsGzipName(std::string_view name) {
    return EndsWith(Lower(BaseOf(name)), ".gz");
}
bool IsZipName(std::string_view name) {
    return EndsWith(Lower(BaseOf(name)), ".zip");
}

std::string WithoutGz(std::string_view name) {
    return std::string(name.substr(0, name.size() - 3));
}

// What may still be unpacked, and the limit it started from.
struct Budget {
    std::size_t left = 0, limit = 0;
};

std::string TooLarge(const std::string& name, const Budget& budget) {
    return name + ": " + FillMessage(kUnpacksTooLarge, {std::to_string(budget.limit >> 20)});
}

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_read_free)>;

std::string ArchiveError(archive* a, const std::string& name) {
    const char* e = archive_error_string(a);
    return name + ": cannot be unpacked: " + (e ? e : "damaged archive");
}

// Reads the current entry's data whole; false (with message) when it is damaged or when it
// would take more than budget bytes, which is then used up by what was read.
bool ReadEntry(archive* a, const std::string& name, Budget& budget, std::vector<std::uint8_t>& out,
               std::string& message) {
    std::uint8_t block[65536];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, block, sizeof block);
        if (n == 0) return true;
        if (n < 0) {
            message = ArchiveError(a, name);
            return false;
        }
        if (static_cast<std::size_t>(n) > budget.left) {
            message = TooLarge(name, budget);
            budget.left = 0;
            return false;
        }
        budget.left -= static_cast<std::size_t>(n);
        out.insert(out.end(), block, block + n);
    }
}

void AddSources(RideSources& r, const std::string& name, std::span<const std::uint8_t> bytes,
                Budget& budget, int depth);

// A gzip file's single member.
bool Gunzip(const std::string& name, std::span<const std::uint8_t> bytes, Budget& budget,
            std::vector<std::uint8_t>& out, std::string& message) {
    ArchivePtr a(archive_read_new(), archive_read_free);
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_raw(a.get());
    archive_entry* entry = nullptr;
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK ||
        archive_filter_code(a.get(), 0) != ARCHIVE_FILTER_GZIP ||
        archive_read_next_header(a.get(), &entry) != ARCHIVE_OK) {
        message = name + ": " + kNotGzip;
        return false;
    }
    return ReadEntry(a.get(), name, budget, out, message);
}

void AddZip(RideSources& r, const std::string& name, std::span<const std::uint8_t> bytes,
            Budget& budget, int depth) {
    ArchivePtr a(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(a.get());
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        r.warnings.push_back(name + ": not a zip archive");
        return;
    }
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            r.warnings.push_back(ArchiveError(a.get(), name));
            break;
        }
        if (archive_entry_filetype(entry) != AE_IFREG) continue;
        const char* path = archive_entry_pathname(entry);
        const std::string member = name + "/" + (path ? path : "?");
        if (!IsRideFileName(member)) {
            r.warnings.push_back(member + ": not a ride file (left out)");
            continue;
        }
        std::vector<std::uint8_t> data;
        std::string message;
        if (!ReadEntry(a.get(), member, budget, data, message)) {
            r.warnings.push_back(message);
            if (budget.left == 0) break;  // a bomb: nothing more is unpacked
            continue;
        }
        AddSources(r, member, data, budget, depth + 1);
    }
}

void AddSources(RideSources& r, const std::string& name, std::span<const std::uint8_t> bytes,
                Budget& budget, int depth) {
    if (IsZipName(name)) {
        if (depth > 0) {
            r.warnings.push_back(name + ": an archive inside an archive (left out)");
            return;
        }
        AddZip(r, name, bytes, budget, depth);
        return;
    }
    const std::optional<RideKind> kind = RideKindOfName(name);
    if (!kind) {
        r.warnings.push_back(name + ": not a ride file (left out)");
        return;
    }
    RideSource s{.name = name, .kind = *kind, .bytes = {}};
    if (IsGzipName(name)) {
        std::string message;
        if (!Gunzip(name, bytes, budget, s.bytes, message)) {
            r.warnings.push_back(message);
            return;
        }
        s.name = WithoutGz(name);
    } else {
        // a plain file, or one unpacked from an archive already (and counted there)
        s.bytes.assign(bytes.begin(), bytes.end());
    }
    r.sources.push_back(std::move(s));
}

ImportStoreSteps StepsWith(const PowerModelParams& params) {
    return {.model_power = FitStoreStepsWith(params).model_power};
}

// The store of the TCX-like readers (TCX, GPX, PWX) and of HRM and SRM.
template <class Import, class Store, class Prepare>
DecodedRide Decoded(Import import, Store store_fn, Prepare prepare_fn) {
    DecodedRide d;
    d.ok = import.ok;
    d.message = import.message;
    d.warnings = import.warnings;
    // a workout that cannot be read still counts, so that the ones after it are read
    if constexpr (std::is_same_v<Import, TcxImport>) d.parts = std::max(import.parts, 1);
    if (!d.ok) return d;
    d.base_name = import.base_name;
    d.buttons = import.buttons();
    if constexpr (std::is_same_v<Import, TcxImport>) {
        d.default_sport_type = import.default_sport_type();
    } else {
        d.default_sport_type = d.buttons.bike_power ? 0 : 1;
    }
    auto shared = std::make_shared<const Import>(std::move(import));
    d.store = [shared, store_fn](RiderTrips& trips, const Settings& settings, Trip& trip, int sport,
                                 const RideStoreOptions&) {
        return store_fn(trips, settings, trip, *shared, sport,
                        RiderImportStoreSteps(trips, settings));
    };
    d.prepare = [shared, prepare_fn](Trip& trip, int sport, const RideStoreOptions&,
                                     const PowerModelParams& params) {
        const StorePrepared p = prepare_fn(trip, *shared, sport, StepsWith(params));
        return RidePrepared{.ok = p.ok, .message = p.message, .sport_type = p.sport_type};
    };
    return d;
}

FitStoreOptions FitOptions(const RideStoreOptions& o) {
    FitStoreOptions options;
    options.remove_stops = o.remove_stops;
    options.altitude_correction = o.altitude_correction;
    return options;
}

DecodedRide DecodedFit(FitImport import) {
    DecodedRide d;
    d.ok = import.ok;
    d.message = import.message;
    d.warnings = import.warnings;
    if (!d.ok) return d;
    d.base_name = import.base_name;
    d.buttons = {.bike_power = import.can_store_bike_power(),
                 .bike_heart_rate = import.can_store_bike_heart_rate(),
                 .run = import.can_store_run()};
    d.default_sport_type = import.can_store_bike_power() ? 0 : 1;
    // the sport the file names counts: a run is stored as a run, as the FIT window offers it
    d.default_sport_type = import.default_sport_type();
    auto shared = std::make_shared<const FitImport>(std::move(import));
    d.store = [shared](RiderTrips& trips, const Settings& settings, Trip& trip, int sport,
                       const RideStoreOptions& o) {
        return StoreFitTrip(trips, settings, trip, *shared, sport, FitOptions(o));
    };
    d.prepare = [shared](Trip& trip, int sport, const RideStoreOptions& o,
                         const PowerModelParams& params) {
        const FitStorePrepared p =
            PrepareFitStore(trip, *shared, sport, FitOptions(o), FitStoreStepsWith(params));
        return RidePrepared{.ok = p.ok, .message = p.message, .sport_type = p.sport_type};
    };
    return d;
}

}  // namespace

std::optional<RideKind> RideKindOfName(std::string_view name) {
    std::string base = Lower(BaseOf(name));
    if (EndsWith(base, ".gz")) base.resize(base.size() - 3);
    struct Ext {
        const char* ext;
        RideKind kind;
    };
    static constexpr Ext kExts[] = {{".fit", RideKind::Fit}, {".tcx", RideKind::Tcx},
                                    {".gpx", RideKind::Gpx}, {".pwx", RideKind::Pwx},
                                    {".hrm", RideKind::Hrm}, {".srm", RideKind::Srm}};
    for (const Ext& e : kExts)
        if (EndsWith(base, e.ext) && base.size() > std::string_view(e.ext).size()) return e.kind;
    return std::nullopt;
}

bool IsRideFileName(std::string_view name) {
    return RideKindOfName(name) || IsZipName(name);
}

RideSources RideSourcesOfBytes(const std::string& name, std::span<const std::uint8_t> bytes,
                               std::size_t max_unpacked) {
    RideSources r;
    if (!IsRideFileName(name)) {
        r.message = "not a FIT, TCX, GPX, PWX, HRM or SRM file, nor a zip archive of them";
        return r;
    }
    Budget budget{max_unpacked, max_unpacked};
    AddSources(r, name, bytes, budget, 0);
    if (r.sources.empty()) {
        if (IsZipName(name) && r.warnings.empty())
            r.message = name + ": " + kNoRideFileInArchive;
        else if (IsZipName(name))
            r.message = name + ": " + kNoRideFileInArchive + " " + r.warnings.back();
        else
            r.message = r.warnings.empty() ? name + ": cannot be read" : r.warnings.back();
        if (!IsZipName(name)) r.warnings.clear();
        // the caller names the file itself
        if (r.message.rfind(name + ": ", 0) == 0) r.message.erase(0, name.size() + 2);
        return r;
    }
    r.ok = true;
    return r;
}

RideSources ReadRideSources(const std::string& path, std::size_t max_unpacked) {
    if (!IsRideFileName(path)) return RideSourcesOfBytes(path, {}, max_unpacked);
    std::vector<std::uint8_t> bytes;
    std::string error;
    // a ride file is refused unread past the importers' limit; an archive may be as large as
    // what it may unpack to
    const bool packed = IsZipName(path) || IsGzipName(path);
    const std::uint64_t max_bytes =
        packed ? std::max<std::uint64_t>(max_unpacked, kMaxImportFileBytes) : kMaxImportFileBytes;
    if (ReadFileBytes(path, bytes, &error, max_bytes) != ReadFileStatus::Ok) {
        RideSources r;
        r.message = error.empty() ? "cannot read " + path : error;
        return r;
    }
    return RideSourcesOfBytes(path, bytes, max_unpacked);
}

DecodedRide DecodeRide(const RideSource& source, std::int32_t part, const std::string& rider_name,
                       Trip& trip, const UtcOffsetFn& utc_offset) {
    const std::span<const std::uint8_t> bytes(source.bytes);
    switch (source.kind) {
        case RideKind::Fit:
            return DecodedFit(ImportFit(bytes, rider_name, trip, utc_offset));
        case RideKind::Tcx:
            return Decoded(ImportTcx(bytes, rider_name, trip, utc_offset, part), StoreTcxTrip,
                           PrepareTcxStore);
        case RideKind::Gpx:
            return Decoded(ImportGpx(bytes, rider_name, trip, utc_offset, part), StoreTcxTrip,
                           PrepareTcxStore);
        case RideKind::Pwx:
            return Decoded(ImportPwx(bytes, rider_name, trip, utc_offset, part), StoreTcxTrip,
                           PrepareTcxStore);
        case RideKind::Hrm:
            return Decoded(ImportHrm(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                      bytes.size()),
                                     rider_name, trip),
                           StoreHrmTrip, PrepareHrmStore);
        case RideKind::Srm:
            return Decoded(ImportSrm(bytes, rider_name, trip), StoreSrmTrip, PrepareSrmStore);
    }
    return {};
}

void DecodeRides(const RideSource& source, const std::string& rider_name, Trip& trip,
                 const std::function<void(const DecodedRide&)>& take,
                 const UtcOffsetFn& utc_offset) {
    const std::span<const std::uint8_t> bytes(source.bytes);
    std::optional<TcxRead> read;
    switch (source.kind) {
        case RideKind::Tcx:
            read = ReadTcx(bytes);
            break;
        case RideKind::Gpx:
            read = ReadGpx(bytes);
            break;
        case RideKind::Pwx:
            read = ReadPwx(bytes, utc_offset);
            break;
        default:
            take(DecodeRide(source, 0, rider_name, trip, utc_offset));
            return;
    }
    // the workouts of one document: read once, converted one by one
    std::int32_t parts = 1;
    for (std::int32_t part = 0; part < parts; ++part) {
        const DecodedRide ride = Decoded(ConvertTcx(*read, rider_name, trip, utc_offset, part),
                                         StoreTcxTrip, PrepareTcxStore);
        if (part == 0) parts = std::max(ride.parts, 1);
        take(ride);
    }
}

void ForEachRide(const RideSources& sources, const std::string& rider_name, Trip& trip,
                 const std::function<void(const RideSource&, const DecodedRide&)>& take) {
    for (const RideSource& source : sources.sources)
        DecodeRides(source, rider_name, trip, [&](const DecodedRide& ride) { take(source, ride); });
}

}  // namespace vx
