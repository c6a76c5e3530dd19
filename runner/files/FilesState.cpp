// The file layer's one state and the folders handed to it.
#include "runner/files/FilesState.h"

#include "runner/files/FileNames.h"

FilesState g_Files; // state: Files_Reset assigns it fresh (FilesReset.h)

namespace {
std::string FolderForm(const char* folder)
{
    if (!folder || !*folder) return "";
    return FileName_SystemPath(folder);
}
}

void Files_SetFolders(const char* saveFolder, const char* gameFolder)
{
    std::string save = FolderForm(saveFolder);
    if (save != g_Files.saveFolder) {
        // Another save area: the last one's lock goes, and this one is taken when first written or tidied.
        g_Files.area = SaveAreaState();
    }
    g_Files.saveFolder = save;
    g_Files.gameFolder = FolderForm(gameFolder);
}

void Files_SetGameFolder(const char* gameFolder) { g_Files.gameFolder = FolderForm(gameFolder); }

void Files_SetWorkingDirectory(const char* folder) { g_Files.workingDirectory = FolderForm(folder); }

void Files_SetNoArea(const char* why, bool told)
{
    g_Files.noArea = why ? why : "";
    g_Files.toldNoArea = told;
}
