// The trip files of list lines that can be attached to a mail.
#pragma once

#include <string>
#include <vector>

namespace vx {

// For each line the DEO file "rider_folder/<base name>.DEO" when it exists. Left out: entries
// without recording ("NR"), lines without ";", and base names that are empty or hold "/", "\"
// or ".." (a list line never names a file outside the rider folder).
std::vector<std::string> AttachmentPaths(const std::string& rider_folder,
                                         const std::vector<std::string>& lines);

}  // namespace vx
