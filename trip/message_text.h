// Messages of the core for the user: a fixed English text (the message's key) with %1..%9 for
// its arguments. The core hands the filled-in English text on (the command-line tool prints
// it as it is); the windows translate it through the table of app/ui/core_messages.cpp, which
// finds the key and the arguments again. A new message text is added to that table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vx {

// The key with %1..%9 replaced by the arguments (a missing argument leaves its %n).
std::string FillMessage(std::string_view key, std::initializer_list<std::string_view> args);

}  // namespace vx
