// The SMTP client over libcurl's multi interface. Nothing here waits: the owner calls Poll()
// from a timer (or a loop), which moves the transfers on and reports finished requests.
#pragma once

#include <memory>
#include <string>

#include "mail/smtp_client.h"

namespace vx {

struct SmtpClientOptions {
    long connect_s = 30;  // time-outs in seconds
    long stall_s = 60;    // no reply, or no progress of the upload, for this long
    std::string ca_file;  // certificates to trust instead of the system's (empty: the system's)
};

class CurlSmtpClient : public SmtpClient {
  public:
    explicit CurlSmtpClient(SmtpClientOptions options = {});
    ~CurlSmtpClient() override;
    CurlSmtpClient(const CurlSmtpClient&) = delete;
    CurlSmtpClient& operator=(const CurlSmtpClient&) = delete;

    void Open(const SmtpAccount& account) override;
    void Mail(const MailContent& content) override;
    void Quit() override;

    // Moves the transfers on; waits at most wait_ms for socket activity (0: not at all).
    // Reports finished requests through the events. True while a request is running.
    bool Poll(int wait_ms = 0);
    bool running() const;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

// The URL of a session: smtps:// for port 465, else smtp://; the EHLO name as path.
std::string SmtpUrl(const SmtpAccount& account);
// Whether the host is a loopback address, the only place a session may stay plain.
bool IsLoopbackHost(const std::string& host);

}  // namespace vx
