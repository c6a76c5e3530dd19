// Name-keyed mode: its switch, and freeing every script object at the pass reset.
#include "runner/scriptobj/ObjectModel.h"

#include "runner/instance/ObjectBase.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/NameKeyedObjects.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/ScriptObject.h"

ScriptObjState g_ScriptObj; // state: ScriptObj_Reset assigns it fresh

// Script objects and accessor pairs still registered; instances belong to the rooms, the global object to
// the variable store. The hooks make objects in every game, so they go whether or not the mode was on.
void ObjectModel_FreeObjects()
{
    QZObjectBase* global = Variable_GlobalObject();
    for (int32_t i = 0; i < ObjectTable_Capacity(); ++i) {
        QZObjectBase* object = ObjectTable_Get(i);
        if (object && object != global && object->objectKind != OBJECT_KIND_INSTANCE) QZObjectBase_Free(object);
    }
    JS_FreeSpareLists();
}

bool ObjectModel_Active() { return g_ScriptObj.active; }

void ObjectModel_Start()
{
    g_ScriptObj.active = true;
    JS_NameKeyedObject(Variable_GlobalObject()); // made before the general information was read
}

void ObjectModel_Reset()
{
    ObjectModel_FreeObjects();
    JSBuiltinObjects builtins = g_ScriptObj.builtins;
    g_ScriptObj = ScriptObjState{}; // the class text and the pending exception released
    g_ScriptObj.builtins = builtins;
}
