// The script core's one up-call table: what the core asks the libraries above it to do (the error display's
// dialogs and boxes, bytecode runs, extension calls, objects' primitive values, the end of a pass before the
// process leaves). The names it shows and finds are data the tables above give it (NameRegistry.h). The wiring
// step fills it once per pass; tests fill the fields their fixture needs. A null field does nothing.
#pragma once
#include <cstdint>
#include <string>

class CCode;
class CInstance;
struct ScriptValue;

// Platform parts of the error display.
struct ErrorDisplayHooks {
    void (*leaveFullScreen)() = nullptr;
    // The modal error dialog over the prepared dialog text; true when the user chose "Abort".
    bool (*showDialog)(const char* text, bool mayContinue) = nullptr;
    void (*clearInput)() = nullptr;
    int (*messageBox)(const char* text, const char* caption) = nullptr;
    // A topmost Yes/No box; true for Yes.
    bool (*question)(const char* text, const char* caption) = nullptr;
};

struct CoreUpCalls {
    ErrorDisplayHooks errorDisplay;
    // The interpreter (vm) runs a code object that has a code buffer.
    void (*runBytecode)(CCode* code, CInstance* self, CInstance* other, ScriptValue* result) = nullptr;
    // Extension functions (services/extensions): the call of a callable number from CALLABLE_EXTENSION_BASE
    // up (false when the number routes nowhere); Code_CallExtension is every caller's way to it.
    bool (*extensionCall)(int32_t number, int32_t argc, const ScriptValue* args, ScriptValue* result) = nullptr;
    // The script object model (scriptobj): an object's primitive value with a number preference, as a status
    // of TextToNumber.h. Null: objects have no primitive value.
    int (*toPrimitiveNumber)(ScriptValue* out, ScriptValue* object) = nullptr;
    // The shell's orderly end of a running pass before the process leaves (Process_Exit): what the shut-down
    // saves, and the tables freed in the shut-down's order while they can still reach one another.
    int (*endRunBeforeExit)(int code) = nullptr; // gives the code the process leaves with
};
extern CoreUpCalls g_CoreUpCalls;
