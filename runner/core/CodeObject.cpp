// Code objects: construction against the compiled-function table, the table and list, and Code_Execute.
#include "runner/core/CodeObject.h"
#include "runner/core/CodeExecuteInline.h"
#include "runner/core/profiler/Profiler.h"

#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"

#include <vector>

bool g_CodeExecutionEnabled = true; // state: the shell's row, then the pass's command line ("-oldexec")

namespace {

struct CodeState {
    CodeGameInfo game;
    CCode* listHead = nullptr;
    int32_t listCount = 0;
    std::vector<CCode*> table;
    std::vector<BytecodeEntry> bytecode;
};
CodeState g_Code; // state: Core_Reset

void BindBytecode(CCode* code, const BytecodeEntry& entry)
{
    code->codeBuffer = entry.buffer;
    code->compiled = nullptr;
    code->name = entry.name;
    code->entryOffset = entry.entryOffset;
    code->localCount = entry.localCount;
    code->argumentCount = entry.argumentCount;
    code->sourceText = entry.sourceText ? entry.sourceText : "";
}

} // namespace

bool Code_HasBytecode(int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(g_Code.bytecode.size()) && g_Code.bytecode[index].buffer;
}

void Code_SetBytecodeEntries(const BytecodeEntry* entries, int32_t count)
{
    g_Code.bytecode.assign(entries, entries + (count > 0 ? count : 0));
    for (CCode* code = g_Code.listHead; code; code = code->next)
        if (Code_HasBytecode(code->index)) BindBytecode(code, g_Code.bytecode[code->index]);
}

void Code_SetGameInfo(const CodeGameInfo& info) { g_Code.game = info; }
const CodeGameInfo& Code_GetGameInfo() { return g_Code.game; }

CCode::CCode(int32_t index_, int32_t flag) : index(index_)
{
    constant = Value_MakeReal(0.0);
    const CodeGameInfo& game = g_Code.game;
    if (game.compiled) {
        if (index_ >= 0 && index_ < game.functionCount) {
            compiled = &game.functions[index_];
            name = compiled->name;
        }
        sourceText = "";
    } else {
        // Bytecode buffers are bound by the interpreter's loader; without one there is nothing to run.
        sourceText = "";
    }
    if (Code_HasBytecode(index_)) BindBytecode(this, g_Code.bytecode[index_]);
    kind = flag == 1 ? CODE_KIND_CODE_FLAGGED : CODE_KIND_CODE;
    if (index_ >= 0) {
        next = g_Code.listHead;
        if (next) next->previous_ = this;
        g_Code.listHead = this;
        ++g_Code.listCount;
        listed_ = true;
    }
}

CCode::~CCode()
{
    if (listed_) {
        (previous_ ? previous_->next : g_Code.listHead) = next;
        if (next) next->previous_ = previous_;
        --g_Code.listCount;
    }
    Value_Release(&constant);
}

int32_t Code_AddCodeObject(int32_t index, int32_t flag)
{
    CCode* code = nullptr;
    if ((g_Code.game.hasCodeChunk || g_Code.game.compiled) && index != -1) code = new CCode(index, flag);
    g_Code.table.push_back(code);
    return static_cast<int32_t>(g_Code.table.size()) - 1;
}

CCode* Code_GetCodeObject(int32_t position)
{
    if (position < 0 || position >= static_cast<int32_t>(g_Code.table.size())) return nullptr;
    return g_Code.table[position];
}

int32_t Code_CodeObjectCount() { return static_cast<int32_t>(g_Code.table.size()); }
CCode* Code_FirstListed() { return g_Code.listHead; }
int32_t Code_ListedCount() { return g_Code.listCount; }

bool Code_Execute(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void*)
{
    if (!g_CodeExecutionEnabled || !code) return true;
    if (Code_RunsCompiled(code)) {
        Code_RunCompiled(self, other, code);
        return true;
    }
    g_RuntimeErrors.occurred = false;
    if (code->kind == CODE_KIND_CODE || code->kind == CODE_KIND_CODE_FLAGGED) {
        // The runtime-error report names the code object that runs.
        const char* outerName = g_Execution.codeName;
        g_Execution.codeName = code->name;
        ProfileScope sample(PROFILE_CODE, uint32_t(code->index));
        if (code->codeBuffer && g_CoreUpCalls.runBytecode) g_CoreUpCalls.runBytecode(code, self, other, result);
        g_Execution.codeName = outerName;
    } else if (code->kind == CODE_KIND_CONSTANT && result) {
        Value_Release(result);
        Value_CopyInto(result, &code->constant);
    }
    return true;
}

bool Code_ExecuteChecked(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void* thisObject)
{
    return Code_Execute(self, other, code, result, thisObject);
}

bool Code_ExecuteOrError(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void* thisObject)
{
    return Code_Execute(self, other, code, result, thisObject);
}

void Code_ResetCodeObjects()
{
    for (CCode* code : g_Code.table) delete code;
    g_Code.table.clear();
    // Objects made outside the table (events' own codes) stay listed until their owners delete them.
    g_Code.game = {};
    g_Code.bytecode.clear();
}
