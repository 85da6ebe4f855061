// The single-trip view with every optional display on, on a 199999-sample trip at 1920 x 1080:
// a full redraw (scene with its display items, painted into the image), and a mouse move with
// the loupe and with the gradient tool (their lines and the overlay over the cached image).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "bench/bench_rides.h"
#include "trip/settings.h"
#include "views/trip_view_model.h"
#include "views/ui/trip_plot.h"
#include "views/view_tool_overlay.h"

namespace {

// The wavy trip with stretches for the displays: force intervals, stops, pauses and laps.
std::unique_ptr<vx::Trip> LongTrip() {
    auto t = vx::bench::WavyTrip([](std::int32_t i, vx::TripRecord& r) {
        if (i % 5000 < 300) {  // force
            r.power_w = 200;
            r.cadence_rpm = 55;
        } else if (i % 3000 < 40) {
            r.cadence_rpm = 0;
        }
        if (i % 4000 == 0) r.pause_s = 60;
        r.interval_no = static_cast<std::uint8_t>(i % 20000 < 2000 ? 1 + i / 20000 : 0);
    });
    t->records[0].power_w = 250;
    t->zone_bounds = {vx::kZoneBlockMarker, 137.5f, 187.5f, 225, 262.5f, 300, 375, 0, 0};
    return t;
}

struct AllOn {
    std::unique_ptr<vx::Trip> trip = LongTrip();
    vx::Settings settings = vx::DefaultSettings();
    vx::TripViewModel model{*trip, settings};
    AllOn() {
        settings.zones[0][0] = {250, 55, 75, 90, 105, 120, 150, 0, 70, 90};
        model.MarkFreshTrip();
        model.Open();
        for (vx::TripCurve c : {vx::TripCurve::ClimbRate, vx::TripCurve::Gradient,
                                vx::TripCurve::Temperature, vx::TripCurve::Torque})
            model.SetCurveShown(c, true);
        vx::ViewDisplays d;
        d.gear = d.stops = d.intervals = d.zone_bands = d.zone_colouring = d.legend = true;
        d.cumulative_work = d.cumulative_distance = true;
        model.SetDisplays(d);
        model.SetRelativePowerHr(true);
        model.SetImageSize(1920, 1080);
    }
};

void BM_TripViewDisplaysFullRedraw(benchmark::State& state) {
    AllOn v;
    QImage image(1920, 1080, QImage::Format_RGB32);
    int size = 0;
    for (auto _ : state) {
        v.model.SetImageSize(1920 - (size++ & 1), 1080);  // rebuilt and painted whole
        vx::PaintTripScene(image, v.model.Scene());
    }
}
BENCHMARK(BM_TripViewDisplaysFullRedraw)->Unit(benchmark::kMillisecond);

void ToolMove(benchmark::State& state, vx::ToolMode mode) {
    AllOn v;
    QImage cached(1920, 1080, QImage::Format_RGB32);
    vx::PaintTripScene(cached, v.model.Scene());
    QImage screen(1920, 1080, QImage::Format_RGB32);
    vx::ToolContext c;
    c.scale = &v.trip->curve_scale;
    c.minima = &v.settings.curve_min;
    c.names = {"Power", "RPM", "Speed", "HR", "Altitude", "Temperature", "Gradient", "Rate"};
    c.window_s = 60;
    int x = 40;
    for (auto _ : state) {
        const vx::ToolOverlay o = vx::ToolOverlayAt(v.model, mode, c, x);
        QPainter p(&screen);  // as the plot's paint event: the cached image, then the tool
        p.drawImage(0, 0, cached);
        if (o.marker_x) p.drawLine(*o.marker_x, 50, *o.marker_x, 1050);
        if (o.rect) p.drawRect(o.rect->x, o.rect->y, o.rect->width, o.rect->height);
        benchmark::DoNotOptimize(o.lines.size());
        x = x > 1800 ? 40 : x + 7;
    }
}

void BM_TripViewLoupeMove(benchmark::State& state) {
    ToolMove(state, vx::ToolMode::Loupe);
}
BENCHMARK(BM_TripViewLoupeMove)->Unit(benchmark::kMicrosecond);

void BM_TripViewGradientToolMove(benchmark::State& state) {
    ToolMove(state, vx::ToolMode::Gradient);
}
BENCHMARK(BM_TripViewGradientToolMove)->Unit(benchmark::kMicrosecond);

}  // namespace
