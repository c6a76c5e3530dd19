// CInstance: construction with the object's defaults, destruction, copying, and the room's depth-ordered list.
#include "runner/instance/Instance.h"

#include <cstddef>

#include "runner/instance/CollisionPass.h"
#include "runner/instance/CollisionTree.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/InstancePool.h"
#include "runner/instance/InstanceSkeleton.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/VariableLayout.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SkeletonInstance.h"
#include "runner/shapes/SpriteShape.h"

// The hot group ends the instance, its visit word first (one aligned word), and what the collision pass reads
// of every instance lies in the line before it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CInstance, bboxDirty) + INSTANCE_HOT_GROUP_BYTES == sizeof(CInstance));
static_assert(offsetof(CInstance, vspeed) + sizeof(float) == sizeof(CInstance));
static_assert(offsetof(CInstance, bboxDirty) % 8 == 0);
// The place and speeds follow the variable key in their fields' order, as MotionField reads them.
static_assert(offsetof(CInstance, x) == offsetof(CInstance, variableKey) + sizeof(uint32_t) &&
              offsetof(CInstance, y) == offsetof(CInstance, x) + sizeof(float) &&
              offsetof(CInstance, hspeed) == offsetof(CInstance, x) + 2 * sizeof(float) &&
              offsetof(CInstance, vspeed) == offsetof(CInstance, x) + 3 * sizeof(float));
static_assert(offsetof(CInstance, bboxLeft) + 64 >= offsetof(CInstance, bboxDirty) &&
              offsetof(CInstance, objectNext) + sizeof(CInstance*) <= offsetof(CInstance, bboxDirty));
#pragma GCC diagnostic pop
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the visit word's bytes are read as one little-endian word");

InstanceState g_Instance; // state: Instance_ResetPass, each table by its own reset
// kept: follows the collision passes under way and the options' tree switch, which set it
uint32_t g_MoveListeners = 0;

InstanceHooks g_InstanceHooks; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

bool Sprite_GetInfo(int32_t sprite, SpriteInfo* out)
{
    *out = SpriteInfo{};
    const SpriteShape* s = Shapes_Sprite(sprite);
    if (!s) return false;
    out->width = s->width;
    out->height = s->height;
    out->xorigin = s->xOrigin;
    out->yorigin = s->yOrigin;
    out->bboxLeft = s->bboxLeft;
    out->bboxTop = s->bboxTop;
    out->bboxRight = s->bboxRight;
    out->bboxBottom = s->bboxBottom;
    out->frameCount = s->frameCount;
    out->precise = s->precise;
    out->kind = s->kind;
    return true;
}

void Instance_SetSlotCount(int32_t count) { g_Instance.slotCount = count < 0 ? 0 : count; }
int32_t Instance_SlotCount() { return g_Instance.slotCount; }

CInstance::CInstance(float x_, float y_, int32_t id_, int32_t objectIndex, bool addToObjectLists)
    : QZObjectBase(g_Instance.slotCount, VALUE_UNSET, OBJECT_KIND_INSTANCE)
{
    // First: what runs below may make other instances. An instance not made by the pool takes 0.
    variableSpace = static_cast<uint32_t>(InstancePool_TakeSpace());
    denseCount = g_Instance.slotCount;
    SetCreationNumber(g_Instance.passNumber);
    for (int32_t& a : alarm) a = -1;
    SetObjectIndex(objectIndex, addToObjectLists);
    x = xstart = xprevious = x_;
    y = ystart = yprevious = y_;
    id = id_;
    image_index = 0;
    tableIndex = ObjectTable_Add(this);
    // Name-keyed mode: the list, with the instance's built-in variables as accessor properties.
    if (g_InstanceHooks.nameKeyedObject) g_InstanceHooks.nameKeyedObject(this);
}

CInstance::~CInstance()
{
    LeaveObjectLists();
    Collision_RemoveInstance(this);
    if (physics && g_InstanceHooks.physicsDestroyBody) g_InstanceHooks.physicsDestroyBody(this);
    physics = nullptr;
    FreeSkeleton();
    ObjectTable_Remove(this);
    // While the instance is whole: freeing its variable array clears the instance's key of it.
    ReleaseVariables();
    // What the base's destructor then walks is no instance's any more: its fields (the key, the row) are gone.
    objectKind = OBJECT_KIND_PLAIN;
}

void* CInstance::operator new(size_t size) { return InstancePool_Allocate(size, 0); }

// Room for the block an instance's first variable makes: the header and the array the object's layout
// gives now. None while the layout has no place (the object's instances may never use a variable).
void* CInstance::operator new(size_t size, InstanceSlotOf of)
{
    const int32_t placed = VariableLayout_Placed(of.objectIndex, g_Instance.slotCount);
    const size_t space = placed > 0 ? QZObjectBase::DENSE_HEADER_BYTES +
                                          sizeof(ScriptValue) * static_cast<size_t>(VariableLayout_ArraySize(placed))
                                    : 0;
    return InstancePool_Allocate(size, space);
}

void CInstance::operator delete(void* slot) { InstancePool_Free(slot); }

