// Hooks for compiled object-model code: built-ins with reserved names, registered in every game after
// every other family. Bodies that need name-keyed objects give undefined until the object model
// replaces them (Code_Function_Replace).
#pragma once

struct ScriptValue;

void JS_RegisterHooks();
// The typeof name of a value (null: none given): "number", "string", "undefined", "object" (an object too:
// the object model tells its functions apart), "boolean", "[[unknown]]".
const char* JS_TypeOfName(const ScriptValue* value);
