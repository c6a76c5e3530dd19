// The collector of script objects in name-keyed mode.
#include "runner/scriptobj/GarbageCollector.h"

#include <vector>

#include "runner/ds/DSMarkValues.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "runner/scriptobj/VariableList.h"

namespace {
int32_t g_Counter = 0; // kept: the collector's mark only grows, so an older collection's mark never looks current

// How many objects down the work list the marker starts loading the next ones. The objects found are
// scattered over the heap (a list's in the order of its buckets), and visiting one waits on its first read.
constexpr size_t kLoadAhead = 8;

// Starts loading every cache line of a script object (an instance's shared part is within the same span).
inline void LoadObject(const QZObjectBase* object)
{
    const char* at = reinterpret_cast<const char*>(object);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
    __builtin_prefetch(at + sizeof(QZScriptObject) - 1);
}

struct Marker {
    uint8_t* marks;
    int32_t length;
    std::vector<QZObjectBase*> work;
    // The object last found already marked, not queued again: mostly the prototype objects share.
    const QZObjectBase* seen = nullptr;

    [[gnu::always_inline]] void Push(const ScriptValue* v)
    {
        uint32_t k = v->Kind();
        if (k == VALUE_OBJECT || k == VALUE_ACCESSOR) {
            if (v->obj && v->obj != seen) work.push_back(v->obj);
        } else if (k == VALUE_ITERATOR && v->ptr) {
            PushTargets(static_cast<const PropertyIterator*>(v->ptr));
        }
    }
    [[gnu::noinline]] void PushTargets(const PropertyIterator* iterator)
    {
        iterator->EachTarget([this](QZObjectBase* o) { work.push_back(o); });
    }
    void Visit(QZObjectBase* object)
    {
        if (object->visitMark >= g_Counter) {
            seen = object;
            return;
        }
        object->visitMark = g_Counter;
        if (object->tableIndex >= 0 && object->tableIndex < length) marks[object->tableIndex] = 1;
        if (object->HasInternalCells()) {
            auto* cells = static_cast<QZScriptObject*>(object);
            for (uint32_t set = cells->internalSet; set; set &= set - 1) Push(&cells->internals[__builtin_ctz(set)]);
        }
        ForEachVariable(object, VariableCells::Owned, [this](int32_t, ScriptValue* cell) { Push(cell); });
        if (auto* list = static_cast<CVariableList*>(object->varList)) {
            // The buckets' first entries are separate records: all of them start loading before the walk.
            for (uint64_t used = list->usedBuckets; used; used &= used - 1)
                __builtin_prefetch(list->buckets[__builtin_ctzll(used)]);
            for (uint64_t used = list->usedBuckets; used; used &= used - 1)
                for (const CVariableListNode* n = list->buckets[__builtin_ctzll(used)]; n; n = n->bucketNext) {
                    Push(&n->key);
                    Push(&n->value);
                }
        }
    }
    void Drain()
    {
        while (!work.empty()) {
            QZObjectBase* o = work.back();
            work.pop_back();
            if (work.size() >= kLoadAhead) LoadObject(work[work.size() - kLoadAhead]);
            Visit(o);
        }
    }
    void Root(QZObjectBase* object)
    {
        if (!object) return;
        work.push_back(object);
        Drain();
    }
};

void MarkRoots(Marker& m, QZObjectBase* const* extra, int32_t extraCount)
{
    for (int32_t i = 0; i < extraCount; ++i) m.Root(extra[i]);
    m.Root(Variable_GlobalObject());
    for (InstanceList* list : {&RoomList_Active(), &RoomList_Inactive()})
        for (CInstance* i = list->head; i; i = i->next) m.Root(i);
    // Every structure's objects are queued first and visited together, so the loads ahead have work to cover.
    DS_MarkValues([](const ScriptValue* v, void* user) { static_cast<Marker*>(user)->Push(v); }, &m);
    m.Drain();
    // The object model's shared objects and the exception in flight.
    m.Root(JS_ObjectPrototype());
    m.Root(JS_FunctionPrototype());
    for (int t = 0; t < JS_ERROR_TYPES; ++t) m.Root(JS_ErrorPrototype(static_cast<JSErrorType>(t)));
    m.Push(&JS_Exception().pending.value);
    m.Drain();
}
} // namespace

bool VM_CollectGarbage(QZObjectBase* object, QZObjectBase* const* extra, int32_t extraCount)
{
    if (!ObjectModel_Active()) return false;
    ++g_Counter;
    int32_t length = ObjectTable_Capacity();
    std::vector<uint8_t> marks(static_cast<size_t>(length), 0);
    Marker m{marks.data(), length, {}};
    MarkRoots(m, extra, extraCount);
    if (object) return object->tableIndex < 0 || object->tableIndex >= length || !marks[object->tableIndex];
    // Freeing adds no object, so the entries stay where they are.
    QZObjectBase* const* entries = ObjectTable_Entries();
    for (int32_t i = 0; i < length; ++i) {
        if (marks[i]) continue;
        QZObjectBase* dead = entries[i];
        // Instances belong to the room, which deletes them; only script objects and accessor pairs go here.
        if (dead && dead->objectKind != OBJECT_KIND_INSTANCE) JS_FreeObject(dead);
    }
    return false;
}
