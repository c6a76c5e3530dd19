// Function objects: native functions, wrappers of built-in variable accessors and script functions, their
// calls with a `this` object, accessor calls, [[HasInstance]] and [[Construct]] of script functions.
#pragma once
#include "runner/core/BuiltinVariables.h"
#include "runner/scriptobj/ScriptObject.h"

class CScript;

// What the object model needs of the interpreter above it; filled by the wiring step (tests fill what they need).
struct ObjectModelHooks {
    // Runs a script function's code with `self` as self and other: a new environment whose outer scope is
    // `scope` (may be null), the arguments and their arguments object. A null hook runs nothing.
    void (*runScript)(QZObjectBase* function, QZObjectBase* self, ScriptValue* out, QZObjectBase* scope, int argc,
                      ScriptValue* args, QZObjectBase* arguments) = nullptr;
    // Finds the handler frame of a thrown exception; false when no interpreter frame has a handler.
    bool (*findHandler)() = nullptr;
};
void ObjectModel_SetHooks(const ObjectModelHooks& hooks);
const ObjectModelHooks& ObjectModel_Hooks();

QZObjectBase* JS_FunctionPrototype();
void JS_SetFunctionPrototype(QZObjectBase* prototype);

QZObjectBase* JS_CreateNativeFunction(JSNativeFn routine, int32_t length, bool constructible);
// A getter (length 0) or setter (length 1) of a built-in variable.
QZObjectBase* JS_CreateBuiltinFunction(void* accessor, int32_t length);
// An accessor pair whose functions wrap built-in variable accessors; either may be null.
QZObjectBase* JS_MakeAccessorPair(BuiltinGetter getter, BuiltinSetter setter);
QZObjectBase* JS_MakeNativeAccessorPair(JSNativeFn getter, JSNativeFn setter);
QZObjectBase* JS_NewAccessorPair();

int JS_CallFunction(QZObjectBase* self, ScriptValue* out, QZObjectBase* function, int argc, ScriptValue* args);
void JS_CallGetter(QZObjectBase* self, ScriptValue* out, const ScriptValue* accessor);
void JS_CallSetter(QZObjectBase* self, ScriptValue* args, ScriptValue* accessor);

// A script function over the script, made in the environment `scope` (may be null).
QZObjectBase* JS_NewScriptFunction(CScript* script, QZObjectBase* scope);
// Whether the object's own list holds a script or native call entry (typeof's "function").
bool JS_HasCallEntry(const QZObjectBase* object);

void JS_CreateArgumentsObject(ScriptValue* out, QZObjectBase* callee, int argc, const ScriptValue* args,
                              bool withoutCallee);
int JS_DefaultHasInstance(QZObjectBase* function, ScriptValue* value);
void JS_ScriptFunction_Construct(ScriptValue& out, QZObjectBase* function, QZObjectBase* other, int argc,
                                 ScriptValue* args);
// [[Construct]] of plain objects (JS_CreateObject, other arguments ignored).
void JS_CreateObjectConstruct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
// [[GetOwnProperty]] of arguments objects: index names below the length read the element.
void JS_Arguments_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name);
