// Array built-ins: lengths, element reads and writes. Writes change the shared array (no copy-on-write).
#include "runner/builtins/ArrayBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/RuntimeError.h"

namespace {

const RefArray* ArrayOf(const ScriptValue& value)
{
    return value.Kind() == VALUE_ARRAY ? value.arr : nullptr;
}

// Copies an element into the result; the argument is a passing copy, so it must not stay the array's owner.
bool CopyElement(ScriptValue& result, ScriptValue& arrayValue, int32_t index)
{
    RefArray* array = arrayValue.Kind() == VALUE_ARRAY ? arrayValue.arr : nullptr;
    ScriptValue* owner = array ? array->owner : nullptr;
    bool found = Value_CopyIndexed(&result, &arrayValue, index);
    if (array && array->owner == &arrayValue) array->owner = owner;
    return found;
}

// row * 32000 + column; false when that does not fit the 32-bit flat index.
bool FlatIndex(int32_t row, int32_t column, int32_t* index)
{
    int64_t flat = static_cast<int64_t>(row) * ARRAY_ROW_STRIDE + column;
    if (flat <= INT32_MIN || flat > INT32_MAX) return false;
    *index = static_cast<int32_t>(flat);
    return true;
}

// The checks of the setting forms; true when the write may go ahead.
bool CheckSet(const ScriptValue* args, int32_t argc, int32_t expected, const char* name)
{
    bool isArray = args[0].Kind() == VALUE_ARRAY;
    if (argc == expected) {
        if (!isArray) {
            Code_RuntimeError("%s :: argument 0 is not an array", name);
            return false;
        }
        if (args[0].arr) return true;
    }
    if (isArray)
        Code_RuntimeError("%s :: takes %d arguments", name, expected);
    else
        Code_RuntimeError("%s :: argument 0 is not an array", name);
    return false;
}

// The flat index of a two-dimensional form's row and column arguments; writes out of the index range go nowhere.
bool Index2D(ScriptValue* args, int32_t* index)
{
    int32_t row = Arg_GetInt32(args, 1);
    int32_t column = Arg_GetInt32(args, 2);
    return FlatIndex(row, column, index);
}

// array_set_2D and its pre form; `pre` gives the written value as the result.
void Set2D(ScriptValue& result, ScriptValue* args, int32_t argc, bool pre)
{
    if (!CheckSet(args, argc, 4, "array_set_2d")) return;
    int32_t index;
    if (Index2D(args, &index)) RefArray_SetValue(&args[0], &args[3], index);
    if (pre) Value_Assign(&result, &args[3]);
}

} // namespace

VEXA_BUILTIN(F_ArrayLength1D)
{
    const RefArray* array = ArrayOf(args[0]);
    Value_SetReal(&result, (array && array->rowCount > 0) ? array->rows[0].length : 0);
}

VEXA_BUILTIN(F_ArrayLength2D)
{
    const RefArray* array = ArrayOf(args[0]);
    int32_t row = Arg_GetInt32(args, 1);
    bool inside = array && row >= 0 && row < array->rowCount;
    Value_SetReal(&result, inside ? array->rows[row].length : 0);
}

VEXA_BUILTIN(F_ArrayHeight2D)
{
    const RefArray* array = ArrayOf(args[0]);
    Value_SetReal(&result, array ? array->rowCount : 0);
}

VEXA_BUILTIN(F_ArrayGet)
{
    if (!ArrayOf(args[0])) return;
    int32_t index = Arg_GetInt32(args, 1);
    // The "whole value" marker is an index like any other here: far outside every array.
    bool found = index != ARRAY_INDEX_NONE && CopyElement(result, args[0], index);
    if (found) return;
    if (index == ARRAY_INDEX_NONE) {
        const RefArray* array = args[0].arr;
        g_ArrayOutOfRange = {true, ArrayIndex_Row(index), ArrayIndex_Column(index), array->rowCount, -1};
        Value_SetReal(&result, 0.0);
    }
    const ArrayOutOfRange& e = g_ArrayOutOfRange;
    Code_RuntimeError("array_get :: Index [%d,%d] out of range [%d,%d]", e.row, e.column, e.rowCount, e.rowLength);
}

VEXA_BUILTIN(F_ArraySet)
{
    if (!CheckSet(args, argc, 3, "array_set")) return;
    RefArray_SetValue(&args[0], &args[2], Arg_GetInt32(args, 1));
}

VEXA_BUILTIN(F_ArraySetPre)
{
    if (!CheckSet(args, argc, 3, "array_set")) return;
    RefArray_SetValue(&args[0], &args[2], Arg_GetInt32(args, 1));
    Value_Assign(&result, &args[2]);
}

VEXA_BUILTIN(F_ArraySetPost)
{
    int32_t index = Arg_GetInt32(args, 1);
    // Reading a non-array is the core's fatal error; an element the write creates reads as 0.
    bool wasArray = args[0].Kind() == VALUE_ARRAY;
    CopyElement(result, args[0], index);
    if (wasArray && args[0].arr) RefArray_SetValue(&args[0], &args[2], index);
}

VEXA_BUILTIN(F_ArrayGet2D)
{
    if (argc != 3 || !ArrayOf(args[0])) return;
    int32_t index;
    if (!Index2D(args, &index) || !CopyElement(result, args[0], index)) Value_SetReal(&result, 0.0);
}

VEXA_BUILTIN(F_ArraySet2D) { Set2D(result, args, argc, false); }
VEXA_BUILTIN(F_ArraySet2DPre) { Set2D(result, args, argc, true); }

VEXA_BUILTIN(F_ArraySet2DPost)
{
    if (!CheckSet(args, argc, 4, "array_set_2d")) return;
    int32_t index;
    if (!Index2D(args, &index)) {
        Value_SetReal(&result, 0.0);
        return;
    }
    CopyElement(result, args[0], index);
    RefArray_SetValue(&args[0], &args[3], index);
}
