// The core's fixed messages (written in English) in the window's language.
#pragma once

#include <QString>
#include <string>

namespace vx {

// The translation of a known core message; any other text is shown as it stands. A text of the
// form "subject: known message" keeps its subject and gets the message translated.
QString CoreMessage(const std::string& text);

}  // namespace vx
