// Joining this process's changes of a trip list and summary store with the changes another
// process (the program or velomatix-cli) wrote to the files meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vx {

// The joined list and what the store join needs to know.
struct ListMerge {
    std::vector<std::string> lines;  // entries in text order, then the "ERASED :" line
    int highest = 0;                 // the highest trip number handed out
    // This process's new entries whose number the other process had taken meanwhile: they
    // got a free number (from, to).
    std::vector<std::pair<int, int>> moved;
    // Numbers of entries the other process added: their summary records come from the files.
    std::vector<int> theirs_added;
    // New entries of this process dropped because the other process listed the same trip
    // (or, in a full list, no number was left).
    std::vector<std::string> dropped;
};

// base: the lines as this process last read or wrote them; ours: its lines now; theirs: the
// lines in the file now. All three end with the "ERASED :" line. An entry is known by its
// base name and number. Entries the other process erased stay erased, entries this process
// erased are dropped, an entry changed on one side takes that side's text (both: this
// process's). New entries of both sides are kept; a new entry of this process whose number is
// in use gets another one, and one whose trip the other side listed as well is dropped. The
// released numbers are joined the same way.
ListMerge MergeTripLines(const std::vector<std::string>& base, const std::vector<std::string>& ours,
                         const std::vector<std::string>& theirs, int ours_highest,
                         int theirs_highest);

// The summary stores, each encoded in full (EncodeSummaryStore): per trip number this process's
// records where it changed them, else the file's; records follow moved entries. Returns the
// joined store, encoded.
std::vector<std::uint8_t> MergeSummaryRecords(const std::vector<std::uint8_t>& base,
                                              const std::vector<std::uint8_t>& ours,
                                              const std::vector<std::uint8_t>& theirs,
                                              const ListMerge& merge);

}  // namespace vx
