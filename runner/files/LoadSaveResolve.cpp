// File-name resolution: the program folder for reading, the save area for writing.
#include "runner/files/LoadSaveResolve.h"

#include <cstring>

#include "runner/core/Console.h"
#include "runner/files/AllowList.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"

namespace {
// The current working folder, read at each resolution.
std::string WorkingFolder() { return FileName_SystemPath("."); }

// A game's name in full. A name that begins with a folder the system gave (the save area, the program
// folder, the working_directory text: names made from game_save_id and the like) keeps that folder as the
// system path it is, a '\' in it a letter of a name; only the rest splits at both separators.
std::string FullName(const char* name)
{
    std::string text = name;
    for (const std::string* root : {&g_Files.saveFolder, &g_Files.gameFolder, &g_Files.workingDirectory}) {
        const std::string& folder = *root;
        bool begins = folder.find('\\') != std::string::npos && text.compare(0, folder.size(), folder) == 0 &&
                      (text.size() == folder.size() || text[folder.size()] == '/' || text[folder.size()] == '\\');
        if (begins) return FileName_FullPathFrom(folder, text.substr(folder.size()));
    }
    return FileName_FullPath(text);
}

void CopyOut(char* out, size_t size, const std::string& text)
{
    if (!out || size == 0) return;
    if (text.size() >= size) {
        out[0] = '\0';
        return;
    }
    memcpy(out, text.c_str(), text.size() + 1);
}
}

std::string LoadSave_BundlePath(const char* name)
{
    if (!name) return "";
    std::string full = FullName(name);
    const std::string& game = g_Files.gameFolder;
    std::string working = WorkingFolder();
    if (!game.empty()) {
        if (FileName_InFolder(full, working))
            return FileName_InFolder(full, game) ? full : FileName_Join(game, FileName_After(full, working));
        const std::string& text = g_Files.workingDirectory;
        if (FileName_InFolder(full, text)) return FileName_Join(game, FileName_After(full, text));
    }
    return AllowList_Match(g_Files.readAllowList, full) ? full : std::string();
}

std::string LoadSave_SavePath(const char* name, bool report)
{
    if (!name) return "";
    std::string full = FullName(name);
    const std::string& save = g_Files.saveFolder;
    bool listed = AllowList_Match(g_Files.writeAllowList, full);
    std::string result;
    // With no save folder every name would count as inside it: nothing is written.
    if (!save.empty()) {
        std::string working = WorkingFolder();
        const std::string& program = g_Files.workingDirectory;
        // A game started from a folder above its own (its program folder inside the working folder) keeps
        // its names re-based from the program folder: where the player started it from never moves its saves.
        bool programInside = program.size() > working.size() && FileName_InFolder(program, working);
        // The save folder is tested first: under a home working folder it lies inside the working folder.
        if (FileName_InFolder(full, save)) result = full;
        else if (FileName_InFolder(full, working) && !(programInside && FileName_InFolder(full, program)))
            result = FileName_Join(save, FileName_After(full, working));
        else if (FileName_InFolder(full, program)) result = FileName_Join(save, FileName_After(full, program));
        else if (listed) return full;
        if (!result.empty() && result != save) {
            if (listed && report) Console_Output("Warning! Save location - redirected to: '%s'\n", result.c_str());
            return result;
        }
    }
    if (report) Console_Output("Error! not allowing save with filename '%s'\n", full.c_str());
    return "";
}

void LoadSave_ResolveSavePath(char* out, size_t size, const char* name) { CopyOut(out, size, LoadSave_SavePath(name)); }
