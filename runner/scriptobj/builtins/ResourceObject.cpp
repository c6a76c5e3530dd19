// The global `resource` object: asset names to indices.
#include "runner/instance/Variables.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/ResourceNames.h"

void JS_BuildResourceObject(const ResourceNameTable* tables, size_t tableCount)
{
    QZObjectBase* global = Variable_GlobalObject();
    // Without a global object there is nothing to hold the result, so none is built.
    if (!global) return;
    QZObjectBase* resource = Builtin_PlainObject("Object");
    Resource_ForEachName(tables, tableCount, [&](const char* name, int32_t index) {
        JS_AddReal(resource, name, index, VALUE_FLAG_ENUMERABLE);
    });
    // Attached only after the loop has filled it, so the global never shows a half-filled object.
    JS_AddObject(global, "resource", resource, VALUE_FLAG_ENUMERABLE);
}
