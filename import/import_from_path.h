// The path form of an importer: the file read whole and handed to the importer of bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "trip/file_io.h"

namespace vx {

// Returns import_bytes(the file's bytes); a file that cannot be read gives an Import that is
// not ok, with the reason as its message.
template <class Import, class ImportBytes>
Import ImportFromPath(const std::string& path, ImportBytes&& import_bytes) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileBytes(path, bytes, &error) != ReadFileStatus::Ok) {
        Import r;
        r.message = error.empty() ? "cannot read " + path : error;
        return r;
    }
    return import_bytes(std::span<const std::uint8_t>(bytes));
}

}  // namespace vx
