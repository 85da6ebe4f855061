// Sending one mail: open the session, send the message, quit, acting on each request's
// own result. Runs on the thread the client reports on; never waits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mail/smtp_client.h"

namespace vx {

enum class MailState { Idle = 0, Connecting = 10, Mailing = 11, Quitting = 99 };

enum class MailOutcome {
    None,
    Sent,
    WrongLogin,  // refused login (535)
    NotOnline,   // host name not found
    WrongHost,   // host name without an address
    NoLogin,     // the session opened without the login that was asked for
    Failed,      // any other failure; the detail line says which
};

class SendMachine {
  public:
    explicit SendMachine(SmtpClient& client);
    SendMachine(const SendMachine&) = delete;
    SendMachine& operator=(const SendMachine&) = delete;

    // "Send" is offered only while nothing is being sent and to_text names recipients.
    bool CanSend(const std::string& to_text) const;
    // Starts sending content to the addresses of to_text (";"-separated); false when
    // CanSend is not.
    bool Start(const SmtpAccount& account, const MailContent& content, const std::string& to_text);
    // Gives up a send in progress.
    void Abort();

    bool busy() const { return state_ == MailState::Connecting || state_ == MailState::Mailing; }
    MailState state() const { return state_; }
    MailOutcome outcome() const { return outcome_; }
    // The result line of a failure (and the server's words), without the password.
    const std::string& detail() const { return detail_; }
    const std::vector<std::string>& log() const { return log_; }
    int progress() const { return progress_; }  // 0..99
    bool progress_visible() const { return progress_visible_; }

    // Called after every change of the log, the state or the outcome.
    std::function<void()> changed;

  private:
    void AddLog(const std::string& line);
    std::string Masked(const std::string& text) const;
    void OnResult(const SmtpResult& result);
    void Fail(MailOutcome outcome, const std::string& line, const SmtpResult& result);
    void QuitSession();
    void Notify();

    SmtpClient& client_;
    MailState state_ = MailState::Idle;
    MailOutcome outcome_ = MailOutcome::None;
    SmtpAccount account_;
    MailContent content_;
    std::string detail_;
    std::vector<std::string> log_;
    int changes_ = 0;
    int progress_ = 0;
    bool progress_visible_ = false;
};

}  // namespace vx
