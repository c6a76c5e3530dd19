// The values every data structure holds, visited for the script-object collector.
#include "runner/ds/DSMarkValues.h"

#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"
#include "runner/ds/DSState.h"

namespace {
// Slots are walked by index and a null slot is skipped, so the table may have gaps between its
// live structures.
template <typename T> void MarkAll(const DSHandleTable<T>& table, DSValueVisitor visit, void* user)
{
    for (int32_t i = 0; i < table.count; ++i)
        if (const T* c = table.slots[i]) c->Mark(visit, user);
}

// Visits the slots from `from` up to but not including `to`; a container that has not allocated
// its array yet passes null and has nothing to visit.
void Run(DSValueVisitor visit, void* user, const ScriptValue* items, int32_t from, int32_t to)
{
    if (!items) return;
    for (int32_t i = from; i < to; ++i) visit(&items[i], user);
}
} // namespace

void CDS_List::Mark(DSValueVisitor visit, void* user) const { Run(visit, user, items_, 0, length_); }
void CDS_Stack::Mark(DSValueVisitor visit, void* user) const { Run(visit, user, items_, 0, count_); }
// Only the waiting items count: with head_ 3 and tail_ 5, slots 3 and 4 are visited.
void CDS_Queue::Mark(DSValueVisitor visit, void* user) const { Run(visit, user, items_, head_, tail_); }

void CDS_Priority::Mark(DSValueVisitor visit, void* user) const
{
    // Priorities are script values as well, so both arrays must reach the visitor or the collector
    // would miss what a priority refers to.
    Run(visit, user, values_, 0, count_);
    Run(visit, user, priorities_, 0, count_);
}

void CDS_Grid::Mark(DSValueVisitor visit, void* user) const
{
    if (!cells_) return;
    for (int32_t i = 0; i < width_ * height_; ++i) visit(&cells_[i], user);
}

void CDS_Map::Mark(DSValueVisitor visit, void* user) const
{
    ForEach([&](const MapEntry* e) {
        visit(&e->key, user);
        visit(&e->value, user);
        return true;
    });
}

void DS_MarkValues(DSValueVisitor visit, void* user)
{
    // Each kind of container has its own handle table, so a new kind needs its own line here for
    // its values to be marked.
    MarkAll(g_DS.handles.maps, visit, user);
    MarkAll(g_DS.handles.lists, visit, user);
    MarkAll(g_DS.handles.stacks, visit, user);
    MarkAll(g_DS.handles.queues, visit, user);
    MarkAll(g_DS.handles.grids, visit, user);
    MarkAll(g_DS.handles.priorities, visit, user);
}
