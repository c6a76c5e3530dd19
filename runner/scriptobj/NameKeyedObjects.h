// Name-keyed mode's part of making instances and the global object: their lists, and an instance's
// built-in variables as accessor properties.
#pragma once

struct QZObjectBase;
struct ScriptValue;

// Nothing while the mode is off; otherwise the object gets its list (once), and an instance an accessor
// pair (flags 1) for every built-in variable that is not a global one.
void JS_NameKeyedObject(QZObjectBase* object);
// A global read that found nothing under a built-in function's name: out becomes a new script object whose
// "[[Call_Cpp]]" holds that built-in; false (out untouched) when no built-in has the name.
bool JS_BuiltinFunctionValue(const char* name, ScriptValue* out);
