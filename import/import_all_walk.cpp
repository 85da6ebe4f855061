#include "import/import_all_walk.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "import/ride_file.h"
#include "trip/message_text.h"

namespace vx {

namespace {

namespace fs = std::filesystem;

std::string ExtensionOf(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

WalkedFile Walked(std::string path) {
    WalkedFile f;
    if (!IsRideFileName(path)) f.refused = FillMessage(kNoImporterForType, {ExtensionOf(path)});
    f.path = std::move(path);
    return f;
}

bool Hidden(const fs::path& p) {
    const std::string name = p.filename().string();
    return !name.empty() && name[0] == '.';
}

void WalkFolder(const std::string& folder, std::vector<WalkedFile>& out) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (Hidden(it->path())) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec)) files.push_back(it->path().generic_string());
    }
    std::sort(files.begin(), files.end());
    for (std::string& f : files) out.push_back(Walked(std::move(f)));
}

}  // namespace

std::vector<WalkedFile> WalkImportPaths(const std::vector<std::string>& paths) {
    std::vector<WalkedFile> out;
    for (const std::string& path : paths) {
        std::error_code ec;
        const fs::file_status st = fs::status(path, ec);
        if (fs::is_directory(st)) {
            WalkFolder(path, out);
        } else if (fs::exists(st)) {
            out.push_back(Walked(path));
        } else {
            out.push_back({.path = path, .refused = kNoSuchPath});
        }
    }
    return out;
}

}  // namespace vx
