// Putting a folder back as a save group's journal says it was before the group, without ever putting an old
// copy over a file that took the name since the group (a later save's): that file is kept, and only the
// files the group itself put in place are put back or removed.
#pragma once
#include <string>
#include <vector>

#include "runner/files/SaveJournal.h"

// Puts back each file of the entries (the last one first) that still is the one the group placed, or that is
// gone; removes the old copies of the files kept; then removes the journal.
void SaveRollBack_Run(int folder, const std::vector<SaveJournalEntry>& entries, const std::string& journalName);
