// velomatix-cli scan values|grade: the value-duration curve of one trip file and the
// distribution of distance over the gradient of trip files.
#include <cmath>
#include <memory>

#include "analysis/evaluation_passes.h"
#include "analysis/gradient_distribution.h"
#include "analysis/value_durations.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "cli/scan_trip.h"
#include "trip/deo_file.h"
#include "trip/listed_trip.h"
#include "trip/units.h"

namespace vx::cli {

namespace {

// km to the metre (the classes sum float steps)
double Metres(double km) {
    return std::round(km * 1000) / 1000;
}

}  // namespace

int ValuesScan(Context& ctx, const std::vector<std::string>& args, const Settings& settings) {
    std::vector<std::string> rest = args;
    std::optional<std::string> quantity_option;
    if (std::string error;
        !TakeOption(rest, "--quantity", quantity_option, error, "power, hr, speed or cadence"))
        return Fail(ctx, error);
    const std::string quantity = quantity_option.value_or("");
    std::vector<std::string> files;
    bool percent = false;
    for (const std::string& a : rest) {
        if (a == "--percent")
            percent = true;
        else if (!a.empty() && a[0] == '-')
            return Fail(ctx, "unknown option " + a + " (see scan --help)");
        else
            files.push_back(a);
    }
    if (files.size() != 1) return Fail(ctx, "scan values needs one DEO file (see scan --help)");
    ScanQuantity q;
    if (quantity == "power")
        q = ScanQuantity::Power;
    else if (quantity == "hr")
        q = ScanQuantity::HeartRate;
    else if (quantity == "speed")
        q = ScanQuantity::Speed;
    else if (quantity == "cadence")
        q = ScanQuantity::Cadence;
    else
        return Fail(ctx, "--quantity needs power, hr, speed or cadence");
    auto trip = std::make_unique<Trip>();
    std::string message;
    if (!LoadScanTrip(files[0], settings, *trip, message)) return Fail(ctx, message);
    const double factor = FactorsFromUnitFlags(settings.unit_flags).distance_factor;
    const ValueClasses classes = CountValueClasses(*trip, q, factor);
    const std::vector<ValueDurationPoint> curve = ValueDurationCurve(classes, q, percent);
    Line(ctx.out, "quantity", quantity);
    Line(ctx.out, "unit", percent ? "percent" : "seconds");
    Line(ctx.out, "samples", Number(classes.samples));
    Line(ctx.out, "max", Number(classes.max_value));
    // from the highest class anything reached down to class 1
    bool reached = false;
    for (const ValueDurationPoint& p : curve) {
        reached = reached || p.total > 0;
        if (reached) Line(ctx.out, "level", Number(p.level) + " " + Number(p.total));
    }
    return 0;
}

int GradeScan(Context& ctx, const std::vector<std::string>& files, const Settings& settings) {
    for (const std::string& f : files)
        if (!f.empty() && f[0] == '-')
            return Fail(ctx, "unknown option " + f + " (see scan --help)");
    if (files.empty()) return Fail(ctx, "scan grade needs DEO files (see scan --help)");
    auto trip = std::make_unique<Trip>();
    const GradientRule rule =
        files.size() == 1 ? GradientRule::OneTrip : GradientRule::SeveralTrips;
    std::string message;
    for (const std::string& path : files) {
        if (!LoadScanTrip(path, settings, *trip, message)) return Fail(ctx, message);
        const GradientScan scan = ScanGradients(*trip, rule);
        Line(ctx.out, "file", path);
        Line(ctx.out, "distance_km", Number(Metres(scan.trip_km)));
        for (int k = kGradientClassCount - 1; k >= 0; --k)
            if (scan.class_km[k] > 0)
                Line(ctx.out, "grade",
                     Number(ClassGradient(k)) + " " + Number(Metres(scan.class_km[k])));
    }
    return 0;
}

}  // namespace vx::cli
