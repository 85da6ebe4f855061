#include "trip/summary_records.h"

#include "trip/byte_fields.h"

namespace vx {

namespace {

template <typename Record>
std::vector<std::uint8_t> EncodeToBytes(const Record& r, std::size_t size,
                                        void (*fields)(ByteWriter&, const Record&)) {
    std::vector<std::uint8_t> out;
    out.reserve(size);
    ByteWriter w(out);
    fields(w, r);
    return out;
}

// Reads a record of size bytes through fields; false, with out untouched, when bytes is
// shorter.
template <typename Record>
bool DecodeFromBytes(std::span<const std::uint8_t> bytes, std::size_t size, Record& out,
                     void (*fields)(ByteReader&, Record&)) {
    if (bytes.size() < size) return false;
    ByteReader in(bytes);
    Record r;
    fields(in, r);
    out = r;
    return true;
}

// The fields in file order; io is a ByteWriter (with a const record) or a ByteReader.
template <class IO, class Record>
void TripSummaryFields(IO& io, Record& s) {
    io.i32(s.total_time_s);
    io.i32(s.climb_time_s);
    io.f32(s.distance_km);
    io.f32(s.climb_distance_km);
    io.f32(s.ascent_m);
    io.f32(s.min_altitude_m);
    io.f32(s.max_altitude_m);
    io.f32(s.avg_power_w);
    io.f32(s.avg_power_nonzero_w);
    io.f32(s.avg_power_climb_w);
    io.f32(s.max_power_w);
    io.f32(s.np_w);
    io.f32(s.intensity_factor);
    io.f32(s.tss);
    io.f32(s.work_kj);
    io.f32(s.avg_hr);
    io.f32(s.max_hr);
    io.f32(s.avg_cadence);
    io.f32(s.max_cadence);
    io.f32(s.avg_speed_kmh);
    io.f32(s.max_speed_kmh);
    io.f32(s.avg_temperature_c);
    io.i32(s.power_time_s);
    io.f32(s.weight_kg);
    Padding(io, 12);
}

template <class IO, class Record>
void ZoneTimesFields(IO& io, Record& z) {
    Int32s(io, z.seconds);
    Padding(io, 24);
    io.i32(z.mode);
    io.i32(z.sample_interval_s);
    io.i32(z.count);
    io.i32(z.marker);
}

template <class IO, class Record>
void TripDistributionFields(IO& io, Record& d) {
    io.i32(d.marker);
    io.i32(d.duration_s);
    io.i32(d.peak_5);
    io.i32(d.peak_60);
    io.i32(d.peak_300);
    io.i32(d.peak_1200);
    Padding(io, 8);
    Int32s(io, d.hr_histogram_s);
    Int32s(io, d.cadence_histogram_s);
    Int32s(io, d.speed_histogram_s);
    Int32s(io, d.power_histogram_s);
    Int32s(io, d.zone_bounds);
    Padding(io, 200);
}

}  // namespace

void EncodeTripSummary(const TripSummary& s, ByteWriter& w) {
    TripSummaryFields(w, s);
}

void EncodeZoneTimes(const ZoneTimes& z, ByteWriter& w) {
    ZoneTimesFields(w, z);
}

void EncodeTripDistribution(const TripDistribution& d, ByteWriter& w) {
    TripDistributionFields(w, d);
}

std::vector<std::uint8_t> EncodeTripSummary(const TripSummary& s) {
    return EncodeToBytes(s, kTripSummarySize, TripSummaryFields<ByteWriter, const TripSummary>);
}

std::vector<std::uint8_t> EncodeZoneTimes(const ZoneTimes& z) {
    return EncodeToBytes(z, kZoneTimesSize, ZoneTimesFields<ByteWriter, const ZoneTimes>);
}

std::vector<std::uint8_t> EncodeTripDistribution(const TripDistribution& d) {
    return EncodeToBytes(d, kTripDistributionSize,
                         TripDistributionFields<ByteWriter, const TripDistribution>);
}

bool DecodeTripSummary(std::span<const std::uint8_t> bytes, TripSummary& s) {
    return DecodeFromBytes(bytes, kTripSummarySize, s, TripSummaryFields<ByteReader, TripSummary>);
}

bool DecodeZoneTimes(std::span<const std::uint8_t> bytes, ZoneTimes& z) {
    return DecodeFromBytes(bytes, kZoneTimesSize, z, ZoneTimesFields<ByteReader, ZoneTimes>);
}

bool DecodeTripDistribution(std::span<const std::uint8_t> bytes, TripDistribution& d) {
    return DecodeFromBytes(bytes, kTripDistributionSize, d,
                           TripDistributionFields<ByteReader, TripDistribution>);
}

}  // namespace vx
