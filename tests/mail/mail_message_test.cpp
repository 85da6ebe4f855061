#include "mail/mail_message.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_dir.h"

namespace vx {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string DecodeQuotedPrintable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "=\r\n") == 0) {
            i += 2;
        } else if (text[i] == '=') {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::uint8_t> DecodeBase64(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const std::size_t v = alphabet.find(c);
        if (v == std::string::npos) continue;  // line ends and padding
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return out;
}

TEST(MailMessage, RecipientsAreSplitTrimmedAndEmptyPartsSkipped) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"a@x.de", {"a@x.de"}},
        {"a@x.de; b@y.de", {"a@x.de", "b@y.de"}},
        {" a@x.de ;;b@y.de;", {"a@x.de", "b@y.de"}},
        {"; ;", {}},
        {"", {}},
        {"a@x.de\r\n;b@y.de", {"a@x.de", "b@y.de"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(SplitRecipients(text), expected) << text;
}

TEST(MailMessage, BodyLinesEndAfterTheLastAndLongLinesAreCut) {
    const std::vector<std::string> memo{"Hallo ", "", "0123456789"};
    EXPECT_EQ(BodyLine(memo, 1, 80), "Hallo ");
    EXPECT_EQ(BodyLine(memo, 2, 80), "");
    EXPECT_EQ(BodyLine(memo, 3, 10), "012345678");
    EXPECT_EQ(BodyLine(memo, 3, 11), "0123456789");
    EXPECT_EQ(BodyLine(memo, 4, 80), std::nullopt);
    EXPECT_EQ(BodyLine(memo, 0, 80), std::nullopt);
}

TEST(MailMessage, QuotedPrintableOfUmlautsEqualsSignsAndLongLines) {
    EXPECT_EQ(EncodeQuotedPrintable({ToLatin1("Grüße = 5€ ")}), "Gr=FC=DFe =3D 5?=20\r\n");

    const std::string long_line = ToLatin1(std::string(100, 'a') + "ä" + std::string(80, 'b'));
    const std::string encoded = EncodeQuotedPrintable({long_line, ""});
    for (const std::string& line : Lines(encoded)) EXPECT_LE(line.size(), 76u) << line;
    EXPECT_EQ(DecodeQuotedPrintable(encoded), long_line + "\r\n\r\n");
}

TEST(MailMessage, HeaderValuesCannotAddHeaderLines) {
    MailContent c;
    c.sender_name = "Jo\r\nBcc: evil@x.de";
    c.from = "jo@example.com\n";
    c.to = "coach@example.com\r\nBcc: evil@x.de";
    c.subject = "Tour\rBcc: evil@x.de";
    c.body = {"Hallo"};
    std::string message;
    ASSERT_TRUE(BuildMailMessage(c, 0, message));
    const std::string headers = message.substr(0, message.find("\r\n\r\n"));
    const std::vector<std::string> lines = Lines(headers);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "From: \"JoBcc: evil@x.de\" <jo@example.com>");
    EXPECT_EQ(lines[1], "Comments: This is a test");
    EXPECT_EQ(lines[2], "To: coach@example.comBcc: evil@x.de");
    EXPECT_EQ(lines[3], "Subject: TourBcc: evil@x.de");
    EXPECT_EQ(lines[4], "Date: Thu, 01 Jan 1970 00:00:00 +0000");
    for (const std::string& line : lines) EXPECT_NE(line.rfind("Bcc:", 0), 0u) << line;
    EXPECT_EQ(HookHeaderLine("FROM: a"), "FROM: a\r\nComments: This is a test");
    EXPECT_EQ(HookHeaderLine("To: from: a"), "To: from: a");
}

TEST(MailMessage, LongSubjectOutsideAsciiIsFoldedIntoShortEncodedWords) {
    MailContent c;
    c.from = "a@example.com";
    c.subject = "Übersicht " + std::string(40, 'x');
    for (int i = 0; i < 30; ++i) c.subject += "ä";
    std::string message;
    ASSERT_TRUE(BuildMailMessage(c, 0, message));
    const std::vector<std::string> lines = Lines(message.substr(0, message.find("\r\n\r\n")));
    std::string decoded;
    bool in_subject = false;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 78u) << line;
        if (line.rfind("Subject: ", 0) == 0 || (in_subject && line[0] == ' ')) {
            in_subject = true;
            const std::size_t start = line.find("=?iso-8859-1?Q?");
            ASSERT_NE(start, std::string::npos) << line;
            EXPECT_LE(line.size() - start, 75u);
            decoded += line.substr(start + 15, line.size() - start - 17);
        } else {
            in_subject = false;
        }
    }
    std::string expected = "=DCbersicht_" + std::string(40, 'x');
    for (int i = 0; i < 30; ++i) expected += "=E4";
    EXPECT_EQ(decoded, expected);
}

TEST(MailMessage, TextPartAndBinaryAttachmentRoundTrip) {
    test::TempDir dir;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7 + i / 256));
    const std::string path = dir.file("20261213_063000_0_ANNA.DEO");
    test::WriteBytes(path, bytes);

    MailContent c;
    c.sender_name = "Jürgen";
    c.from = "j@example.com";
    c.to = "coach@example.com";
    c.subject = "Meine Fahrt";
    c.body = {"Grüße", "", "Hier sind meine neusten Fahrten."};
    c.attachments = {path};
    std::string message;
    ASSERT_TRUE(BuildMailMessage(c, 1797143400, message));

    EXPECT_NE(message.find("From: =?iso-8859-1?Q?J=FCrgen?= <j@example.com>\r\n"),
              std::string::npos);
    EXPECT_NE(message.find("\r\nMessage-ID: <"), std::string::npos);
    EXPECT_NE(message.find("@example.com>\r\n"), std::string::npos);
    EXPECT_NE(message.find("charset=\"iso-8859-1\"\r\nContent-Transfer-Encoding: "
                           "quoted-printable\r\n\r\nGr=FC=DFe\r\n\r\nHier sind"),
              std::string::npos);

    const std::string marker = "filename=\"20261213_063000_0_ANNA.DEO\"\r\n\r\n";
    const std::size_t start = message.find(marker);
    ASSERT_NE(start, std::string::npos);
    const std::size_t data = start + marker.size();
    const std::size_t end = message.find("\r\n--", data);
    ASSERT_NE(end, std::string::npos);
    const std::string base64 = message.substr(data, end - data);
    for (const std::string& line : Lines(base64)) EXPECT_LE(line.size(), 76u);
    EXPECT_EQ(DecodeBase64(base64), bytes);
    EXPECT_EQ(message.substr(message.size() - 4), "--\r\n");

    // a file that cannot be read stops the mail instead of sending it without the trip
    c.attachments = {dir.file("MISSING.DEO")};
    std::string error;
    EXPECT_FALSE(BuildMailMessage(c, 0, message, &error));
    EXPECT_NE(error.find("MISSING.DEO"), std::string::npos);
    c.attachments = {dir.path()};
    EXPECT_FALSE(BuildMailMessage(c, 0, message, &error));
}

TEST(MailMessage, Base64PaddingForEachRemainder) {
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases{
        {{}, ""},
        {{'f'}, "Zg==\r\n"},
        {{'f', 'o'}, "Zm8=\r\n"},
        {{'f', 'o', 'o'}, "Zm9v\r\n"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(EncodeBase64(in), out);
}

}  // namespace
}  // namespace vx
