// velomatix-crash-writer ROOT FIRST: stores trips, erases old ones and rewrites the settings
// file of the data root in an endless loop, the way the program does, so that a test can kill
// it at any moment and look at what is left. Each step is announced on stdout before it starts
// and confirmed after it is done, one line per write(2), so that a killer knows what may and
// what must be on disk. Trips are named from the number FIRST on, one second apart.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "app/startup.h"
#include "storing/store_new_trip.h"
#include "trip/trip_list.h"
#include "trip/trip_store.h"

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

[[noreturn]] void Fail(const std::string& why) {
    Say("failed " + why);
    std::_Exit(1);
}

// "20140101_HHMMSS0_ANNA" for second n of the day.
std::string BaseName(int n, const std::string& rider) {
    char text[64];
    std::snprintf(text, sizeof text, "20140101_%02d%02d%02d0_%s", n / 3600 % 24, n / 60 % 60,
                  n % 60, rider.c_str());
    return text;
}

void FillTrip(vx::Trip& trip, int n) {
    trip = vx::Trip{};
    trip.count = 61;
    for (int i = 1; i < trip.count; ++i) {
        vx::TripRecord& r = trip.records[static_cast<std::size_t>(i)];
        r.time_s = i;
        r.distance_km = static_cast<float>(i) * 0.01f;
        r.power_w = static_cast<float>(150 + n % 100);
        r.cadence_rpm = 90;
        r.speed_kmh = 36;
        r.heart_rate_bpm = 140;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velomatix-crash-writer ROOT FIRST\n");
        return 2;
    }
    vx::AppState app;
    vx::StartUp(app, argv[1]);
    if (!app.trips.loaded) Fail("the rider has no folder");
    const std::string rider = app.settings.rider_folder;
    Say("ready");
    for (int n = std::atoi(argv[2]);; ++n) {
        if (n >= 86400) Fail("out of names");
        const std::string base = BaseName(n, rider);
        FillTrip(*app.trip, n);
        Say("storing " + base);
        const vx::StoreResult r = vx::StoreNewTrip(app.trips, app.settings, *app.trip, base, 0);
        if (!r.ok) Fail(r.message);
        Say("stored " + base);

        // keep the list short: the oldest trip leaves it
        if (app.trips.list.entry_count() > 20) {
            const std::string old = vx::BaseNameOfLine(app.trips.list.lines.front());
            Say("erasing " + old);
            vx::EraseTrip(app.trips, 0);
            std::string error;
            if (!vx::SaveTripList(app.trips, &error)) Fail(error);
            Say("erased " + old);
        }

        const int last = static_cast<int>(app.settings.current().weight_kg);
        const int weight = last >= 50 && last < 99 ? last + 1 : 50;
        Say("writing " + std::to_string(weight));
        app.settings.current().weight_kg = static_cast<float>(weight);
        if (!app.WriteSettings()) Fail("settings not written");
        Say("written " + std::to_string(weight));
    }
}
