// Data-structure handle tables: one table per kind; game code holds indices into them, never the containers.
#pragma once
#include <cstdint>
#include <utility>

#include "runner/core/MemoryManager.h"
#include "runner/core/ScriptValue.h"

class CDS_List;
class CDS_Map;
class CDS_Grid;
class CDS_Stack;
class CDS_Queue;
class CDS_Priority;

// Kind codes of ds_exists (ds_type_map ... ds_type_priority).
enum DSKind : int32_t {
    DS_KIND_MAP = 1,
    DS_KIND_LIST = 2,
    DS_KIND_STACK = 3,
    DS_KIND_QUEUE = 4,
    DS_KIND_GRID = 5,
    DS_KIND_PRIORITY = 6,
};

// Frees a container taken out of its table (a map's values and a grid's cells released first).
void DS_Delete(CDS_Map* map);
void DS_Delete(CDS_List* list);
void DS_Delete(CDS_Stack* stack);
void DS_Delete(CDS_Queue* queue);
void DS_Delete(CDS_Grid* grid);
void DS_Delete(CDS_Priority* priority);

// capacity slots, of which 0 .. count-1 have been handed out; a null slot is empty. Grows by 16, never shrinks.
// The table owns its containers and arrays: assigning a table frees what it held once it holds the new
// contents, so that a structure nested in a freed one is looked up in the tables as they then stand (a
// nested structure of the old table is no longer found there, and goes with its own table).
template <typename T> struct DSHandleTable {
    int32_t capacity = 0;
    T** slots = nullptr;
    int32_t count = 0;
    // Per slot, the serial of the container stored there last (tells a reused index from the old one).
    uint32_t* serials = nullptr;

    DSHandleTable() = default;
    DSHandleTable(DSHandleTable&& other) noexcept { Take(other); }
    DSHandleTable& operator=(DSHandleTable&& other) noexcept
    {
        if (this != &other) {
            DSHandleTable old(std::move(*this));
            Take(other);
        }
        return *this;
    }
    ~DSHandleTable()
    {
        for (int32_t i = 0; i < count; ++i)
            if (T* item = std::exchange(slots[i], nullptr)) DS_Delete(item);
        MemoryManager_Free(slots);
        MemoryManager_Free(serials);
    }

    T* Get(int32_t index) const { return (index >= 0 && index < count) ? slots[index] : nullptr; }
    bool InRange(int32_t index) const { return index >= 0 && index < count; }
    bool operator==(const DSHandleTable&) const = default;

private:
    void Take(DSHandleTable& other)
    {
        capacity = std::exchange(other.capacity, 0);
        slots = std::exchange(other.slots, nullptr);
        count = std::exchange(other.count, 0);
        serials = std::exchange(other.serials, nullptr);
    }
};

// The library's containers: one table per kind, and the serial the last stored container got.
struct DSHandles {
    DSHandleTable<CDS_Map> maps;
    DSHandleTable<CDS_List> lists;
    DSHandleTable<CDS_Stack> stacks;
    DSHandleTable<CDS_Queue> queues;
    DSHandleTable<CDS_Grid> grids;
    DSHandleTable<CDS_Priority> priorities;
    uint32_t nextSerial = 0;
    bool operator==(const DSHandles&) const = default;
};

// The lowest empty slot, else a new one at the end (growing the table by 16); stores nothing.
int32_t DS_AllocListSlot();
int32_t DS_AllocMapSlot();
// New containers stored at a picked index.
int32_t DS_AllocGridSlot(int32_t width, int32_t height);
int32_t DS_AllocStackSlot();
int32_t DS_AllocQueueSlot();
int32_t DS_AllocPrioritySlot();
// Stores a container in a slot that DS_AllocListSlot / DS_AllocMapSlot handed out.
void DS_StoreList(int32_t index, CDS_List* list);
void DS_StoreMap(int32_t index, CDS_Map* map);

// The container of an index, or none (negative, past the table, or an empty slot).
CDS_Map* DS_GetMap(int32_t index);
CDS_List* DS_GetList(int32_t index);
CDS_Grid* DS_GetGrid(int32_t index);
CDS_Stack* DS_GetStack(int32_t index);
CDS_Queue* DS_GetQueue(int32_t index);
CDS_Priority* DS_GetPriority(int32_t index);
// Whether the index names a live structure of the kind code; unknown codes give false.
bool DS_Exists(int32_t index, int32_t kind);

// The whole slot arrays, count in *count; callers skip empty slots.
CDS_Stack** DS_GetStacks(int32_t* count);
CDS_Grid** DS_GetGrids(int32_t* count);

// Empties the slot and frees its container (releasing every value it holds); nothing for an empty slot.
void DS_FreeList(int32_t index);
void DS_FreeMap(int32_t index);
void DS_FreeGrid(int32_t index);
void DS_FreeStack(int32_t index);
void DS_FreeQueue(int32_t index);
void DS_FreePriority(int32_t index);

// Destroys the list or map a marked value names, when it exists (the holder is being cleared). A value
// tagged by DS_TagNested destroys only the structure it was tagged with, not a later one at the same index.
void DS_DestroyNested(const ScriptValue* marked);
// Records in a marked value's flags word which structure its index names now.
void DS_TagNested(ScriptValue* marked);

// The missing-structure report of every built-in that validates an index.
void DS_ReportMissing();

// Assigns the tables fresh, which frees every structure; the serials start again.
void DS_ResetAll();
