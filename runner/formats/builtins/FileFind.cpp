// The file search: file_find_first scans the save area's and the program folder's match of a mask once
// and hands the names out one by one.
#include <dirent.h>
#include <fnmatch.h>

#include <algorithm>
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/files/FileNames.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/FileSystem.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
// A folder is taken only with the folder bit; a file with no other bit asked, or with one of them.
bool Wanted(int attributes, int mask)
{
    if (attributes & kFileAttrFolder) return (mask & kFileAttrFolder) != 0;
    int others = mask & ~kFileAttrFolder;
    return others == 0 || (attributes & others) != 0;
}

void FileFindList_AddUnique(std::vector<std::string>& list, const std::string& name)
{
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The entries of the resolved mask's folder that match its last part (letter case ignored, as the
// system's searches do).
void ScanFolder(const std::string& resolvedMask, int mask, std::vector<std::string>& list)
{
    if (resolvedMask.empty()) return;
    size_t slash = resolvedMask.rfind('/');
    std::string folder = slash == 0 ? "/" : resolvedMask.substr(0, slash);
    std::string pattern = resolvedMask.substr(slash + 1);
    if (pattern == "*.*") pattern = "*"; // the system's searches take it for every name, dotted or not
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        if (Wanted(File_GetAttributes(FileName_Join(folder, name)), mask)) FileFindList_AddUnique(list, name);
    }
    closedir(dir);
}

std::string NextName()
{
    FormatsState& state = g_Formats;
    if (!state.findActive || state.findNext >= state.findList.size()) return "";
    return state.findList[state.findNext++];
}
}

FILE_BUILTIN(F_FileFindFirst)
{
    FormatsState& state = g_Formats;
    state.findList.clear();
    state.findNext = 0;
    state.findActive = false;
    const char* mask = Arg_GetString(args, 0);
    int attributes = Arg_GetInt32(args, 1);
    if (mask) {
        ScanFolder(LoadSave_SavePath(mask, false), attributes, state.findList);
        ScanFolder(LoadSave_BundlePath(mask), attributes, state.findList);
    }
    state.findActive = !state.findList.empty();
    FileResult_String(result, NextName());
}

FILE_BUILTIN(F_FileFindNext) { FileResult_String(result, NextName()); }

FILE_BUILTIN(F_FileFindClose)
{
    g_Formats.findList.clear();
    g_Formats.findNext = 0;
    g_Formats.findActive = false;
}
