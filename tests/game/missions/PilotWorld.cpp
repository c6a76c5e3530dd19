// The pilot's readers of the running game, over the runner's own tables (no built-in is called, so no
// call-gate bookkeeping, error or allocation can come of a read).
#include "tests/game/missions/PilotWorld.h"

#include "game/kit/VariableSlots.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSQueue.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/Variables.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsVariables.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <cmath>

namespace pilot {

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

CInstance* Find(double id)
{
    // The finite test must come before the cast: NaN compares false with everything, so the range
    // test alone would let it through, and converting it to an integer is undefined.
    if (!std::isfinite(id) || id < INSTANCE_ID_BASE) return nullptr;
    CInstance* instance = Instance_FindById(static_cast<int32_t>(id));
    return instance && instance->IsLive() ? instance : nullptr;
}

// Differs from Find only in its last test: `marked` alone rules an instance out here, so a
// deactivated one is still returned.
CInstance* FindAsleep(double id)
{
    if (!std::isfinite(id) || id < INSTANCE_ID_BASE) return nullptr;
    CInstance* instance = Instance_FindById(static_cast<int32_t>(id));
    return instance && !instance->marked ? instance : nullptr;
}

bool Exists(double id) { return Find(id) != nullptr; }
double IdOf(const CInstance* instance) { return instance ? instance->id : -4; }
int32_t ObjectOf(const CInstance* instance) { return instance ? instance->object_index : -1; }

std::string NameOf(double id)
{
    // Looked up with FindAsleep so that a deactivated instance keeps its name in messages. An id
    // with no instance and an object with no name both come out as "(gone)".
    CInstance* instance = FindAsleep(id);
    const char* name = instance ? Object_GetName(instance->object_index) : nullptr;
    return name ? name : "(gone)";
}

bool InstanceOf(const CInstance* instance, int32_t object)
{
    if (!instance) return false;
    // An exact match is settled before the object table is consulted, so it holds even where
    // Object_Get returns null. Only descent needs the table.
    if (instance->object_index == object) return true;
    const CObject* own = Object_Get(instance->object_index);
    return own && own->IsDescendantOf(object);
}

bool InstanceOf(double id, int32_t object) { return InstanceOf(Find(id), object); }

std::vector<CInstance*> All(int32_t object)
{
    std::vector<CInstance*> out;
    // The walk follows the active list's own order, so First returns the same instance as the
    // front of this vector. The pointers are borrowed from the room: look them up again by id
    // rather than keeping them across frames.
    for (CInstance* i = RoomList_Active().head; i; i = i->next)
        if (i->IsLive() && InstanceOf(i, object)) out.push_back(i);
    return out;
}

CInstance* First(int32_t object)
{
    for (CInstance* i = RoomList_Active().head; i; i = i->next)
        if (i->IsLive() && InstanceOf(i, object)) return i;
    return nullptr;
}

CInstance* Nearest(int32_t object, Point from)
{
    CInstance* best = nullptr;
    // The comparison is strict, so of two instances equally far away the one earlier in the room's
    // order wins. With no match, `best` stays null.
    double near = 1e300;
    for (CInstance* i : All(object))
        if (double d = Distance(At(i), from); d < near) near = d, best = i;
    return best;
}

Point At(const CInstance* instance) { return instance ? Point{instance->x, instance->y} : Point{}; }

Box BoxOf(const CInstance* instance)
{
    if (!instance) return {};
    const Box cached{double(instance->bboxLeft), double(instance->bboxTop), double(instance->bboxRight), double(instance->bboxBottom)};
    if (!instance->bboxDirty) return cached;
    // A skeleton's box poses it (and may make it): that is left to the game's own readers.
    SpriteInfo sprite;
    if (instance->skeleton || (Sprite_GetInfo(instance->sprite_index, &sprite) && sprite.kind == 2)) return cached;
    // A box no reader of the game has asked for since the instance moved is worked out here and the cache
    // put back as it was: the pilot's look leaves the game's own bookkeeping alone.
    CInstance* scratch = const_cast<CInstance*>(instance);
    // Compute_BoundingBox writes its result into the instance, so the four edges and `precise` are
    // saved first and the result is read out before they go back.
    const int32_t kept[4] = {scratch->bboxLeft, scratch->bboxTop, scratch->bboxRight, scratch->bboxBottom};
    const bool precise = scratch->precise;
    scratch->Compute_BoundingBox(false);
    Box box{double(scratch->bboxLeft), double(scratch->bboxTop), double(scratch->bboxRight), double(scratch->bboxBottom)};
    scratch->bboxLeft = kept[0], scratch->bboxTop = kept[1], scratch->bboxRight = kept[2], scratch->bboxBottom = kept[3];
    scratch->precise = precise;
    // The flag has to be raised again because the old edges are back in place: left clear, it
    // would make the next reader take the outdated box for a current one.
    scratch->bboxDirty = true;
    return box;
}

namespace {
// Folds a null object, a name without a slot, an absent cell and an unset or undefined value into
// one null. Has is therefore false for a variable that exists but holds undefined. The pointer
// leads into the object's own storage and is only for reading at once.
const ScriptValue* Cell(const QZObjectBase* object, const char* name)
{
    int32_t slot = kit::SlotOfName(name);
    if (!object || slot < 0) return nullptr;
    const ScriptValue* cell = object->FindVariableSlot(slot);
    return cell && cell->kind != VALUE_UNSET && cell->kind != VALUE_UNDEFINED ? cell : nullptr;
}

// `otherwise` answers only for a missing cell. A cell holding some other kind of value goes
// through kit::Value's conversion and never yields the fallback.
double RealOf(const ScriptValue* cell, double otherwise)
{
    if (!cell) return otherwise;
    if (cell->kind == VALUE_REAL) return cell->real;
    return kit::Value::Copy(cell).Real();
}
} // namespace

kit::Value Variable(const CInstance* instance, const char* name)
{
    const ScriptValue* cell = Cell(instance, name);
    return cell ? kit::Value::Copy(cell) : kit::Value();
}

double Real(const CInstance* instance, const char* name, double otherwise) { return RealOf(Cell(instance, name), otherwise); }
bool Has(const CInstance* instance, const char* name) { return Cell(instance, name) != nullptr; }

kit::Value Global(const char* name)
{
    const ScriptValue* cell = Cell(Variable_GlobalObject(), name);
    return cell ? kit::Value::Copy(cell) : kit::Value();
}

double GlobalReal(const char* name, double otherwise) { return RealOf(Cell(Variable_GlobalObject(), name), otherwise); }

std::vector<double> QueueOf(const kit::Value& queue)
{
    std::vector<double> out;
    // A queue is known to scripts by a numeric handle, so any other kind means there is no queue.
    // That lets a caller pass Variable's result straight in, as HackBaseFor does, without first
    // testing that the variable exists.
    if (queue.Raw()->kind != VALUE_REAL) return out;
    CDS_Queue* q = DS_GetQueue(static_cast<int32_t>(queue.Raw()->real));
    if (!q) return out;
    // Live entries run from the head index up to, but not including, the tail index: with head 2
    // and tail 5, items 2, 3 and 4 are read. Nothing is dequeued.
    for (int32_t i = q->HeadIndex(); i < q->TailIndex(); ++i) out.push_back(RealOf(&q->Items()[i], -4));
    return out;
}

std::vector<double> ListOf(const kit::Value& list)
{
    std::vector<double> out;
    if (list.Raw()->kind != VALUE_REAL) return out;
    CDS_List* l = DS_GetList(static_cast<int32_t>(list.Raw()->real));
    if (!l) return out;
    for (int32_t i = 0; i < l->Size(); ++i) out.push_back(RealOf(&l->Items()[i], -4));
    return out;
}

kit::Value ArrayItem(const kit::Value& array, int32_t index)
{
    const ScriptValue* v = array.Raw();
    // The order of these tests matters: the kind, with its flag bits masked off, is checked before
    // `arr` is touched, and the row count before row 0 is taken. A one-dimensional array lives
    // wholly in that row.
    if ((v->kind & KIND_MASK) != VALUE_ARRAY || !v->arr || v->arr->rowCount < 1 || index < 0) return kit::Value();
    const RefArrayRow& row = v->arr->rows[0];
    return index < row.length ? kit::Value::Copy(&row.items[index]) : kit::Value();
}

kit::Value MapValue(const kit::Value& map, double key)
{
    if (map.Raw()->kind != VALUE_REAL) return kit::Value();
    CDS_Map* m = DS_GetMap(static_cast<int32_t>(map.Raw()->real));
    ScriptValue k = Value_MakeReal(key);
    MapEntry* entry = m ? m->Find(&k) : nullptr;
    return entry ? kit::Value::Copy(&entry->value) : kit::Value();
}

int32_t RoomIndex() { return Room_CurrentIndex(); }

std::string RoomName(int32_t room)
{
    const char* name = Room_GetName(room);
    return name ? name : "?";
}

// With no current room the sizes are 0 and the world is null, and callers rely on it: the sketch's
// canvas is held to at least one pixel, and BodyBox falls back to the collision box.
double RoomWidth() { return Room_Current() ? Room_Current()->width : 0; }
double RoomHeight() { return Room_Current() ? Room_Current()->height : 0; }
CPhysicsWorld* PhysicsWorld() { return Room_Current() ? Room_Current()->physicsWorld : nullptr; }

bool BodyOf(CInstance* instance, Body* out)
{
    CPhysicsWorld* world = PhysicsWorld();
    int32_t speed = Room_Current() ? Room_Current()->speed : 30;
    double v[6];
    // The order here is the layout of Body: entries 0 and 1 are the position, 2 and 3 the
    // velocity, then rotation and spin. Change one and the assignment below must change too.
    const PhysicsVariable which[6] = {PHY_POSITION_X, PHY_POSITION_Y, PHY_LINEAR_VELOCITY_X, PHY_LINEAR_VELOCITY_Y,
                                      PHY_ROTATION, PHY_ANGULAR_VELOCITY};
    // All six values are gathered in `v` before `out` is written, so a failed read leaves the
    // caller's Body untouched.
    for (int k = 0; k < 6; ++k)
        if (!Physics_GetVariable(instance, which[k], world, speed, &v[k])) return false;
    *out = {{v[0], v[1]}, {v[2], v[3]}, v[4], v[5]};
    return true;
}

} // namespace pilot

