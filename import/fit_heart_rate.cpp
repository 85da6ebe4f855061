#include "import/fit_heart_rate.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

constexpr std::uint8_t kFractionalTimestampField = 0;  // 1/32768 s
constexpr std::uint8_t kTime256Field = 1;              // 1/256 s
constexpr std::uint8_t kFilteredBpmField = 6;          // uint8 array
constexpr std::uint8_t kEventTimestampField = 9;       // uint32 array, 1/1024 s
constexpr std::uint8_t kEventTimestamp12Field = 10;    // bytes: 12-bit steps of field 9

const FitFieldDef* FindField(const FitMessage& m, std::uint8_t number) {
    for (const FitFieldDef& f : m.definition->fields)
        if (f.number == number) return &f;
    return nullptr;
}

// The elements of an array field of an integer base type; invalid elements are empty.
std::vector<std::optional<std::int64_t>> Elements(const FitMessage& m, const FitFieldDef& f) {
    std::vector<std::optional<std::int64_t>> out;
    const std::uint8_t type = f.base_type & 0x1F;
    if (type >= fit_detail::kBaseTypes.size()) return out;
    const std::uint8_t size = fit_detail::kBaseTypes[type].size;
    if (size == 0) return out;
    for (std::uint32_t at = 0; at + size <= f.size; at += size) {
        FitFieldDef element = f;
        element.offset = f.offset + at;
        element.size = size;
        out.push_back(m.integer(element));
    }
    return out;
}

// The 12-bit values packed into a byte field, lowest bits first.
std::vector<std::uint32_t> Packed12(const FitMessage& m, const FitFieldDef& f) {
    std::vector<std::uint32_t> out;
    if (std::size_t(f.offset) + f.size > m.data.size()) return out;
    const std::uint8_t* p = m.data.data() + f.offset;
    const std::size_t bits = std::size_t(f.size) * 8;
    for (std::size_t bit = 0; bit + 12 <= bits; bit += 12) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 12; ++k) {
            const std::size_t b = bit + k;
            v |= std::uint32_t((p[b / 8] >> (b % 8)) & 1u) << k;
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace

void FitHeartRateReader::restart() {
    anchor_time_.reset();
    event_.reset();
}

void FitHeartRateReader::add(const FitMessage& m) {
    std::vector<std::optional<std::uint32_t>> events;
    if (const FitFieldDef* f = FindField(m, kEventTimestampField)) {
        for (const auto& e : Elements(m, *f)) {
            if (e && *e >= 0 && *e <= 0xFFFFFFFF) {
                event_ = static_cast<std::uint32_t>(*e);
                events.push_back(event_);
            } else {
                events.push_back(std::nullopt);
            }
        }
    } else if (const FitFieldDef* f12 = FindField(m, kEventTimestamp12Field)) {
        // Each step is the low 12 bits of the event count; the count only moves forward.
        for (std::uint32_t v : Packed12(m, *f12)) {
            if (!event_) {
                events.push_back(std::nullopt);
                continue;
            }
            event_ = *event_ + ((v - *event_) & 0xFFFu);
            events.push_back(event_);
        }
    }
    if (events.empty()) return;

    if (m.timestamp && events.front()) {
        double fraction = 0;
        if (const FitFieldDef* f = FindField(m, kFractionalTimestampField)) {
            if (auto v = m.integer(*f)) fraction = double(*v) / 32768.0;
        } else if (const FitFieldDef* f256 = FindField(m, kTime256Field)) {
            if (auto v = m.integer(*f256)) fraction = double(*v) / 256.0;
        }
        anchor_time_ = double(*m.timestamp) + fraction;
        anchor_event_ = *events.front();
    }
    if (!anchor_time_) return;

    const FitFieldDef* bpm_field = FindField(m, kFilteredBpmField);
    if (!bpm_field) return;
    const auto bpms = Elements(m, *bpm_field);
    for (std::size_t i = 0; i < events.size() && i < bpms.size(); ++i) {
        if (!events[i] || !bpms[i] || *bpms[i] <= 0 || *bpms[i] > 255) continue;
        const auto since = static_cast<std::int32_t>(*events[i] - anchor_event_);
        samples_.push_back(
            {*anchor_time_ + double(since) / 1024.0, static_cast<std::uint8_t>(*bpms[i])});
    }
}

std::size_t MergeFitHeartRates(std::vector<FitRecord>& records,
                               std::vector<FitHeartRateSample> samples) {
    if (samples.size() < 2) return 0;
    auto by_time = [](const FitHeartRateSample& a, const FitHeartRateSample& b) {
        return a.time < b.time;
    };
    std::stable_sort(samples.begin(), samples.end(), by_time);
    std::size_t merged = 0;
    for (FitRecord& r : records) {
        if (!r.timestamp || r.has(FitValue::HeartRate)) continue;
        const double to = *r.timestamp;
        const double from = to - 1;
        // The first beat whose span [beat, next beat) can reach into the second.
        auto k =
            std::upper_bound(samples.begin(), samples.end(), FitHeartRateSample{from, 0}, by_time);
        if (k != samples.begin()) --k;
        double sum = 0, weight = 0;
        for (; k + 1 != samples.end() && k->time < to; ++k) {
            const double end = std::min(k[1].time, k->time + kFitMaxBeatSpan);
            const double overlap = std::min(end, to) - std::max(k->time, from);
            if (overlap <= 0) continue;
            sum += overlap * k->bpm;
            weight += overlap;
        }
        if (weight <= 0) continue;
        r.set(FitValue::HeartRate, std::llround(sum / weight));
        ++merged;
    }
    return merged;
}

}  // namespace vx
