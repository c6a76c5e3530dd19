// Fuzzes a save slot's folder as a start finds it: the input is split into the slot's files and the
// journal of a save group a killed process left (entries of "\n--\n"-separated parts: first the journal,
// then one file each). The start-up's tidying puts the group back, then every file is read as the slot
// readers read them (whole, bounded, byte by byte to the end and one past it). Nothing outside the slot's
// folder may change, and tidying twice finds nothing more to do.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runner/files/FilesState.h"
#include "runner/files/LoadSaveFile.h"
#include "runner/files/SaveGroup.h"

namespace {
std::string g_Root;
const char* const kNames[] = {"regown16.cmp", "regflt16.cmp", "camphead16.chd", "shpset16.shp", "tutbit16.tut", ".~old-3ffffe-0"};
constexpr size_t kLimit = 4096; // above every slot file's length (the largest, the found resources, has 1,001)

void SetUpOnce()
{
    if (!g_Root.empty()) return;
    char pattern[] = "/tmp/vexa_fuzz_slot_XXXXXX";
    if (!mkdtemp(pattern)) abort();
    g_Root = pattern;
    if (mkdir((g_Root + "/save").c_str(), 0755) != 0 || chdir(g_Root.c_str()) != 0) abort();
    FILE* sentinel = fopen((g_Root + "/outside.cmp").c_str(), "wb");
    if (!sentinel || fputs("outside", sentinel) < 0 || fclose(sentinel) != 0) abort();
    Files_Reset();
    Files_SetFolders((g_Root + "/save/").c_str(), (g_Root + "/").c_str());
}

void Put(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) abort();
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

void Empty(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* e = readdir(dir))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) unlink((folder + "/" + e->d_name).c_str());
    closedir(dir);
}

std::string Outside()
{
    FILE* file = fopen((g_Root + "/outside.cmp").c_str(), "rb");
    if (!file) return "";
    char buffer[16] = {};
    size_t n = fread(buffer, 1, sizeof buffer, file);
    fclose(file);
    return std::string(buffer, n);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (64u << 10)) return 0;
    SetUpOnce();
    const std::string slot = g_Root + "/save/Campaign/0";
    mkdir((g_Root + "/save/Campaign").c_str(), 0755);
    mkdir(slot.c_str(), 0755);
    Empty(slot);

    std::vector<std::string> parts;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0;;) {
        size_t cut = text.find("\n--\n", at);
        parts.push_back(text.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
        if (cut == std::string::npos) break;
        at = cut + 4;
    }
    Put(slot + "/.~group-3ffffe.journal", parts[0]);
    for (size_t i = 1; i < parts.size() && i <= std::size(kNames); ++i) Put(slot + "/" + kNames[i - 1], parts[i]);

    SaveGroup_Recover(g_Root + "/save");
    if (SaveGroup_Recover(g_Root + "/save") != 0) abort(); // nothing was left to put back
    for (const char* name : kNames) {
        std::string relative = std::string("Campaign/0/") + name;
        LoadSaveFile* file = LoadSaveFile_OpenSaveFirst(relative.c_str(), "rb");
        if (!file) continue;
        if (file->Size() < 0) abort();
        if (size_t(file->Size()) <= kLimit) {
            for (int64_t i = 0; i < file->Size(); ++i)
                if (LoadSaveFile_ReadChar(file) < 0) abort();
            if (LoadSaveFile_ReadChar(file) != -1) abort(); // one past the end: the error value
        }
        LoadSaveFile_Close(file);
    }
    if (Outside() != "outside") abort();
    return 0;
}
