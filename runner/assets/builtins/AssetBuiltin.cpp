// Frame choice, texture values and real rows for the asset built-ins.
#include "runner/assets/builtins/AssetBuiltin.h"

#include "runner/instance/Instance.h"

#include <cmath>

int32_t AssetBuiltin_Frame(CInstance* self, int32_t subimg)
{
    if (subimg >= 0) return subimg;
    return self ? int32_t(std::floor(self->image_index)) : 0;
}

void AssetBuiltin_SetTexture(ScriptValue& result, int64_t texture)
{
    Value_Free(&result);
    result.ptr = reinterpret_cast<void*>(intptr_t(texture));
    result.flags = 0;
    result.kind = VALUE_PTR;
}

void AssetBuiltin_SetRow(ScriptValue& result, const double* values, int n)
{
    Value_Free(&result);
    for (int i = n - 1; i >= 0; --i) {  // the last element first: the row is sized once
        ScriptValue v = Value_MakeReal(values[i]);
        Value_SetIndexed(&result, &v, i);
    }
}
