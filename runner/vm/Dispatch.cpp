// The dispatch of one instruction word through its handler slot.
#include "runner/vm/VMHandlers.h"

// Picks the handler for an instruction word by its slot and lets it work on the frame. The operand
// pointer may be null, so the short pushes are stopped here with a runtime error, which ends the
// frame, before their handlers run; the other handlers that take an operand get the pointer as it
// is.
void VM_Dispatch(VMFrame& f, uint32_t word, const uint32_t* operand)
{
    uint32_t slot = VM_SlotOf(word);
    // The short pushes read their operand whatever the word's flags say.
    bool needsOperand = slot == VM_SLOT_PUSH_LOCAL || slot == VM_SLOT_PUSH_GLOBAL || slot == VM_SLOT_PUSH_BUILTIN;
    if (needsOperand && !operand) {
        VM_RuntimeError(&f, "Execution Error - the instruction at %08x has no operand", f.current);
        return;
    }
    // There is no default case: a slot that is not listed leaves the frame untouched.
    switch (slot) {
    case VM_SLOT_PUSH: return VM_DoPush(f, word, operand);
    case VM_SLOT_PUSH_LOCAL: return VM_PushLocal(f, word, operand);
    case VM_SLOT_PUSH_GLOBAL: return VM_PushGlobal(f, word, operand);
    case VM_SLOT_PUSH_BUILTIN: return VM_PushBuiltin(f, operand);
    case VM_SLOT_PUSH_IMMEDIATE: return VM_PushWord(f, VM_TAG_INT32, static_cast<uint32_t>(VM_Immediate(word)));
    case VM_SLOT_POP:
        // The narrower test has to come first, since VM_DoPop would otherwise take every pop.
        if (VM_IsFastLocalStore(word, operand)) return VM_PopLocalFast(f, word, operand);
        return VM_DoPop(f, word, operand);
    case VM_SLOT_DUP: return VM_DoDup(f, word);
    case VM_SLOT_BRANCH:
    case VM_SLOT_BRANCH_TRUE:
    case VM_SLOT_BRANCH_FALSE: return VM_DoBranch(f, word);
    case VM_SLOT_CALL: return VM_DoCall(f, word, operand);
    case VM_SLOT_PUSH_ENV: return VM_PushEnv(f, word);
    case VM_SLOT_POP_ENV: return VM_PopEnv(f, word);
    case VM_SLOT_RETURN: return VM_Return(f, word);
    case VM_SLOT_EXIT: return VM_Exit(f);
    case VM_SLOT_POP_NULL:
    case VM_SLOT_BREAK: return VM_DoPopNull(f, word);
    case VM_SLOT_CONV:
        // The shortcut needs bits 8 to 11 clear. Bits 8 and 9 are the script flags VM_DoConv looks
        // at, so a flagged word with the same type byte still goes there and on to VM_JSConv.
        if (((word >> 16) & 0xFF) == 0x52 && ((word >> 8) & 0xF) == 0) return VM_ConvIntToValue(f);
        return VM_DoConv(f, word);
    case VM_SLOT_MUL: return VM_DoMul(f, word);
    case VM_SLOT_DIV: return VM_DoDiv(f, word);
    case VM_SLOT_REM: return VM_DoRem(f, word);
    case VM_SLOT_MOD: return VM_DoMod(f, word);
    case VM_SLOT_ADD: return VM_DoAdd(f, word);
    case VM_SLOT_SUB: return VM_DoSub(f, word);
    case VM_SLOT_AND: return VM_DoAnd(f, word);
    case VM_SLOT_OR: return VM_DoOr(f, word);
    case VM_SLOT_XOR: return VM_DoXor(f, word);
    case VM_SLOT_NEG: return VM_DoNeg(f, word);
    case VM_SLOT_NOT: return VM_DoNot(f, word);
    case VM_SLOT_SHL: return VM_DoShl(f, word);
    case VM_SLOT_SHR: return VM_DoShr(f, word);
    case VM_SLOT_SET: return VM_DoSet(f, word);
    }
}
