// The files a whole-history import reads: the paths given, folders walked recursively.
#pragma once

#include <string>
#include <vector>

namespace vx {

constexpr const char* kNoImporterForType = "no importer for files of type \"%1\"";
constexpr const char* kNoSuchPath = "no such file or folder";

struct WalkedFile {
    std::string path;
    std::string refused;  // why it is not read (not a ride file, not found); empty when it is
};

// Every file under paths in a fixed order: a file as given, a folder's files walked
// recursively in name order (hidden files and folders, whose names begin with ".", left out;
// links to folders are not followed). Files that are no ride file, compressed ride file or zip
// archive come with the reason kNoImporterForType and their extension.
std::vector<WalkedFile> WalkImportPaths(const std::vector<std::string>& paths);

}  // namespace vx
