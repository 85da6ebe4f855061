// velomatix-cli: the command-line tool over the core, for scripting, batch work and checking
// the program's files from outside.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "trip/settings_file.h"

namespace vx::cli {

// What every subcommand gets: the data root and its own arguments.
struct Context {
    std::string data_root;
    std::vector<std::string> args;
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    const char* name;
    const char* summary;  // one line for the tool's --help
    const char* usage;    // the subcommand's --help
    std::function<int(Context&)> run;
};

// The subcommands, in the order --help lists them. Add new ones here.
const std::vector<Command>& Commands();

int ShowCommand(Context& ctx);
int ListCommand(Context& ctx);
int CalendarCommand(Context& ctx);
int ImportCommand(Context& ctx);
int DownloadCommand(Context& ctx);
int ImportDeoCommand(Context& ctx);
int ImportAllCommand(Context& ctx);
int ExportCommand(Context& ctx);
int EraseCommand(Context& ctx);
int CopyToCollectionCommand(Context& ctx);
int JoinCommand(Context& ctx);
int SettingsCommand(Context& ctx);
int SummaryCommand(Context& ctx);
int ModelPowerCommand(Context& ctx);
int FitDumpCommand(Context& ctx);
int DeviceCommand(Context& ctx);
int SendDisplayCommand(Context& ctx);  // device send-display
// device get-settings|set-settings|set-clock
int DeviceSettingsCommand(Context& ctx, const std::string& sub);
int FirmwareCommand(Context& ctx);
int ScanCommand(Context& ctx);
int TotalsCommand(Context& ctx);
int EditCommand(Context& ctx);
int RegressCommand(Context& ctx);
int ControlCommand(Context& ctx);
int FitnessCommand(Context& ctx);
int CurveCommand(Context& ctx);
int CpCommand(Context& ctx);
int WbalCommand(Context& ctx);
int DecouplingCommand(Context& ctx);
int DiaryCsvCommand(Context& ctx);
int MailCommand(Context& ctx);

// Runs the tool; returns the exit code (0 ok, 2 failure).
int Run(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

constexpr int kExitFailure = 2;

// The settings file of the data root, read over the defaults.
std::string SettingsPath(const Context& ctx);
// Prints "velomatix-cli: <message>" as the one line of a failure and returns kExitFailure.
int Fail(Context& ctx, const std::string& message);

// Takes "NAME VALUE" out of args (the first occurrence); false with error ("NAME needs " +
// what) when NAME is the last argument.
bool TakeOption(std::vector<std::string>& args, const std::string& name,
                std::optional<std::string>& value, std::string& error,
                const char* what = "a value");

}  // namespace vx::cli
