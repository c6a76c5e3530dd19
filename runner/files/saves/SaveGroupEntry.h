// One open save group: a folder's writes of this step, with its journal of what each file was and became.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "runner/files/saves/FileLock.h"
#include "runner/files/saves/SaveJournal.h"

struct SaveGroupEntry {
    std::string path;     // the folder, in full
    std::string relative; // the folder below the save area, as the journal's mark names it
    int folder = -1;
    FileLock journal; // locked while the group is open
    std::string journalName;
    SaveJournalChain chain;
    std::vector<SaveJournalEntry> entries; // as the journal holds them
    std::set<std::string> leaves;          // the files that joined the group
    std::vector<std::string> kept;         // the old copies, removed once the group is written
    // The area's key cannot be read: the group keeps old copies for its own step's failures, but writes no
    // journal (none could be marked without replacing the key that marks the journals waiting on it).
    bool unjournaled = false;
    bool failed = false;
    int error = 0;          // the first failed write's error number
    bool fileFault = false; // that write failed for its own file (not for the folder or the disk)
};
