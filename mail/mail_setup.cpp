#include "mail/mail_setup.h"

#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

bool IsServiceCode(const std::string& text) {
    if (text.size() != 4) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

SmtpAccount MailAccountOf(const MailSettings& s) {
    return {s.host, s.port, s.sign_on, s.account, s.password};
}

MailContent MailContentOf(const MailSettings& s, const std::string& subject,
                          const std::vector<std::string>& body,
                          const std::vector<std::string>& attachments) {
    MailContent c;
    c.sender_name = s.sender_name;
    c.from = s.sender_address;
    c.subject = subject;
    c.body = body;
    c.attachments = attachments;
    return c;
}

std::string MailServicePath(const std::string& grd_data) {
    return grd_data + "/MAIL_SERVICE.GRD";
}

std::optional<MailSettings> ServiceSettingsFor(const std::string& port_text,
                                               const std::string& service_path,
                                               const MailSettings& current) {
    if (!IsServiceCode(port_text)) return std::nullopt;
    struct stat st{};
    if (::lstat(service_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        (st.st_mode & 077) != 0 || st.st_uid != ::geteuid())
        return std::nullopt;
    std::vector<std::string> lines;
    if (ReadMailMessage(service_path, lines) != MailFileStatus::Ok || lines.size() < 5 ||
        lines[0] != port_text)
        return std::nullopt;
    MailSettings s = current;
    s.host = lines[1];
    s.port = "587";
    s.sender_name = s.sender_address = s.recipient = lines[2];
    s.subject = "Meine neuste Fahrt";
    s.sign_on = s.account = lines[3];
    s.password = lines[4];
    return s;
}

}  // namespace vx
