// Hooks for compiled object-model code: built-ins with reserved names, registered in every game after
// every other family. Bodies that need name-keyed objects give undefined until the object model
// replaces them (Code_Function_Replace).
#pragma once

void JS_RegisterHooks();
