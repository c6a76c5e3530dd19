// The instance subsystem's reset.
#include "runner/instance/AsyncRequests.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/CommandInstance.h"

#include "runner/instance/EventLists.h"
#include "runner/instance/Instance.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/VariableLayout.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/instance/With.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

void Instance_ResetSubsystem()
{
    With_ListClear();
    Instance_FreeAll();
    Object_Free();
    Object_Init();
    Variable_ResetGlobals();
    Variable_ResetNames();
    VariableLayout_Reset();
    ObjectTable_Reset();
    g_Instance.requests = InstanceState::Requests{}; // deletes the records left
    // Ids, the pass number and the request list from the start; the tables the load column empties stay, and
    // every other table went back with its own reset above.
    g_Instance.passNumber = 0;
    g_Instance.destroyedCount = 0;
    g_Instance.potential = PotentialSettings{};
    Collision_ResetTree();
}

void Instance_ResetPass()
{
    Variable_ResetBuiltinState(); // score, lives, captions
    Instance_ResetSubsystem();
    MotionGrid_FreeAll();
    Event_ResetLists();
}

void Instance_ResetLoad()
{
    Path_Init();
    Object_Init();
    Script_FreeTable();
    TimeLine_Init();
}
