// The CSV import: the sample table in both dialects and the evaluation of what was read, and
// the trip name taken from a file name (here the input's first line).
#include <algorithm>

#include "analysis/evaluation_summary.h"
#include "fuzz/fuzz_input.h"
#include "trip/csv_file.h"
#include "trip/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vx::Settings settings = vx::DefaultSettings();
    const std::string_view text = vx::fuzz::Text(data, size);
    const vx::CsvDialect dialect =
        size > 0 && (data[0] & 1) != 0 ? vx::CsvDialect::Comma : vx::CsvDialect::Semicolon;
    vx::Trip& trip = vx::fuzz::SharedTrip();
    if (vx::ParseCsvSamples(text, dialect, trip).ok) {
        vx::TripSummary summary;
        vx::ZoneTimes zone_times;
        vx::TripDistribution distribution;
        vx::DistributionDisplay display;
        vx::SummarizeTrip(trip, settings, 1, summary, zone_times, distribution, display);
    }
    const std::string name(text.substr(0, std::min(text.find('\n'), std::size_t{80})));
    vx::CsvBaseName(name);
    vx::CheckedTripBaseName(name);
    return 0;
}
