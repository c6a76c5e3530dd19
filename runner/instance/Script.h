// Scripts: the script table from the SCPT chunk, binding to compiled functions or code objects,
// Script_Perform with its argument state, and the GLOB chunk's initialisation code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/ScriptValue.h"
#include "runner/instance/ObjectLoad.h"

class CCode;
class CInstance;

// A compiled script: self, other, the result, the argument count and pointers to the argument values.
using CompiledScriptFunction = void (*)(CInstance* self, CInstance* other, ScriptValue* result, int32_t argumentCount,
                                        ScriptValue** arguments);
struct CompiledScriptEntry {
    const char* name;
    CompiledScriptFunction function;
};
// The compiled game's scripts by code index (the compiled-game link installs it).
void Script_SetCompiledTable(const CompiledScriptEntry* entries, int32_t count);

class CScript {
public:
    explicit CScript(const char* name);
    virtual ~CScript();
    CScript(const CScript&) = delete;
    CScript& operator=(const CScript&) = delete;

    void LoadFromChunk(const char* name, int32_t codeIndexOrText, const char* sourceText);
    bool Prepare();
    CCode* GetCode() const { return code; }
    // The held source text (older data form), else the empty text.
    const char* GetText() const { return source.c_str(); }

    CCode* code = nullptr;
    const CompiledScriptEntry* compiled = nullptr;
    int32_t codeIndex = -1;
    std::string source;
    std::string name;
};

// The argument state read by argument, argument0 .. argument15 and argument_count.
struct ScriptArguments {
    ScriptValue* values = nullptr;
    int32_t count = 0;
};
extern ScriptArguments g_ScriptArguments;

// Reads SCPT; a record or text outside the file fails with a console line.
bool Script_Load(const DataChunk& chunk);
// Reads GLOB: the code indices of the global initialisation code that Script_Prepare runs.
bool Script_LoadGlobalInit(const DataChunk& chunk);
int32_t Script_Count();
bool Script_Exists(int32_t index);
const char* Script_GetName(int32_t index);
int32_t Script_Find(const char* name);
CScript* Script_Data(int32_t index);
// Puts a script at an index (the loader and tests use it); the table grows to hold it.
void Script_Insert(int32_t index, CScript* script);
void Script_SetGlobalInit(const std::vector<int32_t>& codeIndices);
void Script_FreeTable();
void Script_Free();

bool Script_Prepare();
// Runs script `index` with the given arguments, which it takes over and releases; false for a bad index
// or a failing run.
bool Script_Perform(int32_t index, CInstance* self, CInstance* other, int32_t argumentCount, ScriptValue* result,
                    ScriptValue* arguments);
