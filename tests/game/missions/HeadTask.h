// A machine that only its head can hurt (the centurion): shot at its head, which follows the body.
#pragma once

#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// Whether the body takes its damage through a head it keeps in `hit_point` (whose `parent` it is).
bool HurtByHead(const CInstance* body);
// The body's head (its `hit_point`) shot at until the body leaves the objective list or is gone.
TaskPtr DestroyByHead(double body);

} // namespace pilot
