// Name-keyed mode: its switch, and freeing every script object at the pass reset.
#include "runner/scriptobj/ObjectModel.h"

#include "runner/instance/ObjectBase.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/NameKeyedObjects.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/ScriptObject.h"

ScriptObjState g_ScriptObj; // state: ObjectModel_Reset and JS_ResetBuiltinObjectSet assign it fresh

namespace {
// Script objects and accessor pairs still registered; instances belong to the rooms, the global object to
// the variable store.
void FreeScriptObjects()
{
    QZObjectBase* global = Variable_GlobalObject();
    for (int32_t i = 0; i < ObjectTable_Capacity(); ++i) {
        QZObjectBase* object = ObjectTable_Get(i);
        if (object && object != global && object->objectKind != OBJECT_KIND_INSTANCE) QZObjectBase_Free(object);
    }
}
} // namespace

bool ObjectModel_Active() { return g_ScriptObj.active; }

void ObjectModel_Start()
{
    g_ScriptObj.active = true;
    JS_NameKeyedObject(Variable_GlobalObject()); // made before the general information was read
}

void ObjectModel_Reset()
{
    // The hooks make objects in every game, so they go whether or not the mode was on.
    FreeScriptObjects();
    JS_FreeSpareLists();
    JS_ResetBuiltinObjects(); // the class text goes with the prototype
    JS_ResetExceptions();
    JSBuiltinObjects builtins = g_ScriptObj.builtins; // the built-in objects' own row puts them back
    g_ScriptObj = ScriptObjState{};                 // mode off, no shared objects
    g_ScriptObj.builtins = builtins;
}
