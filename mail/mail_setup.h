// From the stored mail settings to what one send needs, and the optional service account.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mail/mail_settings.h"
#include "mail/smtp_client.h"

namespace vx {

SmtpAccount MailAccountOf(const MailSettings& settings);

// The mail of the send panel: sender from the settings, the subject and text as typed.
MailContent MailContentOf(const MailSettings& settings, const std::string& subject,
                          const std::vector<std::string>& body,
                          const std::vector<std::string>& attachments);

// MAIL_SERVICE.GRD in the GRD_DATA folder: an optional file of five lines (code of four
// lower-case letters or digits, host, address, name, password). No account ships with the
// program; a site that has one puts it there, readable by the owner only.
std::string MailServicePath(const std::string& grd_data);

// The settings filled with the service account when port_text is the file's code; nothing
// when there is no such file, it is readable by others, or the code does not match.
std::optional<MailSettings> ServiceSettingsFor(const std::string& port_text,
                                               const std::string& service_path,
                                               const MailSettings& current);

}  // namespace vx
