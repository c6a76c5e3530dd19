// Plain objects: the object-value constructor and the default internal methods.
#include "runner/scriptobj/Properties.h"

namespace {
QZObjectBase* g_ObjectPrototype = nullptr;
// "Object", the class of every plain object: one counted string they all share (a class is read or
// replaced, never written in place), so freeing a plain object frees no text. Dropped with the prototype.
ScriptValue g_ObjectClass = Value_MakeUndefined();
} // namespace

QZObjectBase* JS_ObjectPrototype() { return g_ObjectPrototype; }
void JS_SetObjectPrototype(QZObjectBase* prototype)
{
    g_ObjectPrototype = prototype;
    if (!prototype) Value_Free(&g_ObjectClass);
}

void JS_CreateObject(ScriptValue* out)
{
    QZObjectBase* object = JS_NewObjectBase();
    Value_SetObject(out, object);
    if (g_ObjectPrototype) JS_AddObject(object, "[[Prototype]]", g_ObjectPrototype, 0);
    else JS_AddNull(object, "[[Prototype]]", 0);
    if (g_ObjectClass.Kind() != VALUE_STRING) Value_InitString(&g_ObjectClass, "Object");
    JS_AddValue(object, "[[Class]]", &g_ObjectClass, 0);
    JS_AddBool(object, "[[Extensible]]", true, 0);
    JS_AddPointer(object, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultGetOwnProperty), 0);
    JS_AddPointer(object, "[[Delete]]", reinterpret_cast<void*>(&JS_DefaultDelete), 0);
    JS_AddPointer(object, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultDefineOwnProperty), 0);
}
