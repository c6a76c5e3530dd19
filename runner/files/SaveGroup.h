// Save groups: the files a game writes into one folder below the save area (a save slot's folder; the
// area's own folder holds files written one by one) during one game step are kept whole or not at all,
// whatever moment the process is killed at.
//
// Each file still goes through a temporary renamed over the old one (FileReplace.cpp), so a reader finds
// the new file at once. Before the first file of a folder is replaced in a step, the folder gets a journal
// (".~group-<process>-<n>.journal"), locked by its process while the group is open; before each file is
// replaced for the first time in the step, its old copy is kept under a second name (a hard link,
// ".~old-...") and the journal names it, or names the file as new. The end of the step removes the journal,
// which is the moment the group counts as written, then the old copies. A start that finds a journal no
// process holds locked (its process was killed in the middle of a group, whatever process has its id now)
// puts every old copy back and removes the group's new files: the folder is as it was before the step. A
// group in which a write failed is put back the same way at the end of its step, so that it never stays
// half written.
#pragma once
#include <string>

// Called by the file replacement with the open folder of the target and the target's name in it, before
// the new file is renamed over the old one. False when the old copy or the journal could not be written,
// and the write must not go on.
bool SaveGroup_BeforeReplace(int folder, const std::string& folderPath, const std::string& leaf);
// A write into the folder failed (with that error number): the group is put back at its end, and the
// failed save said once there.
void SaveGroup_MarkFailed(const std::string& folderPath, int error);
// The end of a game step (and of a run): every open group is written (or put back when one of its writes
// failed) and forgotten.
void SaveGroup_EndStep();
// True while the folder has an open group (tests).
bool SaveGroup_IsOpen(const std::string& folderPath);

// A start-up's tidying of the save area (every folder below it, never through a link, at most a few levels
// deep): each folder with a journal gets its old files back, and the temporaries and old copies that a
// killed process left are removed. The number of groups put back.
int SaveGroup_Recover(const std::string& area);
// True for the names the file layer gives its own temporaries, old copies and journals (".~" first).
bool SaveGroup_IsOwnName(const char* leaf);
