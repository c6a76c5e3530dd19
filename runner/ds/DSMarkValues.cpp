// The values every data structure holds, visited for the script-object collector.
#include "runner/ds/DSMarkValues.h"

#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"

namespace {
template <typename T, typename F> void EachContainer(const DSHandleTable<T>& table, F f)
{
    for (int32_t i = 0; i < table.count; ++i)
        if (T* c = table.slots[i]) f(*c);
}

void Run(DSValueVisitor visit, void* user, ScriptValue* items, int32_t from, int32_t to)
{
    if (!items) return;
    for (int32_t i = from; i < to; ++i) visit(&items[i], user);
}
} // namespace

void DS_MarkValues(DSValueVisitor visit, void* user)
{
    EachContainer(g_DSMaps, [&](CDS_Map& m) {
        m.ForEach([&](const MapEntry* e) {
            visit(&e->key, user);
            visit(&e->value, user);
            return true;
        });
    });
    EachContainer(g_DSLists, [&](CDS_List& l) { Run(visit, user, l.Items(), 0, l.Size()); });
    EachContainer(g_DSStacks, [&](CDS_Stack& s) { Run(visit, user, s.Items(), 0, s.Size()); });
    EachContainer(g_DSQueues, [&](CDS_Queue& q) { Run(visit, user, q.Items(), q.HeadIndex(), q.TailIndex()); });
    EachContainer(g_DSGrids, [&](CDS_Grid& g) {
        for (int32_t y = 0; y < g.Height(); ++y)
            for (int32_t x = 0; x < g.Width(); ++x) visit(g.Cell(x, y), user);
    });
    EachContainer(g_DSPriorities, [&](CDS_Priority& p) {
        Run(visit, user, p.Values(), 0, p.Size());
        Run(visit, user, p.Priorities(), 0, p.Size());
    });
}
