#include "import/fit_decoder.h"

#include <array>
#include <cstdio>

#include "import/fit_crc.h"
#include "trip/byte_io.h"

namespace vx {

namespace {

constexpr std::uint8_t kDefinitionBit = 0x40;
constexpr std::uint8_t kDeveloperDataBit = 0x20;
constexpr std::uint8_t kCompressedTimeBit = 0x80;

std::string Format(const char* format, auto... args) {
    char buf[320];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// Parses the header at offset; an empty string on success, else why it is not one.
std::string ReadHeader(std::span<const std::uint8_t> file, std::size_t offset, FitHeader& h,
                       std::vector<std::string>& warnings, unsigned& damage) {
    const std::span<const std::uint8_t> rest = file.subspan(offset);
    if (rest.size() < 12) return Format("too short for a FIT file header (%zu bytes)", rest.size());
    ByteReader in(rest);
    in.u8(h.size);
    in.u8(h.protocol_version);
    in.u16(h.profile_version);
    in.u32(h.data_size);
    std::uint8_t signature[4];
    in.bytes(signature, 4);
    if (h.size != 12 && h.size != 14)
        return Format("not a FIT file: header length %u (12 or 14 expected)", h.size);
    if (signature[0] != '.' || signature[1] != 'F' || signature[2] != 'I' || signature[3] != 'T')
        return "not a FIT file: no \".FIT\" signature in the header";
    if (h.size == 14) {
        std::uint16_t crc = 0;
        if (!in.u16(crc)) return "too short for its 14-byte FIT file header";
        h.crc = crc;
        const std::uint16_t computed = FitCrc(rest.first(12));
        if (crc != 0 && crc != computed) {
            warnings.push_back(
                Format("header CRC 0x%04X does not match its header (0x%04X)", crc, computed));
            damage |= kFitBadChecksum;
        }
    }
    return {};
}

// The messages of one part, between begin and end. False when reading stopped at a fault.
class PartReader {
  public:
    // cut_known: the part is known to be cut off (and said so); a message it ends in needs no
    // warning of its own.
    PartReader(std::span<const std::uint8_t> file, FitDecode& result, const FitMessageSink& sink,
               bool cut_known)
        : file_(file), result_(result), sink_(sink), cut_known_(cut_known) {}

    bool read(std::size_t begin, std::size_t end) {
        ByteReader data(file_.first(end));
        data.seek(begin);
        while (data.remaining() > 0) {
            const std::size_t position = data.position();
            std::uint8_t header = 0;
            data.u8(header);
            const bool ok = (!(header & kCompressedTimeBit) && (header & kDefinitionBit))
                                ? definition(data, header, position)
                                : message(data, header, position);
            if (!ok) return false;
            ++result_.messages;
        }
        return true;
    }

  private:
    // A message that runs past the data: the file was cut off there.
    bool cut(std::size_t position) {
        result_.damage |= kFitTruncated;
        if (cut_known_) return false;
        result_.warnings.push_back(
            Format("the file is truncated: the data end inside the message at byte %zu; the %zu "
                   "messages before it are read",
                   position, result_.messages));
        return false;
    }
    bool unreadable(std::size_t position, const std::string& why) {
        result_.warnings.push_back(
            Format("reading stopped at byte %zu: %s; the %zu messages before it are read", position,
                   why.c_str(), result_.messages));
        result_.damage |= kFitUnreadable;
        return false;
    }

    bool definition(ByteReader& data, std::uint8_t header, std::size_t position) {
        FitDefinition def;
        def.defined = true;
        std::uint8_t reserved = 0, architecture = 0, count = 0;
        std::uint16_t global = 0;
        if (!data.u8(reserved) || !data.u8(architecture) || !data.u16(global) || !data.u8(count))
            return cut(position);
        if (architecture > 1)
            return unreadable(position,
                              Format("definition with unknown architecture %u", architecture));
        def.big_endian = architecture == 1;
        def.global =
            def.big_endian ? static_cast<std::uint16_t>((global >> 8) | (global << 8)) : global;
        def.fields.reserve(count);
        std::uint32_t offset = 0;
        for (std::uint8_t i = 0; i < count; ++i) {
            FitFieldDef f;
            if (!data.u8(f.number) || !data.u8(f.size) || !data.u8(f.base_type))
                return cut(position);
            f.offset = offset;
            offset += f.size;
            if (f.number == kFitTimestampField && def.timestamp_index < 0)
                def.timestamp_index = static_cast<int>(def.fields.size());
            def.fields.push_back(f);
        }
        if (header & kDeveloperDataBit) {
            std::uint8_t developer_count = 0;
            if (!data.u8(developer_count)) return cut(position);
            for (std::uint8_t i = 0; i < developer_count; ++i) {
                std::uint8_t number = 0, size = 0, index = 0;
                if (!data.u8(number) || !data.u8(size) || !data.u8(index)) return cut(position);
                offset += size;
            }
        }
        def.data_size = offset;
        definitions_[header & 0x0F] = std::move(def);
        return true;
    }

    bool message(ByteReader& data, std::uint8_t header, std::size_t position) {
        std::uint8_t local = 0;
        std::optional<std::uint32_t> header_time;
        if (header & kCompressedTimeBit) {
            local = (header >> 5) & 0x03;
            const std::uint32_t offset = header & 0x1F;
            if (!last_time_)
                return unreadable(position, "compressed timestamp before any full timestamp");
            std::uint32_t t = (*last_time_ & ~0x1Fu) + offset;
            if (offset < (*last_time_ & 0x1Fu)) t += 0x20;
            header_time = t;
        } else {
            local = header & 0x0F;
        }
        const FitDefinition& def = definitions_[local];
        if (!def.defined)
            return unreadable(position, Format("data message of local message type %u without a "
                                               "definition",
                                               local));
        if (!data.has(def.data_size)) return cut(position);
        FitMessage m;
        m.global = def.global;
        m.local = local;
        m.definition = &def;
        m.data = file_.subspan(data.position(), def.data_size);
        m.position = position;
        data.skip(def.data_size);
        if (def.timestamp_index >= 0) {
            if (auto t = m.integer(def.fields[def.timestamp_index]);
                t && *t >= 0 && *t <= 0xFFFFFFFF)
                m.timestamp = static_cast<std::uint32_t>(*t);
        }
        if (!m.timestamp) m.timestamp = header_time;
        if (m.timestamp) last_time_ = m.timestamp;
        if (sink_) sink_(m);
        return true;
    }

    std::span<const std::uint8_t> file_;
    FitDecode& result_;
    const FitMessageSink& sink_;
    bool cut_known_;
    std::array<FitDefinition, 16> definitions_;
    std::optional<std::uint32_t> last_time_;
};

std::uint16_t StoredCrc(std::span<const std::uint8_t> file, std::size_t at) {
    return static_cast<std::uint16_t>(file[at] | (file[at + 1] << 8));
}

}  // namespace

FitDecode DecodeFit(std::span<const std::uint8_t> file, const FitMessageSink& sink) {
    FitDecode result;
    result.error = ReadHeader(file, 0, result.header, result.warnings, result.damage);
    if (!result.error.empty()) return result;
    result.ok = true;

    std::size_t offset = 0;
    FitHeader h = result.header;
    while (true) {
        ++result.parts;
        const std::size_t begin = offset + h.size;
        const std::size_t available = file.size() - begin;
        std::size_t end = begin + h.data_size;
        bool crc_follows = false;
        const bool cut_known = h.data_size > available;
        if (cut_known) {
            result.warnings.push_back(
                Format("the file is truncated: its header announces %u bytes of data, the file "
                       "holds %zu; the messages before the cut are read",
                       h.data_size, available));
            result.damage |= kFitTruncated;
            end = file.size();
        } else if (h.data_size == 0 && available > 2) {
            // A file its writer never finished: the messages run to the end of the file, with
            // a CRC there when it was written after all.
            end = file.size();
            if (StoredCrc(file, end - 2) == FitCrc(file.subspan(offset, end - 2 - offset))) {
                end -= 2;
                crc_follows = true;
            }
            result.warnings.push_back(
                "the file header gives no data size (the file was not finished); the messages "
                "up to the end of the file are read");
            result.damage |= kFitTruncated;
        } else if (end + 2 <= file.size()) {
            crc_follows = true;
            const std::uint16_t stored = StoredCrc(file, end);
            const std::uint16_t computed = FitCrc(file.subspan(offset, end - offset));
            if (stored != computed) {
                result.warnings.push_back(Format(
                    "file CRC 0x%04X does not match the data (0x%04X); the data are read anyway",
                    stored, computed));
                result.damage |= kFitBadChecksum;
            }
        } else {
            result.warnings.push_back("the file has no CRC after its data");
            result.damage |= kFitBadChecksum;
        }

        PartReader part(file, result, sink, cut_known);
        if (!part.read(begin, end) || !crc_follows) break;
        offset = end + 2;
        if (offset >= file.size()) break;
        // Another file chained behind the CRC.
        std::vector<std::string> header_warnings;
        unsigned header_damage = 0;
        FitHeader next;
        const std::string why = ReadHeader(file, offset, next, header_warnings, header_damage);
        if (!why.empty()) {
            if (file.size() - offset < 14) {
                result.warnings.push_back(
                    Format("the file is truncated inside the header of a chained file at byte "
                           "%zu; the parts before it are read",
                           offset));
                result.damage |= kFitTruncated;
            } else {
                result.warnings.push_back(
                    Format("%zu bytes after the data at byte %zu are not a "
                           "chained FIT file (%s) and were not read",
                           file.size() - offset, offset, why.c_str()));
                result.damage |= kFitUnreadable;
            }
            break;
        }
        result.warnings.insert(result.warnings.end(), header_warnings.begin(),
                               header_warnings.end());
        result.damage |= header_damage;
        h = next;
    }
    return result;
}

}  // namespace vx
