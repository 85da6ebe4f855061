#include "diary/calendar_figures.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace vx {

namespace {

constexpr float kMilesPerKm = 0.62137f;

template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

double D(float v) {
    return static_cast<double>(v);
}

}  // namespace

int CalendarProfile::spacing() const {
    static constexpr int kSpacing[] = {35, 25, 20, 17};
    return kSpacing[line_choice >= 0 && line_choice <= 3 ? line_choice : 0];
}

CalendarProfile ReadCalendarProfile(const std::array<std::int32_t, 30>& block, int profile) {
    CalendarProfile p;
    if (profile < 0 || profile >= kCalendarProfiles) return p;
    const std::size_t base = static_cast<std::size_t>(profile) * 10;
    const auto values = std::span(block).subspan(base, 10);
    if (std::all_of(values.begin(), values.end(), [](std::int32_t v) { return v == 0; })) return p;
    const std::int32_t lines = block[base];
    p.line_choice = lines >= 0 && lines <= 3 ? lines : 0;
    for (int k = 0; k < kCalendarMaxLines; ++k) {
        const std::int32_t code = block[base + 1 + static_cast<std::size_t>(k)];
        p.codes[k] = code >= 0 && code < kCalendarFigureCodes ? code : 0;
    }
    return p;
}

void WriteCalendarProfile(std::array<std::int32_t, 30>& block, int profile,
                          const CalendarProfile& p) {
    if (profile < 0 || profile >= kCalendarProfiles) return;
    const std::size_t base = static_cast<std::size_t>(profile) * 10;
    block[base] = p.line_choice;
    for (int k = 0; k < kCalendarMaxLines; ++k)
        block[base + 1 + static_cast<std::size_t>(k)] = p.codes[k];
}

std::string RidingTimeText(std::int32_t minutes) {
    return Format("%02i:%02i h", minutes / 60, minutes % 60);
}

FigureLine CalendarFigure(int code, const DayTotals& t, bool week, bool imperial,
                          float rider_weight_kg) {
    FigureLine f;
    const double dist = D(t.distance_km) * (imperial ? kMilesPerKm : 1.0f);
    const double speed = D(t.avg_speed_kmh) * (imperial ? kMilesPerKm : 1.0f);
    const char* distance_format =
        week ? (imperial ? "%6.1f miles" : "%6.1f km") : (imperial ? "%6.2f miles" : "%6.2f km");
    switch (code) {
        case 0:
            f.left = RidingTimeText(t.time_min);
            f.right =
                week || !imperial ? Format(distance_format, dist) : Format("%5.2f miles", dist);
            break;
        case 1:
            f.left = Format("TSS =%4.0f", D(t.tss));
            f.right = Format("IF =%4.2f", D(t.intensity_factor));
            break;
        case 2:
            f.left = Format("RPM%3.0f", D(t.avg_cadence));
            f.right = imperial ? Format("%3.1f mph", speed) : Format("%3.0f km/h", speed);
            break;
        case 3:
            f.left = Format("RPM%3.0f", D(t.avg_cadence));
            f.right = Format("HR%4.0f", D(t.avg_hr));
            break;
        case 4:
            f.left = Format("%5.0f hm", D(t.ascent_m));
            f.right = t.has_temperature ? Format("%5.1f\u00b0C", D(t.avg_temperature_c))
                                        : std::string("    -\u00b0C");
            break;
        case 5:
            f.left = Format("P o/m%4.0f /%4.0f W", D(t.avg_power_nonzero_w), D(t.avg_power_w));
            break;
        case 6:
            f.centre = Format("NP =%5.0f W", D(t.np_w));
            break;
        case 7:
            f.centre = Format("P exc%5.0f W", D(t.avg_power_nonzero_w));
            break;
        case 8:
            f.centre = Format("P inc%5.0f W", D(t.avg_power_w));
            break;
        case 9:
            f.centre = Format(week ? "HR %5.1f  1/min" : "HR %5.1f 1/min", D(t.avg_hr));
            break;
        case 10:
            f.centre = Format(week ? "RPM =%5.1f  1/min" : "RPM =%5.1f 1/min", D(t.avg_cadence));
            break;
        case 11:
            f.centre = Format(imperial ? "%5.1f mph" : "%5.1f km/h", speed);
            break;
        case 12:
            f.centre = Format("%5.0f kJ", D(t.work_kj));
            break;
        case 13:
            f.centre = RidingTimeText(t.time_min);
            break;
        case 14:
            f.centre = Format(distance_format, dist);
            break;
        case 15:
            f.centre = Format("TSS =%4.0f", D(t.tss));
            break;
        case 16:
            f.centre = Format("IF =%4.2f", D(t.intensity_factor));
            break;
        case 17:
            f.centre = Format("%5.0f hm", D(t.ascent_m));
            break;
        case 18:
            f.centre = t.has_temperature ? Format("Temp=%5.1f\u00b0C", D(t.avg_temperature_c))
                                         : std::string("Temp=    -\u00b0C");
            break;
        case 19: {
            const float weight = t.weight_kg < 5 ? rider_weight_kg : t.weight_kg;
            f.centre = Format("%5.2f W/kg", weight > 0 ? D(t.np_w) / D(weight) : 0.0);
            break;
        }
        default:
            return CalendarFigure(0, t, week, imperial, rider_weight_kg);
    }
    return f;
}

SportPicture PictureOfMarks(std::int32_t marks) {
    switch (marks) {
        case 0:
            return SportPicture::None;
        case 1:
        case 2:
        case 32:
            return SportPicture::Pic01;
        case 4:
        case 8:
            return SportPicture::Pic02;
        case 16:
            return SportPicture::Pic05;
        case 64:
            return SportPicture::Pic03;
        case 128:
            return SportPicture::Pic04;
        default:
            return SportPicture::Several;
    }
}

}  // namespace vx
