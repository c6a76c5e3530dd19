// The game step: the event passes over the current room's instances in their fixed order, the deferred
// instance changes applied after every pass, the per-instance upkeep before the passes (previous
// positions, image animation) and the motion step; it stops at once when a room change is pending.
#pragma once
#include <cstdint>

class CInstance;

// One pass of the script-object collector (name-keyed mode), with the layer scripts' instance as a root.
void Runner_CollectGarbage();

// One step (called by MainLoop_Iteration between the start and the end of a device frame).
void DoAStep();

// Applies the deferred lists in the order object changes, depth changes, activations.
void UpdateActiveLists();
void MainLoop_ApplyObjectChanges();
void MainLoop_ApplyDepthChanges();
// Empties the object-change and depth-change lists (start-up).
void MainLoop_ClearPendingLists();

// Advances the instance's image by its speed and wraps it over the image count; a wrap performs the
// animation-end event (Other 7) on it.
void MainLoop_AdvanceImageIndex(CInstance* instance);

// The motion step: friction, gravity, paths (end-of-path events) and speeds; true when the room's physics
// world was stepped instead.
bool HandleInstanceMovement(bool anyInstanceOnPath);
