// The mail account and address book (MAIL_SET.GRD) and the last message text
// (MAIL_MSG_MEMO.GRD), both text files with CR LF line ends in the GRD_DATA folder.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct MailSettings {
    std::string host = "smtp.example.org";
    std::string port = "25";
    std::string sign_on = "Name";  // name given with EHLO
    std::string account = "??????";
    std::string password;
    std::string subject = "Meine neuste Fahrt";
    std::string sender_name = "E-MAIL ADRESSE Sender";
    std::string sender_address = "E-MAIL ADRESSE Sender";
    std::string recipient = "E-MAIL ADRESSE Empfänger";
    std::array<std::string, 10> address_book{
        "z_Mail_Adr_01", "z_Mail_Adr_02", "z_Mail_Adr_03", "z_Mail_Adr_04", "z_Mail_Adr_05",
        "z_Mail_Adr_06", "z_Mail_Adr_07", "z_Mail_Adr_08", "z_Mail_Adr_09", "z_Mail_Adr_10"};
};

constexpr int kMailSettingsLines = 19;

// The lines of a mail file's bytes (Windows-1252, CR LF, LF or CR) as UTF-8.
std::vector<std::string> MailFileLines(std::string_view bytes);

// The file's 19 lines, in file order.
std::vector<std::string> MailSettingsLines(const MailSettings& settings);
// Takes as many fields as there are lines; fields without a line keep their value.
void ApplyMailSettingsLines(const std::vector<std::string>& lines, MailSettings& settings);

enum class MailFileStatus { Ok, Missing, Unreadable };

// Reads MAIL_SET.GRD into settings; a missing or unreadable file leaves them untouched.
MailFileStatus ReadMailSettings(const std::string& path, MailSettings& settings,
                                std::string* error = nullptr);
// Whether a mail account has been set up: the settings file exists and can be read.
bool MailAccountSetUp(const std::string& path);
// Writes the 19 lines readable by the owner only (the password is stored in plain text).
bool WriteMailSettings(const std::string& path, const MailSettings& settings,
                       std::string* error = nullptr);

// The message text a first mail starts with.
std::vector<std::string> DefaultMailMessage();
// Reads MAIL_MSG_MEMO.GRD; a missing or unreadable file leaves lines untouched.
MailFileStatus ReadMailMessage(const std::string& path, std::vector<std::string>& lines,
                               std::string* error = nullptr);
bool WriteMailMessage(const std::string& path, const std::vector<std::string>& lines,
                      std::string* error = nullptr);

}  // namespace vx
