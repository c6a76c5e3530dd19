// Plain objects: the object-value constructor and the default internal methods.
#include "runner/scriptobj/Properties.h"

namespace {
QZObjectBase* g_ObjectPrototype = nullptr;
}

QZObjectBase* JS_ObjectPrototype() { return g_ObjectPrototype; }
void JS_SetObjectPrototype(QZObjectBase* prototype) { g_ObjectPrototype = prototype; }

void JS_CreateObject(ScriptValue* out)
{
    QZObjectBase* object = JS_NewObjectBase();
    Value_SetObject(out, object);
    if (g_ObjectPrototype) JS_AddObject(object, "[[Prototype]]", g_ObjectPrototype, 0);
    else JS_AddNull(object, "[[Prototype]]", 0);
    JS_AddString(object, "[[Class]]", "Object", 0);
    JS_AddBool(object, "[[Extensible]]", true, 0);
    JS_AddPointer(object, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultGetOwnProperty), 0);
    JS_AddPointer(object, "[[Delete]]", reinterpret_cast<void*>(&JS_DefaultDelete), 0);
    JS_AddPointer(object, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultDefineOwnProperty), 0);
}
