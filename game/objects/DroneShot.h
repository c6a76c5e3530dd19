// The drones' firing schedule: building it from its three values and walking it one step at a time.
#pragma once
#include "game/kit/Value.h"

namespace drone {

// count_limit = fire_rate + fire_burst_limit x fire_burst_rate, and shot_count: 0 everywhere but at
// fire_rate, fire_rate + fire_burst_rate, ... below the limit.
void BuildSchedule();
// One schedule step with the ship in reach: a hold entry moves on (announcing the wrap), a fire entry
// launches an obj_Drone_Bullet from the drone's position at the aim point shifted by up to fire_spread.
void ScheduleStep(const kit::Value& aimX, const kit::Value& aimY);

} // namespace drone
