// The launch of a secondary-weapon pod's projectile, which every pod's Alarm 2 makes.
#pragma once
#include "game/kit/Kit.h"

namespace pod {

// One projectile of the pod's missile_type at the pod, turned to `angle` (also its start_rot), with the
// force (fx, fy) in its own frame applied at its room position taken as the local point; new_bullet
// holds it.
void LaunchOne(const Value& angle, const Value& fx, const Value& fy);
// The launch of the pods that fire one projectile: LaunchOne along the aim, then the launch sound.
void LaunchAlongAim(const Value& fx, const Value& fy);

} // namespace pod
