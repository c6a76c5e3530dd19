// Exceptions of the object model: the pending exception, throwing, the native error objects and the search
// for a handler among the interpreter's frames.
#pragma once
#include "runner/scriptobj/ScriptObject.h"

struct JSExceptionState {
    ScriptValue pending = Value_MakeUndefined();
    bool isPending = false;
    bool unwinding = false;
    void* handlerFrame = nullptr;
    int32_t stackReset = 0;
};
JSExceptionState& JS_Exception();
void JS_ResetExceptions();

void JS_Throw(const ScriptValue* value);
void JS_FindExceptionHandler();

enum JSErrorType { JS_ERROR, JS_EVAL_ERROR, JS_RANGE_ERROR, JS_REFERENCE_ERROR, JS_SYNTAX_ERROR, JS_TYPE_ERROR,
                   JS_URI_ERROR, JS_ERROR_TYPES };
// The shared prototypes of the error types (made at set-up; null before).
void JS_SetErrorPrototype(JSErrorType type, QZObjectBase* prototype);
void JS_MakeErrorObject(const char* name, QZObjectBase* prototype, ScriptValue* out, int argc, ScriptValue* args);
void JS_MakeError(JSErrorType type, ScriptValue* out, int argc, ScriptValue* args);
void JS_ThrowError(JSErrorType type, const char* message);
inline void JS_ThrowTypeError(const char* message) { JS_ThrowError(JS_TYPE_ERROR, message); }
inline void JS_ThrowSyntaxError(const char* message) { JS_ThrowError(JS_SYNTAX_ERROR, message); }
inline void JS_ThrowRangeError(const char* message) { JS_ThrowError(JS_RANGE_ERROR, message); }
inline void JS_ThrowReferenceError(const char* message) { JS_ThrowError(JS_REFERENCE_ERROR, message); }
QZObjectBase* JS_ErrorPrototype(JSErrorType type);