void CInstance::operator delete(void* slot, InstanceSlotOf) { InstancePool_Free(slot); }

void CInstance::NoteMoved()
{
    Collision_NoteMoved(this);
    if (g_Instance.options.collisionTree) Collision_MarkMoved(this);
}

void CInstance::LeaveObjectLists()
{
    if (CObject* listing = ListingObject()) listing->RemoveInstance(this);
    // Lists left by no object (the instance forgot it): the instance must not stay in them.
    if (objectList) objectList->Remove(this);
    FamilyInstanceList::LeaveAll(this);
    previousObject = nullptr;
}

void CInstance::CopyFrom(const CInstance& source, bool addToObjectLists)
{
    LeaveObjectLists();
    carriedIntoRoom = false;
    id = source.id;
    sprite_index = source.sprite_index;
    image_index = source.image_index;
    image_speed = source.image_speed;
    image_xscale = source.image_xscale;
    image_yscale = source.image_yscale;
    image_angle = source.image_angle;
    image_alpha = source.image_alpha;
    image_blend = source.image_blend;
    mask_index = source.mask_index;
    depth = source.depth;
    precise = source.precise;
    x = source.x, y = source.y, xstart = source.xstart, ystart = source.ystart;
    xprevious = source.xprevious, yprevious = source.yprevious;
    direction = source.direction, speed = source.speed, friction = source.friction;
    gravity_direction = source.gravity_direction, gravity = source.gravity;
    hspeed = source.hspeed, vspeed = source.vspeed;
    bboxDirty = source.BoxStale();
    if (bboxDirty) Collision_NoteMoved(this);
    bboxLeft = source.bboxLeft, bboxTop = source.bboxTop, bboxRight = source.bboxRight, bboxBottom = source.bboxBottom;
    visible = source.visible, solid = source.solid, persistent = source.persistent;
    object_index = source.object_index;
    object = source.object;
    if (object && addToObjectLists) object->AddInstance(this);
    for (int32_t i = 0; i < INSTANCE_ALARM_COUNT; ++i) alarm[i] = source.alarm[i];
    if (varList && source.varList) varList->CopyFrom(*source.varList);
    if (source.HasSparseView()) {
        // The cells by slot number are replaced; the name-keyed list, copied above, stays.
        ReleaseSlotCells();
        slotCount = source.slotCount;
        denseCount = source.denseCount;
        sparse = new ObjectVarMap(8);
        ForEachVariable(&source, VariableCells::Visible,
                        [this](int32_t key, const ScriptValue* cell) { Value_CopyInto(GetVariableSlot(key), cell); });
    }
    marked = source.marked;
    deactivated = source.deactivated;
    DenseBlock_NoteVisitChange(this);
    path_index = source.path_index;
    path_position = source.path_position, path_positionprevious = source.path_positionprevious;
    path_speed = source.path_speed, path_scale = source.path_scale, path_orientation = source.path_orientation;
    path_endaction = source.path_endaction;
    pathXStart = source.pathXStart, pathYStart = source.pathYStart;
    timeline_index = source.timeline_index;
    timelinePrevious = source.timelinePrevious, timeline_position = source.timeline_position;
    timeline_speed = source.timeline_speed;
    timeline_running = source.timeline_running, timeline_loop = source.timeline_loop;
    outsideRoom = source.outsideRoom;
    creationCode = source.creationCode;
    if (source.skeleton) {
        FreeSkeleton();
        skeleton = CSkeletonInstance::CopyOf(*source.skeleton).release();
    }
    layerId = source.layerId;
}

void InstanceList::InsertByDepth(CInstance* instance)
{
    ++count;
    instance->sortDepth = instance->depth;
    // The place is after the last instance of a depth not above the new one's. The search runs from both
    // ends at once, so instances made at falling depths (each going first) cost as little as those made at
    // rising ones (each going last).
    const float depth = instance->depth;
    CInstance* after = tail;
    for (CInstance* before = head; after && after->sortDepth > depth; after = after->previous) {
        if (before->sortDepth > depth) {
            after = before->previous;
            break;
        }
        before = before->next;
    }
    instance->previous = after;
    if (after) {
        instance->next = after->next;
        if (after->next) after->next->previous = instance;
        else tail = instance;
        after->next = instance;
    } else {
        instance->next = head;
        if (head) head->previous = instance;
        else tail = instance;
        head = instance;
    }
}

void InstanceList::Remove(CInstance* instance)
{
    if (instance->previous) instance->previous->next = instance->next;
    else if (head == instance) head = instance->next;
    if (instance->next) instance->next->previous = instance->previous;
    else if (tail == instance) tail = instance->previous;
    instance->next = instance->previous = nullptr;
    --count;
}

CSkeletonInstance* CInstance::GetSkeletonAnimation()
{
    if (!skeleton) skeleton = Skeleton_CreateForInstance(this);
    if (skeleton) skeleton->frameRate = Skeleton_FrameRate(); // the frames it counts, at the game's rate now
    return skeleton;
}

void CInstance::FreeSkeleton()
{
    delete skeleton;
    skeleton = nullptr;
}
