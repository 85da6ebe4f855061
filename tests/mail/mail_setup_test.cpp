#include "mail/mail_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "trip/file_io.h"

namespace vx {
namespace {

void WriteService(const std::string& path, unsigned mode) {
    const std::string text = "ab12\r\nmail.service.example\r\nservice@example.com\r\nsvc\r\npw\r\n";
    ASSERT_TRUE(WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), nullptr,
        mode));
}

TEST(MailSetup, ServiceAccountComesOnlyFromAnOwnerOnlyFileWithTheTypedCode) {
    test::TempDir dir;
    const std::string path = MailServicePath(dir.path());
    MailSettings current;
    current.address_book[0] = "kept@example.com";

    EXPECT_EQ(ServiceSettingsFor("ab12", path, current), std::nullopt);  // no file: nothing

    WriteService(path, 0644);
    EXPECT_EQ(ServiceSettingsFor("ab12", path, current), std::nullopt);  // others may read it

    WriteService(path, 0600);
    for (const std::string typed : {"ab1", "AB12", "ab13", "25", "ab12 "})
        EXPECT_EQ(ServiceSettingsFor(typed, path, current), std::nullopt) << typed;

    const std::optional<MailSettings> s = ServiceSettingsFor("ab12", path, current);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "mail.service.example");
    EXPECT_EQ(s->port, "587");
    EXPECT_EQ(s->sender_address, "service@example.com");
    EXPECT_EQ(s->recipient, "service@example.com");
    EXPECT_EQ(s->sign_on, "svc");
    EXPECT_EQ(s->account, "svc");
    EXPECT_EQ(s->password, "pw");
    EXPECT_EQ(s->subject, "Meine neuste Fahrt");
    EXPECT_EQ(s->address_book[0], "kept@example.com");
}

TEST(MailSetup, SendTakesAccountAndSenderFromTheSettings) {
    MailSettings s;
    s.host = "h";
    s.port = "465";
    s.sign_on = "pc";
    s.account = "k";
    s.password = "p";
    s.sender_name = "Anna";
    s.sender_address = "anna@example.com";
    const SmtpAccount a = MailAccountOf(s);
    EXPECT_EQ(std::vector<std::string>({a.host, a.port, a.sign_on, a.account, a.password}),
              std::vector<std::string>({"h", "465", "pc", "k", "p"}));
    const MailContent c = MailContentOf(s, "Touren", {"Hallo"}, {"/x/A.DEO"});
    EXPECT_EQ(c.sender_name, "Anna");
    EXPECT_EQ(c.from, "anna@example.com");
    EXPECT_EQ(c.subject, "Touren");
    EXPECT_EQ(c.body, std::vector<std::string>{"Hallo"});
    EXPECT_EQ(c.attachments, std::vector<std::string>{"/x/A.DEO"});
}

}  // namespace
}  // namespace vx
