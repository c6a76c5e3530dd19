// Putting a folder back as a save group's journal says it was before the group, without ever putting an old
// copy over a file that took the name since the group (a later save's): that file is kept, and only the
// files the group itself put in place are put back or removed.
#pragma once
#include <string>
#include <vector>

#include "runner/files/saves/SaveJournal.h"

// Puts back each file of the entries (the last one first) that still is the one the group placed, or that is
// gone; removes the old copies of the files kept; then removes the journal (none when `journalName` is empty: a group that wrote none). A file is the one placed when
// its size, modification time and (where `inodesKept`: the folder keeps its files' inodes, and is the one the
// group wrote in, not a copy of it) inode are. False, with the first error in `error`, when a step failed:
// the journal then stays, for the next start to finish the roll-back.
bool SaveRollBack_Run(int folder, const std::vector<SaveJournalEntry>& entries, const std::string& journalName,
                      bool inodesKept, int* error = nullptr);
