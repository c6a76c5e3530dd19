// The file layer's state: the program and save folders, the working_directory text, the allow-lists, the
// open save groups and the save area's lock, with what this copy saw of the area's files.
//
// The one record of the whole library: the save machinery (saves/) keeps its state here too, in fields of
// types its own headers define (SaveAreaClaim.h, SaveGroupEntry.h), which include nothing of the rest of
// the library. Files_Reset (FilesReset.h: the library table's "file layer" row) assigns `g_Files` fresh;
// the shell hands the folders over again in every start-up. The open save groups are ended by every game
// step's end, by the file built-ins' shut-down and by Files_Reset; the reset's assignment lets the save
// area's lock go (the next pass's start-up takes it again). Kept outside: the save groups' name serial (it
// only grows, so no pass's temporary names meet an earlier pass's) and four test seams, the machine id's
// file (MachineId.cpp, MachineId_SetFileTestSeam), the refused hard links (saves/SaveGroup.cpp), the step
// hook of the saves (saves/SaveSteps.cpp), and the refused locks (saves/FileLock.cpp).
#pragma once
#include <string>
#include <vector>

#include "runner/files/saves/SaveAreaClaim.h"
#include "runner/files/saves/SaveGroupEntry.h"

struct AllowListEntry {
    std::string text; // folded full path
    bool prefix = false;
};
// Newest entry last; walks go from the back (the list's head).
using AllowList = std::vector<AllowListEntry>;

struct FilesState {
    std::string gameFolder;       // folded, no trailing separator; empty while unknown
    std::string saveFolder;       // folded, no trailing separator; empty without a project name
    std::string workingDirectory; // folded, no trailing separator; empty while unset
    AllowList readAllowList;
    AllowList writeAllowList;
    std::vector<std::string> unsavedTold; // the files whose failed save the player was told of
    // Why the game has no save area at all, said once (the system gave no usable folder); empty when it has
    // one, or when none is asked for (no project name). While it is set, writes into the area are dropped.
    std::string noArea;
    bool toldNoArea = false;
    bool toldSecretsOpen = false;    // the player was told that the area's file system cannot keep a key private
    bool toldKeyUnreadable = false;  // the player was told that the journals' key cannot be read
    std::vector<SaveGroupEntry> saveGroups; // the open save groups (saves/SaveGroup.h), in opening order
    SaveAreaState area; // whether this process holds the save area, and its lock (saves/SaveArea.h)
};
extern FilesState g_Files;

// The shell hands over the save folder and the program folder (either may be null or empty: unknown).
void Files_SetFolders(const char* saveFolder, const char* gameFolder);
// The working_directory text of game code (null or empty: unset).
// Only the program folder (known as soon as the data file is, before the save folder).
void Files_SetGameFolder(const char* gameFolder);
void Files_SetWorkingDirectory(const char* folder);
// The system gave the game no save area: `why` says where it would save and why it cannot (said once, at
// the first dropped save unless the start-up has said it). Null or empty: it has one.
void Files_SetNoArea(const char* why, bool told);
