// CRoom: defaults, the instance lists (own or live), making, deleting, purging and activating instances,
// copying a template into a running room, and scrolling.
#include "runner/rooms/Room.h"

#include "runner/core/ValueConversion.h"
#include "runner/graphics/view/Camera.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/physics/InstanceBody.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/core/CoreState.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "runner/rooms/RoomTable.h"

namespace {
// Bodies go into the world of the room that makes the instance (a room being built is not current yet).
void CreatePhysicsBody(CInstance* instance, CPhysicsWorld* world) { Physics_CreateInstanceBody(instance, world); }

// Blend and alpha of a record colour: low 24 bits, top 8 bits / 255.
int32_t BlendOf(uint32_t colour) { return static_cast<int32_t>(colour & 0xFFFFFF); }
// A record colour of 0x80FF0000 splits into blend 0xFF0000 and alpha 128 / 255, about 0.5.
float AlphaOf(uint32_t colour) { return static_cast<float>(colour >> 24) / 255.0f; }
}

int32_t Room_CameraForView(const RoomView& view)
{
    CameraViewRecord record;
    record.xview = Real_ClampToInt32(view.xview), record.yview = Real_ClampToInt32(view.yview);
    record.wview = Real_ClampToInt32(view.wview), record.hview = Real_ClampToInt32(view.hview);
    record.hspeed = view.hspeed, record.vspeed = view.vspeed;
    record.hborder = view.hborder, record.vborder = view.vborder;
    record.object = view.object;
    return g_CameraManager.CreateFromRoomView(record)->GetID();
}

int32_t Room_CameraCopy(int32_t camera)
{
    // A failed clone comes back as null and becomes -1, the same value a view without a camera
    // holds.
    CCamera* copy = g_CameraManager.CloneCamera(camera);
    return copy ? copy->GetID() : -1;
}

CRoom::CRoom() { Clear(); }

CRoom::~CRoom()
{
    // Leaving the current-room role comes first, so that Clear then works on this room's own lists
    // and the room table keeps no pointer to a deleted room.
    if (IsCurrent()) Room_SetCurrent(-1, nullptr);
    Clear();
}

// The order matters. FreeInstances takes each instance off its layer, so the layers must still
// exist, and the physics world must be deleted before the field reset below overwrites its
// pointer. The room's name and madeAtRunTime are left as they were.
void CRoom::Clear()
{
    FreeInstances();
    delete physicsWorld;
    physicsWorld = nullptr;
    Room_FreeLayers(this);

    // Resets only the base part of the room, the fields the room variables address; CRoom's own
    // members are reset one by one below, so a new member needs its own line here.
    static_cast<RoomVariableFields&>(*this) = RoomVariableFields{};
    colour = 0xC0C0C0;
    for (RoomBackgroundSlot& slot : backgrounds) slot.htiled = slot.vtiled = true;
    cachedTile = -1;
    clearWindow = false;
    clearDisplayBuffer = false;
    creationCodeText.clear();
    creationCodeIndex = -1;
    creationCode = nullptr;
    physicsWorldOn = false;
    gravityX = 0, gravityY = 10, metresPerPixel = 0.1f;
    idsToCreate.clear();
    hasRecord = false;
    roomFormat = 0;
    tiles.clear();
    instanceRecords.clear();
    tileRecords.clear();
}

void CRoom::InitNew()
{
    // Clear has to run before the assignments, since it sets hasRecord back to false and resets
    // speed.
    Clear();
    hasRecord = true;
    madeAtRunTime = true;
    speed = 30;
}

bool CRoom::IsCurrent() const { return Room_Current() == this; }
// While the room is current, m_Active and m_Inactive stay empty and the instances hang on the live
// lists. Code that may run in either state must therefore go through Active() and Inactive(), not
// the members.
InstanceList& CRoom::Active() { return IsCurrent() ? RoomList_Active() : m_Active; }
InstanceList& CRoom::Inactive() { return IsCurrent() ? RoomList_Inactive() : m_Inactive; }

// Copies the list heads, then empties the live lists, so the same chain of instances is never
// reachable from two lists. Whatever the room's own lists held before is overwritten, which is
// harmless only because GiveLiveLists left them empty.
void CRoom::TakeLiveLists()
{
    m_Active = RoomList_Active();
    m_Inactive = RoomList_Inactive();
    RoomList_Active() = InstanceList{};
    RoomList_Inactive() = InstanceList{};
}

void CRoom::GiveLiveLists()
{
    // Instances made while no room was current join this room's lists first, so none is lost.
    for (InstanceList* live : {&RoomList_Active(), &RoomList_Inactive()}) {
        InstanceList& own = live == &RoomList_Active() ? m_Active : m_Inactive;
        // Taking the head until none is left avoids following a next pointer that InsertByDepth
        // has just rewritten.
        while (CInstance* instance = live->head) {
            live->Remove(instance);
            own.InsertByDepth(instance);
        }
    }
    RoomList_Active() = m_Active;
    RoomList_Inactive() = m_Inactive;
    m_Active = InstanceList{};
    m_Inactive = InstanceList{};
}

