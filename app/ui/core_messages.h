// The core's fixed messages (written in English) in the window's language.
#pragma once

#include <QString>
#include <string>

#include "trip/trip_store.h"

namespace vx {

// The translation of a known core message; any other text is shown as it stands.
QString CoreMessage(const std::string& text);

// What storing a trip did or why it did not, in the window's language.
QString StoreMessage(const StoreResult& r);

}  // namespace vx
