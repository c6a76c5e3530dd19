// Shared set-up of the instance benchmarks: a fresh instance world whose code objects call the given
// compiled functions, and its tear-down.
#pragma once
#include <cstdint>

#include "runner/core/CodeObject.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/Event.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/Object.h"
#include "runner/instance/Variables.h"

namespace bench {

// Empty instance tables with four variable slots, and code index i bound to functions[i].
template <int32_t N>
void StartInstanceWorld(const CompiledFunctionEntry (&functions)[N])
{
    Instance_ResetPass();
    Instance_SetSlotCount(4);
    Variable_InitGlobals(4, 4);
    CodeGameInfo game;
    game.compiled = true;
    game.functions = functions;
    game.functionCount = N;
    Code_SetGameInfo(game);
}

// Objects 0..count-1, each with a Step event bound to code index 0, linked and listed for the event passes.
inline void AddStepObjects(int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        auto* object = new CObject(i);
        object->MakeEvent(EVENT_STEP, STEP_NORMAL)->LoadFromChunk(0);
        Object_Insert(object);
    }
    Object_SetCount(count);
    Object_LinkParents();
    Object_BuildEventLists();
}

inline void EndInstanceWorld()
{
    Event_ResetLists();
    Instance_ResetPass();
    Code_ResetCodeObjects();
}

} // namespace bench
