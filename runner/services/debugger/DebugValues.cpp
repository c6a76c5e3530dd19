// Values, data-structure ranges, object properties and item edits for the debugger link.
#include "runner/services/debugger/DebugValues.h"

#include <algorithm>

#include "runner/core/Console.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/VariableNames.h"
#include "runner/services/debugger/DebugPacket.h"

namespace {
constexpr int32_t kRangeLimit = 50;
constexpr int32_t kGridCellLimit = 400;

void Replace(ScriptValue* item, const ScriptValue* value)
{
    Value_Release(item);
    Value_CopyInto(item, value);
}

// Writes the items of an indexed range: item(i) for i from the adjusted start.
template <typename F> void WriteRange(ByteWriter& out, int32_t total, int32_t start, F item)
{
    int32_t count = Debug_WriteRange(out, total, &start);
    for (int32_t i = 0; i < count; ++i) Debug_WriteValue(item(start + i), out);
}

bool IsSet(const ScriptValue* value) { return value && value->Kind() != VALUE_UNSET; }
} // namespace

void Debug_WriteValue(const ScriptValue* value, ByteWriter& out)
{
    out.U32(value->kind);
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: out.F64(value->real); break;
    case VALUE_STRING: Debug_WriteString(out, Value_GetStringText(value)); break;
    case VALUE_ARRAY: out.U64(Debug_HandleOfArray(value->arr)); break;
    case VALUE_PTR: out.U64(0); break; // a raw address never leaves the process
    case VALUE_OBJECT: out.U64(Debug_HandleOfObject(value->obj)); break;
    case VALUE_INT32: out.S32(value->i32); break;
    case VALUE_INT64: out.U64(uint64_t(value->i64)); break;
    default: break;
    }
}

int32_t Debug_WriteRange(ByteWriter& out, int32_t total, int32_t* start)
{
    int32_t count;
    if (*start < 0) {
        *start = 0;
        count = total <= kRangeLimit ? total : 0;
    } else {
        count = *start >= total ? 0 : std::min(total - *start, kRangeLimit);
    }
    out.U32(uint32_t(total));
    out.U32(uint32_t(count));
    return count;
}

void Debug_SendListContents(ByteWriter& out, int32_t index, int32_t start)
{
    CDS_List* list = DS_GetList(index);
    if (!list) return out.U32(kDebugAbsent);
    WriteRange(out, list->Size(), start, [&](int32_t i) { return &list->Items()[i]; });
}

void Debug_SendStackContents(ByteWriter& out, int32_t index, int32_t start)
{
    CDS_Stack* stack = DS_GetStack(index);
    if (!stack) return out.U32(kDebugAbsent);
    int32_t n = stack->Size();
    WriteRange(out, n, start, [&](int32_t i) { return &stack->Items()[n - 1 - i]; });
}

void Debug_SendQueueContents(ByteWriter& out, int32_t index, int32_t start)
{
    CDS_Queue* queue = DS_GetQueue(index);
    if (!queue) return out.U32(kDebugAbsent);
    int32_t head = queue->HeadIndex();
    WriteRange(out, queue->Size(), start, [&](int32_t i) { return &queue->Items()[head + i]; });
}

void Debug_SendPriorityContents(ByteWriter& out, int32_t index, int32_t start)
{
    CDS_Priority* priority = DS_GetPriority(index);
    if (!priority) return out.U32(kDebugAbsent);
    int32_t count = Debug_WriteRange(out, priority->Size(), &start);
    for (int32_t i = 0; i < count; ++i) {
        Debug_WriteValue(&priority->Values()[start + i], out);
        const ScriptValue& p = priority->Priorities()[start + i];
        out.F64(p.Kind() == VALUE_REAL || p.Kind() == VALUE_BOOL ? p.real : 0.0);
    }
}

void Debug_SendMapContents(ByteWriter& out, int32_t index, int32_t start)
{
    CDS_Map* map = DS_GetMap(index);
    if (!map) return out.U32(kDebugAbsent);
    int32_t requested = start;
    size_t countAt = out.position + 4;
    int32_t count = Debug_WriteRange(out, map->Size(), &start);
    if (count == 0) return;
    int32_t seen = 0, written = 0;
    map->ForEach([&](MapEntry* entry) {
        if (seen++ < start) return true;
        Debug_WriteValue(&entry->key, out);
        Debug_WriteValue(&entry->value, out);
        return ++written < count;
    });
    if (written < count) {
        // The count written must match the entries that follow it.
        Console_Output("GetDSMap ERROR: mapSize=%d startIndex=%d count=%d\n", map->Size(), requested, count);
        out.PatchU32(countAt, uint32_t(written));
    }
}

