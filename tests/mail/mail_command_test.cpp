// velomatix-cli mail against a real SMTP server.
#include <gtest/gtest.h>

#include <filesystem>

#include "../cli/cli_run.h"
#include "local_smtp_server.h"
#include "mail/mail_settings.h"
#include "trip/paths.h"

namespace vx {
namespace {

using test::RunCli;

void WriteCsv(const std::string& path, int samples) {
    std::string text = "ZEIT,STRECKE,POWER\n";
    for (int i = 1; i <= samples; ++i)
        text += std::to_string(i) + "," + std::to_string(i * 0.01) + ",200,90,36,140,300,20,0,0\n";
    test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class CliMail : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::HaveAiosmtpd()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        std::string why;
        ASSERT_TRUE(server_.Start("127.0.0.1", why)) << why;
        for (const char* stem : {"20240401_080000", "20240402_170000"}) {
            WriteCsv(root_.file(std::string(stem) + ".csv"), 90);
            const test::CliResult r =
                RunCli(root_.path(), {"import", root_.file(std::string(stem) + ".csv"), "--dialect",
                                      "comma", "--rider", "ANNA"});
            ASSERT_EQ(r.code, 0) << r.err;
        }
        settings_.host = "127.0.0.1";
        settings_.port = server_.port();
        settings_.sign_on = "velo-cli";
        settings_.account = test::LocalSmtpServer::kUser;
        settings_.password = test::LocalSmtpServer::kPassword;
        settings_.sender_name = "Anna";
        settings_.sender_address = "anna@example.org";
        WriteSettings();
    }

    void WriteSettings() {
        ASSERT_TRUE(
            WriteMailSettings(BuildPaths(root_.path(), "ANNA", nullptr).mail_settings, settings_));
    }

    test::TempDir root_;
    test::LocalSmtpServer server_;
    MailSettings settings_;
};

TEST_F(CliMail, SendsTheTripFilesOfTheNumbers) {
    if (IsSkipped()) return;
    const test::CliResult r = RunCli(root_.path(), {"mail", "--to", "bob@example.org", "1", "2",
                                                    "--subject", "Two rides", "--rider", "ANNA"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Value(r.out, "sent"), "yes");

    const std::string envelope = test::ReadText(server_.file("msg1.json"));
    EXPECT_NE(envelope.find("\"mail_from\": \"anna@example.org\""), std::string::npos);
    EXPECT_NE(envelope.find("\"rcpt_tos\": [\"bob@example.org\"]"), std::string::npos);
    EXPECT_NE(envelope.find("\"ehlo\": \"velo-cli\""), std::string::npos);
    const std::string message = test::ReadText(server_.file("msg1.eml"));
    EXPECT_NE(test::WithoutCr(message).find("\nSubject: Two rides\n"), std::string::npos);
    const std::vector<std::string> deos = test::Deos(root_.path());
    ASSERT_EQ(deos.size(), 2u);
    for (const std::string& deo : deos) {
        const std::vector<std::uint8_t> bytes = test::ReadBytes(root_.path() + "/DATA/ANNA/" + deo);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(test::Attachment(message, deo), bytes) << deo;
    }
}

TEST_F(CliMail, FailuresExitWithTheReasonAndNeverThePassword) {
    if (IsSkipped()) return;
    test::CliResult r =
        RunCli(root_.path(), {"mail", "--to", "bob@example.org", "7", "--rider", "ANNA"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no trip with number 7"), std::string::npos) << r.err;
    for (std::vector<std::string> args :
         {std::vector<std::string>{"mail", "1"}, {"mail", "--to", "z_Mail_Adr_01", "1"},
          {"mail", "1", "--to"}}) {
        args.insert(args.end(), {"--rider", "ANNA"});
        r = RunCli(root_.path(), args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("--to"), std::string::npos) << r.err;
    }

    settings_.password = "not-the-Pw-4";
    WriteSettings();
    r = RunCli(root_.path(), {"mail", "--to", "bob@example.org", "1", "--rider", "ANNA"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("wrong account or password"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("535"), std::string::npos) << r.err;
    EXPECT_EQ((r.out + r.err).find("not-the-Pw-4"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(server_.file("msg1.eml")));
}

}  // namespace
}  // namespace vx
