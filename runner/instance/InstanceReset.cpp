// The instance subsystem's reset.
#include "runner/instance/InstanceReset.h"

#include "runner/core/NameRegistry.h"
#include "runner/instance/CollisionTree.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/Path.h"
#include "runner/instance/Object.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/With.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

void Instance_ResetPass()
{
    // What the assignment cannot do itself, before it: the with-list and the collision tree's lists link
    // through the instances, so they leave them while they stand (an instance the pass does not own, carried
    // or a layer script's, outlives it).
    With_ListClear();
    Collision_ClearLists();
    // Kept across it: the running room's header is the rooms' own, and the collision tree's generation only
    // grows, so that an entry of an older tree never looks held.
    RoomVariableFields* const room = g_Instance.builtins.room;
    const uint32_t treeGeneration = g_Instance.tree.generation;
    // Lets go of the captions, then the pass's instances, objects, global object, names, layouts, script
    // objects, requests, collision tree, event lists and motion grids, in that order.
    static_cast<InstancePass&>(g_Instance) = InstancePass{};
    Names_ClearObjects();
    g_Instance.builtins.room = room;
    g_Instance.tree.generation = treeGeneration + 1;
    Variable_InitCaptions();
}

// The objects go first, as the pass part's field, then the load part: the paths, the scripts and the time lines.
void Instance_ResetLoad()
{
    Object_Init();
    static_cast<InstanceLoad&>(g_Instance) = InstanceLoad{};
    Names_ClearScripts(); // the names the load part's tables gave the core
    Names_ClearTimelines();
}
