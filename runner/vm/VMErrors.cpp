// The interpreter's fatal report and the checked stack helpers its handlers share.
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessExit.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMHandlers.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/VariableNames.h"
#include "runner/vm/VMState.h"

#include <cstring>

namespace {

const char* TypeName(uint32_t type)
{
    static const char* const names[] = {"double", "float", "int32", "int64", "bool", "value", "string"};
    return type < 7 ? names[type] : "typed";
}

} // namespace

void VM_ReportFatal(const char* message)
{
    Error_ReportRuntime(message, true);
    if (g_Process.returnToCallerGame) {
        g_Core.pendingRoom = ROOM_END_GAME;
        return;
    }
    Process_Exit(-1);
}

bool VM_NeedFailed(VMFrame& f, uint32_t type)
{
    VM_RuntimeError(&f, "Execution Error - no %s item on the stack at %08x in %s", TypeName(type), f.current, f.name);
    return false;
}

void VM_PushValue(VMFrame& f, const ScriptValue& value)
{
    if (!f.stack.PushValue(value)) VM_StackOverflow(f);
}

void VM_PushWord(VMFrame& f, VMTag tag, uint32_t word)
{
    if (!f.stack.PushWord(tag, word)) VM_StackOverflow(f);
}

bool VM_TopType(const VMFrame& f, uint32_t* type)
{
    static const uint32_t kTypes[] = {VM_TYPE_VALUE, VM_TYPE_DOUBLE, VM_TYPE_INT64, VM_TYPE_INT32, VM_TYPE_STRING};
    for (uint32_t t : kTypes) {
        if (f.stack.HasItem(t, f.floor)) {
            *type = t;
            return true;
        }
    }
    return false;
}

bool VM_Jump(VMFrame& f, uint32_t word)
{
    int64_t target = int64_t(f.current) + VM_BranchBytes(word);
    if (target < 0 || target > f.Length() || target % 4 != 0) {
        VM_RuntimeError(&f, "Execution Error - branch from %08x leaves the code", f.current);
        return false;
    }
    f.pc = static_cast<int32_t>(target);
    return true;
}

const char* VM_LocalName(const VMFrame& f, int32_t id) { return Variable_NameOfId(f.name, VARIABLE_SCOPE_LOCAL, id); }

ScriptValue* VM_LocalSlot(VMFrame& f, int32_t id)
{
    int32_t n = id - VARIABLE_USER_BASE;
    if (!f.locals || n < 0 || n >= f.locals->slotCount) return nullptr;
    return f.locals->GetVariableSlot(n);
}
