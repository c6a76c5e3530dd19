// The player's way through the game's screens between missions, by what each screen shows: the title's
// menus (a new campaign, or a saved one continued, in the first slot on the easy difficulty), the opening
// cut-scene, the campaign map (its tutorial lessons read on, the region chosen, its mission pop-up's
// launch, the exit corner), the hangar's launch and the result screens clicked on.
#pragma once
#include <cstdint>
#include <string>

#include "tests/game/missions/PilotHands.h"

namespace pilot {

enum class Campaign { Ceres, Mars, CeresDebug }; // the last: the Ceres map with the campaign menu's debug switch on

// One frame on the title: down the menus to the new campaign (or, `resume`, the first slot's saved one).
void PlayTitle(Hands& hands, int32_t inRoom, bool resume, Campaign campaign);
void PlayCutscene(Hands& hands, int32_t inRoom);

// What a frame on the map came to.
enum class MapStep { Busy, Launched, Unreachable, Locked };
// One frame on the map towards the region's mission: the tutorial read on, other panels closed, the
// region clicked, its pop-up's launch pressed and let go.
MapStep PlayMap(Hands& hands, int32_t inRoom, int32_t region);
// A lesson of the map's tutorial read on with the space bar, when one waits for it.
bool ReadLesson(Hands& hands);
// A press on the region's painted shape, at a point that moves round it from frame to frame.
void PressRegion(Hands& hands, int32_t inRoom, const CInstance* node);
// The middle of a panel's button box, by the names of its corners' variables.
Point BoxCentre(const CInstance* panel, const char* x1, const char* y1, const char* x2, const char* y2);
// The map's exit corner (save and back to the title).
void LeaveMap(Hands& hands);
// One frame in the hangar: its tutorial read on, the primary weapon fitted on the loadout computer (the
// game's weapon number; -1 keeps the ship's), its launch button pressed.
void PlayHangar(Hands& hands, int32_t inRoom, int32_t primary = -1);
// The success or failure screen clicked on once it has stood a while.
void PlayResult(Hands& hands, int32_t inRoom);
// The menu of a chain that has the control: the last one of the object that is on.
CInstance* MenuOn(int32_t object);
// Up, down or enter, whichever brings the menu's selection to the entry and takes it.
void Choose(Hands& hands, const CInstance* menu, int32_t want);

} // namespace pilot
