// The game state's fingerprint: FNV-1a over the raw fields and cells the game's code reads and writes.
#include "tests/game/missions/WorldGuard.h"

#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <cstring>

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
        Of(i.visible), Of(i.solid), Of(i.alarm);
        Cells(i);
    }
};

} // namespace

uint64_t WorldFingerprint()
{
    Fnv f;
    f.Of(g_Core.pendingRoom);
    f.Of(Room_CurrentIndex());
    for (CInstance* i = RoomList_Active().head; i; i = i->next) f.Instance(*i);
    for (CInstance* i = RoomList_Inactive().head; i; i = i->next) f.Instance(*i);
    if (QZObjectBase* global = Variable_GlobalObject()) f.Cells(*global);
    if (CRoom* room = Room_Current(); room && room->physicsWorld)
        for (b2Body* body = room->physicsWorld->Library()->GetBodyList(); body; body = body->GetNext()) {
            f.Of(body->GetPosition()), f.Of(body->GetAngle()), f.Of(body->GetLinearVelocity());
            f.Of(body->GetAngularVelocity());
        }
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
    return f.h;
}

} // namespace pilot
