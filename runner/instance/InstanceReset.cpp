// The instance subsystem's reset.
#include "runner/instance/AsyncRequests.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/CommandInstance.h"

#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableLayout.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/instance/With.h"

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
    Async_ResetRequests();
    g_Instance = InstanceState{}; // ids, the pass number and the request list from the start
    Collision_ResetTree();
}
