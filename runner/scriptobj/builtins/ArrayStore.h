// Array objects and their element stores: one dense block of 16-byte values (count = length, capacity
// allocated), unset slots being absent elements; the growth rule of element writes and the length accessor.
#pragma once
#include <cstdint>

#include "runner/scriptobj/ScriptObject.h"

// A new Array object of length n, every element absent; false (a RangeError thrown) when the store would
// need more than 2^32 bytes.
bool JS_NewArrayValue(ScriptValue* out, uint32_t length);
// Stores a copy at the index (writable and configurable), growing the store by half its capacity; absent
// slots between the old length and the index become undefined. False after a RangeError.
bool JS_ElementStore_Put(QZObjectBase* store, uint32_t index, const ScriptValue* value);
// Appends at the store's count.
bool JS_ElementStore_Append(QZObjectBase* store, const ScriptValue* value);
void JS_Array_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name);
bool JS_IsArrayObject(const QZObjectBase* object);

class CInstance;
// The "@@NewArray@@" hook of array literals: a new Array of copies of the arguments, all three attributes.
void JS_Hook_NewArray(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