void CRoom::Link(CInstance* instance, bool active)
{
    (active ? Active() : Inactive()).InsertByDepth(instance);
    // Unlink picks the list from this mark alone, so it must match the list the instance was
    // really put in.
    instance->roomList = active ? RoomListKind::Active : RoomListKind::Inactive;
}

void CRoom::Unlink(CInstance* instance)
{
    if (instance->roomList == RoomListKind::Active) Active().Remove(instance);
    else if (instance->roomList == RoomListKind::Inactive) Inactive().Remove(instance);
    instance->roomList = RoomListKind::None;
}

// Deletes both lists without unlinking instance by instance: next is read before the delete, and
// each list is then reset as a whole.
void CRoom::FreeInstances()
{
    for (InstanceList* list : {&Active(), &Inactive()}) {
        for (CInstance* instance = list->head; instance;) {
            CInstance* next = instance->next;
            Layer_RemoveInstance(this, instance);
            RoomList_Forget(instance);
            instance->roomList = RoomListKind::None;
            delete instance;
            instance = next;
        }
        *list = InstanceList{};
    }
}

// The new id is the last one plus one, and the counter is stored at once: after 100004 comes
// 100005. Depth must be set before Link, which sorts by it.
CInstance* CRoom::CreateInstanceDepth(float x, float y, float depth, int32_t objectIndex)
{
    int32_t id = Room_GetLastInstanceID() + 1;
    Room_SetLastInstanceID(id);
    auto* instance = new (InstanceSlotOf{objectIndex}) CInstance(x, y, id, objectIndex, true);
    instance->depth = depth;
    CreatePhysicsBody(instance, physicsWorld);
    Link(instance, true);
    RoomList_AddToIdHash(instance);
    Layer_PlaceInstance(this, instance);
    Collision_AddInstance(instance);
    return instance;
}

CInstance* CRoom::CreateInstance(float x, float y, int32_t objectIndex)
{
    // An object index that yields no object still makes an instance, at depth 0.
    CObject* object = Object_Get(objectIndex);
    return CreateInstanceDepth(x, y, object ? static_cast<float>(object->depth) : 0.0f, objectIndex);
}

CInstance* CRoom::CreateInstanceLayer(float x, float y, int32_t layer, int32_t objectIndex)
{
    // The layer is looked up before an id is taken, so a missing layer leaves the id counter
    // unchanged and nothing to undo.
    CLayer* onto = Layer_GetByID(this, layer);
    if (!onto) return nullptr;
    CObject* object = Object_Get(objectIndex);
    int32_t id = Room_GetLastInstanceID() + 1;
    Room_SetLastInstanceID(id);
    auto* instance = new (InstanceSlotOf{objectIndex}) CInstance(x, y, id, objectIndex, true);
    instance->depth = object ? static_cast<float>(object->depth) : 0.0f;
    CreatePhysicsBody(instance, physicsWorld);
    Link(instance, true);
    RoomList_AddToIdHash(instance);
    Layer_AddInstance(this, onto, instance);
    Collision_AddInstance(instance);
    return instance;
}

// Every reference the room holds is dropped before the memory goes. Null is accepted and does
// nothing. A caller walking a list must save the next pointer first, as PurgeDestroyed does.
void CRoom::DeleteInstance(CInstance* instance)
{
    if (!instance) return;
    Layer_RemoveInstance(this, instance);
    RoomList_Forget(instance);
    Unlink(instance);
    delete instance;
}

void CRoom::DeleteAllInstances()
{
    while (CInstance* instance = Active().head) DeleteInstance(instance);
}

void CRoom::DeleteAllInactive()
{
    while (CInstance* instance = Inactive().head) DeleteInstance(instance);
}

// Walks the inactive list as well as the active one. The question whether to rebuild is asked
// before the deletions, and the rebuild itself waits until the marked instances are gone.
void CRoom::PurgeDestroyed()
{
    // After a mass destruction one rebuild of the collision tree costs less than the single removals.
    bool rebuild = IsCurrent() && Collision_PurgeDropsTree();
    for (InstanceList* list : {&Active(), &Inactive()}) {
        for (CInstance* instance = list->head; instance;) {
            CInstance* next = instance->next;
            if (instance->marked) DeleteInstance(instance);
            instance = next;
        }
    }
    if (rebuild) Collision_RebuildTree();
}

// Two passes: unmarked instances leave the inactive list first, then marked ones leave the active
// list. An instance moved by the first pass may be met again in the second, but its mark is clear,
// so it stays. Next is saved each time because Link rewrites it.
void CRoom::ApplyActivations()
{
    // The object lists follow a deactivation at once (RoomList_SetActive); only the room lists move here.
    for (CInstance* instance = Inactive().head; instance;) {
        CInstance* next = instance->next;
        if (!instance->deactivated) {
            Unlink(instance);
            Link(instance, true);
        }
        instance = next;
    }
    for (CInstance* instance = Active().head; instance;) {
        CInstance* next = instance->next;
        if (instance->deactivated) {
            Unlink(instance);
            Link(instance, false);
        }
        instance = next;
    }
    // The pending changes belong to the live lists, so a room that is not current must not clear
    // them.
    if (IsCurrent()) RoomList_StepChanges().activationChanged.clear();
}

