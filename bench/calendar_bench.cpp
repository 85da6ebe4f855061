// Building the calendar of a full trip list: 999 trips over 999 days, some days with two
// trips, one in five a run (target: under 5 ms), and the week sums of every row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "diary/calendar_days.h"
#include "trip/summary_store.h"
#include "trip/trip_list.h"

namespace {

// A full trip list and a summary store filled to match, built together so the calendar finds a
// summary for each numbered line.
struct FullList {
    vx::TripList list;
    vx::SummaryStore store;

    FullList() {
        const double first = vx::SerialDate(2014, 1, 15);
        for (int n = 1; n <= vx::kMaxTripNumber; ++n) {
            // Trips whose number leaves 3 modulo 7 take the previous trip's day, so some days hold
            // two trips; e.g. n = 2 gives first + 2 and n = 3 gives first + 3 - 1 = first + 2.
            const vx::CivilDate d = vx::CivilDateOf(first + n - (n % 7 == 3 ? 1 : 0));
            char line[64];
            // The line holds the date, an hour of 6 + n % 12, a digit of 2 for every fifth trip
            // and 0 otherwise, and the three-digit number; e.g. n = 10 gives hour 16 and digit 2.
            std::snprintf(line, sizeof line, "%04d%02d%02d_%02d3015%d_ANNA;%03d;", d.year, d.month,
                          d.day, 6 + n % 12, n % 5 == 0 ? 2 : 0, n);
            list.lines.push_back(line);
            vx::TripSummary& s = store.summaries[n];
            s.total_time_s = 1800 + 10 * n;
            s.power_time_s = s.total_time_s - 60;
            s.distance_km = 20 + n % 30;
            s.np_w = 180 + n % 90;
            s.intensity_factor = s.np_w / 250;
            s.tss = 40 + n % 50;
            // Every fourth trip has no average heart rate.
            s.avg_hr = n % 4 ? 140 : 0;
            s.weight_kg = 70;
            vx::ZoneTimes& z = store.zone_times[n];
            for (int k = 0; k < vx::kZoneBins; ++k) z.seconds[k] = 60 * (k + n % 3);
            z.marker = vx::kSummaryRecordMarker;
        }
        list.lines.push_back("ERASED :");
        vx::ParseTripList(list, false);
    }
};

const FullList& Full() {
    // A function-local static builds the list once, on first use, so its setup stays outside the
    // timed loops.
    static const FullList full;
    return full;
}

void BM_BuildCalendar999(benchmark::State& state) {
    const FullList& f = Full();
    for (auto _ : state) {
        vx::CalendarModel m = vx::BuildCalendar(f.list, f.store, 0);
        benchmark::DoNotOptimize(m.days.data());
    }
}
BENCHMARK(BM_BuildCalendar999)->Unit(benchmark::kMillisecond);

void BM_CalendarWeekTotals999(benchmark::State& state) {
    // Built once before the loop, so only the week sums are timed; rows run from 1 through
    // m.rows().
    const vx::CalendarModel m = vx::BuildCalendar(Full().list, Full().store, 0);
    for (auto _ : state) {
        float tss = 0;
        for (int row = 1; row <= m.rows(); ++row) tss += vx::WeekTotals(m, row).tss;
        benchmark::DoNotOptimize(tss);
    }
}
BENCHMARK(BM_CalendarWeekTotals999)->Unit(benchmark::kMillisecond);

}  // namespace
