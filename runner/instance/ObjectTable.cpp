// The object table: objects by index in a flat id map, the object count, lookups, run-time additions and preparing.
#include "runner/instance/Object.h"

#include "runner/core/NameRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/FlatIdMap.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/RoomInstances.h"

#include <cstdio>
#include <cstring>
#include <memory>

ObjectTableState::ObjectTableState() : table(std::make_unique<FlatIdMap<CObject>>(512)) {}
ObjectTableState::~ObjectTableState() = default;

// kept: the handlers' generation only grows, so an older cache entry never looks current
EpochWord<uint64_t> g_HandlersGeneration = 1; // cache entries start at 0: never current

// The objects are freed in place, while the table still stands, before the other's table is taken.
ObjectTableState& ObjectTableState::operator=(ObjectTableState&& other) noexcept
{
    if (this == &other) return *this;
    if (table) table->Clear(true);
    ++g_HandlersGeneration;
    table = std::move(other.table);
    count = other.count;
    other.count = 0;
    return *this;
}

void Object_NoteHandlersChanged() { ++g_HandlersGeneration; }

// The objects' names are the core's too (the error report's): each change of the table is said there.
void Object_Init()
{
    g_Instance.objects = ObjectTableState{};
    Names_ClearObjects();
}

// An object already at that index (a data file that carries the object list twice) is replaced and freed.
void Object_Insert(CObject* object)
{
    if (ObjectHash_Find(object->index)) Object_Delete(object->index);
    g_Instance.objects.table->Insert(object->index, object);
    Names_SetObject(object->index, object->name ? object->name : "");
    Object_NoteHandlersChanged();
}
void Object_SetCount(int32_t count)
{
    g_Instance.objects.count = count;
    Object_NoteHandlersChanged();
}
int32_t Object_Count() { return g_Instance.objects.count; }

CObject* ObjectHash_Find(int32_t index)
{
    return g_Instance.objects.table ? g_Instance.objects.table->Find(index) : nullptr;
}

CObject* Object_Get(int32_t index) { return ObjectHash_Find(index); }
bool Object_Exists(int32_t index) { return ObjectHash_Find(index) != nullptr; }

const char* Object_GetName(int32_t index)
{
    CObject* object = ObjectHash_Find(index);
    return object && object->name ? object->name : "<undefined>";
}

void Object_ForEach(void (*visit)(CObject* object, void* user), void* user)
{
    if (!g_Instance.objects.table) return;
    g_Instance.objects.table->ForEach([&](int32_t, CObject* object) { visit(object, user); });
}

int32_t Object_Find(const char* name)
{
    int32_t found = -1;
    if (!name || !g_Instance.objects.table) return -1;
    g_Instance.objects.table->ForEach([&](int32_t index, CObject* object) {
        if (found < 0 && object->name && std::strcmp(object->name, name) == 0) found = index;
    });
    return found;
}

void Object_LinkParents()
{
    Object_NoteHandlersChanged();
    Object_ForEach(
        [](CObject* object, void*) {
            if (object->parentIndex < 0 || object->parentIndex >= OBJECT_INDEX_LIMIT) return;
            if (CObject* parent = ObjectHash_Find(object->parentIndex)) object->parent = parent;
        },
        nullptr);
}

bool Object_Prepare(bool listEach)
{
    Console_Output("Preparing %d objects:\n", g_Instance.objects.count);
    struct Walk {
        bool ok, listEach;
    } walk{true, listEach};
    Object_ForEach(
        [](CObject* object, void* user) {
            auto* walk = static_cast<Walk*>(user);
            if (!walk->ok) return;
            if (walk->listEach) Console_Output("\tObjects %d: %s\n", object->index, object->name ? object->name : "");
            g_Core.execution.objectIndex = object->index;
            if (!object->Prepare()) walk->ok = false;
        },
        &walk);
    if (!walk.ok) return false;
    Object_LinkParents();
    return true;
}

int32_t Object_Add()
{
    int32_t index = g_Instance.objects.count;
    auto* object = new CObject(index);
    char name[32];
    std::snprintf(name, sizeof name, "__newobject%d", index);
    object->SetName(name);
    Object_Insert(object);
    ++g_Instance.objects.count;
    Object_NoteHandlersChanged();
    return index;
}

bool Object_Delete(int32_t index)
{
    CObject* doomed = ObjectHash_Find(index);
    if (!doomed) return true;
    // Nothing may keep pointing at the freed object: its instances and its children forget it. An instance
    // waiting to change away from it is still in its lists and keeps the object it changes to.
    while (doomed->instances.head) {
        CInstance* instance = doomed->instances.head;
        doomed->RemoveInstance(instance);
        if (instance->previousObject == doomed) instance->previousObject = nullptr;
        else instance->object = nullptr;
    }
    // Instances out of its lists may point at it too: deactivated ones, and ones waiting to change to it.
    for (InstanceList* list : {&RoomList_Active(), &RoomList_Inactive()})
        for (CInstance* instance = list->head; instance; instance = instance->next) {
            if (instance->object == doomed) instance->object = nullptr;
            if (instance->previousObject == doomed) instance->previousObject = nullptr;
        }
    Object_ForEach(
        [](CObject* object, void* gone) {
            if (object->parent == gone) object->parent = nullptr;
        },
        doomed);
    g_Instance.objects.table->DeleteWith(index, true);
    Names_SetObject(index, nullptr);
    Object_NoteHandlersChanged();
    return true;
}

void Object_ClearAllInstanceLists()
{
    Object_ForEach([](CObject* object, void*) { object->ClearInstanceLists(); }, nullptr);
}

void Object_Free()
{
    if (g_Instance.objects.table) g_Instance.objects.table->Clear(true);
    g_Instance.objects.count = 0;
    Names_ClearObjects();
    Object_NoteHandlersChanged();
}

void Object_Shutdown() {}
