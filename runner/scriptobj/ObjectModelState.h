// The script object model's shared state: the mode switch and the objects every new object links to.
#pragma once

#include "runner/core/ScriptValue.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Exceptions.h"

struct QZObjectBase;

// ObjectModel_Reset assigns it fresh, after it has freed the objects and the class text. The library's other
// state: the pending exception (`g_JSExceptionState`, Exceptions.h), the built-in constructors
// (`JS_Builtins()`, builtins/BuiltinSupport.h) and the spare variable lists. The process keeps the variable
// lists' entry blocks and the collector's visit counter, which the marks of surviving objects are compared with.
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
