#include "mail/mail_settings.h"

#include "trip/cp1252.h"
#include "trip/file_io.h"

namespace vx {

namespace {

// Splits at CR LF, LF or a lone CR; a final line end does not start another line.
std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

// A line break inside a field would shift every later line of the file.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

MailFileStatus ReadLines(const std::string& path, std::vector<std::string>& lines,
                         std::string* error) {
    std::vector<std::uint8_t> bytes;
    switch (ReadFileBytes(path, bytes, error)) {
        case ReadFileStatus::Missing:
            return MailFileStatus::Missing;
        case ReadFileStatus::Unreadable:
            return MailFileStatus::Unreadable;
        case ReadFileStatus::Ok:
            break;
    }
    lines =
        MailFileLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return MailFileStatus::Ok;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, unsigned mode,
                std::string* error) {
    std::string text;
    for (const std::string& line : lines) text += Utf8ToCp1252(OneLine(line)) + "\r\n";
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error,
        mode);
}

}  // namespace

std::vector<std::string> MailFileLines(std::string_view bytes) {
    return SplitTextLines(Cp1252ToUtf8(bytes));
}

std::vector<std::string> MailSettingsLines(const MailSettings& s) {
    std::vector<std::string> lines{s.host,        s.port,           s.sign_on,
                                   s.account,     s.password,       s.subject,
                                   s.sender_name, s.sender_address, s.recipient};
    lines.insert(lines.end(), s.address_book.begin(), s.address_book.end());
    return lines;
}

void ApplyMailSettingsLines(const std::vector<std::string>& lines, MailSettings& s) {
    std::string* fields[] = {&s.host,        &s.port,           &s.sign_on,
                             &s.account,     &s.password,       &s.subject,
                             &s.sender_name, &s.sender_address, &s.recipient};
    std::size_t i = 0;
    for (std::string* field : fields) {
        if (i >= lines.size()) return;
        *field = lines[i++];
    }
    for (std::string& entry : s.address_book) {
        if (i >= lines.size()) return;
        entry = lines[i++];
    }
}

MailFileStatus ReadMailSettings(const std::string& path, MailSettings& settings,
                                std::string* error) {
    std::vector<std::string> lines;
    const MailFileStatus status = ReadLines(path, lines, error);
    if (status == MailFileStatus::Ok) ApplyMailSettingsLines(lines, settings);
    return status;
}

bool MailAccountSetUp(const std::string& path) {
    MailSettings ignored;
    return ReadMailSettings(path, ignored) == MailFileStatus::Ok;
}

bool WriteMailSettings(const std::string& path, const MailSettings& settings, std::string* error) {
    return WriteLines(path, MailSettingsLines(settings), 0600, error);
}

std::vector<std::string> DefaultMailMessage() {
    return {"Hallo ", "", "Hier sind meine neusten Fahrten."};
}

MailFileStatus ReadMailMessage(const std::string& path, std::vector<std::string>& lines,
                               std::string* error) {
    return ReadLines(path, lines, error);
}

bool WriteMailMessage(const std::string& path, const std::vector<std::string>& lines,
                      std::string* error) {
    return WriteLines(path, lines, 0644, error);
}

}  // namespace vx
