// The save area's lock file: made a plain file of the player's and locked, and the check that a held lock
// still has its name.
#pragma once
#include <string>

#include "runner/files/FileLock.h"

enum class AreaLockTake {
    Held,          // locked by this process (the lock in `held`)
    HeldElsewhere, // another process holds it
    NoLocks,       // the file system keeps no locks
    Unwritable,    // the area's folder cannot be written (nothing can be saved there anyway)
    Odd,           // the name holds what cannot be made a plain file (a folder with files in it)
};

// Takes the lock of the area (its folder's full path), first making what stands at the lock's name a plain
// file of the player's.
AreaLockTake AreaLock_Take(const std::string& area, FileLock* held);
// True while the lock's name in the area still leads to the held file.
bool AreaLock_StillNamed(const std::string& area, const FileLock& held);
// The lock's name.
extern const char kAreaLockName[];
