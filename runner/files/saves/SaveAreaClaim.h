// Whether this copy of the game holds its save area (SaveArea.h), with the lock that holds it and what it
// saw there: the save area's part of the file layer's record (FilesState.h).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "runner/files/saves/SaveAreaLock.h"
#include "runner/files/saves/SeenFiles.h"

enum class SaveAreaClaim {
    Unasked,       // not taken yet (no area folder yet, or not asked)
    Held,          // this process holds the area
    HeldElsewhere, // another game holds it: nothing is written there while it does
    NoLock,        // writes go on unguarded: no lock can be kept there, or the area cannot be written at all
    Declined,      // the area cannot be locked, and the player chose to play without saving
};

struct SaveAreaState {
    SaveAreaClaim claim = SaveAreaClaim::Unasked;
    AreaLockHeld lock;        // the area's lock while held
    AreaHolder holder;        // who holds it, where a held file names another host's game
    bool checked = false;     // this step's check of the claim is done (the step's end clears it)
    bool takenOnce = false;   // the area was claimed before: a later claim is no start
    bool heldAllAlong = false; // held since the first claim without a break: no other copy wrote there meanwhile
    bool toldNoLock = false;  // the player was told that the area cannot be locked
    bool toldDropped = false; // the player was told that a save was dropped for another copy's sake
    SeenFiles seen;           // what this copy last saw of each file of the area (SaveAreaSeen.h)
    int peeking = 0;          // reads are not seen (SaveSeen_BeginPeek), and the last one is kept:
    SeenRead peeked;
    std::vector<std::pair<std::string, bool>> decided; // this step's answers: a save's folder (or a file) and
                                                       // whether this copy's save goes over another's there
};
