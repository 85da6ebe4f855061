// The file dialog filter of every ride file the program reads, compressed or in an archive.
#pragma once

#include <QString>

namespace vx {

// "(*.fit *.FIT *.tcx ... *.gz *.GZ *.zip *.ZIP)": the patterns, in both cases (the dialog
// matches case-sensitively).
QString RideFilePatterns();

}  // namespace vx
