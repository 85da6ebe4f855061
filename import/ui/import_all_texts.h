// The whole-history import's report and progress in the window's language.
#pragma once

#include <QString>
#include <QStringList>

#include "import/import_all.h"

namespace vx {

// One report line: the ride's source, then stored as what into which rider folder, a
// duplicate of which trip, refused why (the core's reason translated), or not reached.
// shown_source stands for the source (a shorter form of the path).
QString ImportAllLineText(const ImportAllLine& line, const QString& shown_source);

// The path shown for a ride file found below one of the chosen roots: from the root's own name
// on ("history/2019/ride.fit"); other paths as they are.
QString ShownSource(const std::string& source, const QStringList& roots);

// The time left as "m:ss" ("h:mm:ss" from an hour on); a dash while it is not known.
QString TimeLeftText(double seconds);

}  // namespace vx
