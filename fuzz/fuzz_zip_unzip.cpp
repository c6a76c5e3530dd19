// Fuzzes zip_unzip on archive bytes: entries are written into a temporary save area and never outside it.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/files/FilesState.h"
#include "runner/formats/ZipExtract.h"

namespace {
// The folder tree is made on the first call and kept for the whole process, so every input shares
// one root.
const std::string& Root()
{
    static std::string root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_zip_XXXXXX").string();
        // mkdtemp overwrites the trailing X's in place, so it needs the string's own writable
        // buffer.
        std::string made = mkdtemp(pattern.data());
        std::filesystem::create_directories(made + "/save");
        std::filesystem::create_directories(made + "/work");
        std::filesystem::current_path(made + "/work");
        Files_SetFolders((made + "/save/").c_str(), (made + "/work/").c_str());
        Console_SetListenerTestSeam([](const char*, void*) {}, nullptr);
        return made;
    }();
    return root;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_Process.returnToCallerGame = true;
    const std::string& root = Root();
    Zip_ExtractAll(data, size, "fuzz.zip", "out");
    // Clears what this input extracted so the next starts without it; an absent folder is no
    // error.
    std::filesystem::remove_all(root + "/save/out");
    // The root holds just save and work, so a third name is an escape: ../../x taken from save/out
    // lands here as x.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        if (entry.path().filename() != "save" && entry.path().filename() != "work") abort(); // written outside
    return 0;
}
