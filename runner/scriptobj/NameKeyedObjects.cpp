// Lists and built-in accessor properties of instances and the global object in name-keyed mode.
#include "runner/scriptobj/NameKeyedObjects.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/GlobalBuiltinNames.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/ScriptObject.h"

// Gives objects what name-keyed mode expects of them: a property list, and for instances an
// accessor pair per built-in variable that is not global. It also wraps a built-in function in a
// script object on demand. Both functions do nothing unless the object model is active.
void JS_NameKeyedObject(QZObjectBase* object)
{
    if (!object || !ObjectModel_Active()) return;
    JS_ListOf(object);
    // The global object stops here with just its list.
    if (object->objectKind != OBJECT_KIND_INSTANCE) return;
    for (int32_t id = 0; id < Variable_BuiltinCount(); ++id) {
        const BuiltinVariableEntry* entry = Variable_BuiltinEntry(id);
        // Ids without an entry or a name are passed over, so gaps in the registry are harmless.
        if (!entry || !entry->name || JS_IsGlobalBuiltinVariableName(entry->name.get())) continue;
        JS_AddObject(object, entry->name.get(), JS_MakeAccessorPair(entry->getter, entry->setter), VALUE_FLAG_ENUMERABLE);
    }
}

bool JS_BuiltinFunctionValue(const char* name, ScriptValue* out)
{
    int32_t number = -1;
    BuiltinFunction function = nullptr;
    if (!name || !ObjectModel_Active() || !Code_Function_Find(name, &number)) return false;
    // Scripts and extension functions have numbers past the built-in table, which GetInfo refuses.
    if (!Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr) || !function) return false;
    // Built in a local after the last refusal, so a false answer leaves `out` as it was. The
    // struct assignment below hands the new object over, which is why `made` is not released.
    ScriptValue made = Value_MakeUndefined();
    JS_CreateObject(&made);
    JS_AddPointer(made.obj, "[[Call_Cpp]]", reinterpret_cast<void*>(function), 0);
    Value_Release(out);
    *out = made;
    return true;
}
