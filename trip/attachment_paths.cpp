#include "trip/attachment_paths.h"

#include "trip/file_io.h"
#include "trip/trip_list.h"

namespace vx {

std::vector<std::string> AttachmentPaths(const std::string& rider_folder,
                                         const std::vector<std::string>& lines) {
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        if (IsManualEntry(line) || line.find(';') == std::string::npos) continue;
        const std::string base = BaseNameOfLine(line);
        if (base.empty() || base.find('/') != std::string::npos ||
            base.find('\\') != std::string::npos || base.find("..") != std::string::npos)
            continue;
        const std::string path = rider_folder + "/" + base + ".DEO";
        if (FileExists(path)) paths.push_back(path);
    }
    return paths;
}

}  // namespace vx
