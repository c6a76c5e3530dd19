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
int32_t g_Counter = 0;

struct Marker {
    uint8_t* marks;
    int32_t length;
    std::vector<QZObjectBase*> work;

    void Push(const ScriptValue* v)
    {
        uint32_t k = v->Kind();
        if ((k == VALUE_OBJECT || k == VALUE_ACCESSOR) && v->obj) work.push_back(v->obj);
        else if (k == VALUE_ITERATOR && v->ptr)
            static_cast<const PropertyIterator*>(v->ptr)->EachTarget([this](QZObjectBase* o) { work.push_back(o); });
    }
    void Visit(QZObjectBase* object)
    {
        if (object->visitMark >= g_Counter) return;
        object->visitMark = g_Counter;
        if (object->tableIndex >= 0 && object->tableIndex < length) marks[object->tableIndex] = 1;
        if (object->sparse) {
            for (int32_t at = object->sparse->Next(-1); at >= 0; at = object->sparse->Next(at))
                Push(object->sparse->At(at).value);
        }
        if (object->HasInternalCells()) {
            auto* cells = static_cast<QZScriptObject*>(object);
            for (uint32_t set = cells->internalSet; set; set &= set - 1) Push(&cells->internals[__builtin_ctz(set)]);
        }
        if (auto* list = static_cast<CVariableList*>(object->varList)) {
            for (uint64_t used = list->usedBuckets; used; used &= used - 1)
                for (const CVariableListNode* n = list->buckets[__builtin_ctzll(used)]; n; n = n->bucketNext) {
                    Push(&n->key);
                    Push(&n->value);
                }
        }
        if (object->dense)
            for (int32_t i = 0; i < object->denseCount; ++i) Push(&object->dense[i]);
        if (object->slots)
            for (int32_t i = 0; i < object->slotCapacity; ++i) Push(&object->slots[i]);
    }
    void Drain()
    {
        while (!work.empty()) {
            QZObjectBase* o = work.back();
            work.pop_back();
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
    DS_MarkValues([](const ScriptValue* v, void* user) {
        auto* marker = static_cast<Marker*>(user);
        marker->Push(v);
        marker->Drain();
    }, &m);
    // The object model's shared objects and the exception in flight.
    m.Root(JS_ObjectPrototype());
    m.Root(JS_FunctionPrototype());
    for (int t = 0; t < JS_ERROR_TYPES; ++t) m.Root(JS_ErrorPrototype(static_cast<JSErrorType>(t)));
    m.Push(&JS_Exception().pending);
    m.Drain();
}
} // namespace

int32_t GC_Counter() { return g_Counter; }

void QZObjectBase_Mark(QZObjectBase* object, uint8_t* marks, int32_t length)
{
    Marker m{marks, length, {}};
    m.Root(object);
}

void GC_MarkValue(const ScriptValue* value, uint8_t* marks, int32_t length)
{
    Marker m{marks, length, {}};
    m.Push(value);
    m.Drain();
}

bool VM_CollectGarbage(QZObjectBase* object, QZObjectBase* const* extra, int32_t extraCount)
{
    if (!ObjectModel_Active()) return false;
    ++g_Counter;
    int32_t length = ObjectTable_Capacity();
    std::vector<uint8_t> marks(static_cast<size_t>(length), 0);
    Marker m{marks.data(), length, {}};
    MarkRoots(m, extra, extraCount);
    if (object) return object->tableIndex < 0 || object->tableIndex >= length || !marks[object->tableIndex];
    for (int32_t i = 0; i < length; ++i) {
        if (marks[i]) continue;
        QZObjectBase* dead = ObjectTable_Get(i);
        // Instances belong to the room, which deletes them; only script objects and accessor pairs go here.
        if (dead && dead->objectKind != OBJECT_KIND_INSTANCE) JS_FreeObject(dead);
    }
    return false;
}
