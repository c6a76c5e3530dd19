// The game state's fingerprint: FNV-1a over the raw fields and cells the game's code reads and writes.
#include "tests/game/missions/WorldGuard.h"

#include "runner/core/CoreState.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSState.h"
#include "runner/files/FilesState.h"
#include "runner/formats/FormatsState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/PhysicsState.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace pilot {

namespace {

// A word at a time: FNV-1a's step over 64-bit words, the fields padded to whole words.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Word(uint64_t w) { h = (h ^ w) * 1099511628211ull, h ^= h >> 29; }
    void Bytes(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        for (; n >= 8; n -= 8, b += 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            Word(w);
        }
        uint64_t rest = 0;
        std::memcpy(&rest, b, n);
        Word(rest);
    }
    template <class T> void Of(const T& v) { Bytes(&v, sizeof v); }

    // A value: its kind and bits, and for an array the cells of its rows (one level).
    void Value(const ScriptValue& v)
    {
        Word(uint64_t(v.kind));
        Word(uint64_t(v.i64));
        if ((v.kind & KIND_MASK) == VALUE_ARRAY && v.arr)
            for (int32_t r = 0; r < v.arr->rowCount; ++r) {
                const RefArrayRow& row = v.arr->rows[r];
                Word(uint64_t(row.length));
                for (int32_t c = 0; c < row.length; ++c) Word(row.items[c].kind), Word(uint64_t(row.items[c].i64));
            }
    }

    void Cells(const QZObjectBase& object)
    {
        if (object.slots)
            for (int32_t i = 0; i < object.slotCount; ++i) Value(object.slots[i]);
        if (!object.dense) return;
        const auto* head = object.DenseHead();
        for (int32_t place = 0; place < head->size + head->extraChunks * VARIABLE_EXTRA_CHUNK; ++place)
            if (const ScriptValue* cell = object.PlacedCell(place)) Value(*cell);
    }

    void Instance(const CInstance& i)
    {
        Of(i.id), Of(i.object_index), Of(i.marked), Of(i.deactivated), Of(i.x), Of(i.y), Of(i.hspeed), Of(i.vspeed);
        Of(i.direction), Of(i.speed), Of(i.image_index), Of(i.image_speed), Of(i.image_angle), Of(i.sprite_index);
        Of(i.image_xscale), Of(i.image_yscale), Of(i.image_alpha), Of(i.image_blend), Of(i.mask_index);
        Of(i.depth), Of(i.friction), Of(i.gravity), Of(i.gravity_direction), Of(i.persistent);
        Of(i.path_index), Of(i.path_position), Of(i.path_speed), Of(i.timeline_index), Of(i.timeline_position);
        Of(i.timeline_running);
        Of(i.visible), Of(i.solid), Of(i.alarm);
        Cells(i);
    }

    // A body whole, as the library keeps it between its steps: place and motion, the force and torque gathered
    // for the next step, mass and inertia, damping, gravity scale, its flags (awake, bullet, fixed rotation,
    // enabled) and type; then each fixture whole (density, friction, restitution, its sensor flag and filter).
    // Nothing of them moves but through a write or a step of the world.
    void Body(const b2Body& body)
    {
        Bytes(&body, sizeof body);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
            Bytes(fixture, sizeof *fixture);
    }

    void Joint(b2Joint& joint)
    {
        Word(uint64_t(joint.GetType()));
        Of(joint.GetBodyA()->GetUserData().pointer), Of(joint.GetBodyB()->GetUserData().pointer);
        Of(joint.GetAnchorA()), Of(joint.GetAnchorB()), Of(joint.GetCollideConnected());
    }

    // The files the game can write (the save area) by name, size and time of change, and the file built-ins'
    // open slots and INI.
    void Files()
    {
        std::error_code error;
        if (!g_Files.saveFolder.empty())
            for (std::filesystem::recursive_directory_iterator it(g_Files.saveFolder, error), end; !error && it != end;
                 it.increment(error)) {
                Bytes(it->path().native().data(), it->path().native().size());
                Word(it->is_regular_file(error) ? uint64_t(it->file_size(error)) : ~0ull);
                Word(uint64_t(it->last_write_time(error).time_since_epoch().count()));
            }
        for (const BinaryFileSlot& slot : g_Formats.binary) Of(slot.inUse), Of(slot.mode), Bytes(slot.name.data(), slot.name.size());
        for (const TextFileSlot& slot : g_Formats.text) Of(slot.state), Bytes(slot.name.data(), slot.name.size());
        Of(g_Formats.legacy.state);
        if (g_Formats.ini) {
            std::string ini = g_Formats.ini->WriteToString();
            Bytes(ini.data(), ini.size());
            Of(g_Formats.ini->Dirty());
        }
    }
};

} // namespace

uint64_t WorldFingerprint()
{
    Fnv f;
    f.Of(g_Core.pendingRoom);
    f.Of(Room_CurrentIndex());
    f.Of(g_Core.random);
    if (CRoom* room = Room_Current()) f.Of(room->speed);
    for (CInstance* i = RoomList_Active().head; i; i = i->next) f.Instance(*i);
    for (CInstance* i = RoomList_Inactive().head; i; i = i->next) f.Instance(*i);
    if (QZObjectBase* global = Variable_GlobalObject()) f.Cells(*global);
    if (CRoom* room = Room_Current(); room && room->physicsWorld) {
        b2World* world = room->physicsWorld->Library();
        f.Of(world->GetGravity());
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) f.Body(*body);
        for (b2Joint* joint = world->GetJointList(); joint; joint = joint->GetNext()) f.Joint(*joint);
    }
    f.Word(g_Physics.joints.records.size()), f.Of(g_Physics.joints.lastId);
    f.Word(g_Physics.fixtures.records.size()), f.Of(g_Physics.fixtures.lastId);
    for (int32_t i = 0; i < g_DS.handles.lists.count; ++i)
        if (CDS_List* list = g_DS.handles.lists.Get(i))
            for (int32_t k = 0; k < list->Size(); ++k) f.Value(list->Items()[k]);
    for (int32_t i = 0; i < g_DS.handles.queues.count; ++i)
        if (CDS_Queue* queue = g_DS.handles.queues.Get(i)) {
            f.Of(queue->HeadIndex()), f.Of(queue->TailIndex());
            for (int32_t k = queue->HeadIndex(); k < queue->TailIndex(); ++k) f.Value(queue->Items()[k]);
        }
    for (int32_t i = 0; i < g_DS.handles.maps.count; ++i)
        if (CDS_Map* map = g_DS.handles.maps.Get(i))
            map->ForEach([&f](const MapEntry* e) {
                f.Value(e->key), f.Value(e->value);
                return true;
            });
    f.Of(g_Instance.builtins.health), f.Of(g_Instance.builtins.score), f.Of(g_Instance.builtins.lives);
    f.Files();
    return f.h;
}

} // namespace pilot
