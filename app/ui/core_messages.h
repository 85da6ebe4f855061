// The core's messages (written in English, see trip/message_text.h) in the window's language.
// Every window shows a text that comes from the core through CoreMessage.
#pragma once

#include <QString>
#include <string>

#include "storing/store_new_trip.h"
#include "trip/trip_store.h"

namespace vx {

// The translation of a core message. A message made from a key with arguments (%1..%9) is
// recognised by its key: the key is translated and the arguments, themselves translated when
// they are core messages, are filled in again. Any other text is shown as it stands.
QString CoreMessage(const std::string& text);

// What storing a trip did or why it did not, in the window's language.
QString StoreMessage(const StoreResult& r);

}  // namespace vx
