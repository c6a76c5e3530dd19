// The running room's instances: the active and inactive lists, the instance hash by id, the last instance id,
// and the change lists of the current step. The room subsystem wraps these when it comes.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/instance/Instance.h"

InstanceList& RoomList_Active();
InstanceList& RoomList_Inactive();
StepChangeLists& RoomList_StepChanges();

// A new instance with the id after the last one: in its object's lists, the active list and the hash.
// No event is performed.
CInstance* RoomList_CreateInstance(float x, float y, int32_t objectIndex);
CInstance* RoomList_CreateInstanceDepth(float x, float y, float depth, int32_t objectIndex);
void Room_SetLastInstanceID(int32_t id);
int32_t Room_GetLastInstanceID();

CInstance* Instance_FindById(int32_t id);
// The id hash on its own, for rooms that keep their instances between visits and for saved games.
void RoomList_AddToIdHash(CInstance* instance);      // unless the id is already there
void RoomList_RemoveFromIdHash(CInstance* instance); // only when the id maps to this instance
void RoomList_ClearIdHash();                         // forgets every entry, deletes nothing
// Drops an instance from the id hash and the step's change lists (before it is deleted).
void RoomList_Forget(CInstance* instance);

// Deactivates or activates at once (flag and object lists); the room lists follow when the step changes apply.
void RoomList_SetActive(CInstance* instance, bool active);
void RoomList_QueueObjectChange(CInstance* instance);
void RoomList_QueueDepthChange(CInstance* instance);
// Takes an active instance out of the active list and puts it back at the place of its depth.
void RoomList_Resort(CInstance* instance);
// After a pass: pending object changes, activation moves, depth re-sorts; then the lists are emptied.
void RoomList_ApplyStepChanges();
// Unlinks and deletes every instance marked for destruction.
void RoomList_PurgeDestroyed();

// Shut-down and the restart loop: deletes every instance, empties the lists and the hash; last id 100000.
void Instance_FreeAll();
