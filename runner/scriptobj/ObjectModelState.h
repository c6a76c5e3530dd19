// The script object model's shared state: the mode switch and the objects every new object links to.
#pragma once

#include "runner/core/ScriptValue.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Exceptions.h"

struct QZObjectBase;

// ScriptObj_Reset (the library table's "scriptobj" row) runs ObjectModel_Reset, which assigns it fresh after
// it has freed the objects, the spare variable lists (`g_SpareLists`, ScriptObject.cpp) and the class text,
// and assigned the pending exception (`g_JSExceptionState`, Exceptions.h) fresh; then it assigns the
// built-in constructors and prototypes (`g_Builtins`, `JS_Builtins()`, builtins/BuiltinSupport.h) fresh.
// The library's other state, and why it stays outside:
// - The up-call table (`g_Hooks`, FunctionCalls.cpp): the wiring step fills it through ObjectModel_SetHooks
//   (Functions.h).
// - Kept by the process: the variable lists' entry blocks and their free list (`g_Blocks`, `g_Free`,
//   VariableList.cpp) and the collector's visit counter (`g_Counter`, GarbageCollector.cpp), which only grows:
//   the marks of surviving objects are compared with it.
struct ObjectModelState {
    bool active = false; // name-keyed mode
    QZObjectBase* objectPrototype = nullptr;
    // "Object", the class of every plain object: one counted string they all share (a class is read or
    // replaced, never written in place), so freeing a plain object frees no text. Dropped with the prototype.
    ScriptValue objectClass = Value_MakeUndefined();
    QZObjectBase* functionPrototype = nullptr;
    QZObjectBase* errorPrototypes[JS_ERROR_TYPES] = {};
    JSWrapperConstructors wrappers;
};
extern ObjectModelState g_ObjectModel;
