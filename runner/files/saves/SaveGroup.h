// Save groups: the files a game writes into one folder below the save area (a save slot's folder; the
// area's own folder holds files written one by one) during one game step are kept whole or not at all,
// whatever moment the process is killed at.
//
// Each file still goes through a temporary renamed over the old one (FileReplace.cpp), so a reader finds
// the new file at once. Before the first file of a folder is replaced in a step, the folder gets a journal
// (".~group-<process>-<n>.journal", SaveJournal.h), locked by its process while the group is open (a
// process lock, which a forked process never shares); before each file is replaced, the journal names it,
// its old copy (a hard link ".~old-...", or a copy where the file system has no hard links) or that it is
// new, and the file the group puts in its place. The end of the step removes the journal, which is the
// moment the group counts as written, then the old copies. A start that finds a journal no process holds
// locked (its process was killed in the middle of a group) and that carries this game's mark for that
// folder puts the folder back as it was before the step (SaveRecovery.h, SaveRollBack.h): every file the
// group placed gets its old copy back or goes, and a file that took its name since (a later save) is kept. A
// group in which a write failed is put back the same way at the end of its step, so that it never stays half
// written.
#pragma once
#include <cstdint>
#include <string>

#include <sys/stat.h>

// Called by the file replacement with the open folder of the target, the target's name in it and the new
// file that is to take that name (`placed`, its bytes' digest `digest`), before it is renamed over the old
// one. False when the old copy or the journal could not be written, and the write must not go on.
bool SaveGroup_BeforeReplace(int folder, const std::string& folderPath, const std::string& leaf, const struct stat& placed,
                             uint64_t digest);
// A write into the folder failed (with that error number; `fileFault` when for the file's own sake, not the
// folder's or the disk's): the group is put back at its end, and the failed save said once there.
void SaveGroup_MarkFailed(const std::string& folderPath, int error, bool fileFault);
// The end of a game step (and of a run): every open group is written (or put back when one of its writes
// failed) and forgotten.
void SaveGroup_EndStep();
// Every open group none of whose writes failed is written now: a file of the save area's own folder that the
// step writes after a save counts only once the save is whole. A failed group stays open to be put back at
// the step's end.
void SaveGroup_EndWritten();
// True while the folder has an open group (tests).
bool SaveGroup_IsOpen(const std::string& folderPath);

// Tests: hard links refused (EPERM) as on a file system without them; false gives them back.
void SaveGroup_RefuseHardLinksTestSeam(bool refuse);
