#include "mail/mail_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "trip/file_io.h"

namespace vx {
namespace {

std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = test::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

unsigned ModeOf(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 0777;
}

TEST(MailSettings, RoundTripIsNineteenCrLfLinesReadableByTheOwnerOnly) {
    test::TempDir dir;
    const std::string path = dir.file("MAIL_SET.GRD");
    MailSettings s;
    s.host = "mail.example.com";
    s.port = "587";
    s.sign_on = "rider-pc";
    s.account = "jürgen";
    s.password = "se cret;";
    s.subject = "Touren";
    s.sender_name = "Jürgen";
    s.sender_address = "j@example.com";
    s.recipient = "coach@example.com";
    s.address_book[0] = "a@example.com";
    s.address_book[9] = "z@example.com";
    ASSERT_TRUE(WriteMailSettings(path, s));
    EXPECT_EQ(ModeOf(path), 0600u);

    const std::string text = ReadText(path);
    EXPECT_EQ(text.rfind("mail.example.com\r\n587\r\nrider-pc\r\nj\xFCrgen\r\nse cret;\r\n", 0),
              0u);  // the password is line 5, in plain text, the file in Windows-1252
    int line_ends = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) line_ends += text.compare(i, 2, "\r\n") == 0;
    EXPECT_EQ(line_ends, kMailSettingsLines);

    MailSettings back;
    ASSERT_EQ(ReadMailSettings(path, back), MailFileStatus::Ok);
    EXPECT_EQ(MailSettingsLines(back), MailSettingsLines(s));

    // rewriting an existing world-readable file tightens it
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(WriteMailSettings(path, s));
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST(MailSettings, ShortFileFillsOnlyItsLinesAndMissingFileChangesNothing) {
    test::TempDir dir;
    const std::string path = dir.file("MAIL_SET.GRD");
    test::WriteBytes(path, {'h', '\r', '\n', '2', '5', '\r', '\n', 's', '\r', '\n', 'k', '\r', '\n',
                            'p', 'w'});  // five lines, the last without a line end
    MailSettings s;
    const MailSettings defaults;
    ASSERT_EQ(ReadMailSettings(path, s), MailFileStatus::Ok);
    EXPECT_EQ(s.host, "h");
    EXPECT_EQ(s.port, "25");
    EXPECT_EQ(s.sign_on, "s");
    EXPECT_EQ(s.account, "k");
    EXPECT_EQ(s.password, "pw");
    EXPECT_EQ(s.subject, defaults.subject);
    EXPECT_EQ(s.recipient, defaults.recipient);
    EXPECT_EQ(s.address_book, defaults.address_book);

    MailSettings untouched = s;
    EXPECT_EQ(ReadMailSettings(dir.file("NONE.GRD"), untouched), MailFileStatus::Missing);
    EXPECT_EQ(MailSettingsLines(untouched), MailSettingsLines(s));
}

TEST(MailSettings, LineBreakInsideAFieldDoesNotShiftLaterLines) {
    test::TempDir dir;
    const std::string path = dir.file("MAIL_SET.GRD");
    MailSettings s;
    s.subject = "two\r\nlines";
    ASSERT_TRUE(WriteMailSettings(path, s));
    MailSettings back;
    ASSERT_EQ(ReadMailSettings(path, back), MailFileStatus::Ok);
    EXPECT_EQ(back.subject, "twolines");
    EXPECT_EQ(back.sender_name, s.sender_name);
    EXPECT_EQ(back.address_book, s.address_book);
}

TEST(MailSettings, MessageTextRoundTripsWithItsEmptyLines) {
    test::TempDir dir;
    const std::string path = dir.file("MAIL_MSG_MEMO.GRD");
    std::vector<std::string> lines = DefaultMailMessage();
    EXPECT_EQ(ReadMailMessage(path, lines), MailFileStatus::Missing);
    EXPECT_EQ(lines, DefaultMailMessage());
    const std::vector<std::string> text{"Grüße", "", "", "Ende"};
    ASSERT_TRUE(WriteMailMessage(path, text));
    ASSERT_EQ(ReadMailMessage(path, lines), MailFileStatus::Ok);
    EXPECT_EQ(lines, text);
}

TEST(WriteFileAtomically, KeepsTheUsualModeUnlessAskedOtherwise) {
    test::TempDir dir;
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(WriteFileAtomically(dir.file("a"), bytes));
    EXPECT_EQ(ModeOf(dir.file("a")), 0644u);
    ASSERT_TRUE(WriteFileAtomically(dir.file("b"), bytes, nullptr, 0600));
    EXPECT_EQ(ModeOf(dir.file("b")), 0600u);
    EXPECT_EQ(test::ReadBytes(dir.file("b")), bytes);
}

}  // namespace
}  // namespace vx
