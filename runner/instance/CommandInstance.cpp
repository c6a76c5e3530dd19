// Instance commands: creation with its Create event, destruction at most once, object and sprite changes,
// snapping to a grid, wrapping around the room and heading for a point.
#include "runner/instance/CommandInstance.h"

#include "runner/core/ErrorReport.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventRoom.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"

#include <cmath>
#include <cstdio>

namespace {

// Carries out the instance commands, checking object or sprite indices before anything is changed.
// Creation adds the instance to the room and then runs its Create event, so the caller gets an
// instance whose event is already over. Destruction runs the event, marks the instance and raises
// the shared destroyedCount that Collision_PurgeDropsTree reads; it frees nothing here. The
// movement commands go through the instance's setters instead of writing its fields.
CInstance* FinishCreation(CInstance* instance)
{
    PerformEvent(instance, instance, EVENT_CREATE, 0);
    instance->createPerformed = true; // also when the Create event destroyed it
    return instance;
}

bool CheckObject(int32_t objectIndex, const char* message)
{
    if (Object_Exists(objectIndex)) return true;
    Error_ReportRuntime(Command_FormatMessageNumber(message, objectIndex), false);
    return false;
}

} // namespace

// A null text counts as empty, and a result longer than 1023 characters is cut. Two results cannot
// be used side by side.
const char* Command_FormatMessageNumber(const char* text, int32_t number)
{
    static char buffer[1024]; // kept: held only until the caller has used the text
    std::snprintf(buffer, sizeof buffer, "%s%d", text ? text : "", number);
    return buffer;
}

// Null only for a bad object index. The returned instance may already be marked, if its Create
// event destroyed it.
CInstance* Command_CreateInstance(int32_t objectIndex, float x, float y)
{
    if (!CheckObject(objectIndex, "Creating instance for non-existing object: ")) return nullptr;
    return FinishCreation(RoomList_CreateInstance(x, y, objectIndex));
}

CInstance* Command_CreateInstanceDepth(int32_t objectIndex, float x, float y, int32_t depth)
{
    if (!CheckObject(objectIndex, "Creating instance for non-existing object: ")) return nullptr;
    return FinishCreation(RoomList_CreateInstanceDepth(x, y, static_cast<float>(depth), objectIndex));
}

void Command_DestroyInstance(CInstance* instance)
{
    if (!instance || instance->destroyPerformed) return;
    instance->destroyPerformed = true; // before the event: a Destroy event that destroys itself does not recurse
    PerformEvent(instance, instance, EVENT_DESTROY, 0);
    // Marked only after the event, so the Destroy event still runs on an unmarked instance.
    instance->marked = true;
    DenseBlock_NoteVisitChange(instance);
    // The guard on destroyPerformed lets each instance be counted only once.
    ++g_Instance.destroyedCount;
}

void Command_ChangeInstance(CInstance* instance, int32_t objectIndex, bool performEvents)
{
    if (!instance || !CheckObject(objectIndex, "Asking to change into non-existing object: ")) return;
    if (objectIndex == instance->object_index) return;
    // Destroy runs under the old object and Create under the new one. A change made from within
    // the instance's own Destroy event skips Destroy, which would otherwise start over. The
    // instance is neither marked nor counted as destroyed.
    if (performEvents && !instance->destroyPerformed) PerformEvent(instance, instance, EVENT_DESTROY, 0);
    instance->ChangeObject(objectIndex);
    if (performEvents) PerformEvent(instance, instance, EVENT_CREATE, 0);
}

// The sprite is checked before the instance, so a bad index is reported even when the instance is
// null.
void Command_SetSprite(CInstance* instance, int32_t spriteIndex)
{
    SpriteInfo sprite;
    if (!Sprite_GetInfo(spriteIndex, &sprite)) {
        Error_ReportRuntime(Command_FormatMessageNumber("Setting instance to non-existing sprite: ", spriteIndex), false);
        return;
    }
    if (instance) instance->SetSpriteIndex(spriteIndex);
}

void Command_MoveSnap(CInstance* instance, float hstep, float vstep)
{
    if (!instance) return;
    float x = instance->x, y = instance->y;
    // A step of zero or less leaves that axis alone. Under the default rounding mode halves go to
    // the even multiple: with step 16, 24 (1.5) becomes 32 and 40 (2.5) becomes 32 as well.
    if (hstep > 0) x = hstep * std::nearbyint(x / hstep);
    if (vstep > 0) y = vstep * std::nearbyint(y / vstep);
    instance->SetPosition(x, y);
}

void Command_WrapAction(CInstance* instance, bool horizontal, bool vertical)
{
    if (!instance) return;
    EventRoomInfo room;
    if (!Event_CurrentRoom(&room)) room = EventRoomInfo{};
    float w = 0, h = 0;
    SpriteInfo sprite;
    if (Sprite_GetInfo(instance->sprite_index, &sprite)) {
        w = sprite.width * instance->image_xscale;
        h = sprite.height * instance->image_yscale;
    }
    const float W = static_cast<float>(room.width), H = static_cast<float>(room.height);
    if (horizontal) {
        // The speed's sign keeps the instance from jumping straight back. In a room 640 wide with
        // a sprite 32 wide, moving right at x = 640 leads to -32, and there the left-hand test
        // fails because hspeed is positive.
        if (instance->hspeed < 0 && instance->x < 0) instance->SetPosition(W + instance->x + w, instance->y);
        if (instance->hspeed > 0 && instance->x >= W) instance->SetPosition(instance->x - W - w, instance->y);
    }
    if (vertical) {
        // Reads x after the horizontal step, so leaving through a corner wraps both axes in one
        // call.
        if (instance->vspeed < 0 && instance->y < 0) instance->SetPosition(instance->x, H + instance->y + h);
        if (instance->vspeed > 0 && instance->y >= H) instance->SetPosition(instance->x, instance->y - H - h);
    }
}

void Command_MoveTowardsPoint(CInstance* instance, float x, float y, float speed)
{
    if (!instance) return;
    // The offset to the point serves as speed components to give the direction, and the speed is
    // set last: an offset of 3 and 4 would otherwise leave a speed of 5, the distance.
    instance->SetHSpeed(x - instance->x);
    instance->SetVSpeed(y - instance->y);
    instance->SetSpeed(speed);
}
