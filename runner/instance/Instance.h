// CInstance: one instance of an object in the running room (identity, sprite, motion, box, alarms, path, timeline).
#pragma once
#include <cstdint>

#include "runner/instance/FamilyInstanceList.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/MotionField.h"
#include "runner/instance/MoveNotes.h"
#include "runner/instance/ObjectBase.h"

class CObject;
struct ObjectInstanceList;
class CCode;
class CPhysicsObject;
class CSkeletonInstance;
class SaveWriter;
class SaveReader;

constexpr int32_t INSTANCE_ALARM_COUNT = 12;

// The instance slot count of the compiled game (the global object has at least as many).
void Instance_SetSlotCount(int32_t count);
int32_t Instance_SlotCount();

enum class RoomListKind : uint8_t { None, Active, Inactive };

// `new (InstanceSlotOf{objectIndex}) CInstance(...)`: the instance's slot carries room for the variable block
// that the object's instances make (the size its layout gives so far), so the block lies in the instance's
// own allocation; a plain `new` gives a slot without it.
struct InstanceSlotOf {
    int32_t objectIndex;
};

class CInstance final : public QZObjectBase {
public:
    CInstance(float x, float y, int32_t id, int32_t objectIndex, bool addToObjectLists);
    ~CInstance() override;
    static void* operator new(size_t size);
    static void* operator new(size_t size, InstanceSlotOf of);
    static void operator delete(void* slot);
    static void operator delete(void* slot, InstanceSlotOf);

    ScriptValue* GetVariableRef(int32_t n) override { return GetVariableSlot(n); }

    void CopyFrom(const CInstance& source, bool addToObjectLists);
    void WriteToBuffer(SaveWriter& out);
    bool ReadFromBuffer(SaveReader& in, bool joinLists);

    // Geometry and motion (InstanceGeometry.cpp).
    void Compute_BoundingBox(bool updateTree);
    void EnsureBoundingBox() { if (BoxStale()) Compute_BoundingBox(true); }
    // Whether the box must be made again before it is read: a move since it was made, noted on the instance
    // or (a move of the dense step) in its row.
    bool BoxStale() const { return bboxDirty || (HasRow() && *RowStale()); }
    // Whether the instance holds a row of its object's dense block (DenseBlock.h).
    bool HasRow() const { return (variableKey & kDenseRowMark) != 0; }
    // The row's place (the instance must hold one).
    DenseRowPlace RowPlace() const { return DenseRow_Read(&x); }
    void SetImageXScale(float v);
    void SetImageYScale(float v);
    void SetImageAngle(float v);
    void SetMaskIndex(int32_t v);
    // Inline: the Step body of most objects moves its instance.
    void SetPosition(float nx, float ny)
    {
        if (nx == x && ny == y) return;
        x = nx;
        y = ny;
        MarkMoved();
    }
    void ComputeDirectionSpeed();
    void ComputeHVSpeed();
    void SetDirection(float d);
    void SetSpeed(float v);
    void SetHSpeed(float v);
    void SetVSpeed(float v);
    void AddMotion(float direction, float length);
    void ApplyFrictionGravity();
    int32_t GetAlarm(int32_t n) const;
    void SetAlarm(int32_t n, int32_t value);
    void SetSpriteIndex(int32_t index);
    void SetObjectIndex(int32_t index, bool addToObjectLists);
    void ChangeObject(int32_t index);
    void ApplyObjectChange();
    int32_t GetImageNumber() const;
    // Made on first use while the sprite is a skeleton sprite; freed when the sprite changes.
    CSkeletonInstance* GetSkeletonAnimation();
    void FreeSkeleton();

    // Shape tests (CollisionTests.cpp); precise asks for the per-pixel stage.
    bool CollisionPoint(float px, float py, bool precise);
    bool CollisionRectangle(float x1, float y1, float x2, float y2, bool precise);
    bool CollisionEllipse(float x1, float y1, float x2, float y2, bool precise);
    bool CollisionLine(float x1, float y1, float x2, float y2, bool precise);
    bool CollisionSkeleton(CInstance* other, bool precise);

    // Path following (PathMotion.cpp); AdvancePath answers true when an end was reached.
    void StartPath(int32_t path, float speed, float scale, float orientation, bool relative, int32_t endAction);
    bool AdvancePath();
    void SetPathPosition(float v);
    void SetPathPositionPrevious(float v);
    void SetPathSpeed(float v) { path_speed = v; }

    bool IsLive() const { return !marked && !deactivated; }
    // The pass the instance was made in (InstanceVisitWord holds it).
    uint64_t CreationNumber() const
    {
        uint64_t number = 0;
        __builtin_memcpy(&number, creation_, sizeof creation_);
        return number;
    }
    void SetCreationNumber(uint64_t number) { __builtin_memcpy(creation_, &number, sizeof creation_); }
    // The object whose instance lists hold the instance: while an object change waits, the one it left.
    CObject* ListingObject() const { return previousObject ? previousObject : object; }
    // The box made stale; the move noted for a collision pass under way and the collision tree, when either is.
    void MarkMoved()
    {
        bboxDirty = true;
        if (Instance_MovesNoted()) [[unlikely]] NoteMoved();
    }
    // The move's note for the collision pass and tree (MarkMoved's rare part).
    void NoteMoved();

