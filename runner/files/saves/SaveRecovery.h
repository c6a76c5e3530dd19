// The start-up's tidying of the save area: the save groups a killed game left half written put back by
// their journals (SaveGroup.h), the temporaries and old copies of ended processes removed, and what it did
// said to the player.
#pragma once
#include <string>
#include <vector>

// What a start-up's tidying did: the groups put back, and the journals left where they are.
struct SaveRecoveryReport {
    int putBack = 0;
    std::vector<std::string> refused;    // journals (full paths) that this game did not write there: never obeyed
    std::vector<std::string> keyWaiting; // journals left until the area's key, there but unreadable, can be read
    int keyError = 0;                    // why the key cannot be read (0: it can, or there is none)
    std::vector<std::string> unfinished; // journals whose roll-back could not be finished now
    int error = 0;                       // the first unfinished roll-back's error
};
// A start-up's tidying of the save area (every folder below it, never through a link, at most a few levels
// deep): each folder with a journal of this game's gets its old files back, and the temporaries and old
// copies that a killed process left are removed. Only plain files are opened, never waiting on one; a
// journal in the area's own folder (which holds no groups) or without the game's mark is never obeyed. A
// journal is removed only once its folder is put back whole: one without the mark of this area's key (copied
// from another area, or the key lost), one of a folder copied without its files' times, and one whose
// roll-back failed stay where they are, with the old copies of their folder. The number of groups put back.
int SaveGroup_Recover(const std::string& area, SaveRecoveryReport* report = nullptr);
// The start-up's words on its tidying: the groups put back on the console; each journal left, once, naming
// its folder and what the player can do, on the console and on screen.
void SaveGroup_SayRecovered(const SaveRecoveryReport& report);
// The area's journal key is there but cannot be read (the error given): said once a pass, with what to do;
// the game saves without a journal until it can be read.
void SaveGroup_SayKeyUnreadable(int error);
