// The save area's lock: its lock file made a plain file of the player's and locked, the area's folder marked
// by its holder, the held file where record locks are refused, and the check that a held lock still has its
// name.
#pragma once
#include <string>

#include "runner/files/saves/AreaHeldFile.h"
#include "runner/files/saves/FileLock.h"

enum class AreaLockTake {
    Held,          // locked by this process (in `held`)
    HeldElsewhere, // another process holds it (the held file's holder in `holder`, where there is one)
    NoLocks,       // the file system keeps no locks, and no held file can be made either
    Unwritable,    // the area's folder cannot be written (nothing can be saved there anyway)
    Odd,           // the name holds what cannot be made a plain file (a folder with files in it)
};

// What holds the area for this process. The folder's mark stays while the lock file is removed or replaced
// under it, so a second copy never takes the area from a live holder; where record locks are refused, the
// held file alone.
struct AreaLockHeld {
    FileLock file;     // the lock file, record-locked
    FileLock folder;   // the area's folder, marked with a shared lock (where its file system keeps one)
    AreaHeldFile held; // where record locks are refused: the file naming this process
};

// Takes the lock of the area (its folder's full path), first making what stands at the lock's name a plain
// file of the player's, unless another process holds the area. A lock this process held is given up, or
// kept while taken again on the same folder.
AreaLockTake AreaLock_Take(const std::string& area, AreaLockHeld* held, AreaHolder* holder);
// True while the lock's name in the area still leads to the held file.
bool AreaLock_StillNamed(const std::string& area, const AreaLockHeld& held);
// The lock's name.
extern const char kAreaLockName[];
// True for the names of the area's lock file and held file (the tidying leaves them).
bool AreaLock_IsLockName(const char* leaf);
