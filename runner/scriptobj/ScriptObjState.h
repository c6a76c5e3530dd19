// The script object model's shared state: the mode switch and the objects every new object links to.
#pragma once

#include "runner/core/HeldValue.h"
#include "runner/core/ScriptValue.h"
#include "runner/scriptobj/Conversions.h"

struct QZObjectBase;

enum JSErrorType { JS_ERROR, JS_EVAL_ERROR, JS_RANGE_ERROR, JS_REFERENCE_ERROR, JS_SYNTAX_ERROR, JS_TYPE_ERROR,
                   JS_URI_ERROR, JS_ERROR_TYPES };

// The pending exception.
struct JSExceptionState {
    HeldValue pending;                           // holds its references
    bool isPending = false;                      // set by a throw, cleared when a catch finishes
    bool unwinding = false;                      // control is on its way to the handler frame
    void* handlerFrame = nullptr;                // the interpreter run that resumes in its handler
    int32_t stackReset = 0;
};
// The built-in constructors and prototypes the built-in objects share.
struct JSBuiltinObjects {
    QZObjectBase* objectConstructor = nullptr;
    QZObjectBase* arrayPrototype = nullptr;
    QZObjectBase* stringPrototype = nullptr;
    QZObjectBase* numberPrototype = nullptr;
    QZObjectBase* booleanPrototype = nullptr;
    QZObjectBase* datePrototype = nullptr;
    QZObjectBase* kv = nullptr;
};

// ScriptObj_Reset (the library table's "scriptobj" row) frees the objects and the spare variable lists
// (`g_SpareLists`, ScriptObject.cpp; ObjectModel_FreeObjects), then assigns the record fresh: the mode, the
// shared prototypes, the class text, the pending exception (`exception`, Exceptions.h) and the built-in
// constructors and prototypes (`builtins`, `JS_Builtins()`, builtins/BuiltinSupport.h). The prototypes are
// the object table's; the two values are HeldValues, so the assignment releases what they held. The
// library's other globals, and why they stay outside:
// - The up-call table (`g_Hooks`, FunctionCalls.cpp), constant in practice: the wiring step fills it with the
//   same functions every pass, through ObjectModel_SetHooks (Functions.h).
// - Caches kept by the process: the spare variable lists, the variable lists' entry blocks and their free list
//   (`g_Blocks`, `g_Free`, VariableList.cpp) and the collector's visit counter (`g_Counter`,
//   GarbageCollector.cpp), which only grows: the marks of surviving objects are compared with it.
struct ScriptObjState {
    bool active = false; // name-keyed mode
    QZObjectBase* objectPrototype = nullptr;
    // "Object", the class of every plain object: one counted string they all share (a class is read or
    // replaced, never written in place), so freeing a plain object frees no text. Dropped with the prototype.
    HeldValue objectClass;
    QZObjectBase* functionPrototype = nullptr;
    QZObjectBase* errorPrototypes[JS_ERROR_TYPES] = {};
    JSWrapperConstructors wrappers;
    JSExceptionState exception;
    JSBuiltinObjects builtins;
};
extern ScriptObjState g_ScriptObj;
