// One game writes to a save area at a time. The area's own file ".~area.lock" is locked by the process
// that holds the area (FileLock.h: never shared with a process it forks, gone with the process however it
// ends): taken at the start-up, the area's folder made first, before its tidying, and held for the pass.
// What stands at the lock's name is made a plain file of the player's first: a link (dangling or not), a
// pipe, a device or an empty folder is removed, a lock file the player may not write is made writable (or,
// when another user's, replaced). Before the first save of each game step the holder checks that the name
// still leads to the file it holds locked; one whose lock file was deleted meanwhile takes it again, or,
// when another game took it, becomes the second copy.
//
// A second copy is asked at its start whether to play on without saving or close (a box that cannot be
// shown plays on); it writes nothing there while the other runs, tries the lock again before the first save
// of each step and saves once it holds it, and says once when a save was dropped. Where the file system keeps no locks at all, the game
// says so once and goes on as the one copy; where the lock's name cannot be made a plain file (a folder
// with files in it), the game says that it cannot lock and asks before saving.
#pragma once
#include "runner/files/FileLock.h"

enum class SaveAreaClaim {
    Unasked,       // not taken yet (no area folder yet, or not asked)
    Held,          // this process holds the area
    HeldElsewhere, // another game holds it: nothing is written there while it does
    NoLock,        // writes go on unguarded: no lock can be kept there, or the area cannot be written at all
    Declined,      // the area cannot be locked, and the player chose to play without saving
};

struct SaveAreaState {
    SaveAreaClaim claim = SaveAreaClaim::Unasked;
    FileLock lock;            // the area's lock while held
    bool checked = false;     // this step's check of the claim is done (the step's end clears it)
    bool toldNoLock = false;  // the player was told that the area cannot be locked
    bool toldDropped = false; // the player was told that a save was dropped for another copy's sake
};

// The start-up's claim: the area's folder is made and taken. A second copy asks whether to play without
// saving, an area whose lock cannot be made whether to save anyway. False when the player chose to close
// this copy. Without a save area (no project name), true.
bool SaveArea_ClaimAtStart();
// True when this process may write to the save area now; called before every change there, the first call
// of a game step checking the claim again (see above), its folder made first when `make`. Without a save
// area, true.
bool SaveArea_Claim(bool make);
// The end of a game step: the next save checks the claim again.
void SaveArea_EndStep();
// A save dropped because this copy may not write the area: said once while another copy holds it (the
// player who chose to play without saving knows). True when the failure was that.
bool SaveArea_SayDropped(int error);
// True for the lock file's name (the tidying leaves it).
bool SaveArea_IsLockName(const char* leaf);
