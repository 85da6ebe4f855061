/*
 * Builds the text lines and the values of a range summary. EvaluateRange clamps the range, then
 * runs the climb, sum and NP/IF/TSS passes over it. It fills out.lines in fixed columns with the
 * label helpers, cuts each line to kSummaryLineChars characters and blanks the lines the recorded
 * sport does not use. Distances, speeds and altitudes in the text pass through the display factors
 * of the unit flags.
 */
#include "analysis/evaluation_range.h"

#include <algorithm>
#include <cmath>

#include "analysis/evaluation_format.h"
#include "analysis/evaluation_summary.h"
#include "trip/units.h"

namespace vx {

namespace {

std::string F(double v, int width, int precision) {
    return FormatFixed(v, width, precision);
}

// A label padded to its column; a longer label (a translation, a unit) stays whole, set off by
// a blank, and pushes the rest of the line to the right instead of being cut.
std::string LabelLeft(const std::string& text, std::size_t width) {
    return Utf8Length(text) > width ? text + " " : PadRight(text, width);
}
std::string LabelRight(const std::string& text, std::size_t width) {
    return Utf8Length(text) > width ? " " + text : PadLeft(text, width);
}

std::string Cut(const std::string& line) {
    return std::string(Utf8Prefix(line, kSummaryLineChars));
}

struct Units {
    DisplayFactors factors;
    const char* distance;  // after distance labels
    const char* speed;     // after "Speed"
    const char* altitude;  // after altitude labels
};

Units UnitsOf(const Settings& settings) {
    // Units and factors both come from the same unit flags, so the numbers and their unit texts
    // agree.
    const bool imperial = settings.unit_flags & kUnitFeetMiles;
    return {FactorsFromUnitFlags(settings.unit_flags), imperial ? " [miles]" : " [km]",
            imperial ? "[mph]" : "[km/h]", imperial ? " [ft]" : " [m]"};
}

void WriteHeadLines(const SummaryLabels& labels, DistanceLabel distance_label, const Units& u,
                    double distance_km, std::int64_t duration_s, const NpIfTss& np,
                    RangeEvaluation& out) {
    const std::string& head =
        distance_label == DistanceLabel::Total ? labels.total_distance : labels.select_distance;
    // A head label of up to 24 characters is padded so that "=" stands in column 25; a longer
    // label pushes the number to the right.
    out.lines[0] = LabelLeft(head + u.distance, 24) + "=" +
                   F(distance_km * u.factors.distance_factor, 8, 3) + " " +
                   LabelRight(labels.time, 12) + "  " + FormatDuration(duration_s);
    out.lines[1] = "NP™[W]                  =" + F(np.np_w, 8, 1) +
                   "          IF™ =" + F(np.intensity_factor, 8, 3);
    out.lines[2] = "                                           TSS™=" + F(np.tss, 8, 1);
}

void HideLinesOfSport(std::uint8_t sport, RangeEvaluation& out) {
    // Sport 0 keeps every line. Sport 1 blanks the NP, TSS and power lines, and sport 2 or higher
    // also blanks the cadence line.
    if (sport > 0) out.lines[1] = out.lines[2] = out.lines[3] = "";
    if (sport > 1) out.lines[5] = "";
}

}  // namespace

bool EvaluateRange(const Trip& trip, const Settings& settings, const SummaryLabels& labels,
                   DistanceLabel distance_label, int first, int last, RangeEvaluation& out) {
    const Units u = UnitsOf(settings);
    // Any first of 0 or below means the whole trip. It starts at sample 1, uses the stored total
    // time and keeps the gradient that out.values already held.
    const bool whole = first <= 0;
    if (whole) first = 1;
    last = std::min(last, LastSample(trip));
    const std::uint8_t sport = RecordedSportType(trip);

    // For an empty range, the head lines are written with zero distance, duration and NP. The
    // function returns false and leaves out.values as they were.
    if (first > last) {
        for (std::string& line : out.lines) line.clear();
        out.np = {};
        WriteHeadLines(labels, distance_label, u, 0, 0, out.np, out);
        for (int i = 0; i < 3; ++i) out.lines[i] = Cut(out.lines[i]);
        HideLinesOfSport(sport, out);
        return false;
    }

    const auto& rec = trip.records;
    const std::int64_t interval = SampleInterval(trip);
    const std::vector<float> smoothed = SmoothAltitude(trip, kAltitudeHalfWidth, last);
    const Climbs climbs = ComputeClimbs(trip, first, last, settings.climb_threshold_pct);
    const RangeSums s = SumRange(trip, smoothed, first, last);
    out.np = ComputeNpIfTss(trip, settings.current_zones(), first, last);

    const double df = u.factors.distance_factor;
    const double af = u.factors.altitude_factor;
    const double distance = Sample(rec[last].distance_km) - Sample(rec[first].distance_km);
    // a whole trip lasts as long as the diary and the calendar say (the stored total time);
    // a selected range from its first to its last sample
    const std::int64_t duration =
        whole ? TripSeconds(trip, last) : std::int64_t{rec[last].time_s} - rec[first].time_s;
    const double n = static_cast<double>(s.n);
    const double avg_power = s.power / n;
    const double avg_power_nonzero = s.n_power > 0 ? s.power / s.n_power : 0;
    const double avg_speed = s.speed / n;
    const double avg_hr = s.hr / n;
    const double avg_cadence = s.n_cadence > 0 ? s.cadence / s.n_cadence : 0;
    // The power sum in W times the interval in s gives joules, and x 0.001 gives kJ. For example,
    // 200 W over 3600 one-second samples gives 720 kJ and 720 x 0.2398 x 4.5 ≈ 776.95 kcal.
    const double work_kj = s.power * 0.001 * interval;
    const double kcal = work_kj * 0.2398 * 4.5;

    double gradient = out.values.gradient_pct;
    if (!whole) {
        const double dh = Sample(rec[last].altitude_m) - Sample(rec[first].altitude_m);
        const double ds = distance * 1000;
        // The rise is divided by the horizontal run sqrt(ds² - dh²). Over 1000 m with 60 m of
        // rise, the run is ≈ 998.2 m and the gradient ≈ 6.01 %. When the rise is at least the
        // distance, including zero distance, the gradient is 0.
        const double base = ds * ds - dh * dh;
        gradient = base > 0 ? dh * 100 / std::sqrt(base) : 0;
    }
    const double trip_distance = Sample(rec[last].distance_km);
    // The share is taken against the distance at the last sample, counted from the trip's start
    // rather than from first.
    const double uphill_share =
        trip_distance != 0 ? climbs.uphill_distance_km / trip_distance * 100 : 0;
    const double uphill_gradient = climbs.uphill_distance_km > 0
                                       ? climbs.uphill_gradient_distance / climbs.uphill_distance_km
                                       : 0;
    const std::int64_t climb_time = climbs.count * interval;
    // Kilometres per second times 3600 gives speed per hour. For example, 2 km climbed in 600 s
    // gives 12 km/h.
    const double climb_speed =
        climb_time >= 1 ? climbs.distance_km * df / static_cast<double>(climb_time) * 3600 : 0;
    const double climb_power = sport == 0 ? climbs.MeanPower() : 0;

    WriteHeadLines(labels, distance_label, u, distance, duration, out.np, out);
    const std::string speed_label = LabelLeft(labels.speed + u.speed, 13);
    const std::string average_11 = LabelRight(labels.average, 11);
    const std::string average_13 = LabelRight(labels.average, 13);
    const std::string max = "          max =";
    auto& L = out.lines;
    L[3] = "Power(" + LabelLeft("INC 0 W/ EXC 0 W", 16) + ") =" + F(avg_power, 8, 1) + " /" +
           F(avg_power_nonzero, 6, 1) + "  max =" + F(s.max_power, 8, 1);
    L[4] =
        speed_label + average_11 + "=" + F(avg_speed * df, 8, 1) + max + F(s.max_speed * df, 8, 1);
    L[5] = "RPM        " + average_13 + "=" + F(avg_cadence, 8, 1) + max + F(s.max_cadence, 8, 1);
    L[6] = LabelLeft(labels.hr, 10) + " " + average_13 + "=" + F(avg_hr, 8, 1) + max +
           F(s.max_hr, 8, 1);
    L[7] = LabelLeft(labels.work, 16) + "[kJoule]=" + F(work_kj, 8, 1) +
           "        [kcal]=" + F(kcal, 8, 1);
    L[8] = LabelLeft(labels.altitude + u.altitude, 20) + "min =" + F(s.min_altitude * af, 8, 1) +
           max + F(s.max_altitude * af, 8, 1);
    const std::string ascent =
        LabelLeft(labels.altitude_difference + u.altitude, 24) + "=" + F(s.ascent_m * af, 8, 1);
    // A whole trip shows the uphill gradient and the uphill share in brackets; a selection shows
    // the gradient of the range instead.
    if (whole)
        L[9] =
            ascent + "    ( " + F(uphill_gradient, 4, 2) + "% /  " + F(uphill_share, 6, 2) + "%)";
    else
        L[9] = ascent + LabelRight(labels.gradient, 11) + "[%]=" + F(gradient, 8, 2);
    const std::string climb_text = labels.gradient + " > " + F(settings.climb_threshold_pct, 4, 2) +
                                   "%  (" + F(climbs.MeanGradient(), 4, 2) + "%)";
    L[10] = LabelLeft(climb_text, 30);
    if (sport == 0) L[10] += " Power  (EXC 0 W)=" + F(climb_power, 8, 1);
    L[11] = LabelLeft(labels.distance + u.distance, 24) + "=" + F(climbs.distance_km * df, 8, 3) +
            "  " + LabelRight(labels.time, 11) + "  " + FormatDuration(climb_time);
    L[12] = speed_label + average_11 + "=" + F(climb_speed, 8, 1) + "  " +
            LabelRight(labels.hr, 11) + " =" + F(climbs.MeanHr(), 8, 1);
    // Lines are cut only after assembly, so a long label can push the right end of its line past
    // the limit and lose it.
    for (std::string& line : L) line = Cut(line);
    HideLinesOfSport(sport, out);

    // Speed is stored in display units, while altitude and temperature stay in raw units.
    out.values.avg_power_w = static_cast<float>(avg_power);
    out.values.avg_speed = static_cast<float>(avg_speed * df);
    out.values.avg_cadence = static_cast<float>(avg_cadence);
    out.values.gradient_pct = static_cast<float>(gradient);
    out.values.avg_temperature_c = static_cast<float>(s.temperature / n);
    out.values.avg_altitude_m = static_cast<float>(s.altitude / n);
    return true;
}

}  // namespace vx
