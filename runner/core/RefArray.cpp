// Script arrays: two-dimensional, reference-counted and copied on write by any value but their owner.
#include "runner/core/ScriptValue.h"

#include "runner/core/MemoryLog.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ProcessState.h"
#include "runner/core/RuntimeError.h"

#include <cstdint>
#include <cstring>

static void RecordOutOfRange(const RefArray* array, int32_t row, int32_t column)
{
    g_ArrayOutOfRange.flag = true;
    g_ArrayOutOfRange.row = row;
    g_ArrayOutOfRange.column = column;
    g_ArrayOutOfRange.rowCount = array ? array->rowCount : 0;
    g_ArrayOutOfRange.rowLength = (array && row >= 0 && row < array->rowCount) ? array->rows[row].length : -1;
}

RefArray* RefArray_Create(ScriptValue* owner)
{
    auto* array = static_cast<RefArray*>(Code_Alloc(sizeof(RefArray), __LINE__));
    if (!array) return nullptr;
    array->refCount = 1;
    array->owner = owner;
    return array;
}

RefArray* RefArray_Copy(const RefArray* holder, ScriptValue* owner)
{
    if (!holder) return nullptr;
    RefArray* copy = RefArray_Create(owner);
    if (!copy) return nullptr;
    if (holder->rowCount > 0) {
        copy->rows = static_cast<RefArrayRow*>(Code_Alloc(sizeof(RefArrayRow) * holder->rowCount, __LINE__));
        if (!copy->rows) return copy;
        copy->rowCount = holder->rowCount;
    }
    for (int32_t r = 0; r < holder->rowCount; ++r) {
        const RefArrayRow& from = holder->rows[r];
        RefArrayRow& to = copy->rows[r];
        if (from.length <= 0) continue;
        to.items = static_cast<ScriptValue*>(Code_Alloc(sizeof(ScriptValue) * from.length, __LINE__));
        if (!to.items) continue;
        to.length = from.length;
        for (int32_t i = 0; i < from.length; ++i) Value_CopyInto(&to.items[i], &from.items[i]);
    }
    return copy;
}

// Copy-on-write: afterwards the value holds an array it may write into in place.
// Returns false only when memory ran out.
static bool MakeWritable(ScriptValue* value, bool replaceNullHolder)
{
    if (value->Kind() != VALUE_ARRAY || (replaceNullHolder && !value->arr)) {
        Value_Release(value);
        value->flags = 0;
        value->kind = VALUE_ARRAY;
        value->arr = RefArray_Create(value);
        return value->arr != nullptr;
    }
    RefArray* array = value->arr;
    if (array && array->owner != value && array->refCount != 1) {
        --array->refCount;
        value->arr = RefArray_Copy(array, value);
        return value->arr != nullptr;
    }
    return array != nullptr;
}

// The size a block grows to for `needed` entries when it holds `held`: twice as much,
// so that a fill one entry past the end at a time copies each entry a few times in all, not once a store.
// While the memory log records, each growth asks for just what it makes, as the log's reader sees it.
static size_t GrownCapacity(size_t held, size_t needed, size_t most)
{
    if (MemoryLog_Active()) return needed;
    size_t grown = held * 2;
    if (grown < 4) grown = 4;
    if (grown > most) grown = most;
    return grown > needed ? grown : needed;
}

// Grows the array to hold [row, column]; both must be non-negative. What the rows and the row read (their
// counts, new entries empty or real 0) is only ever the asked size; the blocks may hold more.
static bool Grow(RefArray* array, int32_t row, int32_t column)
{
    if (row >= array->rowCount) {
        size_t held = static_cast<size_t>(array->rowCapacity > array->rowCount ? array->rowCapacity : array->rowCount);
        size_t needed = static_cast<size_t>(row) + 1;
        if (needed > held) {
            size_t grown = GrownCapacity(held, needed, size_t(INT32_MAX) / sizeof(RefArrayRow));
            void* rows = Code_Realloc(array->rows, sizeof(RefArrayRow) * grown, __LINE__);
            if (!rows) return false;
            array->rows = static_cast<RefArrayRow*>(rows);
            array->rowCapacity = static_cast<int32_t>(grown);
        }
        memset(array->rows + array->rowCount, 0, sizeof(RefArrayRow) * (needed - array->rowCount));
        array->rowCount = row + 1;
    }
    RefArrayRow& r = array->rows[row];
    if (column >= r.length) {
        size_t held = static_cast<size_t>(r.capacity > r.length ? r.capacity : r.length);
        size_t needed = static_cast<size_t>(column) + 1;
        if (needed > held) {
            // A row's columns stop below the row stride: an index past it is a later row.
            size_t grown = GrownCapacity(held, needed, ARRAY_ROW_STRIDE);
            const uintptr_t before = reinterpret_cast<uintptr_t>(r.items);
            void* items = Code_Realloc(r.items, sizeof(ScriptValue) * grown, __LINE__);
            if (!items) return false;
            r.items = static_cast<ScriptValue*>(items);
            r.capacity = static_cast<int32_t>(grown);
            // Arrays the row's items own stay owned by their items, which have just moved.
            if (reinterpret_cast<uintptr_t>(items) != before)
                for (int32_t i = 0; i < r.length; ++i) {
                    RefArray* inner = r.items[i].Kind() == VALUE_ARRAY ? r.items[i].arr : nullptr;
                    if (inner && reinterpret_cast<uintptr_t>(inner->owner) == before + sizeof(ScriptValue) * size_t(i))
                        inner->owner = &r.items[i];
                }
        }
        memset(r.items + r.length, 0, sizeof(ScriptValue) * (needed - r.length)); // new items read as real 0
        r.length = column + 1;
    }
    return true;
}

