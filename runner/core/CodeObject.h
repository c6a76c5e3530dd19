// Code objects: one per piece of game code, their table and list, and running them.
#pragma once
#include <cstdint>

#include "runner/core/CodeEntries.h"
#include "runner/core/ScriptValue.h"

class CInstance;
class EventRange;
struct DenseForm;
struct VMBuffer;

// A compiled game function, called with self and other.
using CompiledFunction = void (*)(CInstance* self, CInstance* other);
// An event handler's loop form: the same body run on each instance the range gives, self and other that
// instance, under the event state its pass set once (runner/instance/EventRange.h).
using CompiledLoop = void (*)(EventRange& range);
struct CompiledFunctionEntry {
    const char* name;
    CompiledFunction function;
    CompiledLoop loop = nullptr; // event handlers only
    const DenseForm* dense = nullptr; // a step handler whose body is arithmetic on its own fields (runner/instance/DenseForm.h)
};

enum CodeKind : int32_t {
    CODE_KIND_NONE = 0,
    CODE_KIND_CODE = 1,
    CODE_KIND_CODE_FLAGGED = 2, // made with flag 1
    CODE_KIND_CONSTANT = 3,     // answers its stored constant
};

class CCode {
public:
    CCode(int32_t index, int32_t flag);
    virtual ~CCode();
    CCode(const CCode&) = delete;
    CCode& operator=(const CCode&) = delete;

    CCode* next = nullptr;
    int32_t kind = CODE_KIND_CODE;
    int32_t watch = 1;
    const char* sourceText = nullptr;
    ScriptValue constant{};
    VMBuffer* codeBuffer = nullptr; // bytecode games only
    const char* name = nullptr;
    int32_t index = -1;
    const CompiledFunctionEntry* compiled = nullptr;
    int32_t entryOffset = 0;
    int32_t localCount = 0;
    int32_t argumentCount = 0;

private:
    CCode* previous_ = nullptr; // the list's link back, so that an object leaves it at once
    bool listed_ = false;
};

void Code_SetGameInfo(const CodeGameInfo& info);
const CodeGameInfo& Code_GetGameInfo();

// The code chunk's entries by code index (CodeEntries.h): a code object whose index has a buffer runs it as
// bytecode, also in a game with a compiled table. Setting the table binds the code objects that exist already.
void Code_SetBytecodeEntries(const BytecodeEntry* entries, int32_t count);
bool Code_HasBytecode(int32_t index);

// Whether code runs at all ("-oldexec" clears it) is `g_Core.codeExecutionEnabled` (CoreState.h).

// The code-object table: positions are the numbers scripts, events and rooms keep for their code.
int32_t Code_AddCodeObject(int32_t index, int32_t flag);
CCode* Code_GetCodeObject(int32_t position);
int32_t Code_CodeObjectCount();
// The list of code objects with an index, newest first.
CCode* Code_FirstListed();
int32_t Code_ListedCount();

bool Code_Execute(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void* thisObject = nullptr);
bool Code_ExecuteChecked(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void* thisObject = nullptr);
bool Code_ExecuteOrError(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void* thisObject = nullptr);

// Restart loop: deletes the table's objects and forgets the game's functions.
void Code_ResetCodeObjects();
