// The code buffer verifier.
#include "runner/vm/Verifier.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/vm/CodeProgram.h"
#include "runner/instance/Script.h"
#include "runner/instance/VariableNames.h"
#include "runner/vm/VMState.h"

namespace {

// Walks a code buffer once, instruction by instruction, and reports the first fault with its
// offset. Whole-buffer checks come first: the instructions must end exactly at the code's length
// and the entry must be an instruction start. Each instruction then has its branch target, the
// presence of a needed operand and the operand's value checked, the last against the variable,
// string, function and script tables as they stand at the call, so those must be loaded
// beforehand.
VMVerifyResult Fault(int32_t offset, const char* reason) { return {false, offset, reason}; }

// The with-block instructions count as branches: pushenv jumps when there is nothing to visit,
// popenv jumps to run the block for the next instance.
bool IsBranchSlot(uint32_t slot)
{
    return slot == VM_SLOT_BRANCH || slot == VM_SLOT_BRANCH_TRUE || slot == VM_SLOT_BRANCH_FALSE ||
           slot == VM_SLOT_PUSH_ENV || slot == VM_SLOT_POP_ENV;
}

// A variable id names a built-in variable or a numbered slot.
bool VariableIdOk(int32_t id, uint32_t slot)
{
    // Ids from the built-in count up to VARIABLE_USER_BASE name nothing and fail for every slot.
    bool builtin = id < Variable_BuiltinCount();
    bool user = id >= VARIABLE_USER_BASE;
    if (slot == VM_SLOT_PUSH_LOCAL || slot == VM_SLOT_PUSH_GLOBAL) return user;
    if (slot == VM_SLOT_PUSH_BUILTIN) return builtin;
    return builtin || user;
}

// A number below the script base is a built-in function's index; from the base up, the excess is a
// script index, so base + 2 needs at least three scripts.
bool FunctionOk(int32_t number)
{
    if (number >= 0 && number < VM_CALL_SCRIPT_BASE) return number < Code_Function_Count();
    if (number == VM_CALL_SCRIPT_EXECUTE) return true;
    return number >= VM_CALL_SCRIPT_BASE && number - VM_CALL_SCRIPT_BASE < Script_Count();
}

VMVerifyResult CheckOperand(const VMBuffer& b, int32_t offset, uint32_t word, int32_t watchStrings)
{
    uint32_t slot = VM_SlotOf(word), type = VM_Type1(word);
    uint32_t operand = b.WordAt(offset + 4);
    // This goes by slot numbering: a slot numbered below VM_SLOT_PUSH_BUILTIN has its value-typed
    // operand checked as a variable id.
    bool variableSlot = slot <= VM_SLOT_PUSH_BUILTIN || slot == VM_SLOT_POP;
    if (variableSlot && type == VM_TYPE_VALUE &&
        !VariableIdOk(static_cast<int32_t>(operand & VM_VAR_ID_MASK), slot))
        return Fault(offset, "variable id out of range");
    if (slot == VM_SLOT_PUSH && type == VM_TYPE_STRING && operand >= g_VM.program.strings.size())
        return Fault(offset, "string index out of range");
    if (slot == VM_SLOT_PUSH && type == VM_TYPE_DEBUG_STRING) {
        // The -1 of ordinary code must be caught before the cast below, which would turn it into
        // 4294967295 and let nearly any index through.
        if (watchStrings < 0) return Fault(offset, "debugger string without its table");
        if (operand >= uint32_t(watchStrings)) return Fault(offset, "debugger string index out of range");
    }
    if (slot == VM_SLOT_CALL && type == VM_TYPE_INT32 && !FunctionOk(static_cast<int32_t>(operand)))
        return Fault(offset, "function id out of range");
    return {};
}

} // namespace

VMVerifyResult VM_VerifyBuffer(VMBuffer& b, int32_t entryOffset, int32_t watchStrings)
{
    b.Prepare();
    int32_t end = 0;
    // A last instruction at 8 with an operand word ends at 16, so a length of 12 fails here,
    // before any operand is read. An empty buffer ends at 0 and passes.
    if (!b.instructions.empty()) {
        int32_t last = static_cast<int32_t>(b.instructions.back());
        end = last + VM_InstructionSize(b.WordAt(last));
    }
    if (end != b.length) return Fault(end, "operand past the end of the code");
    if (entryOffset != 0 && (entryOffset >= b.length || !b.IsInstructionStart(entryOffset)))
        return Fault(entryOffset, "entry offset between instructions");
    for (uint32_t at : b.instructions) {
        int32_t offset = static_cast<int32_t>(at);
        uint32_t word = b.WordAt(offset);
        uint32_t slot = VM_SlotOf(word);
        if (IsBranchSlot(slot)) {
            // Added in 64 bits so that a large displacement cannot wrap back into range.
            int64_t target = int64_t(offset) + VM_BranchBytes(word);
            if (target < 0 || target > b.length) return Fault(offset, "branch target outside the code");
            if (!b.IsInstructionStart(static_cast<int32_t>(target))) return Fault(offset, "branch target between instructions");
        }
        bool operand = VM_InstructionSize(word) > 4;
        // Without an operand the instruction would skip CheckOperand, and its id would go
        // unchecked.
        if (slot == VM_SLOT_PUSH_LOCAL || slot == VM_SLOT_PUSH_GLOBAL || slot == VM_SLOT_PUSH_BUILTIN) {
            if (!operand) return Fault(offset, "variable push without its operand");
        }
        if (slot == VM_SLOT_CALL && !operand && VM_Type1(word) == VM_TYPE_INT32)
            return Fault(offset, "call without its function");
        if (operand) {
            VMVerifyResult r = CheckOperand(b, offset, word, watchStrings);
            if (!r.ok) return r;
        }
    }
    return {};
}
