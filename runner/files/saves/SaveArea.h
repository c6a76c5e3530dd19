// One game writes to a save area at a time. The area's own file ".~area.lock" is locked by the process
// that holds the area (FileLock.h: never shared with a process it forks, gone with the process however it
// ends): taken at the start-up, the area's folder made first, before its tidying, and held for the pass.
// The holder also marks the area's folder (a shared lock of its own open folder), so that while it lives no
// other game takes the area, whatever becomes of the lock file: the mark is asked before anything at the
// lock's name is repaired. What stands at the lock's name is made a plain file of the player's first: a
// link (dangling or not), a pipe, a device or an empty folder is removed, a lock file the player may not
// write is made writable (or, when another user's, replaced). The holder checks that the name still leads
// to the file it holds locked once a second of the main loop and before the first save of each game step;
// one whose lock file was removed or replaced takes it again, or, when another game took the area (its
// folder moved or deleted, and made anew by another game), becomes the second copy, said once. An area
// whose folder has gone is made anew by the next save, and locked before anything is written there.
//
// Where the file system refuses record locks, the area is held by a file made with create-exclusive that
// names its holder (AreaHeldFile.h): a second copy is asked at its start as anywhere; one left by a killed
// game is taken by the next start, and one of another host is left alone and said.
//
// A second copy is asked at its start whether to play on without saving or close (a box that cannot be
// shown plays on); it writes nothing there while the other runs, tries the lock again before the first save
// of each step and saves once it holds it, and says once when a save was dropped, and once, in a box, that
// it saves again. Where the lock's name cannot be made a plain file (a folder with files in it), the game
// says that it cannot lock and asks before saving; where not even a held file can be made, it says so once
// and goes on as the one copy.
//
// A copy that did not hold the area all along (a second copy, one whose lock was taken, one that could
// not lock) writes over nothing another copy saved since this one saw it (SaveAreaSeen.h): before the first
// write of a step into a save's folder (or of a file of the area's own folder) it looks for files another
// copy saved there since, and asks the player whether to save over them; No keeps the other copy's.
#pragma once
#include <string>

#include "runner/files/saves/SaveAreaClaim.h"

// The start-up's claim: the area's folder is made and taken. A second copy asks whether to play without
// saving, an area whose lock cannot be made whether to save anyway. False when the player chose to close
// this copy. Without a save area (no project name), true.
bool SaveArea_ClaimAtStart();
// True when this process may write to the save area now; called before every change there, the first call
// of a game step checking the claim again (see above), its folder made first when `make`. Without a save
// area, true. The first claim of the process (at the start, or else at its first save) notes what the area
// holds as seen.
bool SaveArea_Claim(bool make);
// The main loop's check, once a second: the holder's lock still has its name, or it is taken again (or
// this copy becomes the second).
void SaveArea_Watch();
// True when this process may replace the file at the full path: always for a holder that has
// held the area all along; else unless another copy saved there since this one saw it, when the player is
// asked, once a step for each save's folder and each file of the area's own folder.
bool SaveArea_MayReplace(const std::string& path);
// The end of a game step: the next save checks the claim again.
void SaveArea_EndStep();
// A save dropped because this copy may not write the area: said once while another copy holds it (the
// player who chose to play without saving knows), and not at all where the player chose to keep another
// copy's newer files (ECANCELED). True when the failure was one of these.
bool SaveArea_SayDropped(int error);
// A secret of the area's own folder (AreaSecret.h), made from `made` where the area holds none whole, and
// only by this copy while it may write the area: nothing is made while another game holds it, nor, when
// `unreadable` is given, over a file of the name that cannot be read (its error is put there and the answer
// is empty). Empty when there is none.
std::string SaveArea_Secret(const char* name, bool (*whole)(const std::string& bytes), const std::string& made,
                            int* unreadable = nullptr);
