// The SMTP client the send machine drives: each request ends with one result carrying the
// request's type and its own code, so nothing has to be read back out of trace text.
#pragma once

#include <functional>
#include <string>

#include "mail/mail_message.h"

namespace vx {

enum class SmtpRequest { Open, Mail, Quit };

// Codes beside the SMTP reply codes (such as 535 for a refused login).
constexpr int kSmtpHostNotFound = 11001;
constexpr int kSmtpHostWithoutAddress = 11004;

struct SmtpResult {
    SmtpRequest request = SmtpRequest::Open;
    int code = 0;      // 0 done; else an SMTP reply code or a socket error code
    int reply = 0;     // the last SMTP reply of the request (235 after a login)
    std::string text;  // the server's or the system's words for a failure
};

struct SmtpAccount {
    std::string host;
    std::string port;
    std::string sign_on;  // name given with EHLO
    std::string account;
    std::string password;

    bool HasCredentials() const { return !account.empty() || !password.empty(); }
};

class SmtpClient {
  public:
    struct Events {
        std::function<void(const std::string&)> display;  // trace text
        std::function<void()> connected;
        std::function<void(const SmtpResult&)> request_done;
    };

    virtual ~SmtpClient() = default;

    void SetEvents(Events events) { events_ = std::move(events); }

    // Connects, greets and logs in; ends with a result for SmtpRequest::Open.
    virtual void Open(const SmtpAccount& account) = 0;
    // Sends one message over the open session; ends with a result for SmtpRequest::Mail.
    virtual void Mail(const MailContent& content) = 0;
    // Ends the session; its result (if any) carries SmtpRequest::Quit.
    virtual void Quit() = 0;

  protected:
    Events events_;
};

}  // namespace vx
