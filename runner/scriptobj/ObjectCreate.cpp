// Plain objects: the object-value constructor and the default internal methods.
#include "runner/scriptobj/Properties.h"

#include "runner/scriptobj/ScriptObjState.h"

// Keeps the prototype that plain objects share and builds such objects with their six internal
// properties. Both functions work on g_ScriptObj. An object made while no prototype is set gets a
// null "[[Prototype]]", and setting one later does not go back to it.
QZObjectBase* JS_ObjectPrototype() { return g_ScriptObj.objectPrototype; }
void JS_SetObjectPrototype(QZObjectBase* prototype)
{
    g_ScriptObj.objectPrototype = prototype;
    // The cached class text goes together with the prototype; the next JS_CreateObject makes it
    // again.
    if (!prototype) g_ScriptObj.objectClass = HeldValue{};
}

void JS_CreateObject(ScriptValue* out)
{
    QZObjectBase* object = JS_NewObjectBase();
    Value_SetObject(out, object);
    if (g_ScriptObj.objectPrototype) JS_AddObject(object, "[[Prototype]]", g_ScriptObj.objectPrototype, 0);
    else JS_AddNull(object, "[[Prototype]]", 0);
    ScriptValue& objectClass = g_ScriptObj.objectClass.value;
    // Made by the first object created and reused by later ones.
    if (objectClass.Kind() != VALUE_STRING) Value_InitString(&objectClass, "Object");
    JS_AddValue(object, "[[Class]]", &objectClass, 0);
    JS_AddBool(object, "[[Extensible]]", true, 0);
    JS_AddPointer(object, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultGetOwnProperty), 0);
    JS_AddPointer(object, "[[Delete]]", reinterpret_cast<void*>(&JS_DefaultDelete), 0);
    JS_AddPointer(object, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultDefineOwnProperty), 0);
}
