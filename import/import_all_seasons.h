// Where the rides of a whole history go when they do not all fit into the rider's folder.
//
// A rider folder holds trip numbers 1..999, and its calendar spans at most 999 days. The
// newest rides go to the rider, from the newest back, as long as both limits hold with the
// trips the rider has already. Every earlier ride goes to the folder of its season beside the
// rider: a season is a calendar year, "ANNA_2019"; when one year does not fit into one folder
// (999 numbers), its newest rides fill "ANNA_2019", the earlier ones "ANNA_2019_2" and so on.
// Such a folder is a rider folder like any other, with its own list and store.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "trip/trip_list.h"

namespace vx {

constexpr int kMaxCalendarSpanDays = 999;

// What a folder can still take.
struct FolderRoom {
    int numbers = kMaxTripNumber;  // trip numbers still free
    bool any = false;              // dates below hold something
    double first = 0, last = 0;    // the earliest and latest day listed (serial days)
};

// The room left in a loaded list (highest: the highest number handed out so far).
FolderRoom RoomOf(const TripList& list, int highest);

// The folder of the k-th part of a season (k from 1): "ANNA_2019", "ANNA_2019_2"; the rider's
// name is shortened so that the folder name keeps within the rider names' 31 characters.
std::string SeasonFolderName(const std::string& rider, int year, int k);

// Assigns folders to rides given as their base names ("YYYYMMDD_..."), in ascending order.
// room_of gives the room of a folder (the rider's folder is rider itself); for a folder that
// does not exist yet it is an empty FolderRoom. Returns one folder per ride, or nullopt for a
// ride no folder can take.
std::vector<std::optional<std::string>> AssignSeasonFolders(
    const std::vector<std::string>& base_names, const std::string& rider,
    const std::function<FolderRoom(const std::string& folder)>& room_of);

}  // namespace vx
