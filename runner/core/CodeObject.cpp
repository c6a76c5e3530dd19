// Code objects: construction against the compiled-function table, the table and list, and Code_Execute.
#include "runner/core/CodeObject.h"
#include "runner/core/CodeExecuteInline.h"
#include "runner/core/profiler/Profiler.h"

#include "runner/core/CoreState.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"

#include <vector>

namespace {

// Every live code object, the table's and the events' own: each joins when it is made and leaves when it is
// deleted, whoever owns it, so the list outlives every reset of the record.
struct CodeObjectList {
    CCode* head = nullptr;
    int32_t count = 0;
};
CodeObjectList g_CodeList; // kept: its entries are the live code objects, which each join and leave it themselves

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
    return index >= 0 && index < static_cast<int32_t>(g_Core.code.bytecode.size()) && g_Core.code.bytecode[index].buffer;
}

void Code_SetBytecodeEntries(const BytecodeEntry* entries, int32_t count)
{
    g_Core.code.bytecode.assign(entries, entries + (count > 0 ? count : 0));
    for (CCode* code = g_CodeList.head; code; code = code->next)
        if (Code_HasBytecode(code->index)) BindBytecode(code, g_Core.code.bytecode[code->index]);
}

void Code_SetGameInfo(const CodeGameInfo& info) { g_Core.code.game = info; }
const CodeGameInfo& Code_GetGameInfo() { return g_Core.code.game; }

CCode::CCode(int32_t index_, int32_t flag) : index(index_)
{
    constant = Value_MakeReal(0.0);
    const CodeGameInfo& game = g_Core.code.game;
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
    if (Code_HasBytecode(index_)) BindBytecode(this, g_Core.code.bytecode[index_]);
    kind = flag == 1 ? CODE_KIND_CODE_FLAGGED : CODE_KIND_CODE;
    if (index_ >= 0) {
        next = g_CodeList.head;
        if (next) next->previous_ = this;
        g_CodeList.head = this;
        ++g_CodeList.count;
        listed_ = true;
    }
}

CCode::~CCode()
{
    if (listed_) {
        (previous_ ? previous_->next : g_CodeList.head) = next;
        if (next) next->previous_ = previous_;
        --g_CodeList.count;
    }
    Value_Release(&constant);
}

int32_t Code_AddCodeObject(int32_t index, int32_t flag)
{
    CCode* code = nullptr;
    if ((g_Core.code.game.hasCodeChunk || g_Core.code.game.compiled) && index != -1) code = new CCode(index, flag);
    g_Core.code.table.emplace_back(code);
    return static_cast<int32_t>(g_Core.code.table.size()) - 1;
}

CCode* Code_GetCodeObject(int32_t position)
{
    if (position < 0 || position >= static_cast<int32_t>(g_Core.code.table.size())) return nullptr;
    return g_Core.code.table[position].get();
}

int32_t Code_CodeObjectCount() { return static_cast<int32_t>(g_Core.code.table.size()); }
CCode* Code_FirstListed() { return g_CodeList.head; }
int32_t Code_ListedCount() { return g_CodeList.count; }

bool Code_Execute(CInstance* self, CInstance* other, CCode* code, ScriptValue* result, void*)
{
    if (!g_Core.codeExecutionEnabled || !code) return true;
    if (Code_RunsCompiled(code)) {
        Code_RunCompiled(self, other, code);
        return true;
    }
    g_Core.runtimeErrors.occurred = false;
    if (code->kind == CODE_KIND_CODE || code->kind == CODE_KIND_CODE_FLAGGED) {
        // The runtime-error report names the code object that runs.
        const char* outerName = g_Core.execution.codeName;
        g_Core.execution.codeName = code->name;
        ProfileScope sample(PROFILE_CODE, uint32_t(code->index));
        if (code->codeBuffer && g_CoreUpCalls.runBytecode) g_CoreUpCalls.runBytecode(code, self, other, result);
        g_Core.execution.codeName = outerName;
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

void CodeObjectDelete::operator()(CCode* code) const { delete code; }

// Objects made outside the table (events' own codes) stay listed until their owners delete them.
void Code_ResetCodeObjects() { g_Core.code = CodeState{}; }
