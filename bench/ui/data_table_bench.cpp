// The data table on a trip of 199999 samples: opening it (model, layout and the first paint)
// and scrolling from the first row to the last.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QScrollBar>
#include <QTableView>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/app_state.h"
#include "bench/bench_rides.h"
#include "trip/deo_file.h"
#include "views/ui/tform40.h"

namespace fs = std::filesystem;

namespace {

// Fixture that writes a long trip to a DEO file in a per-process folder, loads it as the
// application's current trip and creates the table window at a fixed size.
struct Table {
    fs::path dir = fs::temp_directory_path() / ("velomatix-table-" + std::to_string(getpid()));
    vx::AppState app;
    std::unique_ptr<vx::TForm40> window;
    Table() {
        fs::create_directories(dir);
        const std::string path = (dir / "20140316_0930150_ANNA.DEO").string();
        const auto t = vx::bench::SwingingLongTrip([](std::int32_t i, vx::TripRecord& r) {
            r.cadence_rpm = 90;
            r.speed_kmh = 29;
            r.altitude_m = 300 + 100 * std::sin(i / 900.0f);
            r.temperature_c = 18;
        });
        vx::WriteTripPath(path, *t);
        // Load receives the path and a reader callback. The callback reads the file with the
        // settings' current zones and reports success as a bool.
        app.current_trip.Load(path, [&](vx::Trip& trip) {
            return static_cast<bool>(vx::ReadTripPath(path, trip, app.settings.current_zones()));
        });
        window = std::make_unique<vx::TForm40>(app);
        window->resize(1080, 760);
    }
    // The window is destroyed before the folder and its trip file are deleted.
    ~Table() {
        window.reset();
        fs::remove_all(dir);
    }
};

void BM_DataTableOpen(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        // Each iteration opens the table afresh. The grab forces layout and painting, and close
        // resets the window for the next pass.
        t.window->showTable(QStringLiteral("T"), 1);
        benchmark::DoNotOptimize(t.window->grab().width());  // laid out and painted
        t.window->close();
    }
}
BENCHMARK(BM_DataTableOpen)->Unit(benchmark::kMillisecond);

void BM_DataTableScrollToEnd(benchmark::State& state) {
    Table t;
    t.window->showTable(QStringLiteral("T"), 1);
    QScrollBar* bar = t.window->VAL_TAB->verticalScrollBar();
    bool end = false;
    for (auto _ : state) {
        // Iterations alternate between the last row and the first, so every one scrolls the whole
        // table.
        end = !end;
        bar->setValue(end ? bar->maximum() : 0);
        // Grabbing only the viewport repaints the rows visible at the new scroll position.
        benchmark::DoNotOptimize(t.window->VAL_TAB->viewport()->grab().width());
    }
}
BENCHMARK(BM_DataTableScrollToEnd)->Unit(benchmark::kMillisecond);

}  // namespace

// main() is the UI benchmarks' shared one (startup_bench.cpp).
