// The mail account file MAIL_SET.GRD, and the headers of a mail built from what it holds:
// whatever the file says, its settings write back as 19 lines and no typed value adds a header.
#include <ctime>
#include <string>

#include "fuzz/fuzz_input.h"
#include "mail/mail_message.h"
#include "mail/mail_settings.h"

namespace {

bool KnownHeader(const std::string& line) {
    static const char* const names[] = {
        "From: ", "Comments: ",   "To: ",           "Subject: ",
        "Date: ", "Message-ID: ", "MIME-Version: ", "Content-Type: "};
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) return true;  // folded
    for (const char* name : names)
        if (line.rfind(name, 0) == 0) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx::MailSettings s;
    vx::ApplyMailSettingsLines(vx::MailFileLines(vx::fuzz::Text(data, size)), s);
    const std::vector<std::string> lines = vx::MailSettingsLines(s);
    if (lines.size() != static_cast<std::size_t>(vx::kMailSettingsLines)) __builtin_trap();

    vx::MailContent c;
    c.sender_name = s.sender_name;
    c.from = s.sender_address;
    c.to = s.recipient;
    c.recipients = vx::SplitRecipients(s.recipient);
    c.subject = s.subject;
    c.body = {s.account, s.host};
    for (const std::string& r : c.recipients)
        if (r.empty() || r.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    std::string message;
    if (!vx::BuildMailMessage(c, 1765600000, message)) __builtin_trap();  // no attachments
    const std::size_t end = message.find("\r\n\r\n");
    if (end == std::string::npos) __builtin_trap();
    for (std::size_t pos = 0; pos < end;) {
        const std::size_t eol = message.find("\r\n", pos);
        if (!KnownHeader(message.substr(pos, eol - pos))) __builtin_trap();
        pos = eol + 2;
    }
    return 0;
}
