// The whole diary as a CSV file for a spreadsheet: the table's titles and units, a line of
// column numbers, then one line per entry with its cells and the four power peaks of its trip.
#pragma once

#include <string>
#include <vector>

#include "diary/diary_cells.h"
#include "trip/summary_store.h"
#include "trip/trip_list.h"

namespace vx {

// The file text (UTF-8, CR LF). Rows: "Trip;" and the titles with the peak titles; " ;" and
// the units with "[W]" four times; "  ;" and the logical column of every grid column with
// "18;19;20;21 "; then each entry row of the table (not the empty row or the sum row):
// "YYYYMMDD-HHMM;" from the entry's list line (whatever order and clock the date cell shows),
// every cell followed by ";", and the best 5 s, 1 min, 5 min and 20 min power of the trip
// ("%i;" each, empty fields when the trip has no valid distribution record).
// In the cells of numeric columns of entry rows the first "." becomes ","; comment and date
// cells keep theirs. A ";" inside a cell becomes ",", and a cell holding "(null)" is written
// as " ;".
// order[r - 2] is the list index that entry row r shows, as for BuildDiaryGrid.
std::string FormatDiaryCsv(const DiaryGrid& grid, const TripList& list,
                           const std::vector<int>& order, const SummaryStore& store);

// Writes FormatDiaryCsv in Windows-1252 to path; false with error when the file cannot be
// written.
bool WriteDiaryCsv(const std::string& path, const DiaryGrid& grid, const TripList& list,
                   const std::vector<int>& order, const SummaryStore& store,
                   std::string* error = nullptr);

}  // namespace vx
