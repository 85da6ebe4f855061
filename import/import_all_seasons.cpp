#include "import/import_all_seasons.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace vx {

namespace {

double DayOf(const std::string& base) {
    const auto num = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len && i < base.size(); ++i)
            v = v * 10 + (base[i] >= '0' && base[i] <= '9' ? base[i] - '0' : 0);
        return v;
    };
    return SerialDate(num(0, 4), num(4, 2), num(6, 2));
}

int YearOf(const std::string& base) {
    int y = 0;
    for (std::size_t i = 0; i < 4 && i < base.size(); ++i) y = y * 10 + (base[i] - '0');
    return y;
}

bool Fits(const FolderRoom& room, double day) {
    if (room.numbers <= 0) return false;
    if (!room.any) return true;
    return std::max(room.last, day) - std::min(room.first, day) <= kMaxCalendarSpanDays;
}

void Take(FolderRoom& room, double day) {
    --room.numbers;
    room.first = room.any ? std::min(room.first, day) : day;
    room.last = room.any ? std::max(room.last, day) : day;
    room.any = true;
}

}  // namespace

FolderRoom RoomOf(const TripList& list, int highest) {
    FolderRoom room;
    // the numbers that AllocateTripNumber would still hand out
    TripList copy = list;
    int top = highest;
    room.numbers = 0;
    for (int i = 0; i < kMaxTripNumber; ++i) {
        const std::optional<int> n = AllocateTripNumber(copy, top, nullptr);
        if (!n) break;
        char line[40];
        std::snprintf(line, sizeof line, "20000101_0000000_X;%03d;", *n);
        AddListLine(copy, line);
        ++room.numbers;
    }
    if (list.entry_count() > 0) {
        room.any = true;
        room.first = list.first_date;
        room.last = list.last_date;
    }
    return room;
}

std::string SeasonFolderName(const std::string& rider, int year, int k) {
    std::string suffix = "_" + std::to_string(year);
    if (k > 1) suffix += "_" + std::to_string(k);
    constexpr std::size_t kMaxName = 31;
    const std::size_t keep = suffix.size() < kMaxName ? kMaxName - suffix.size() : 0;
    return rider.substr(0, std::min(rider.size(), keep)) + suffix;
}

std::vector<std::optional<std::string>> AssignSeasonFolders(
    const std::vector<std::string>& base_names, const std::string& rider,
    const std::function<FolderRoom(const std::string& folder)>& room_of) {
    std::vector<std::optional<std::string>> out(base_names.size());
    std::map<std::string, FolderRoom> rooms;
    const auto room = [&](const std::string& folder) -> FolderRoom& {
        auto it = rooms.find(folder);
        if (it == rooms.end()) it = rooms.emplace(folder, room_of(folder)).first;
        return it->second;
    };
    std::size_t i = base_names.size();
    // the newest rides, as far as the rider's folder takes them
    while (i > 0) {
        const double day = DayOf(base_names[i - 1]);
        FolderRoom& r = room(rider);
        if (!Fits(r, day)) break;
        Take(r, day);
        out[--i] = rider;
    }
    // each earlier ride into its season's first folder that takes it
    constexpr int kMaxParts = 99;
    while (i > 0) {
        --i;
        const double day = DayOf(base_names[i]);
        const int year = YearOf(base_names[i]);
        for (int k = 1; k <= kMaxParts; ++k) {
            const std::string folder = SeasonFolderName(rider, year, k);
            FolderRoom& r = room(folder);
            if (!Fits(r, day)) continue;
            Take(r, day);
            out[i] = folder;
            break;
        }
    }
    return out;
}

}  // namespace vx