void Debug_SendGridContents(ByteWriter& out, int32_t index, int32_t column)
{
    CDS_Grid* grid = DS_GetGrid(index);
    if (!grid) return out.U32(kDebugAbsent);
    int32_t w = grid->Width(), h = grid->Height();
    int32_t first = 0, columns = 0;
    if (column < 0) columns = int64_t(w) * h <= kGridCellLimit ? w : 0;
    else if (column < w) first = column, columns = 1;
    out.U32(uint32_t(w));
    out.U32(uint32_t(h));
    out.U32(uint32_t(columns));
    for (int32_t c = first; c < first + columns; ++c)
        for (int32_t r = 0; r < h; ++r) Debug_WriteValue(grid->Cell(c, r), out);
}

void Debug_SendContents(ByteWriter& out, uint32_t kind, int32_t index, int32_t start)
{
    switch (kind) {
    case DEBUG_DS_LIST: Debug_SendListContents(out, index, start); break;
    case DEBUG_DS_MAP: Debug_SendMapContents(out, index, start); break;
    case DEBUG_DS_STACK: Debug_SendStackContents(out, index, start); break;
    case DEBUG_DS_QUEUE: Debug_SendQueueContents(out, index, start); break;
    case DEBUG_DS_PRIORITY: Debug_SendPriorityContents(out, index, start); break;
    case DEBUG_DS_GRID: Debug_SendGridContents(out, index, start); break;
    default: break;
    }
}

void Debug_WriteObjectProperties(ByteWriter& out, QZObjectBase* object, bool flag)
{
    CountedList list(out);
    if (object && flag) {
        auto write = [&](int32_t slot, const ScriptValue* value) {
            if (!IsSet(value)) return;
            const char* name = Variable_NameOfId(nullptr, VARIABLE_SCOPE_INSTANCE, slot);
            Debug_WriteString(out, name);
            Debug_WriteValue(value, out);
            ++list.count;
        };
        ForEachVariable(object, VariableCells::Visible, write);
    }
    list.Finish();
}

bool Debug_SetListItem(int32_t index, int32_t item, const ScriptValue* value)
{
    CDS_List* list = DS_GetList(index);
    if (!list || item < 0 || item >= list->Size()) return false;
    Replace(&list->Items()[item], value);
    return true;
}

bool Debug_SetMapValue(int32_t index, int32_t item, const ScriptValue* value)
{
    CDS_Map* map = DS_GetMap(index);
    if (!map || item < 0 || item >= map->Size()) return false;
    int32_t seen = 0;
    bool done = false;
    map->ForEach([&](MapEntry* entry) {
        if (seen++ != item) return true;
        Replace(&entry->value, value);
        done = true;
        return false;
    });
    return done;
}

bool Debug_SetStackItem(int32_t index, int32_t item, const ScriptValue* value)
{
    CDS_Stack* stack = DS_GetStack(index);
    if (!stack || item < 0 || item >= stack->Size()) return false;
    Replace(&stack->Items()[stack->Size() - 1 - item], value);
    return true;
}

bool Debug_SetQueueItem(int32_t index, int32_t item, const ScriptValue* value)
{
    CDS_Queue* queue = DS_GetQueue(index);
    if (!queue || item < 0 || item >= queue->Size()) return false;
    Replace(&queue->Items()[queue->HeadIndex() + item], value);
    return true;
}

bool Debug_SetPriorityValue(int32_t index, int32_t item, const ScriptValue* value)
{
    CDS_Priority* priority = DS_GetPriority(index);
    if (!priority || item < 0 || item >= priority->Size()) return false;
    Replace(&priority->Values()[item], value);
    return true;
}

bool Debug_SetGridCell(int32_t index, int32_t column, int32_t row, const ScriptValue* value)
{
    CDS_Grid* grid = DS_GetGrid(index);
    if (!grid || !grid->Inside(column, row)) return false;
    grid->SetCell(column, row, value);
    return true;
}
