#include "device/firmware_file.h"

#include <cstdio>

namespace vx {

namespace {

constexpr std::uint32_t kAddressEnd = 0x1000000;  // 24 bits

int HexDigit(char c) {
    // upper case only: a file with lower-case digits did not come from the maker's tools
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool HexByte(std::string_view s, std::size_t at, std::uint8_t& out) {
    if (at + 2 > s.size()) return false;
    const int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<std::uint8_t>(hi * 16 + lo);
    return true;
}

struct Record {
    std::size_t line_no;
    std::uint32_t address;
    std::vector<std::uint8_t> data;
};

}  // namespace

std::string FirmwareProblemText(FirmwareProblem problem) {
    switch (problem) {
        case FirmwareProblem::None:
            return {};
        case FirmwareProblem::TooLarge:
            return "the file is too large for firmware";
        case FirmwareProblem::NotSRecord:
            return "not an S-record";
        case FirmwareProblem::WrongRecordType:
            return "S1 and S3 records are not for this device (it needs S2)";
        case FirmwareProblem::NotHex:
            return "a character that is not an upper-case hex digit";
        case FirmwareProblem::LengthMismatch:
            return "the record's length does not match its count";
        case FirmwareProblem::CountTooSmall:
            return "the count is too small for an S2 record";
        case FirmwareProblem::BadChecksum:
            return "bad record checksum";
        case FirmwareProblem::PastAddressRange:
            return "the record runs past the 24-bit address range";
        case FirmwareProblem::OverlapOrDescending:
            return "the record overlaps or precedes the one before";
        case FirmwareProblem::NoData:
            return "the file holds no S2 data records";
        case FirmwareProblem::OddAddress:
            return "an odd address that does not continue the record before";
        case FirmwareProblem::TooLongToAlign:
            return "the record is too long to be aligned (count over FF)";
    }
    return {};
}

std::string DeviceLine(std::uint32_t address, const std::vector<std::uint8_t>& data) {
    const unsigned count = static_cast<unsigned>(data.size()) + 4;
    unsigned sum = count + (address >> 16 & 0xFF) + (address >> 8 & 0xFF) + (address & 0xFF);
    std::string line(1, ':');
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%06X", count & 0xFF, address & 0xFFFFFF);
    line += buffer;
    for (std::uint8_t b : data) {
        std::snprintf(buffer, sizeof buffer, "%02X", b);
        line += buffer;
        sum += b;
    }
    std::snprintf(buffer, sizeof buffer, "%02X", 255 - (sum & 0xFF));
    line += buffer;
    return line;
}

std::string TempMotText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

FirmwareConversion ConvertFirmware(std::string_view text) {
    FirmwareConversion c;
    auto refuse = [&c](FirmwareProblem problem, std::size_t line = 0) {
        c.ok = false;
        c.problem = problem;
        c.problem_line = line;
        c.reason = FirmwareProblemText(problem);
        if (line > 0) c.reason = "line " + std::to_string(line) + ": " + c.reason;
        c.lines.clear();
        return c;
    };
    if (text.size() > kMaxFirmwareFileBytes) return refuse(FirmwareProblem::TooLarge);

    // read every line whole and check it
    std::vector<Record> records;
    std::size_t line_no = 0;
    while (!text.empty()) {
        ++line_no;
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line.empty()) continue;
        if (line.size() < 2 || line[0] != 'S') return refuse(FirmwareProblem::NotSRecord, line_no);
        const char type = line[1];
        if (type == '1' || type == '3') return refuse(FirmwareProblem::WrongRecordType, line_no);
        if (type != '2') {
            if (type < '0' || type > '9') return refuse(FirmwareProblem::NotSRecord, line_no);
            continue;  // header, count and end records
        }
        std::uint8_t count = 0;
        for (std::size_t i = 2; i < line.size(); ++i)
            if (HexDigit(line[i]) < 0) return refuse(FirmwareProblem::NotHex, line_no);
        if (!HexByte(line, 2, count) || line.size() != 4 + 2 * std::size_t{count})
            return refuse(FirmwareProblem::LengthMismatch, line_no);
        if (count < 4) return refuse(FirmwareProblem::CountTooSmall, line_no);
        unsigned sum = 0;
        std::vector<std::uint8_t> bytes(count);
        for (std::size_t i = 0; i < count; ++i) {
            HexByte(line, 4 + 2 * i, bytes[i]);
            sum += bytes[i];
        }
        if (((sum + count) & 0xFF) != 0xFF) return refuse(FirmwareProblem::BadChecksum, line_no);
        Record r;
        r.line_no = line_no;
        r.address = static_cast<std::uint32_t>(bytes[0]) << 16 |
                    static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[2];
        r.data.assign(bytes.begin() + 3, bytes.end() - 1);
        if (r.address + r.data.size() > kAddressEnd)
            return refuse(FirmwareProblem::PastAddressRange, line_no);
        if (!records.empty()) {
            const Record& p = records.back();
            if (r.address < p.address + p.data.size())
                return refuse(FirmwareProblem::OverlapOrDescending, line_no);
        }
        ++c.records;
        c.bytes += r.data.size();
        if (!r.data.empty()) records.push_back(std::move(r));
    }
    if (records.empty()) return refuse(FirmwareProblem::NoData);
    c.first_address = records.front().address;
    c.last_address =
        records.back().address + static_cast<std::uint32_t>(records.back().data.size()) - 1;

    // align to 16-bit words: an odd record end takes the next record's first byte when that
    // follows without a gap, else the pad byte FF
    bool carry = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        const Record* next = i + 1 < records.size() ? &records[i + 1] : nullptr;
        std::uint32_t address = r.address;
        std::vector<std::uint8_t> data = r.data;
        if (address % 2 != 0) {
            if (!carry) return refuse(FirmwareProblem::OddAddress, r.line_no);
            data.erase(data.begin());  // went out with the record before
            ++address;
        }
        carry = false;
        if (data.size() % 2 != 0) {
            const bool joined = next && next->address == address + data.size();
            if (joined) {
                data.push_back(next->data.front());
                carry = true;
            } else {
                data.push_back(0xFF);
            }
        }
        if (data.size() + 4 > 255) return refuse(FirmwareProblem::TooLongToAlign, r.line_no);
        if (!data.empty()) c.lines.push_back(DeviceLine(address, data));
    }
    c.lines.push_back(":end");
    c.ok = true;
    return c;
}

bool ParseDeviceLine(std::string_view line, std::vector<FlashByte>& out) {
    std::uint8_t count = 0;
    if (line.size() < 11 || line[0] != ':' || !HexByte(line, 1, count) || count < 4 ||
        line.size() != 3 + 2 * std::size_t{count})
        return false;
    std::vector<std::uint8_t> bytes(count);
    unsigned sum = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (!HexByte(line, 3 + 2 * i, bytes[i])) return false;
        sum += bytes[i];
    }
    if ((sum & 0xFF) != 0xFF) return false;
    const std::uint32_t address = static_cast<std::uint32_t>(bytes[0]) << 16 |
                                  static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[2];
    for (std::size_t i = 3; i + 1 < count; ++i)
        out.push_back({address + static_cast<std::uint32_t>(i - 3), bytes[i]});
    return true;
}

}  // namespace vx
