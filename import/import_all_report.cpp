// The report of a whole-history import, as text and as the file in the rider folder.
#include <ctime>

#include "import/import_all.h"
#include "trip/file_io.h"

namespace vx {

// One text line per report line, in its order, then the counts taken from the result; not_reached
// is counted here and printed only when nonzero.
std::string ImportAllReportText(const ImportAllResult& result) {
    std::string out;
    std::size_t not_reached = 0;
    for (const ImportAllLine& line : result.lines) {
        switch (line.outcome) {
            case ImportAllOutcome::Stored:
                out += "ride: stored " + line.source + " as " + line.base_name + " in " +
                       line.rider + "\n";
                break;
            case ImportAllOutcome::WouldStore:
                out += "ride: would store " + line.source + " as " + line.base_name + " in " +
                       line.rider + "\n";
                break;
            case ImportAllOutcome::Duplicate:
                out += "ride: duplicate " + line.source + " of " + line.base_name + " in " +
                       line.rider + "\n";
                break;
            case ImportAllOutcome::Refused:
                out += "ride: refused " + line.source + ": " + line.reason + "\n";
                break;
            case ImportAllOutcome::NotReached:
                ++not_reached;
                out += "ride: not reached " + line.source + "\n";
                break;
        }
    }
    out += "stored: " + std::to_string(result.stored) + "\n";
    out += "duplicates: " + std::to_string(result.duplicates) + "\n";
    out += "refused: " + std::to_string(result.refused) + "\n";
    if (not_reached > 0) out += "not_reached: " + std::to_string(not_reached) + "\n";
    if (result.cancelled) out += "cancelled: yes\n";
    return out;
}

std::string WriteImportReport(const std::string& folder, const ImportAllResult& result,
                              std::string* error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the reentrant form and fills local rather than a shared buffer.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    std::string path = folder + "/IMPORT_" + stamp + ".TXT";
    // A taken name is retried with _2 up to _99.
    for (int k = 2; FileExists(path) && k < 100; ++k)
        path = folder + "/IMPORT_" + stamp + "_" + std::to_string(k) + ".TXT";
    std::string text = ImportAllReportText(result);
    // a text file for any editor on the rider's desk: CR LF as the list files have
    std::string crlf;
    // The extra reserve allows for roughly one CR per 40 characters, since each LF gets a CR
    // before it.
    crlf.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // An empty path tells the caller the write failed.
    if (!WriteFileAtomically(
            path, std::span(reinterpret_cast<const std::uint8_t*>(crlf.data()), crlf.size()),
            error))
        return {};
    return path;
}

}  // namespace vx
