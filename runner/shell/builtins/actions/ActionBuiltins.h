// The drag-and-drop action built-ins (the action_* names): their registrar, their state (the relative flag
// lives with the running code's, core/CoreState.h) and the direct-call entry points compiled code uses without the
// built-in table.
#pragma once
#include "runner/shell/ShellState.h" // ActionParticleState
#include <cstdint>

class CInstance;

// Start of a pass: no particle system, every slot 0 (the relative flag goes with the core's reset).
void Action_Reset();

// Registers the 136 action_* names.
void InitActionFunctions();

// Direct calls of compiled code.
void Action_SetRelative(bool relative);
// Creates an instance of the object at (x, y), or at self's position plus (x, y) with the relative flag set,
// and runs its Create event; a missing object is reported and nothing is made.
void Builtin_ActionCreateObject(CInstance* self, int32_t objectIndex, float x, float y);
// Destroys self as instance_destroy does.
void Builtin_ActionKillObject(CInstance* self);
