// CObject: an object definition (sprite, depth, flags, parent, physics, events) and its two instance lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/instance/FamilyInstanceList.h"
#include "runner/instance/HandlersGeneration.h"
#include "runner/instance/ObjectInstanceList.h"

class CEvent;
class CInstance;

constexpr int32_t EVENT_TYPE_COUNT = 12;
constexpr int32_t EVENT_TYPE_COLLISION = 4;
constexpr int32_t OBJECT_INDEX_LIMIT = 100000; // object indices lie below it; ids of instances from it

enum ObjectFlags : uint32_t {
    OBJECT_FLAG_SOLID = 1,
    OBJECT_FLAG_VISIBLE = 2,
    OBJECT_FLAG_PERSISTENT = 4,
    OBJECT_FLAG_COLLISION_PAIR = 8,
    OBJECT_FLAG_COLLISIONS = 16, // held in the collision tree (object_set_collisions)
    OBJECT_FLAGS_RESET = 18, // visible and bit 4
};

struct PhysicsPoint {
    float x, y;
};

struct ObjectPhysics {
    bool uses = false, sensor = false;
    int32_t shape = 0, group = 0;
    float density = 0, restitution = 0, linearDamping = 0, angularDamping = 0, friction = 0;
    bool awake = false, kinematic = false;
    std::vector<PhysicsPoint> points;
};

// One resolved handler of an object's chain for one event: the handler (or null) and the object owning it,
// valid while the handler generation is the one it was resolved in.
struct HandlerCacheEntry {
    uint64_t generation = 0;
    CEvent* event = nullptr;
    int32_t owner = -1;
};

class CObject {
public:
    explicit CObject(int32_t index);
    ~CObject();
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    void Clear();
    void SetName(const char* text);
    bool Prepare();

    CEvent* GetEvent(int32_t type, int32_t subtype) const;
    CEvent* FindEventInherited(int32_t type, int32_t subtype) const;
    bool HasEvent(int32_t type, int32_t subtype) const;
    bool IsDescendantOf(int32_t index) const;
    // The event slot (type, subtype), grown and made when missing; the loader fills it.
    CEvent* MakeEvent(int32_t type, int32_t subtype);
    int32_t EventCount(int32_t type) const { return static_cast<int32_t>(events[type].size()); }

    void AddInstance(CInstance* instance);
    void RemoveInstance(CInstance* instance);
    void ClearInstanceLists();

    bool Solid() const { return flags & OBJECT_FLAG_SOLID; }
    bool Visible() const { return flags & OBJECT_FLAG_VISIBLE; }
    bool Persistent() const { return flags & OBJECT_FLAG_PERSISTENT; }

    uint32_t flags = OBJECT_FLAGS_RESET;
    int32_t spriteIndex = -1;
    int32_t depth = 0;
    int32_t parentIndex = -1;
    int32_t maskIndex = -1;
    char* name = nullptr;
    int32_t index = 0;
    ObjectPhysics physics;
    CObject* parent = nullptr;
    std::vector<CEvent*> events[EVENT_TYPE_COUNT]; // by subtype; entries may be null
    ObjectInstanceList instances; // instances of this object
    FamilyInstanceList familyInstances; // instances of this object and of its descendants
    std::vector<HandlerCacheEntry> handlerCache[EVENT_TYPE_COUNT]; // by subtype, filled by Event_FindHandler

private:
    CEvent* OwnHandler(int32_t type, int32_t subtype) const;
};

// The object table: objects by index.
void Object_Init();
// Prepares every object's handlers; the log gets the count and, with listEach ("-trace"), a line per object.
bool Object_Prepare(bool listEach = true);
void Object_LinkParents();
CObject* Object_Get(int32_t index);
CObject* ObjectHash_Find(int32_t index);
bool Object_Exists(int32_t index);
const char* Object_GetName(int32_t index);
int32_t Object_Find(const char* name);
int32_t Object_Add();
bool Object_Delete(int32_t index);
int32_t Object_Count();
void Object_ClearAllInstanceLists();
void Object_Free();
void Object_Shutdown();
// Every object in table order.
void Object_ForEach(void (*visit)(CObject* object, void* user), void* user);
// Puts a new object into the table (the loader uses it); the count is the loader's to set.
void Object_Insert(CObject* object);
// Moves the handler generation on (HandlersGeneration.h).
void Object_NoteHandlersChanged();
void Object_SetCount(int32_t count);
