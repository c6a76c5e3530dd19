// Plain objects: the object-value constructor and the default internal methods.
#include "runner/scriptobj/Properties.h"

#include "runner/scriptobj/ObjectModelState.h"

QZObjectBase* JS_ObjectPrototype() { return g_ObjectModel.objectPrototype; }
void JS_SetObjectPrototype(QZObjectBase* prototype)
{
    g_ObjectModel.objectPrototype = prototype;
    if (!prototype) Value_Free(&g_ObjectModel.objectClass);
}

void JS_CreateObject(ScriptValue* out)
{
    QZObjectBase* object = JS_NewObjectBase();
    Value_SetObject(out, object);
    if (g_ObjectModel.objectPrototype) JS_AddObject(object, "[[Prototype]]", g_ObjectModel.objectPrototype, 0);
    else JS_AddNull(object, "[[Prototype]]", 0);
    if (g_ObjectModel.objectClass.Kind() != VALUE_STRING) Value_InitString(&g_ObjectModel.objectClass, "Object");
    JS_AddValue(object, "[[Class]]", &g_ObjectModel.objectClass, 0);
    JS_AddBool(object, "[[Extensible]]", true, 0);
    JS_AddPointer(object, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultGetOwnProperty), 0);
    JS_AddPointer(object, "[[Delete]]", reinterpret_cast<void*>(&JS_DefaultDelete), 0);
    JS_AddPointer(object, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultDefineOwnProperty), 0);
}
