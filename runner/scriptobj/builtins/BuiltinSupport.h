// What the built-in script objects share: method registration, argument access, text conversion with the
// thrown error, the constructor and prototype links, and the objects the set-up keeps.
#pragma once
#include <string>

#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/Properties.h"

constexpr uint32_t JS_ATTR_METHOD = VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE; // 6
constexpr uint32_t JS_ATTR_ALL = VALUE_FLAGS_NEW_SLOT;                              // 7

// A native function of that length stored on `on` under the name; returns the function.
QZObjectBase* Builtin_Method(QZObjectBase* on, const char* name, JSNativeFn routine, int32_t length,
                             uint32_t flags = JS_ATTR_METHOD);
// The stub of every unimplemented function: ReferenceError "unimplemented function".
void JS_Unimplemented(ScriptValue& result, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);

// [[Get]] into a value the caller owns (and frees): a data property is copied with its references, an
// accessor runs its getter; an absent property is unset.
void Builtin_Get(QZObjectBase* object, ScriptValue* out, const char* name);

// Argument i, or an undefined value past the count.
ScriptValue* Builtin_Arg(int argc, ScriptValue* args, int i);
// An object value of `this` (undefined for none).
ScriptValue Builtin_This(QZObjectBase* self);

// ToString into `text`: the status of the conversion; a failure (1) has thrown a TypeError with the message.
int Builtin_Text(ScriptValue* value, std::string* text, const char* failureMessage = "NoMessage");
// ToNumber: the status; a failure has thrown a TypeError with the message.
int Builtin_Number(ScriptValue* value, double* number, const char* failureMessage = "NoMessage");
void Builtin_SetText(ScriptValue& result, const std::string& text);

// The links of a built-in constructor: prototype.constructor (attributes 0), the constructor's slot 0
// (`prototype`, with the given attributes), and the global object's name (attributes 0).
void Builtin_LinkConstructor(QZObjectBase* constructor, QZObjectBase* prototype, uint32_t prototypeFlags,
                             const char* globalName);
// The global object's property of that name (attributes 0); nothing before the global object exists.
void Builtin_SetGlobal(const char* name, QZObjectBase* value);
// A plain object (the default internal methods) of the class, whose prototype is Object.prototype.
QZObjectBase* Builtin_PlainObject(const char* className);
// "[[PrimitiveValue]]" of an object; null when it has none.
ScriptValue* Builtin_PrimitiveValue(QZObjectBase* object);

// The shared objects the set-up makes, for the families that refer to one another.
JSBuiltinObjects& JS_Builtins();

// new String(value): the String object of the text (also ToObject of strings).
void JS_String_Construct(ScriptValue& result, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);

// The whole set of built-in objects in its twelve steps (Function, the globals, Object, Array, String,
// Math, Boolean, the errors, Number, Date, RegExp, JSON), and the reset of what it keeps. Name-keyed mode
// must be on (ObjectModel_Start); the set makes the shared prototypes itself. The reset forgets what the set
// keeps beyond the two prototypes, which ObjectModel_Reset forgets.
void JS_InitBuiltinObjectSet();
void JS_ResetBuiltinObjectSet();

// The set-up steps, in the order JS_InitBuiltinObjectSet runs them.
void JS_InitFunctionObject();
void JS_InitGlobalFunctions();
void JS_InitObjectObject();
void JS_InitArrayObject();
void JS_InitStringObject();
void JS_InitMathObject();
void JS_InitBooleanObject();
void JS_InitErrorObjects();
void JS_InitNumberObject();
void JS_InitDateObject();
void JS_InitRegExpObject();
void JS_InitJSONObject();
