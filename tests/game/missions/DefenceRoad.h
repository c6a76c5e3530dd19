// The map's way to a defence of the Zuvaz, played as a player would: owned regions exploited for their
// resource points until an exploit brings the attack, then the defend screen's button pressed; and a
// defence given up from the pause screen.
#pragma once
#include <cstdint>

#include "tests/game/missions/FrontEndRoad.h"

namespace pilot {

// The owned region to exploit next: the least exploited, the richest of those; null when none is left.
CInstance* RegionToExploit();
// One frame on the map towards the defence: the tutorial read on, other panels closed, the region
// exploited, the defend screen's button pressed (Launched once it is). Unreachable when nothing is left
// to exploit and no attack has come.
MapStep PlayDefence(Hands& hands, int32_t inRoom);
// One frame of a defence given up: the pause screen opened with Escape and its "Abandon mission" taken,
// which counts as the defence lost.
void AbandonMission(Hands& hands, int32_t inRoom);

} // namespace pilot
