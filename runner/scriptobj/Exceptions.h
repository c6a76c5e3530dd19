// Exceptions of the object model: the pending exception, throwing, the native error objects and the search
// for a handler among the interpreter's frames.
#pragma once
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/ScriptObject.h"

// The interpreter tests `unwinding` after every instruction it dispatches.
inline JSExceptionState& JS_Exception() { return g_ScriptObj.exception; }
inline bool JS_Unwinding() { return g_ScriptObj.exception.unwinding; }

// The pending exception becomes a copy of the value (the previous one released); then the handler is found.
void JS_Throw(const ScriptValue* value);
// With no run to catch it: the runtime error "Unable to find a handler for exception %s".
void JS_FindExceptionHandler();
// The end of a catch block: nothing is pending and no frame is the handler.
void JS_FinishCatch();

// The shared prototypes of the error types (made at set-up; null before).
void JS_SetErrorPrototype(JSErrorType type, QZObjectBase* prototype);
// The message is argument 0 fetched as a string, else the empty text.
void JS_MakeErrorObject(const char* name, QZObjectBase* prototype, ScriptValue* out, int argc, ScriptValue* args);
void JS_MakeError(JSErrorType type, ScriptValue* out, int argc, ScriptValue* args);
void JS_ThrowError(JSErrorType type, const char* message);
inline void JS_ThrowTypeError(const char* message) { JS_ThrowError(JS_TYPE_ERROR, message); }
inline void JS_ThrowSyntaxError(const char* message) { JS_ThrowError(JS_SYNTAX_ERROR, message); }
inline void JS_ThrowRangeError(const char* message) { JS_ThrowError(JS_RANGE_ERROR, message); }
inline void JS_ThrowReferenceError(const char* message) { JS_ThrowError(JS_REFERENCE_ERROR, message); }
QZObjectBase* JS_ErrorPrototype(JSErrorType type);

// The constructor routines of the seven error types (result, this, other, argument count, arguments).
void JS_Error_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
void JS_EvalError_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
void JS_RangeError_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
void JS_ReferenceError_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
void JS_SyntaxError_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
void JS_TypeError_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
void JS_URIError_Construct(ScriptValue& out, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);
