// The script core's one up-call table: what the core needs of the libraries above it (the script table for
// the callable names, event and object names, the window's dialogs, the message pump). The wiring step fills it once
// per pass; tests fill the fields their fixture needs. A null field finds nothing or does nothing.
#pragma once
#include <cstdint>
#include <string>

class CCode;
class CInstance;
struct ScriptValue;

// Names the runtime-error report shows; absent ones read "<undefined>".
struct ErrorNameLookups {
    std::string (*eventDisplayName)(int32_t eventType, int32_t eventNumber) = nullptr;
    const char* (*objectName)(int32_t objectIndex) = nullptr;
    const char* (*timelineName)(int32_t timelineIndex) = nullptr;
};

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
    // The callable names: a script's index by exact name (instance), -1 for none.
    int32_t (*scriptFind)(const char* name) = nullptr;
    ErrorNameLookups errorNames;
    ErrorDisplayHooks errorDisplay;
    // The message pump the end of a frame wait spins through.
    void (*pumpMessages)() = nullptr;
    // The interpreter (vm) runs a code object that has a code buffer.
    void (*runBytecode)(CCode* code, CInstance* self, CInstance* other, ScriptValue* result) = nullptr;
    // Extension functions (services/extensions): a name's id (-1 for none), and the call of a callable
    // number from CALLABLE_EXTENSION_BASE up (false when the number routes nowhere).
    int32_t (*extensionFind)(const char* name) = nullptr;
    bool (*extensionCall)(int32_t number, int32_t argc, const ScriptValue* args, ScriptValue* result) = nullptr;
    // The script object model (scriptobj): an object's primitive value with a number preference, as a status
    // of TextToNumber.h. Null: objects have no primitive value.
    int (*toPrimitiveNumber)(ScriptValue* out, ScriptValue* object) = nullptr;
    // The shell's orderly end of a running pass before the process leaves (Process_Exit): what the shut-down
    // saves, and the tables freed in the shut-down's order while they can still reach one another.
    int (*endRunBeforeExit)(int code) = nullptr; // gives the code the process leaves with
};
extern CoreUpCalls g_CoreUpCalls;
