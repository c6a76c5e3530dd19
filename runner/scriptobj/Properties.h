// Property operations of script objects: own and inherited reads, [[CanPut]], [[Put]], [[DefineOwnProperty]],
// [[Delete]] and the indexed read of the interpreter. A descriptor is one value: unset for no property,
// an accessor pair for an accessor, else the data value; its flags word holds the attributes.
#pragma once
#include "runner/scriptobj/ScriptObject.h"

// Status codes of the object model.
constexpr int JS_DEFINE_REJECTED = 0;
constexpr int JS_DEFINE_DONE = 1;
constexpr int JS_DEFINE_THROW = 2;

void JS_CreateObject(ScriptValue* out);
// Shared Object.prototype (made at set-up; null before, and setting null also drops the class text the plain
// objects share).
QZObjectBase* JS_ObjectPrototype();
void JS_SetObjectPrototype(QZObjectBase* prototype);

void JS_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name);
void JS_DefaultGetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name);
void JS_GetProperty(QZObjectBase* object, ScriptValue* out, const char* name);
void JS_GetPropertyValue(QZObjectBase* object, ScriptValue* out, const char* name);
bool JS_CanPut(QZObjectBase* object, const char* name);
void JS_PutProperty(QZObjectBase* object, const ScriptValue* value, const char* name, bool throwFlag);
int JS_DefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag);
int JS_DefaultDefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag);
void JS_DefaultDelete(QZObjectBase* object, ScriptValue* out, const char* name, bool strict);
bool JS_ArrayGetIndex(const ScriptValue* objectValue, const ScriptValue* key, ScriptValue* out);
// The element store of an Array or Arguments object (slot 1), or null.
QZObjectBase* JS_ElementStore(QZObjectBase* object);

// Whether a descriptor is a data descriptor: not absent and no accessor pair.
bool JS_IsDataDescriptor(const ScriptValue* value);
bool JS_SameValue(const ScriptValue* a, const ScriptValue* b);
// A name of decimal digits only (not empty).
bool JS_IsIndexName(const char* name);
// A name of the form [[...]]: the runner's own internal properties, which game code never writes, defines or
// deletes (some of them hold routine addresses the runner calls).
bool JS_IsInternalName(const char* name);

// Element stores: a sparse object of `length` elements of the default kind undefined; an element write
// stores a copy (references added), past the length it grows the store.
QZObjectBase* JS_MakeElementStore(int32_t length);
void JS_SetElement(QZObjectBase* store, int32_t index, const ScriptValue* value);
int JS_Array_DefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag);
void JS_Array_PutIndex(QZObjectBase* object, ScriptValue* descriptor, const char* name);
