// The compiled-code hooks that need only the object model; the interpreter installs them with its own.
#pragma once

// Replaces the registered bodies of typeof, new, instanceof, the object and accessor literals and the
// for-in hooks.
void JS_InstallObjectHooks();
