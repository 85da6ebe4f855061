// The libcurl client against a real SMTP server (aiosmtpd, started on a free local port).
#include "mail/curl_smtp_client.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "mail/send_machine.h"
#include "support/temp_dir.h"

extern char** environ;

namespace vx {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint8_t> DecodeBase64(const std::string& text) {
    static const std::string kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int have = 0;
    for (char c : text) {
        const std::size_t v = kAlphabet.find(c);
        if (v == std::string::npos) continue;  // line ends and padding
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        have += 6;
        if (have >= 8) {
            have -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> have) & 0xff));
        }
    }
    return out;
}

std::string WithoutCr(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The header names of a message, in order.
std::vector<std::string> HeaderNames(const std::string& message) {
    std::vector<std::string> names;
    std::istringstream in(WithoutCr(message));
    for (std::string line; std::getline(in, line) && !line.empty();)
        if (line[0] != ' ' && line[0] != '\t') names.push_back(line.substr(0, line.find(':')));
    return names;
}

// The decoded bytes of the attachment called name.
std::vector<std::uint8_t> Attachment(const std::string& message, const std::string& name) {
    const std::string text = WithoutCr(message);
    const std::size_t at = text.find("filename=\"" + name + "\"");
    if (at == std::string::npos) return {};
    const std::size_t start = text.find("\n\n", at);
    const std::size_t end = text.find("\n--", start);
    return DecodeBase64(text.substr(start, end - start));
}

class SmtpServer : public ::testing::Test {
  protected:
    void Start(const std::string& address = "127.0.0.1") {
        if (std::system("/usr/bin/python3 -c 'import aiosmtpd' 2>/dev/null") != 0)
            GTEST_SKIP() << "python3-aiosmtpd is not installed";
        const std::string script =
            std::string(VELOMATIX_SOURCE_DIR) + "/tests/mail/smtp_test_server.py";
        std::vector<std::string> args{"/usr/bin/python3", script, dir_.path(), "alice",
                                      "s3cret-Pw",        address};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(dir_.file("port"))) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "server did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        account_ = {address, ReadText(dir_.file("port")), "velo-host", "alice", "s3cret-Pw"};
    }

    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Sends and drives the client until the machine is done.
    void Send(SendMachine& machine, CurlSmtpClient& client, const MailContent& content,
              const std::string& to) {
        ASSERT_TRUE(machine.Start(account_, content, to));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (machine.busy()) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "send did not end";
            client.Poll(50);
        }
    }

    MailContent Content() {
        MailContent c;
        c.sender_name = "Rider One";
        c.from = "rider@example.org";
        c.subject = "Meine Fahrt";
        c.body = {"Hallo,", ".a line that starts with a dot", "Grüße"};
        std::vector<std::uint8_t> all(600);
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i * 7);
        test::WriteBytes(files_.file("20261212_101500_0_ANNA.DEO"), all);
        test::WriteBytes(files_.file("20261213_090000_1_ANNA.DEO"), {'.', '\r', '\n', '.'});
        c.attachments = {files_.file("20261212_101500_0_ANNA.DEO"),
                         files_.file("20261213_090000_1_ANNA.DEO")};
        return c;
    }

    test::TempDir dir_;
    test::TempDir files_;
    pid_t pid_ = 0;
    SmtpAccount account_;
};

TEST_F(SmtpServer, SendsEnvelopeHeadersAndAttachments) {
    Start();
    if (IsSkipped()) return;
    CurlSmtpClient client;
    SendMachine machine(client);
    const MailContent content = Content();
    Send(machine, client, content, "bob@example.org; ;carol@example.org");
    ASSERT_EQ(machine.outcome(), MailOutcome::Sent) << machine.detail();

    const std::string envelope = ReadText(dir_.file("msg1.json"));
    EXPECT_NE(envelope.find("\"mail_from\": \"rider@example.org\""), std::string::npos);
    EXPECT_NE(envelope.find("\"rcpt_tos\": [\"bob@example.org\", \"carol@example.org\"]"),
              std::string::npos);
    EXPECT_NE(envelope.find("\"ehlo\": \"velo-host\""), std::string::npos);
    EXPECT_NE(envelope.find("\"authenticated\": true"), std::string::npos);
    EXPECT_NE(ReadText(dir_.file("auth.log")).find("LOGIN alice ok"), std::string::npos);

    const std::string message = ReadText(dir_.file("msg1.eml"));
    EXPECT_EQ(HeaderNames(message),
              (std::vector<std::string>{"From", "Comments", "To", "Subject", "Date", "Message-ID",
                                        "MIME-Version", "Content-Type"}));
    for (const std::string& path : content.attachments)
        EXPECT_EQ(Attachment(message, std::filesystem::path(path).filename().string()),
                  test::ReadBytes(path))
            << path;
    EXPECT_NE(WithoutCr(message).find("\n.a line that starts with a dot"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("msg2.json")));
}

TEST_F(SmtpServer, WrongPasswordFailsWith535AndNeverShowsIt) {
    Start();
    if (IsSkipped()) return;
    account_.password = "wrong-Pw-77";
    CurlSmtpClient client;
    SendMachine machine(client);
    Send(machine, client, Content(), "bob@example.org");
    EXPECT_EQ(machine.outcome(), MailOutcome::WrongLogin);
    EXPECT_NE(machine.detail().find("Error=535"), std::string::npos) << machine.detail();
    EXPECT_FALSE(std::filesystem::exists(dir_.file("msg1.eml")));
    EXPECT_NE(ReadText(dir_.file("auth.log")).find("LOGIN alice refused"), std::string::npos);

    std::string log;
    for (const std::string& line : machine.log()) log += line + "\n";
    EXPECT_NE(log.find("AUTH *****"), std::string::npos) << log;
    for (const char* secret : {"wrong-Pw-77", "d3JvbmctUHctNzc=", "d3JvbmctUHctNzc"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        EXPECT_EQ(machine.detail().find(secret), std::string::npos) << secret;
    }
}

// Off this machine's own address the session needs STARTTLS: a plain server is refused
// before any login is sent.
TEST_F(SmtpServer, PlainServerOffLoopbackIsRefusedBeforeLogin) {
    Start("127.0.0.2");
    if (IsSkipped()) return;
    CurlSmtpClient client;
    SendMachine machine(client);
    Send(machine, client, Content(), "bob@example.org");
    EXPECT_EQ(machine.outcome(), MailOutcome::Failed) << machine.detail();
    EXPECT_FALSE(std::filesystem::exists(dir_.file("auth.log")));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("msg1.eml")));
}

TEST(SmtpUrl, ChoosesSchemeAndBracketsAndEscapesTheName) {
    struct Case {
        SmtpAccount account;
        const char* url;
    };
    const Case cases[] = {
        {{"mail.example.org", "465", "my pc", "", ""}, "smtps://mail.example.org:465/my%20pc"},
        {{"mail.example.org", "587", "velo", "", ""}, "smtp://mail.example.org:587/velo"},
        {{"::1", "25", "velo", "", ""}, "smtp://[::1]:25/velo"},
    };
    for (const Case& c : cases) EXPECT_EQ(SmtpUrl(c.account), c.url);
    EXPECT_TRUE(IsLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(IsLoopbackHost("::1"));
    EXPECT_FALSE(IsLoopbackHost("127.0.0.2"));
    EXPECT_FALSE(IsLoopbackHost("localhost.example.org"));
}

}  // namespace
}  // namespace vx
