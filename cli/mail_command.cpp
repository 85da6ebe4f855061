// velomatix-cli mail --to ADDRESS NUMBER...: sends trips with the stored mail account.
#include <ostream>

#include "cli/output.h"
#include "cli/rider_context.h"
#include "mail/curl_smtp_client.h"
#include "mail/mail_settings.h"
#include "mail/mail_setup.h"
#include "mail/send_machine.h"
#include "trip/attachment_paths.h"

namespace vx::cli {

namespace {

const char* OutcomeText(MailOutcome outcome) {
    switch (outcome) {
        case MailOutcome::WrongLogin:
            return "wrong account or password";
        case MailOutcome::NotOnline:
            return "mail server not found (not online?)";
        case MailOutcome::WrongHost:
            return "the mail server's name has no address";
        case MailOutcome::NoLogin:
            return "the server did not confirm the login";
        default:
            return "not sent";
    }
}

}  // namespace

int MailCommand(Context& ctx) {
    std::optional<std::string> rider = TakeRiderOption(ctx.args);
    std::optional<std::string> to, subject;
    std::string message;
    if (!TakeOption(ctx.args, "--to", to, message, "an address") ||
        !TakeOption(ctx.args, "--subject", subject, message, "a text"))
        return Fail(ctx, message);
    if (!to) return Fail(ctx, "mail needs --to ADDRESS (see mail --help)");
    if (!NamesRecipients(*to))
        return Fail(ctx, "--to needs addresses such as name@example.org, separated by \";\"");
    if (ctx.args.empty()) return Fail(ctx, "mail needs trip numbers (see mail --help)");

    RiderContext rc;
    if (!OpenRider(ctx, rider, rc, message)) return Fail(ctx, message);
    std::vector<std::string> attachments;
    for (const std::string& a : ctx.args) {
        const std::optional<int> number = ParseTripNumber(a);
        const std::optional<std::size_t> index =
            number ? LineOfTripNumber(rc.trips.list, *number) : std::nullopt;
        if (!index) return Fail(ctx, "no trip with number " + a);
        const std::vector<std::string> paths =
            AttachmentPaths(rc.trips.paths.rider_folder, {rc.trips.list.lines[*index]});
        if (paths.empty()) return Fail(ctx, "trip " + a + " has no trip file to attach");
        attachments.push_back(paths.front());
    }

    const Paths& paths = rc.trips.paths;
    MailSettings settings;
    std::string error;
    const MailFileStatus status = ReadMailSettings(paths.mail_settings, settings, &error);
    if (status == MailFileStatus::Missing)
        return Fail(ctx, "no mail account set up yet (" + paths.mail_settings + ")");
    if (status == MailFileStatus::Unreadable) return Fail(ctx, error);
    if (auto service = ServiceSettingsFor(settings.port, MailServicePath(paths.grd_data), settings))
        settings = *service;
    std::vector<std::string> body = DefaultMailMessage();
    ReadMailMessage(paths.mail_message, body, nullptr);

    CurlSmtpClient client;
    SendMachine machine(client);
    const MailContent content =
        MailContentOf(settings, subject.value_or(settings.subject), body, attachments);
    if (!machine.Start(MailAccountOf(settings), content, *to)) return Fail(ctx, "not sent");
    while (machine.busy()) client.Poll(200);
    if (machine.outcome() != MailOutcome::Sent)
        return Fail(ctx, std::string(OutcomeText(machine.outcome())) + ": " + machine.detail());
    Line(ctx.out, "sent", "yes");
    Line(ctx.out, "attachments", Number(static_cast<std::int64_t>(attachments.size())));
    return 0;
}

}  // namespace vx::cli