void CRoom::UpdateLayers() { Room_AdvanceLayers(this); }

void CRoom::ScrollBackgrounds()
{
    for (RoomBackgroundSlot& slot : backgrounds) {
        // Positions just accumulate and are not wrapped here: with hspeed 2, x goes 10, 12, 14 on
        // successive calls.
        slot.x += slot.hspeed;
        slot.y += slot.vspeed;
    }
}

// Copies keep the ids of their originals instead of drawing new ones. An active instance already
// marked deactivated, but not yet moved by ApplyActivations, is passed false to its CopyFrom yet
// still linked into the active list.
void CRoom::CopyInstancesOf(CRoom* source)
{
    for (bool active : {true, false}) {
        for (CInstance* from = (active ? source->Active() : source->Inactive()).head; from; from = from->next) {
            auto* copy = new CInstance(from->x, from->y, from->id, from->object_index, false);
            copy->CopyFrom(*from, active && !from->deactivated);
            Link(copy, active);
            RoomList_AddToIdHash(copy);
        }
    }
}

void CRoom::CreatePlacedInstances(const CRoom* source)
{
    for (const RoomInstanceRecord& record : source->instanceRecords) {
        // A record with a negative object index makes no instance and gets no entry in
        // idsToCreate.
        if (record.objectIndex < 0) continue;
        auto* instance = new (InstanceSlotOf{record.objectIndex})
            CInstance(static_cast<float>(record.x), static_cast<float>(record.y), record.id, record.objectIndex, true);
        instance->creationCode = record.creationCode;
        instance->image_xscale = record.xscale;
        instance->image_yscale = record.yscale;
        instance->image_blend = static_cast<uint32_t>(BlendOf(record.colour));
        instance->image_alpha = AlphaOf(record.colour);
        instance->image_angle = record.rotation;
        // Scale and angle were changed after construction, so the bounding box is marked stale
        // before the instance enters the collision tree.
        instance->bboxDirty = true;
        CreatePhysicsBody(instance, physicsWorld);
        Link(instance, true);
        RoomList_AddToIdHash(instance);
        Collision_AddInstance(instance);
        // No Create event runs here; the id is queued for whoever performs the events later.
        idsToCreate.push_back(record.id);
    }
    for (const RoomTileRecord& record : source->tileRecords) {
        RoomTile tile;
        tile.x = static_cast<float>(record.x), tile.y = static_cast<float>(record.y);
        tile.background = record.background;
        tile.left = record.left, tile.top = record.top, tile.width = record.width, tile.height = record.height;
        tile.depth = static_cast<float>(record.depth);
        tile.id = record.id;
        tile.xscale = record.xscale, tile.yscale = record.yscale;
        tile.blend = BlendOf(record.colour);
        tile.alpha = AlphaOf(record.colour);
        tile.visible = true;
        tiles.push_back(tile);
    }
}

void CRoom::CopyFrom(CRoom* source, bool createInstances)
{
    Clear();
    if (!source) return;
    // A plain member-wise copy that brings pointers and camera ids along, so physicsWorld and the
    // views' cameras still refer to the source's until replaced below. A shared world would be
    // deleted by both rooms.
    static_cast<RoomVariableFields&>(*this) = static_cast<const RoomVariableFields&>(*source);
    physicsWorld = nullptr; // the copy gets a world of its own below
    clearWindow = source->clearWindow;
    clearDisplayBuffer = source->clearDisplayBuffer;
    creationCodeText = source->creationCodeText;
    creationCodeIndex = source->creationCodeIndex;
    creationCode = source->creationCode;
    gravityX = source->gravityX, gravityY = source->gravityY, metresPerPixel = source->metresPerPixel;
    roomFormat = source->roomFormat;
    // Each view gets a clone of its camera, so changes to this room's cameras do not reach the
    // source's.
    if (g_Core.game.frameClockOn)
        for (RoomView& view : views)
            view.camera = view.camera >= 0 ? Room_CameraCopy(view.camera) : -1;
    // The world must exist before CreatePlacedInstances, which puts the new bodies into it.
    if (source->physicsWorld) physicsWorld = new CPhysicsWorld(*source->physicsWorld);

    // A run-time room owns its record; a running copy of a loaded room reads the template's. Both are kept
    // as copies here, so a template edited later does not change a room already made from it.
    hasRecord = source->hasRecord;
    instanceRecords = source->instanceRecords;
    tileRecords = source->tileRecords;

    Room_CopyLayers(this, source);
    // Tiles are either built from the records or copied ready-made, not both. The madeAtRunTime
    // tested is this room's own flag, which neither Clear nor this copy changes.
    if (createInstances && source->hasRecord) CreatePlacedInstances(source);
    else if (!createInstances && !madeAtRunTime) tiles = source->tiles;
    CopyInstancesOf(source);
}
