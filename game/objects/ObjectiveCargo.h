// What the objective cargo kinds share: the tracking of being carried, moving and vulnerable, the
// objective pointer steered between the item and its destination, leaving and rejoining the arrow list
// with the signals to the trigger network, the leak directions, and the end of an item.
#pragma once
#include "game/kit/Kit.h"

namespace objective_cargo {

// a div b, of the whole parts (0 for a divisor of 0).
kit::Value IntDiv(const kit::Value& a, const kit::Value& b);
// Create: the hook point at h pixels above the origin, its parent this instance.
void MakeHookPoint(double height);
// Create: the health, the leak count per health and the leak directions, one in each equal sector.
void Leaks(double health);
// Create: the rest point and position buffers at the instance's position, not moving, not vulnerable.
void RestHere();
// Begin Step of every kind.
void BeginStep();
// End Step: off the arrow list and alarm 10 to the targets on pick-up, back on and alarm 9 on release.
void PickUpAndRelease();
// alarm[n] = 1 on every entry of the target queue, in queue order (an object index reaches each of its
// instances); the queue keeps its entries.
void SignalTargets(int n);
// Destroy of the power unit and the fuels: the queue freed, off the objective list, the pointer let go,
// the hook point gone, debris of the given particle type when the item was lost, the emitter freed; the
// cog also leaves the arrow list.
void Finish(const kit::Value& debris, bool arrows);

} // namespace objective_cargo
