// A rider's summary store ".T_D" read over an invalidated store, and the highest trip number
// it holds taken into the numbering of a new trip.
#include "fuzz/fuzz_input.h"
#include "trip/summary_store.h"
#include "trip/trip_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vx::SummaryStore store;
    store.InvalidateAll();
    std::string message;
    vx::DecodeSummaryStore(vx::fuzz::Bytes(data, size), store, &message);
    vx::TripList list;
    list.lines = {"20140316_0930150_ANNA;007;*", "ERASED :3;"};
    vx::ParseTripList(list, false);
    int highest = vx::HighestTripNumber(list, store.highest);
    const std::optional<int> number = vx::AllocateTripNumber(list, highest, &message);
    if (number && (*number < 1 || *number > vx::kMaxTripNumber)) __builtin_trap();
    return 0;
}
