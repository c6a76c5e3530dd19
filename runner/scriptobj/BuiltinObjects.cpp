// The built-in script objects made when name-keyed mode starts. For now the two shared prototypes that
// every object links to; the Object, Function, Array, String... objects are added here.
#include "runner/scriptobj/ObjectModel.h"

#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"

// Object.prototype is bare: it carries the default internal methods every plain object inherits.
QZObjectBase* JS_MakeObjectPrototype()
{
    QZObjectBase* p = JS_NewObjectBase();
    JS_AddNull(p, "[[Prototype]]", VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
    JS_AddString(p, "[[Class]]", "Object", 0);
    JS_AddBool(p, "[[Extensible]]", true, 0);
    JS_AddPointer(p, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultGetOwnProperty), 0);
    JS_AddPointer(p, "[[Delete]]", reinterpret_cast<void*>(&JS_DefaultDelete), 0);
    JS_AddPointer(p, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultDefineOwnProperty), 0);
    return p;
}

namespace {
void NoOperation(ScriptValue&, QZObjectBase*, QZObjectBase*, int, ScriptValue*) {}

QZObjectBase* MakeFunctionPrototype(QZObjectBase* objectPrototype)
{
    QZObjectBase* p = JS_NewObjectBase();
    JS_AddObject(p, "[[Prototype]]", objectPrototype, 0);
    JS_AddString(p, "[[Class]]", "[[Function]]", 0);
    JS_AddBool(p, "[[Extensible]]", true, 0);
    JS_AddPointer(p, "[[Call_Cpp]]", reinterpret_cast<void*>(&NoOperation), 0);
    return p;
}
} // namespace

void JS_InitBuiltinObjects()
{
    QZObjectBase* objectPrototype = JS_MakeObjectPrototype();
    JS_SetObjectPrototype(objectPrototype);
    JS_SetFunctionPrototype(MakeFunctionPrototype(objectPrototype));
}