namespace {
// The memory log's label of the blocks an element's store makes, while the log records.
struct ArraySetLabel {
    bool pushed = g_Process.memoryLogging && MemoryManager_PushContext("Array Set Value") > 0;
    ~ArraySetLabel()
    {
        if (pushed) MemoryManager_PopContext();
    }
};
} // namespace

void RefArray_SetValue(ScriptValue* arrayValue, const ScriptValue* source, int32_t index)
{
    ArraySetLabel label;
    RefArray* array = arrayValue->arr;
    int32_t row = ArrayIndex_Row(index), column = ArrayIndex_Column(index);
    if (!array || row < 0 || column < 0 || !Grow(array, row, column)) {
        RecordOutOfRange(array, row, column);
        return;
    }
    ScriptValue* element = &array->rows[row].items[column];
    if (element == source) return;
    Value_Free(element);
    Value_CopyInto(element, source);
}

bool Value_CopyIndexed(ScriptValue* out, ScriptValue* source, int32_t index)
{
    if (source->Kind() == VALUE_ARRAY) {
        RefArray* array = source->arr;
        if (array && !array->owner) array->owner = source;
        if (index == ARRAY_INDEX_NONE) {
            Value_Assign(out, source);
            return true;
        }
        int32_t row = ArrayIndex_Row(index), column = ArrayIndex_Column(index);
        if (array && row >= 0 && row < array->rowCount && column >= 0 && column < array->rows[row].length) {
            Value_Assign(out, &array->rows[row].items[column]);
            return true;
        }
        RecordOutOfRange(array, row, column);
        Value_Release(out);
        out->flags = 0;
        out->kind = VALUE_REAL;
        out->real = 0.0;
        return false;
    }
    if (index != ARRAY_INDEX_NONE) Code_RuntimeError("trying to index a variable which is not an array");
    Value_Assign(out, source);
    return true;
}

void Value_SetIndexed(ScriptValue* target, const ScriptValue* source, int32_t index)
{
    if (index == ARRAY_INDEX_NONE) {
        if (target == source) return;
        if (target->Kind() == VALUE_ARRAY && source->Kind() == VALUE_ARRAY && source->arr && !source->arr->owner)
            source->arr->owner = const_cast<ScriptValue*>(source);
        Value_Free(target);
        Value_CopyInto(target, source);
        return;
    }
    // The source may be an element of the target's own array, which the copy below could move.
    ScriptValue held;
    Value_CopyInto(&held, source);
    if (MakeWritable(target, false) && target->arr) {
        if (!target->arr->owner) target->arr->owner = target;
        RefArray_SetValue(target, &held, index);
    }
    Value_Release(&held);
}

ScriptValue* Value_ArrayElementForWrite(ScriptValue* value, int32_t index)
{
    int32_t row = ArrayIndex_Row(index), column = ArrayIndex_Column(index);
    if (!MakeWritable(value, true)) return nullptr;
    if (row < 0 || column < 0) {
        RecordOutOfRange(value->arr, row, column);
        return nullptr;
    }
    if (!Grow(value->arr, row, column)) return nullptr;
    return &value->arr->rows[row].items[column];
}

ScriptValue* Value_ArrayElement(ScriptValue* value, int32_t index)
{
    if (value->Kind() != VALUE_ARRAY || !value->arr) {
        Code_RuntimeError("trying to index variable that is not an array");
        return nullptr;
    }
    RefArray* array = value->arr;
    if (!array->owner) array->owner = value;
    int32_t row = ArrayIndex_Row(index), column = ArrayIndex_Column(index);
    if (row < 0 || row >= array->rowCount) {
        Code_RuntimeError("first index out of bounds request %d maximum size is %d", row, array->rowCount);
        return nullptr;
    }
    if (column < 0 || column >= array->rows[row].length) {
        Code_RuntimeError("second index out of bounds request %d,%d maximum size is %d", row, column,
                          array->rows[row].length);
        return nullptr;
    }
    return &array->rows[row].items[column];
}