    CObject* object = nullptr;
    CPhysicsObject* physics = nullptr;
    float image_index = 0, image_speed = 1, image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
    uint32_t image_blend = 0xFFFFFF;
    float xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
    float direction = 0, speed = 0, friction = 0, gravity_direction = 270, gravity = 0;
    int32_t alarm[INSTANCE_ALARM_COUNT];
    int32_t path_index = -1;
    float path_position = 0, path_positionprevious = 0, path_speed = 0, path_scale = 1, path_orientation = 0;
    int32_t path_endaction = 0;
    float pathXStart = 0, pathYStart = 0;
    int32_t timeline_index = -1;
    float timelinePrevious = 0, timeline_position = 0, timeline_speed = 1;
    bool timeline_running = false, timeline_loop = false;
    bool outsideRoom = false;
    bool onLayer = false;
    CCode* creationCode = nullptr;
    CObject* previousObject = nullptr;
    int32_t mouseOver = 2;
    int32_t layerId = -1;
    // The rest of the object's own list: the list holding the instance (null when none) and the link back.
    ObjectInstanceList* objectList = nullptr;
    CInstance* objectPrevious = nullptr;
    // The instance's places in the family lists of its object's parent chain.
    FamilyNodes familyNodes;
    // The room's depth-ordered list.
    CInstance* next = nullptr;
    CInstance* previous = nullptr;
    RoomListKind roomList = RoomListKind::None;
    float depth = 0, sortDepth = 0;
    // The with-list, used while a with-statement collects its instances.
    CInstance* withNext = nullptr;
    CInstance* withPrevious = nullptr;
    bool withMember = false;
    // The collision tree mode (CollisionTreeMode.cpp): the collision pass that last queried the instance, the
    // links of the moved and check lists, and the tree entry (the tree generation holding it, 0 for none, and
    // the box it is stored under).
    int32_t collisionStamp = -1;
    CInstance* movedNext = nullptr;
    CInstance* movedPrevious = nullptr;
    CInstance* checkNext = nullptr;
    CInstance* checkPrevious = nullptr;
    bool onMovedList = false, onCheckList = false;
    uint32_t treeGeneration = 0;
    int32_t treeLeft = 0, treeTop = 0, treeRight = 0, treeBottom = 0;
    // The bytes of room for the variable block the instance's slot carries after the instance (0: none).
    uint32_t variableSpace = 0;

    // The instance's last two lines but the first variable cells: a pool slot places the hot group (below) at
    // the start of a cache line, so the line before it holds what the collision pass and the instance queries
    // read for every instance (the box, precise, mask_index, skeleton, sprite_index, the object's own list's
    // link).
    int32_t bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0;
    bool visible = true, solid = false, persistent = false;
    bool destroyPerformed = false, carriedIntoRoom = false, createPerformed = false;
    bool precise = false;
    int32_t id = 0;
    int32_t mask_index = -1;
    int32_t sprite_index = -1;
    CSkeletonInstance* skeleton = nullptr;
    CInstance* objectNext = nullptr; // the object's own list

    // The hot group, read by every event pass (the visit rule, the handler) and by most handlers (position,
    // speeds, the first variables): the last 32 bytes of the instance, which its slot's variable room goes
    // straight on from, so that the first two cells of a variable array in the room share the group's line.
    // Its first eight bytes are the visit word (InstanceVisitWord): the box's stale mark, the creation number
    // (five bytes: a pass number below 2^40) and the destroyed and deactivated marks.
    bool bboxDirty = true;
    uint8_t creation_[5] = {};
    bool marked = false; // destroyed; freed by the room's purge
    bool deactivated = false;
    int32_t object_index = 0;
    // The key of the variable array the slot's room holds (its object's layout and size: VariableLayout's
    // view), 0 when the instance has none there: instances of one key keep each variable at one place. Its
    // top bit is the dense row mark (DenseRow.h): while the instance holds a row, the next sixteen bytes say
    // where, and the place and speeds are the row's.
    uint32_t variableKey = 0;
    MotionField<0> x;
    MotionField<1> y;
    MotionField<2> hspeed;
    MotionField<3> vspeed;

    // The slot's room for a variable block of `bytes`, or null when it has too little.
    inline void* VariableSpace(size_t bytes);

private:
    bool* RowStale() const
    {
        const DenseRowPlace place = RowPlace();
        return DenseChunk_Stale(place.chunk) + place.row;
    }
    void LeaveObjectLists();
    void TakeObjectFields(CObject* from);
};

// Where an instance's slot keeps the room for its variable block: right after the instance, where its hot
// group's line goes on.
constexpr size_t INSTANCE_VARIABLE_SPACE_AT = sizeof(CInstance);
constexpr size_t INSTANCE_HOT_GROUP_BYTES = 32;
// Where a slot places its instance: the bytes before it (room for the slot's own note) put the hot group at
// the start of a line. Past 8 they are room lost in every slot: the fields before the hot group are laid out
// so that it is 8.
constexpr size_t INSTANCE_SLOT_LEAD = (64 - (sizeof(CInstance) - INSTANCE_HOT_GROUP_BYTES) % 64) % 64 < 8
                                          ? (64 - (sizeof(CInstance) - INSTANCE_HOT_GROUP_BYTES) % 64) % 64 + 64
                                          : (64 - (sizeof(CInstance) - INSTANCE_HOT_GROUP_BYTES) % 64) % 64;

// The visit word, read as one: the event passes visit an instance neither destroyed nor deactivated and
// made no later than the pass, that is whose word is at most the pass's limit (the stale mark, the low
// byte, is at most 0xFF; either mark puts the word above any limit).
inline uint64_t InstanceVisitWord(const CInstance* instance)
{
    uint64_t word;
    __builtin_memcpy(&word, &instance->bboxDirty, sizeof word);
    return word;
}
constexpr uint64_t InstanceVisitLimit(uint64_t pass) { return pass << 8 | 0xFF; }

inline void* CInstance::VariableSpace(size_t bytes)
{
    return bytes <= variableSpace ? reinterpret_cast<char*>(this) + INSTANCE_VARIABLE_SPACE_AT : nullptr;
}

