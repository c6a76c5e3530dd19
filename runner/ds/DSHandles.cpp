// Data-structure handle tables.
#include "runner/ds/DSHandles.h"

#include <cmath>
#include <cstring>

#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"
#include "runner/ds/DSState.h"

namespace {

// Serials live in the upper 24 bits of a marked value's flags word; 0 means untagged.
constexpr uint32_t kSerialShift = 8;
// Twenty-four bits, so a serial shifted up by kSerialShift fits the 32-bit flags word without
// losing its top.
constexpr uint32_t kSerialMask = 0xFFFFFFu;

// Picks an index but stores nothing: the slot stays null until Store fills it, so a second call
// before that returns the same index. Returns -1 when the table cannot grow.
template <typename T> int32_t AllocSlot(DSHandleTable<T>& table)
{
    for (int32_t i = 0; i < table.count; ++i)
        if (!table.slots[i]) return i;
    if (table.count >= table.capacity) {
        // A fresh table goes from 0 to 16 slots, a full one of 16 to 32.
        int32_t capacity = table.count + 16;
        void* slots = MEMORY_REALLOC(table.slots, sizeof(T*) * static_cast<size_t>(capacity));
        if (!slots) return -1;
        // Kept at once, because the old array may be gone after a successful realloc. If the
        // serials then fail to grow, capacity keeps its old value and the next call resizes both
        // arrays again.
        table.slots = static_cast<T**>(slots);
        void* serials = MEMORY_REALLOC(table.serials, sizeof(uint32_t) * static_cast<size_t>(capacity));
        if (!serials) return -1;
        table.serials = static_cast<uint32_t*>(serials);
        // Realloc leaves the added slots unset, while the scan above and Get take a null slot to
        // mean empty.
        memset(static_cast<void*>(table.slots + table.capacity), 0,
               sizeof(T*) * static_cast<size_t>(capacity - table.capacity));
        table.capacity = capacity;
    }
    return table.count++;
}

// Stores a container in a slot, with a new serial.
template <typename T> void Store(DSHandleTable<T>& table, int32_t index, T* item)
{
    // The old pointer is overwritten, not freed, so the slot has to be empty by now.
    table.slots[index] = item;
    // One counter serves the tables of all kinds. After 0xFFFFFF the mask wraps it to 0, which the
    // next line turns into 1.
    g_DS.handles.nextSerial = (g_DS.handles.nextSerial + 1) & kSerialMask;
    if (g_DS.handles.nextSerial == 0) g_DS.handles.nextSerial = 1; // 0 marks an untagged value
    table.serials[index] = g_DS.handles.nextSerial;
}

template <typename T> int32_t AllocNew(DSHandleTable<T>& table)
{
    // The index comes first, so a failed growth returns -1 before a container is created that no
    // table would own.
    int32_t index = AllocSlot(table);
    if (index >= 0) Store(table, index, new T());
    return index;
}

// Takes the container out of its slot first, so that nested structures naming it cannot reach it again.
template <typename T> T* Detach(DSHandleTable<T>& table, int32_t index)
{
    T* item = table.Get(index);
    if (item) table.slots[index] = nullptr;
    return item;
}

} // namespace

int32_t DS_AllocListSlot() { return AllocSlot(g_DS.handles.lists); }
int32_t DS_AllocMapSlot() { return AllocSlot(g_DS.handles.maps); }

int32_t DS_AllocGridSlot(int32_t width, int32_t height)
{
    int32_t index = AllocSlot(g_DS.handles.grids);
    if (index >= 0) {
        auto* grid = new CDS_Grid();
        // The grid gets its size before Store makes it reachable through its index.
        grid->Init(width, height);
        Store(g_DS.handles.grids, index, grid);
    }
    return index;
}

int32_t DS_AllocStackSlot() { return AllocNew(g_DS.handles.stacks); }
int32_t DS_AllocQueueSlot() { return AllocNew(g_DS.handles.queues); }
int32_t DS_AllocPrioritySlot() { return AllocNew(g_DS.handles.priorities); }

// The table takes ownership only if the index is in range. With the -1 of a failed allocation
// nothing is stored, and the list still belongs to the caller.
void DS_StoreList(int32_t index, CDS_List* list)
{
    if (g_DS.handles.lists.InRange(index)) Store(g_DS.handles.lists, index, list);
}

void DS_StoreMap(int32_t index, CDS_Map* map)
{
    if (g_DS.handles.maps.InRange(index)) Store(g_DS.handles.maps, index, map);
}

// The getters lend the container: the table still owns it, and the pointer dangles once the index
// is freed.
CDS_Map* DS_GetMap(int32_t index) { return g_DS.handles.maps.Get(index); }
CDS_List* DS_GetList(int32_t index) { return g_DS.handles.lists.Get(index); }
CDS_Grid* DS_GetGrid(int32_t index) { return g_DS.handles.grids.Get(index); }
CDS_Stack* DS_GetStack(int32_t index) { return g_DS.handles.stacks.Get(index); }
CDS_Queue* DS_GetQueue(int32_t index) { return g_DS.handles.queues.Get(index); }
CDS_Priority* DS_GetPriority(int32_t index) { return g_DS.handles.priorities.Get(index); }

