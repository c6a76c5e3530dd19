// Fuzzes the save-area resolver: whatever the name, a non-empty result lies in the save folder or is a name
// the player chose (a whole allow-list entry, or inside a prefix entry). The save folder itself may come
// from a project name in the input, and must then be one folder below the data base.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "runner/files/AllowList.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/gamefile/Directories.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

namespace {
std::string g_Root;

void SetUpOnce()
{
    if (!g_Root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_save_XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    g_Root = pattern;
    std::string work = g_Root + "/work";
    if (mkdir(work.c_str(), 0755) != 0 || chdir(work.c_str()) != 0) abort();
    setenv("XDG_DATA_HOME", (g_Root + "/save").c_str(), 1);
}

// The save folder a project name gives: "<root>/save/<one folder>/".
std::string SaveFolderOf(const std::string& project)
{
    g_GameFile.paths.saveDirectory.clear();
    g_GameFile.paths.projectName = project;
    g_GameFile.paths.generalFlags = 0;
    std::string folder = Runner_GetSaveDirectory();
    std::string base = g_Root + "/save/";
    if (project.empty()) return folder;
    if (folder.compare(0, base.size(), base) != 0 || folder.back() != '/') abort();
    std::string part = folder.substr(base.size(), folder.size() - base.size() - 1);
    if (part.empty() || part == "." || part == ".." || part.find('/') != std::string::npos ||
        part.find('\\') != std::string::npos)
        abort();
    return folder;
}

bool InsideOrListed(const std::string& result)
{
    if (FileName_InFolder(result, g_Files.saveFolder) && result != g_Files.saveFolder) return true;
    return AllowList_Match(g_Files.writeAllowList, result);
}
}

// First byte: bit 0 a whole entry, bit 1 a prefix entry, bit 2 a working_directory text, bit 3 no project,
// bit 4 the name under the fuzzer's root, bit 5 the text up to the first line break is the project name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    SetUpOnce();
    Files_Reset();
    uint8_t flags = data[0];
    std::string name(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string saveFolder = g_Root + "/save/Project/";
    if (flags & 32) {
        size_t cut = name.find('\n');
        saveFolder = SaveFolderOf(name.substr(0, cut));
        name = cut == std::string::npos ? std::string() : name.substr(cut + 1);
        if (saveFolder.empty()) flags |= 8;
    }
    name = name.substr(0, name.find('\0'));
    Files_SetFolders(flags & 8 ? "" : saveFolder.c_str(), (g_Root + "/game/").c_str());
    if (flags & 1) AllowList_Add(g_Files.writeAllowList, (g_Root + "/Chosen.txt").c_str(), false);
    if (flags & 2) AllowList_Add(g_Files.writeAllowList, (g_Root + "/temp").c_str(), true);
    if (flags & 4) Files_SetWorkingDirectory((g_Root + "/wd/").c_str());
    // Names may also be given relative to the fuzzer's folders.
    if (flags & 16) name = g_Root + "/" + name;
    char out[2048];
    LoadSave_ResolveSavePath(out, sizeof out, name.c_str());
    std::string result = out;
    if (!result.empty()) {
        if (flags & 8) abort(); // no project name: nothing is written
        if (!InsideOrListed(result)) abort();
        if (result.find("/../") != std::string::npos || result.find("/./") != std::string::npos) abort();
    }
    return 0;
}
