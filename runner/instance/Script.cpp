// Scripts: the table, the SCPT and GLOB loaders, preparing and performing scripts by index.
#include "runner/instance/Script.h"

#include "runner/instance/InstanceState.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/NameRegistry.h"
#include "runner/instance/ChunkWords.h"
#include "runner/instance/Variables.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

// Holds the game's scripts in a table inside g_Instance and runs them by index, as bytecode or as
// compiled functions. Loading fills the table with names and either code indices or source text.
// Script_Prepare then binds every script and runs the global initialisation code, and
// Script_Perform relies on that binding. The name registry mirrors the table, so code that changes
// the table must refresh or clear the registry too. The arguments of the running script sit in one
// global, which Script_Perform swaps in and puts back.
ScriptArguments g_ScriptArguments; // kept: held only while a script runs

namespace {

// The scripts' names are the core's callable names (NameRegistry.h): made again whenever the table
// changes, so that of two scripts of one name the later is found.
void NameScripts()
{
    Names_ClearScripts();
    for (int32_t i = 0; i < Script_Count(); ++i)
        if (const CScript* script = g_Instance.scripts.scripts[size_t(i)].get()) Names_SetScript(script->name.c_str(), i);
}

// Hands the arguments back: the caller gave them over.
void ReleaseArguments(ScriptValue* arguments, int32_t count)
{
    // A null array is accepted whatever the count says.
    for (int32_t i = 0; arguments && i < count; ++i) Value_Release(&arguments[i]);
}

} // namespace

void Script_SetCompiledTable(const CompiledScriptEntry* entries, int32_t count)
{
    // A null table gets count 0, so the range check in CScript::Prepare turns every index away.
    // The table has to be in place before Script_Prepare, which is when scripts are bound to its
    // entries.
    g_Instance.compiledScripts = CompiledScripts{entries, entries ? count : 0};
}

CScript::CScript(const char* name_) : name(name_ ? name_ : "") {}

// The script owns its code object, while compiled only points at a table entry and is not deleted.
CScript::~CScript() { delete code; }

void CScript::LoadFromChunk(const char* name_, int32_t index, const char* sourceText)
{
    name = name_ ? name_ : "";
    delete code;
    code = nullptr;
    compiled = nullptr;
    codeIndex = -1;
    source.clear();
    const CodeGameInfo& game = Code_GetGameInfo();
    // With a code chunk or a compiled game the record's second word is a code index; otherwise it
    // was the offset of the source text, and codeIndex stays -1.
    if (game.hasCodeChunk || game.compiled) codeIndex = index;
    else if (sourceText) source = sourceText;
}

bool CScript::Prepare()
{
    const CodeGameInfo& game = Code_GetGameInfo();
    // Bytecode of the code chunk runs in place of a compiled function of the same index.
    if (game.compiled && !Code_HasBytecode(codeIndex)) {
        // An index outside the table binds nothing yet still counts as prepared: with 5 entries,
        // index 5 gives null, and Script_Perform then succeeds without running anything.
        compiled = codeIndex >= 0 && codeIndex < g_Instance.compiledScripts.count ? &g_Instance.compiledScripts.entries[codeIndex] : nullptr;
        return true;
    }
    // A script that has only source text ends here, and Script_Prepare reports it as a compilation
    // error.
    if (!game.hasCodeChunk) return false;
    compiled = nullptr;
    // Preparing twice replaces the earlier code object instead of leaking it.
    delete code;
    code = new CCode(codeIndex, 0);
    return true;
}

bool Script_Load(const DataChunk& chunk)
{
    // Emptied before the list is checked, so a failed load leaves no scripts of an earlier one.
    Script_FreeTable();
    uint32_t count;
    if (!ChunkWords_ListCount(chunk, &count)) {
        Console_Output("Error on load\nThe script list lies outside the data file\n");
        return false;
    }
    ChunkWords words(chunk);
    const CodeGameInfo& game = Code_GetGameInfo();
    Script_FreeTable(); // a second script chunk replaces the first's table
    g_Instance.scripts.scripts.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = 0, nameOffset = 0, second = 0;
        words.U32(chunk.bodyOffset + 4 + 4 * i, &record);
        // A zero offset leaves a null slot, so the scripts after it keep their indices.
        if (record == 0) continue;
        const char* name = words.U32(record, &nameOffset) ? words.Text(nameOffset) : nullptr;
        bool withCode = game.hasCodeChunk || game.compiled;
        const char* text = nullptr;
        bool ok = name && words.U32(record + 4, &second);
        if (ok && !withCode) ok = (text = words.Text(second)) != nullptr;
        if (!ok) {
            Console_Output("Error on load\nScript %u: a record lies outside the data file\n", i);
            // One bad record discards the whole table, including the scripts already read.
            Script_FreeTable();
            return false;
        }
        auto script = std::make_unique<CScript>("");
        script->LoadFromChunk(name, static_cast<int32_t>(second), text);
        g_Instance.scripts.scripts[i] = std::move(script);
    }
    // Named once after the loop, since each naming pass walks the whole table.
    NameScripts();
    return true;
}