// Each kind has its own table and numbering, so index 0 can name a map and a list at the same
// time; the kind code decides which table is asked.
bool DS_Exists(int32_t index, int32_t kind)
{
    switch (kind) {
    case DS_KIND_MAP: return g_DS.handles.maps.Get(index) != nullptr;
    case DS_KIND_LIST: return g_DS.handles.lists.Get(index) != nullptr;
    case DS_KIND_STACK: return g_DS.handles.stacks.Get(index) != nullptr;
    case DS_KIND_QUEUE: return g_DS.handles.queues.Get(index) != nullptr;
    case DS_KIND_GRID: return g_DS.handles.grids.Get(index) != nullptr;
    case DS_KIND_PRIORITY: return g_DS.handles.priorities.Get(index) != nullptr;
    default: return false;
    }
}

// Hands out the table's own array, which a later allocation may move; fetch it again after
// creating a structure.
CDS_Stack** DS_GetStacks(int32_t* count) { *count = g_DS.handles.stacks.count; return g_DS.handles.stacks.slots; }
CDS_Grid** DS_GetGrids(int32_t* count) { *count = g_DS.handles.grids.count; return g_DS.handles.grids.slots; }

// The overloads are defined here, where the container headers are included; the table template
// sees only forward declarations, and deleting an incomplete type would not reliably run its
// destructor. The map's destructor calls Destroy again, which then finds no table and does
// nothing.
void DS_Delete(CDS_Map* map)
{
    map->Destroy();
    delete map;
}
void DS_Delete(CDS_List* list) { delete list; }
void DS_Delete(CDS_Stack* stack) { delete stack; }
void DS_Delete(CDS_Queue* queue) { delete queue; }
void DS_Delete(CDS_Grid* grid)
{
    grid->Free();
    delete grid;
}
void DS_Delete(CDS_Priority* priority) { delete priority; }

void DS_FreeList(int32_t index)
{
    if (CDS_List* list = Detach(g_DS.handles.lists, index)) DS_Delete(list);
}

void DS_FreeMap(int32_t index)
{
    // The null test matters, since DS_Delete calls a method on the map; Detach gives null for an
    // empty slot or an index out of range.
    if (CDS_Map* map = Detach(g_DS.handles.maps, index)) DS_Delete(map);
}

void DS_FreeGrid(int32_t index)
{
    if (CDS_Grid* grid = Detach(g_DS.handles.grids, index)) DS_Delete(grid);
}

// No test is needed in these three, as delete ignores null.
void DS_FreeStack(int32_t index) { delete Detach(g_DS.handles.stacks, index); }
void DS_FreeQueue(int32_t index) { delete Detach(g_DS.handles.queues, index); }
void DS_FreePriority(int32_t index) { delete Detach(g_DS.handles.priorities, index); }

namespace {

// The index a marked value names, or -1 for NaN and values outside the index range.
int32_t NestedIndex(const ScriptValue* marked)
{
    double real = marked->real;
    // The range test comes before the cast, because converting a double that does not fit an
    // int32_t is undefined; NaN fails the comparison. 3.7 gives 3, and -5 passes through for the
    // table lookup to reject.
    return std::fabs(real) < 2147483648.0 ? static_cast<int32_t>(real) : -1;
}

// Whether the value's tag (when it has one) names the structure now at its index.
template <typename T> bool TagMatches(const DSHandleTable<T>& table, int32_t index, const ScriptValue* marked)
{
    uint32_t tag = marked->flags >> kSerialShift;
    // Reads serials without a range check, so the caller must have found a container at the index
    // first. A value tagged 7 whose index now holds serial 9 does not match.
    return tag == 0 || tag == table.serials[index];
}

} // namespace

void DS_DestroyNested(const ScriptValue* marked)
{
    int32_t index = NestedIndex(marked);
    // A structure whose own Clear is running further up (it names itself, directly or through others) stays;
    // so does one that took the index over after the structure the value was tagged with was destroyed.
    if (marked->kind & KIND_MARK_DSMAP) {
        CDS_Map* map = DS_GetMap(index);
        // IsClearing covers a Clear on a map still in its slot; one being freed has already left
        // the table, so DS_GetMap returns null for it. Freeing recurses through the map's own
        // marked values.
        if (map && !map->IsClearing() && TagMatches(g_DS.handles.maps, index, marked)) DS_FreeMap(index);
    } else {
        CDS_List* list = DS_GetList(index);
        if (list && !list->IsClearing() && TagMatches(g_DS.handles.lists, index, marked)) DS_FreeList(index);
    }
}

void DS_TagNested(ScriptValue* marked)
{
    int32_t index = NestedIndex(marked);
    bool isMap = (marked->kind & KIND_MARK_DSMAP) != 0;
    // Stays 0 when nothing lives at the index. The value then counts as untagged and matches
    // whatever structure is there when it is destroyed.
    uint32_t serial = 0;
    if (isMap ? DS_GetMap(index) != nullptr : DS_GetList(index) != nullptr)
        serial = isMap ? g_DS.handles.maps.serials[index] : g_DS.handles.lists.serials[index];
    // Keeps the low 8 bits and replaces any earlier tag: flags 0x03 with serial 5 become 0x0503.
    marked->flags = (marked->flags & ((1u << kSerialShift) - 1)) | (serial << kSerialShift);
}

void DS_ReportMissing() { Error_ReportRuntime("Data structure with index does not exist.", false); }

// The members are assigned in declaration order, maps before lists, so a list nested in a freed
// map is still found and destroyed through its index. nextSerial follows last, and the next stored
// container gets serial 1.
void DS_ResetAll() { g_DS.handles = DSHandles{}; }
