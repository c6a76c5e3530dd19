// What the skeleton-animated machines share: a piece put on its bone, the pause freeze, the audio emitter,
// the AI's re-plan after a door changes the path grid, and the Draw with its shadow.
#pragma once
#include "game/kit/Kit.h"

namespace skeleton_machine {

// The bone's state read into self's `bone_map`; the piece's body placed at (x + "worldX", y + "worldY") and,
// unless `positionOnly`, turned to 360 - "worldAngle" (the bone turns counter-clockwise, the body clockwise).
void FollowBone(const char* bone, const kit::Value& piece, bool positionOnly = false);
// A value of self's `bone_map` after a bone was read.
kit::Value BoneValue(const char* key);
// The animation stands still while the game is paused.
void PauseFreeze();
// self's `s_emit` at (x, y, 0) with `range`, `falloff` = range * share and `rate`.
void SetUpEmitter(double range, double share, double rate);
// Every AI mover on a path plans again, every mover spawner checks its reach again.
void Replan();
// The shadow where the shadow layer lies, then the machine.
void DrawWithShadow();
// A flag that counts when its value truncated to an integer is 1 or more.
bool Whole(const kit::Value& flag);

} // namespace skeleton_machine
