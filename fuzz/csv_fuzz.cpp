// The CSV import: the sample table in both dialects, and the trip name taken from a file name
// (here the input's first line).
#include <algorithm>

#include "fuzz/fuzz_input.h"
#include "trip/csv_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vx::fuzz::Text(data, size);
    const vx::CsvDialect dialect =
        size > 0 && (data[0] & 1) != 0 ? vx::CsvDialect::Comma : vx::CsvDialect::Semicolon;
    vx::ParseCsvSamples(text, dialect, vx::fuzz::SharedTrip());
    const std::string name(text.substr(0, std::min(text.find('\n'), std::size_t{80})));
    vx::CsvBaseName(name);
    vx::CheckedTripBaseName(name);
    return 0;
}
