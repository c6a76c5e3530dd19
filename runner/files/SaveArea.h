// One game writes to a save area at a time. The area's own file ".~area.lock" is locked by the process
// that holds the area (FileLock.h: never shared with a process it forks, gone with the process however it
// ends): taken at the start-up when the area is there, before its tidying, or at the first write into a new
// area, and held for the pass. A game that finds the area held by another is told once, on the console and
// on screen, and writes nothing there for the rest of its pass: two games never mix one slot's files, and
// the second never writes its settings over the first's.
#pragma once

enum class SaveAreaClaim {
    Unasked,       // not taken yet (no area folder yet, or not asked)
    Held,          // this process holds the area
    HeldElsewhere, // another game holds it: nothing is written there
    NoLock,        // no lock can be made there (a read-only area, a file system without locks): writes go on
};

// Takes the save area for this process, making its folder first when `make`; true when this process may
// write there. Without a save area (no project name), true.
bool SaveArea_Claim(bool make);
// True for the lock file's name (the tidying leaves it).
bool SaveArea_IsLockName(const char* leaf);
