// velomatix-cli device send-display: sends one user display to a Torkon, as the editor does.
#include <ostream>

#include "cli/cli.h"
#include "cli/output.h"
#include "device/device_dialogue.h"
#include "device/display_transfer.h"
#include "trip/settings_file.h"

namespace vx::cli {

namespace {

bool ParseCode(const std::string& text, int& value) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoi(text);
    return true;
}

std::string ProblemText(const DisplayRecord& r) {
    switch (CheckDisplay(r)) {
        case DisplayProblem::UnknownLayout:
            return "layout " + std::to_string(r.layout) + " is none of 0, 1, 2, 5, 6, 8, 9";
        case DisplayProblem::FieldOutOfRange:
            return "field codes run from 1 to 24";
        case DisplayProblem::FieldNotOffered:
            return "layout " + std::to_string(r.layout) +
                   " offers the field codes 1 to 23 without 19 (19 and 24 only in layouts 1 and 2)";
        case DisplayProblem::Ok:
            break;
    }
    return {};
}

}  // namespace

// args: "send-display", 1|2, the layout and six field codes, optionally --port PATH.
int SendDisplayCommand(Context& ctx) {
    std::vector<std::string> args(ctx.args.begin() + 1, ctx.args.end());
    std::optional<std::string> port_path;
    if (std::string error; !TakeOption(args, "--port", port_path, error, "a path"))
        return Fail(ctx, error);
    if (args.size() != 8 || (args[0] != "1" && args[0] != "2"))
        return Fail(ctx, "send-display needs 1 or 2, a layout and six field codes");
    const int which = args[0] == "1" ? 1 : 2;
    DisplayRecord record;
    if (!ParseCode(args[1], record.layout))
        return Fail(ctx, "the layout " + args[1] + " is not a number");
    for (int i = 0; i < kDisplayPositions; ++i)
        if (!ParseCode(args[2 + static_cast<std::size_t>(i)],
                       record.fields[static_cast<std::size_t>(i)]))
            return Fail(ctx, "the field code " + args[2 + static_cast<std::size_t>(i)] +
                                 " is not a number");
    if (CheckDisplay(record) != DisplayProblem::Ok)
        return Fail(ctx, "cannot send this display: " + ProblemText(record));

    DisplayTransferEnv env;
    env.open = OpenPosixPort;
    env.ports = port_path ? PortTable{*port_path} : DefaultPortTable();
    const DisplayTransferResult r = TransferUserDisplay(env, which, record);
    const std::string where =
        r.port >= 0 ? (port_path ? *port_path : PortPath(env.ports, r.port)) : std::string();
    switch (r.outcome) {
        case DisplayTransferOutcome::Sent:
            Line(ctx.out, "port", where);
            Line(ctx.out, "sent", r.command);
            Line(ctx.out, "answer", r.answer);
            return 0;
        case DisplayTransferOutcome::NotFound:
            return Fail(ctx, port_path ? "no Torkon answered on " + *port_path
                                       : std::string("no Torkon answered on any port"));
        case DisplayTransferOutcome::NoAnswer:
            return Fail(ctx, "the Torkon on " + where + " did not answer " + r.command);
        case DisplayTransferOutcome::Refused:
            return Fail(ctx,
                        "the Torkon on " + where + " refused " + r.command + " (" + r.answer + ")");
        case DisplayTransferOutcome::WriteFailed:
        case DisplayTransferOutcome::PortLost:
            return Fail(ctx, "the command did not reach the Torkon on " + where);
        case DisplayTransferOutcome::BadDisplay:
            break;
    }
    return Fail(ctx, "cannot send this display: " + ProblemText(record));
}

}  // namespace vx::cli
