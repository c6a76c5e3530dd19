// Type tests: 1 when the argument's whole kind word is the kind, so values with mark bits match none.
#include "runner/builtins/ArrayBuiltins.h"

namespace {
void KindTest(ScriptValue& result, const ScriptValue* args, uint32_t kind)
{
    Value_SetReal(&result, args[0].kind == kind ? 1.0 : 0.0);
}
} // namespace

VEXA_BUILTIN(F_IsReal) { KindTest(result, args, VALUE_REAL); }
VEXA_BUILTIN(F_IsString) { KindTest(result, args, VALUE_STRING); }
VEXA_BUILTIN(F_IsArray) { KindTest(result, args, VALUE_ARRAY); }
VEXA_BUILTIN(F_IsPtr) { KindTest(result, args, VALUE_PTR); }
VEXA_BUILTIN(F_IsVec3) { KindTest(result, args, VALUE_VEC3); }
VEXA_BUILTIN(F_IsUndefined) { KindTest(result, args, VALUE_UNDEFINED); }
VEXA_BUILTIN(F_IsInt32) { KindTest(result, args, VALUE_INT32); }
VEXA_BUILTIN(F_IsVec4) { KindTest(result, args, VALUE_VEC4); }
VEXA_BUILTIN(F_IsMatrix) { KindTest(result, args, VALUE_MATRIX); }
VEXA_BUILTIN(F_IsInt64) { KindTest(result, args, VALUE_INT64); }
VEXA_BUILTIN(F_IsBool) { KindTest(result, args, VALUE_BOOL); }
