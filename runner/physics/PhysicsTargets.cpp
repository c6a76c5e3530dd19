// Targets of the physics built-ins over the room's instance lists and the objects' family lists.
#include "runner/physics/PhysicsTargets.h"

#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

// Turns the target number of a physics call into instances: one function visits the live instances
// of the room or of an object, the other picks a single instance for a joint.
bool Physics_ForEachTarget(int32_t target, void (*visit)(CInstance* instance, void* user), void* user)
{
    if (target == PHYSICS_TARGET_ALL) {
        for (CInstance* i = RoomList_Active().head; i;) {
            // Read before the visit, so the walk does not need this instance's link once visit has
            // run.
            CInstance* next = i->next;
            if (i->IsLive()) visit(i, user);
            i = next;
        }
        return true;
    }
    if (target < 0 || target >= OBJECT_INDEX_LIMIT) return false;
    CObject* object = Object_Get(target);
    if (!object) return false;
    for (FamilyInstanceList::Node* node = object->familyInstances.head; node;) {
        FamilyInstanceList::Node* next = node->next;
        if (node->value && node->value->IsLive()) visit(node->value, user);
        node = next;
    }
    return true;
}

CInstance* Physics_ResolveJointInstance(int32_t value, CInstance* self, CInstance* other)
{
    if (value == PHYSICS_TARGET_SELF) return self;
    if (value == PHYSICS_TARGET_OTHER) return other;
    if (value >= OBJECT_INDEX_LIMIT) return Instance_FindById(value);
    // Negative values other than self and other, -3 included, name no object and end as null.
    CObject* object = value >= 0 ? Object_Get(value) : nullptr;
    return object && object->familyInstances.head ? object->familyInstances.head->value : nullptr;
}
