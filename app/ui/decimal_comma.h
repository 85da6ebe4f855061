// Number fields take the decimal comma of a German keyboard: it enters a point, the separator
// the program reads numbers with.
#pragma once

#include <QLineEdit>

namespace vx {

// From now on a comma typed into field is replaced by a point where it stands.
void CommaEntersPoint(QLineEdit* field);

}  // namespace vx
