// The language start file "LANG.TXT", which the program reads from a path and then deletes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/language_file.h"
#include "fuzz/fuzz_input.h"
#include "trip/settings.h"

namespace {

// A folder of its own for the file, removed at exit.
struct LangFolder {
    std::string dir;
    std::string file;
    LangFolder() {
        char name[] = "/tmp/velomatix-lang-fuzz-XXXXXX";
        if (!::mkdtemp(name)) std::abort();
        dir = name;
        file = dir + "/LANG.TXT";
    }
    ~LangFolder() {
        ::unlink(file.c_str());
        ::rmdir(dir.c_str());
    }
};

const std::string& LangPath() {
    static const LangFolder folder;
    return folder.file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(LangPath().c_str(), "wb");
    if (!f) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    vx::Settings s = vx::DefaultSettings();
    vx::ApplyLanguageFile(LangPath(), s);
    if (::access(LangPath().c_str(), F_OK) == 0) __builtin_trap();  // the file is always deleted
    return 0;
}
