#include "diary/diary_csv.h"

#include <cstdio>

#include "trip/cp1252.h"
#include "trip/file_io.h"

namespace vx {

namespace {

constexpr const char* kEnd = "\r\n";

bool IsNumericColumn(int logical) {
    return logical >= static_cast<int>(DiaryColumn::Time) && logical < kDiaryLogicalColumns &&
           logical != static_cast<int>(DiaryColumn::Comment2);
}

// One cell with its separator.
std::string Field(std::string cell, bool decimal_comma) {
    if (cell.find("(null)") != std::string::npos) return " ;";
    for (char& c : cell)
        if (c == ';') c = ',';
    if (decimal_comma)
        if (const std::size_t dot = cell.find('.'); dot != std::string::npos) cell[dot] = ',';
    return cell + ';';
}

// "YYYYMMDD-HHMM;" from the characters of the list line (blanks where it is short).
std::string StampField(const std::string& line) {
    auto at = [&](std::size_t i) { return i < line.size() ? line[i] : ' '; };
    std::string s;
    for (std::size_t i = 0; i < 8; ++i) s += at(i);
    s += '-';
    for (std::size_t i = 9; i < 13; ++i) s += at(i);
    return s + ';';
}

std::string Peaks(const std::string& line, const SummaryStore& store) {
    const std::optional<int> n = StoreNumberOfLine(line);
    if (!n || IsManualEntry(line) || !store.distributions[static_cast<std::size_t>(*n)].valid())
        return ";;;;";
    const TripDistribution& d = store.distributions[static_cast<std::size_t>(*n)];
    char buf[64];
    std::snprintf(buf, sizeof buf, "%i;%i;%i;%i;", d.peak_5, d.peak_60, d.peak_300, d.peak_1200);
    return buf;
}

}  // namespace

std::string FormatDiaryCsv(const DiaryGrid& grid, const TripList& list,
                           const std::vector<int>& order, const SummaryStore& store) {
    std::string out = "Trip;";
    for (int c = 0; c < kDiaryGridColumns; ++c) out += Field(grid.cell(kDiaryTitleRow, c), false);
    out += "PP (5 sec);PP (1 min);PP (5 min);PP (20 min)";
    out += kEnd;
    out += " ;";
    for (int c = 0; c < kDiaryGridColumns; ++c) out += Field(grid.cell(kDiaryUnitRow, c), false);
    out += "[W];[W];[W];[W]";
    out += kEnd;
    out += "  ;";
    for (int c = 0; c < kDiaryGridColumns; ++c)
        out += std::to_string(c == 0 ? 0 : grid.column_map[static_cast<std::size_t>(c)]) + ';';
    out += "18;19;20;21 ";
    out += kEnd;
    for (std::size_t e = 0; e < grid.entry_count && e < order.size(); ++e) {
        const int row = kDiaryFirstEntryRow + static_cast<int>(e);
        if (grid.kind(row) != DiaryRowKind::Entry) break;
        const int index = order[e];
        if (index < 0 || static_cast<std::size_t>(index) >= list.lines.size()) continue;
        const std::string& line = list.lines[static_cast<std::size_t>(index)];
        out += StampField(line);
        for (int c = 0; c < kDiaryGridColumns; ++c) {
            const int logical = c == 0 ? 0 : grid.column_map[static_cast<std::size_t>(c)];
            out += Field(grid.cell(row, c), IsNumericColumn(logical));
        }
        out += Peaks(line, store);
        out += kEnd;
    }
    return out;
}

bool WriteDiaryCsv(const std::string& path, const DiaryGrid& grid, const TripList& list,
                   const std::vector<int>& order, const SummaryStore& store, std::string* error) {
    const std::string text = Utf8ToCp1252(FormatDiaryCsv(grid, list, order, store));
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace vx
