// Own call entries, the delete operation through the chain and list slots by variable id.
#include "runner/scriptobj/FunctionInternals.h"

#include "runner/scriptobj/VariableList.h"

// Finds internal entries and variable slots for the code that executes functions. An entry that
// exists but holds null is reported as absent, which lets callers go on to the next kind of entry.
const ScriptValue* JS_OwnPointer(const QZObjectBase* object, const char* name)
{
    const ScriptValue* entry = object ? JS_FindInternal(object, name) : nullptr;
    return entry && entry->Kind() == VALUE_PTR ? entry : nullptr;
}

void JS_DeleteProperty(QZObjectBase* object, ScriptValue* out, const char* name, bool strict)
{
    bool found = false;
    // The routine found on the chain still gets the original object, not the one that held the
    // entry.
    auto routine = reinterpret_cast<JSDeleteFn>(JS_FindInternalRoutine(object, "[[Delete]]", &found));
    if (!routine) routine = JS_DefaultDelete;
    routine(object, out, name, strict);
}

ScriptValue* JS_ListSlotById(QZObjectBase* object, int32_t id, bool create)
{
    if (!object) return nullptr;
    // JS_ListOf is used for creation; a plain lookup reads the list pointer as it is, so it adds
    // nothing to the object.
    CVariableList* list = create ? JS_ListOf(object) : static_cast<CVariableList*>(object->varList);
    if (!list) return nullptr;
    if (CVariableListNode* node = list->FindById(id)) return &node->value;
    if (!create) return nullptr;
    ScriptValue* value = &list->Insert(CVariableList_NewNodeById(id))->value;
    // The unset kind lets the caller tell a new slot from one holding undefined.
    value->kind = VALUE_UNSET;
    return value;
}
