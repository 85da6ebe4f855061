/*
 * Merges three versions of a trip list and its summary store: base is what this process last saw,
 * ours is its current state, and theirs is what another process wrote since. MergeTripLines takes
 * the file's entries with this process's edits and erasures applied, then joins the released
 * numbers, then adds this process's new entries, renumbering or dropping those that clash. Its
 * ListMerge result then drives MergeSummaryRecords, so the list merge must come first.
 */
#include "trip/list_merge.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "trip/summary_records.h"
#include "trip/trip_list.h"

namespace vx {

namespace {

bool IsErasedLine(const std::string& line) {
    return line.rfind("ER", 0) == 0;
}

std::size_t EntryCount(const std::vector<std::string>& lines) {
    // The trailing released-numbers line is not an entry. A list without that line counts all its
    // lines as entries.
    return !lines.empty() && IsErasedLine(lines.back()) ? lines.size() - 1 : lines.size();
}

// An entry is known by its base name and number: the text up to the second ";".
std::string EntryKey(const std::string& line) {
    // "tour;012;note" gives "tour;012". A line with one ';' or none is its own key.
    const std::size_t first = line.find(';');
    if (first == std::string::npos) return line;
    return line.substr(0, line.find(';', first + 1));
}

std::map<std::string, std::string> EntriesByKey(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> m;
    for (std::size_t i = 0; i < EntryCount(lines); ++i) m.emplace(EntryKey(lines[i]), lines[i]);
    return m;
}

std::vector<int> Freed(const std::vector<std::string>& lines) {
    TripList list;
    list.lines = lines;
    // A released-numbers line is appended when it is missing, so FreedTripNumbers sees a list that
    // ends with one.
    if (list.lines.empty() || !IsErasedLine(list.lines.back()))
        list.lines.push_back(std::string(kErasedPrefix));
    return FreedTripNumbers(list);
}

bool Contains(const std::vector<int>& v, int n) {
    return std::find(v.begin(), v.end(), n) != v.end();
}

// The line with its number (the digits after the first ";") replaced.
std::string WithNumber(const std::string& line, int number) {
    const std::size_t semi = line.find(';');
    std::size_t end = semi + 1;
    while (end < line.size() && end < semi + 4 && line[end] >= '0' && line[end] <= '9') ++end;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03i", number);
    return line.substr(0, semi + 1) + digits + line.substr(end);
}

}  // namespace

ListMerge MergeTripLines(const std::vector<std::string>& base, const std::vector<std::string>& ours,
                         const std::vector<std::string>& theirs, int ours_highest,
                         int theirs_highest) {
    const auto base_keys = EntriesByKey(base);
    const auto our_keys = EntriesByKey(ours);
    ListMerge m;
    std::vector<std::string> entries;
    std::set<std::string> taken_keys;

    // The files' entries, with this process's edits and erasures applied.
    for (std::size_t i = 0; i < EntryCount(theirs); ++i) {
        const std::string& line = theirs[i];
        const std::string key = EntryKey(line);
        const auto b = base_keys.find(key);
        const auto o = our_keys.find(key);
        // A key missing from base was added by the other process, or by both. If both added it,
        // this process's text wins and the number is not counted as theirs.
        if (b == base_keys.end()) {  // new there (perhaps here too)
            entries.push_back(o != our_keys.end() ? o->second : line);
            if (o == our_keys.end()) m.theirs_added.push_back(TripNumberOfLine(line));
        } else if (o == our_keys.end()) {
            continue;  // erased here
        } else {
            // This process's text is taken when it edited the line; otherwise the file's text,
            // which carries any edit made there. Entries in base but gone from theirs never reach
            // this point, so they stay erased.
            entries.push_back(o->second != b->second ? o->second : line);
        }
        taken_keys.insert(key);
    }

    // The released numbers: the file's, less those handed out here, plus those released here.
    const std::vector<int> base_freed = Freed(base), our_freed = Freed(ours);
    std::vector<int> freed;
    // For example, base freed {3,5}, ours {5,8} and theirs {3,5,9}. Number 3 was handed out here
    // and is left out, 5 and 9 stay, and 8, released here, is added, giving {5,9,8}.
    for (int n : Freed(theirs))
        if (!(Contains(base_freed, n) && !Contains(our_freed, n))) freed.push_back(n);
    for (int n : our_freed)
        if (!Contains(base_freed, n) && !Contains(freed, n)) freed.push_back(n);

    std::set<int> used;
    std::set<std::string> listed_trips;
    for (const std::string& line : entries) {
        if (TripNumberOfLine(line) > 0) used.insert(TripNumberOfLine(line));
        if (!IsManualEntry(line)) listed_trips.insert(BaseNameOfLine(line));
    }
    m.highest = std::max(ours_highest, theirs_highest);
    for (int n : freed) m.highest = std::max(m.highest, n);

    // This process's new entries.
    for (std::size_t i = 0; i < EntryCount(ours); ++i) {
        std::string line = ours[i];
        const std::string key = EntryKey(line);
        // Keys in base were settled in the first loop, and taken keys already came in from the
        // file.
        if (base_keys.count(key) || taken_keys.count(key)) continue;
        const int n = TripNumberOfLine(line);
        // The other process listed this recording under another number. The entry is dropped, and
        // its number is released unless an entry holds it.
        if (!IsManualEntry(line) && listed_trips.count(BaseNameOfLine(line))) {
            m.dropped.push_back(line);
            if (n > 0 && !used.count(n) && !Contains(freed, n)) freed.push_back(n);
            continue;
        }
        if (n > 0 && used.count(n)) {
            int to = 0;
            // The first released number that no entry holds is reused. The loop must break right
            // after erase, because the iterator is invalid afterwards.
            for (auto it = freed.begin(); it != freed.end() && to == 0; ++it)
                if (!used.count(*it)) {
                    to = *it;
                    freed.erase(it);
                    break;
                }
            // When no number is free, the entry gets the next number above every number in use:
            // with used {1..4} and highest 4 it gets 5. At kMaxTripNumber the entry is dropped.
            if (to == 0) {
                m.highest = std::max(m.highest, *std::prev(used.end()));
                if (m.highest >= kMaxTripNumber) {
                    m.dropped.push_back(line);
                    continue;
                }
                to = ++m.highest;
            }
            line = WithNumber(line, to);
            m.moved.emplace_back(n, to);
        }
        if (TripNumberOfLine(line) > 0) used.insert(TripNumberOfLine(line));
        if (!IsManualEntry(line)) listed_trips.insert(BaseNameOfLine(line));
        // entries must already be in text order for upper_bound to keep them sorted.
        entries.insert(std::upper_bound(entries.begin(), entries.end(), line), line);
    }

    std::string erased(kErasedPrefix);
    for (int n : freed)
        if (!used.count(n)) erased += std::to_string(n) + ";";
    m.lines = std::move(entries);
    m.lines.push_back(std::move(erased));
    TripList joined;
    joined.lines = m.lines;
    m.highest = HighestTripNumber(joined, m.highest);
    return m;
}

namespace {

// The three records of a trip number inside an encoded store.
struct RecordSpan {
    std::size_t offset, size;
};

void ForEachRecord(std::size_t n, auto&& f) {
    const std::size_t slots = kTripSlots;
    // Layout of the store: an 8-byte head, then kTripSlots summaries, then as many zone-time
    // records, then as many distributions. Slot n sits at index n in each block.
    const std::size_t zones = 8 + slots * kTripSummarySize;
    const std::size_t dists = zones + slots * kZoneTimesSize;
    f(RecordSpan{8 + n * kTripSummarySize, kTripSummarySize});
    f(RecordSpan{zones + n * kZoneTimesSize, kZoneTimesSize});
    f(RecordSpan{dists + n * kTripDistributionSize, kTripDistributionSize});
}

bool SameRecords(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int n) {
    bool same = true;
    ForEachRecord(static_cast<std::size_t>(n), [&](RecordSpan s) {
        same = same && std::memcmp(a.data() + s.offset, b.data() + s.offset, s.size) == 0;
    });
    return same;
}

void CopyRecords(std::vector<std::uint8_t>& to, int to_n, const std::vector<std::uint8_t>& from,
                 int from_n) {
    std::vector<RecordSpan> dst, src;
    ForEachRecord(static_cast<std::size_t>(to_n), [&](RecordSpan s) { dst.push_back(s); });
    ForEachRecord(static_cast<std::size_t>(from_n), [&](RecordSpan s) { src.push_back(s); });
    for (std::size_t i = 0; i < dst.size(); ++i)
        std::memcpy(to.data() + dst[i].offset, from.data() + src[i].offset, dst[i].size);
}

}  // namespace

std::vector<std::uint8_t> MergeSummaryRecords(const std::vector<std::uint8_t>& base,
                                              const std::vector<std::uint8_t>& ours,
                                              const std::vector<std::uint8_t>& theirs,
                                              const ListMerge& merge) {
    const std::size_t size =
        8 + kTripSlots * (kTripSummarySize + kZoneTimesSize + kTripDistributionSize);
    // A store of any other size is not merged, and this process's store is returned unchanged.
    if (base.size() != size || ours.size() != size || theirs.size() != size) return ours;
    std::vector<std::uint8_t> out = theirs;
    for (int n = 0; n < kTripSlots; ++n) {
        if (Contains(merge.theirs_added, n)) continue;
        // Slots the other process filled keep the file's records. In every other slot, this
        // process's records win where they differ from base.
        if (!SameRecords(ours, base, n)) CopyRecords(out, n, ours, n);
    }
    // A moved entry's records go to its new number. Its old slot, possibly overwritten above, gets
    // the file's records back, because the other process's entry holds that number.
    for (const auto& [from, to] : merge.moved) {
        CopyRecords(out, to, ours, from);
        CopyRecords(out, from, theirs, from);
    }
    const auto highest = static_cast<std::uint32_t>(merge.highest);
    // The first 4 bytes hold highest, least significant byte first: 300 is written as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(highest >> (8 * i));
    return out;
}

}  // namespace vx
