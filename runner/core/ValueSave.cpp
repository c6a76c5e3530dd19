// Save form of a value: writing and the bounds-checked reading of kinds, reals, texts and nested arrays.
#include "runner/core/ValueSave.h"

#include "runner/core/SaveStream.h"
#include "runner/core/ScriptValue.h"

#include <cstdint>
#include <string>

namespace {
constexpr int kLine = __LINE__;

bool WriteForm(const ScriptValue* value, SaveWriter& out)
{
    uint32_t kind = value->Kind();
    out.WriteI32(static_cast<int32_t>(kind));
    if (kind == VALUE_REAL) out.WriteF64(value->real);
    else if (kind == VALUE_STRING) out.WriteString(value->str ? value->str->text : nullptr);
    else if (kind == VALUE_ARRAY) {
        const RefArray* array = value->arr;
        out.WriteI32(array ? array->rowCount : 0);
        for (int32_t r = 0; array && r < array->rowCount; ++r) {
            out.WriteI32(array->rows[r].length);
            for (int32_t c = 0; c < array->rows[r].length; ++c) WriteForm(&array->rows[r].items[c], out);
        }
    }
    return true;
}

bool ReadForm(ScriptValue* value, SaveReader& in, int depth);

// Blocks grow with what was actually read, so a count in the stream never decides an allocation alone.
template <typename T>
bool GrowFor(T** block, int32_t* capacity, int32_t needed)
{
    if (needed <= *capacity) return true;
    int32_t grown = *capacity < 8 ? 8 : (*capacity > INT32_MAX / 2 ? INT32_MAX : *capacity * 2);
    auto* moved = static_cast<T*>(Code_Realloc(*block, sizeof(T) * static_cast<size_t>(grown), kLine));
    if (!moved) return false;
    *block = moved;
    *capacity = grown;
    return true;
}

bool ReadRow(RefArrayRow* row, int32_t length, SaveReader& in, int depth)
{
    int32_t capacity = 0;
    for (int32_t c = 0; c < length; ++c) {
        ScriptValue* before = row->items;
        if (!GrowFor(&row->items, &capacity, c + 1)) return false;
        if (row->items != before) {
            // Arrays read so far are owned by their slots, which have just moved.
            for (int32_t i = 0; i < c; ++i)
                if (row->items[i].Kind() == VALUE_ARRAY && row->items[i].arr) row->items[i].arr->owner = &row->items[i];
        }
        row->length = c + 1; // the new item is cleared: real 0 until it is read
        if (!ReadForm(&row->items[c], in, depth + 1)) return false;
    }
    return true;
}

bool ReadArray(ScriptValue* value, SaveReader& in, int depth)
{
    Value_Free(value);
    value->kind = VALUE_ARRAY;
    value->arr = RefArray_Create(value);
    RefArray* array = value->arr;
    int32_t rowCount;
    if (!array || depth >= VALUE_SAVE_MAX_DEPTH || !in.ReadI32(&rowCount) || rowCount < 0) return false;
    int32_t capacity = 0;
    for (int32_t r = 0; r < rowCount; ++r) {
        int32_t length;
        if (!in.ReadI32(&length) || length < 0) return false;
        if (!GrowFor(&array->rows, &capacity, r + 1)) return false;
        array->rowCount = r + 1;
        if (!ReadRow(&array->rows[r], length, in, depth)) return false;
    }
    return true;
}

bool ReadForm(ScriptValue* value, SaveReader& in, int depth)
{
    int32_t kind;
    if (!in.ReadI32(&kind)) return false;
    uint32_t k = static_cast<uint32_t>(kind) & KIND_MASK;
    switch (k) {
    case VALUE_REAL: {
        double real;
        if (!in.ReadF64(&real)) return false;
        Value_Release(value);
        value->kind = VALUE_REAL;
        value->real = real;
        return true;
    }
    case VALUE_STRING: {
        std::string text;
        if (!in.ReadString(&text)) return false;
        Value_SetString(value, text.c_str());
        return true;
    }
    case VALUE_ARRAY: return ReadArray(value, in, depth);
    case VALUE_PTR:
    case VALUE_OBJECT:
    case VALUE_ACCESSOR:
    case VALUE_ITERATOR:
        // A pointer cannot come from a file: the value gets the kind with nothing to point at.
        Value_Release(value);
        value->i64 = 0;
        value->flags = 0;
        value->kind = k;
        return true;
    default:
        Value_Release(value);
        value->kind = k;
        return true;
    }
}
}

bool Value_WriteSave(const ScriptValue* value, SaveWriter& out) { return WriteForm(value, out); }

bool Value_ReadSave(ScriptValue* value, SaveReader& in) { return ReadForm(value, in, 0); }