bool Script_LoadGlobalInit(const DataChunk& chunk)
{
    g_Instance.scripts.globalInit.clear();
    uint32_t count;
    if (!ChunkWords_ListCount(chunk, &count)) {
        Console_Output("Error on load\nThe global initialisation list lies outside the data file\n");
        return false;
    }
    ChunkWords words(chunk);
    for (uint32_t i = 0; i < count; ++i) {
        int32_t code = 0;
        // The list holds the code indices themselves, not offsets to records: entry 3 is read at
        // bodyOffset + 16.
        words.I32(chunk.bodyOffset + 4 + 4 * i, &code);
        g_Instance.scripts.globalInit.push_back(code);
    }
    return true;
}

int32_t Script_Count() { return static_cast<int32_t>(g_Instance.scripts.scripts.size()); }
bool Script_Exists(int32_t index) { return Script_Data(index) != nullptr; }
const char* Script_GetName(int32_t index) { return Script_Exists(index) ? Script_Data(index)->name.c_str() : "<undefined>"; }

int32_t Script_Find(const char* name)
{
    return Names_FindScript(name);
}

// Null stands for an index out of range as well as for an empty slot; Script_Exists,
// Script_GetName and Script_Perform depend on this one check.
CScript* Script_Data(int32_t index) { return index < 0 || index >= Script_Count() ? nullptr : g_Instance.scripts.scripts[index].get(); }

void Script_Insert(int32_t index, CScript* script)
{
    if (index < 0) return;
    // Inserting at 7 into a table of 5 makes it 8 long, with slots 5 and 6 null.
    if (index >= Script_Count()) g_Instance.scripts.scripts.resize(index + 1);
    // The table takes ownership and deletes the script that was there. A negative index has
    // returned before this, leaving the new script with the caller.
    g_Instance.scripts.scripts[index].reset(script);
    NameScripts();
}

void Script_SetGlobalInit(const std::vector<int32_t>& codeIndices) { g_Instance.scripts.globalInit = codeIndices; }

void Script_FreeTable()
{
    // The global initialisation list survives this, unlike in Script_Free, so the two chunks can
    // be loaded in either order.
    g_Instance.scripts.scripts.clear();
    Names_ClearScripts();
}

void Script_Free()
{
    g_Instance.scripts = ScriptTable{};
    Names_ClearScripts();
}

bool Script_Prepare()
{
    // All scripts are bound before the first global code runs, so that code can call any of them.
    for (const auto& script : g_Instance.scripts.scripts) {
        if (!script || script->Prepare()) continue;
        std::string text = "COMPILATION ERROR in Script: " + script->name + "\n" + g_Core.errorDisplay.lastError;
        Error_Show(text.c_str(), true);
        return false;
    }
    // The global object is no instance: it goes as the code's this-object, with no self or other.
    QZObjectBase* global = Variable_GlobalObject();
    for (int32_t index : g_Instance.scripts.globalInit) {
        CCode code(index, 0);
        ScriptValue result = Value_MakeUndefined();
        Code_ExecuteOrError(nullptr, nullptr, &code, &result, global);
        Value_Release(&result);
    }
    return true;
}

bool Script_Perform(int32_t index, CInstance* self, CInstance* other, int32_t argumentCount, ScriptValue* result,
                    ScriptValue* arguments)
{
    CScript* script = Script_Data(index);
    if (!script) {
        // The arguments are released on every path out, so a caller must not release them again,
        // even after false.
        ReleaseArguments(arguments, argumentCount);
        return false;
    }
    // Bytecode needs a code object with a buffer, and a compiled function is used only when there
    // is no code object at all. A script with neither does nothing and returns true, leaving
    // result untouched.
    bool runsCode = script->code && script->code->codeBuffer && !script->code->compiled;
    bool runsCompiled = !script->code && script->compiled && script->compiled->function;
    if (!runsCode && !runsCompiled) {
        ReleaseArguments(arguments, argumentCount);
        return true;
    }
    // Scripts can call scripts: if one with 2 arguments performs another with 1, the inner call's
    // state replaces the outer's, and restoring the copy gives the outer its 2 back.
    ScriptArguments saved = g_ScriptArguments;
    g_ScriptArguments = {arguments, argumentCount};
    bool ok = true;
    if (runsCode) {
        ok = Code_ExecuteOrError(self, other, script->code, result);
        if (!ok) g_Core.errorDisplay.lastError = "In script " + script->name + ":\n" + g_Core.errorDisplay.lastError;
    } else {
        // Compiled functions take an array of pointers, which point into the caller's values
        // rather than at copies. This branch has no failure to report, so ok stays true.
        std::vector<ScriptValue*> pointers(argumentCount > 0 ? argumentCount : 0);
        for (int32_t i = 0; i < argumentCount; ++i) pointers[i] = &arguments[i];
        script->compiled->function(self, other, result, argumentCount, pointers.data());
    }
    // Released only after the run, because the script reads these same values through
    // g_ScriptArguments.
    ReleaseArguments(arguments, argumentCount);
    g_ScriptArguments = saved;
    return ok;
}