namespace pilot {

Box BodyBox(CInstance* instance)
{
    CPhysicsWorld* world = PhysicsWorld();
    if (!instance || !instance->physics || !instance->physics->body || !world) return BoxOf(instance);
    const b2Body* body = instance->physics->body;
    b2AABB all;
    bool any = false;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        // Computed from the shape at the body's present transform, so the box fits the fixture as
        // it stands now, turned or not.
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        // The first fixture's box starts the union, because a default b2AABB has no bounds worth
        // combining with.
        if (any) all.Combine(box);
        else all = box, any = true;
    }
    if (!any) return BoxOf(instance);
    const double k = world->PixelsPerMetre();
    // Box2D works in metres. At 32 pixels a metre, for example, a lower bound of 1.5 would come
    // out as 48.
    return {all.lowerBound.x * k, all.lowerBound.y * k, all.upperBound.x * k, all.upperBound.y * k};
}

Box SightBox(const CInstance* instance)
{
    // A box is empty only when it has neither width nor height, so one 40 wide and 0 tall is still
    // used as it is.
    auto empty = [](const Box& box) { return box.right <= box.left && box.bottom <= box.top; };
    Box box = BoxOf(instance);
    if (instance && empty(box)) box = BodyBox(const_cast<CInstance*>(instance)); // read only
    // Reached when the body gave no extent either, which includes having no body, since BodyBox
    // then returns the same empty collision box. The point box keeps Centre on the instance
    // instead of at the room's origin.
    if (instance && empty(box)) box = {instance->x, instance->y, instance->x, instance->y};
    return box;
}

} // namespace pilot
