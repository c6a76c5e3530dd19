// What the moving shooting targets share: the shuttle along one line between walls, the end of a target
// whose health has run out, and the wreck that takes over its mark and shows it.
#pragma once
#include "game/kit/Kit.h"

namespace shooting_target {

// The next position along (speed_x, speed_y), forwards while dir_right is set, backwards otherwise.
kit::Value NextX();
kit::Value NextY();
// Moves the physics position there when `free`, else turns back.
void MoveOrTurn(bool free);
// True once the damage the shots added has reached the target's health.
bool Spent();
// Leaves the objective and arrow lists.
void Leave();
// Makes the wreck at the target's place and hands it the mark of the side that scored the hit.
void Wreck(int32_t wreck);
// A wreck's Draw: the side's mark (blue for the player's hit, red for an ally's) in place of its own look.
void DrawWreck();
// alarm[n] = 1 on every id the target's queue holds that is live, in queue order; the queue stays.
void Signal(int32_t n);

} // namespace shooting_target
