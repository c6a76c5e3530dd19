// The code buffer's preparation and the sizes of the data types.
#include "runner/vm/VMCode.h"

#include "runner/vm/VMHandlers.h"

int32_t VM_DataTypeSize(uint32_t type)
{
    switch (type & 0xF) {
    case VM_TYPE_DOUBLE:
    case VM_TYPE_INT64:
        return 8;
    case VM_TYPE_FLOAT:
    case VM_TYPE_INT32:
    case VM_TYPE_BOOL:
    case VM_TYPE_VALUE:
    case VM_TYPE_STRING:
        return 4;
    default:
        return 0;
    }
}

int32_t VM_PopItemSize(uint32_t type)
{
    switch (type) {
    case VM_TYPE_DOUBLE:
    case VM_TYPE_INT64:
        return 8;
    case VM_TYPE_VALUE:
        return 16;
    case VM_TYPE_FLOAT:
    case VM_TYPE_INT32:
    case VM_TYPE_BOOL:
    case VM_TYPE_STRING:
        return 4;
    default:
        return 0;
    }
}

namespace {

VMLoopOp ArithmeticOp(uint32_t word, VMLoopOp int32Form, VMLoopOp valueForm)
{
    if (((word >> 8) & 0xF) != 0) return VMOP_DISPATCH; // the mode nibble
    uint32_t types = (word >> 16) & 0xFF;
    return types == 0x22 ? int32Form : types == 0x55 ? valueForm : VMOP_DISPATCH;
}

// The in-loop form of the instruction at the offset, chosen from its word (and its operand) alone.
VMHandlerEntry Decode(const VMBuffer& b, int32_t offset, int32_t endOfList)
{
    VMHandlerEntry e;
    e.word = b.WordAt(offset);
    e.offset = offset;
    int32_t size = VM_InstructionSize(e.word);
    e.next = offset + size;
    if (size > b.length - offset) {
        e.op = VMOP_PAST_END;
        return e;
    }
    const uint32_t* operand = size > 4 ? b.words + offset / 4 + 1 : nullptr;
    if (operand) e.operand = *operand;
    uint32_t word = e.word, type = VM_Type1(word);
    switch (VM_SlotOf(word)) {
    case VM_SLOT_PUSH_IMMEDIATE:
        e.op = VMOP_PUSH_INT32;
        e.operand = static_cast<uint32_t>(VM_Immediate(word));
        break;
    case VM_SLOT_PUSH:
        if (type == VM_TYPE_INT32 && operand) e.op = VMOP_PUSH_INT32;
        else if (type == VM_TYPE_IMMEDIATE) e.op = VMOP_PUSH_INT32, e.operand = static_cast<uint32_t>(VM_Immediate(word));
        break;
    case VM_SLOT_DUP:
        if ((word & 0x00F0FFFFu) == 0 && (type == VM_TYPE_INT32 || type == VM_TYPE_BOOL)) e.op = VMOP_DUP_SCALAR;
        break;
    case VM_SLOT_CONV:
        if (((word >> 16) & 0xFF) == 0x52 && ((word >> 8) & 0xF) == 0) e.op = VMOP_CONV_INT32_VALUE;
        break;
    case VM_SLOT_PUSH_LOCAL:
        if (operand) e.op = VMOP_PUSH_LOCAL;
        break;
    case VM_SLOT_POP:
        if (VM_IsFastLocalStore(word, operand)) e.op = VMOP_POP_LOCAL;
        break;
    case VM_SLOT_ADD: e.op = ArithmeticOp(word, VMOP_ADD_INT32, VMOP_ADD_VALUE); break;
    case VM_SLOT_SUB: e.op = ArithmeticOp(word, VMOP_SUB_INT32, VMOP_SUB_VALUE); break;
    case VM_SLOT_MUL: e.op = ArithmeticOp(word, VMOP_MUL_INT32, VMOP_MUL_VALUE); break;
    case VM_SLOT_SET:
        if (((word >> 16) & 0xFF) == 0x22 && ((word >> 8) & 0xF) < 7) e.op = VMOP_SET_INT32;
        break;
    case VM_SLOT_BRANCH:
    case VM_SLOT_BRANCH_TRUE:
    case VM_SLOT_BRANCH_FALSE: {
        // Only a target at an instruction start (or the end, when the code ends there) runs in the loop.
        int64_t target = int64_t(offset) + VM_BranchBytes(word);
        if (target < 0 || target > b.length) break;
        int32_t at = static_cast<int32_t>(target);
        if (at == b.length) {
            if (endOfList != b.length) break;
            e.target = b.InstructionCount();
        } else if (b.IsInstructionStart(at)) {
            e.target = b.map[static_cast<size_t>(at / 4)];
        } else {
            break;
        }
        uint32_t slot = VM_SlotOf(word);
        e.op = slot == VM_SLOT_BRANCH ? VMOP_BRANCH : slot == VM_SLOT_BRANCH_TRUE ? VMOP_BRANCH_TRUE : VMOP_BRANCH_FALSE;
        break;
    }
    case VM_SLOT_POP_NULL:
        if (type == VM_TYPE_FLOAT || type == VM_TYPE_INT32 || type == VM_TYPE_BOOL) e.op = VMOP_POPZ_SCALAR;
        else if (type == VM_TYPE_VALUE) e.op = VMOP_POPZ_VALUE;
        break;
    case VM_SLOT_CALL:
        // A built-in by table index; scripts, script_execute and extensions keep the general call.
        if (type == VM_TYPE_INT32 && operand && e.operand < uint32_t(VM_CALL_SCRIPT_BASE) && VM_Immediate(word) >= 0)
            e.op = VMOP_CALL_BUILTIN;
        break;
    default:
        break;
    }
    return e;
}

// Pairs that run as one step: a push of an int32 and its conversion to a value, a built-in call and the
// popz.v of its result. The second keeps its own entry for a branch that targets it.
void FusePair(std::vector<VMHandlerEntry>& handlers, size_t i)
{
    if (i + 1 >= handlers.size()) return;
    VMLoopOp& op = handlers[i].op;
    VMLoopOp next = handlers[i + 1].op;
    if (op == VMOP_PUSH_INT32_VALUE) op = VMOP_PUSH_INT32;
    if (op == VMOP_CALL_BUILTIN_DROP) op = VMOP_CALL_BUILTIN;
    if (op == VMOP_PUSH_INT32 && next == VMOP_CONV_INT32_VALUE) op = VMOP_PUSH_INT32_VALUE;
    if (op == VMOP_CALL_BUILTIN && next == VMOP_POPZ_VALUE) op = VMOP_CALL_BUILTIN_DROP;
}

} // namespace

void VMBuffer::Prepare()
{
    if (prepared) return;
    prepared = true;
    instructions.clear();
    map.assign(static_cast<size_t>(length / 4) + 1, 0);
    // A last instruction whose operand runs past the end is the verifier's to refuse; it is not listed.
    int32_t offset = 0;
    while (offset < length) {
        int32_t size = VM_InstructionSize(WordAt(offset));
        if (size > length - offset) break;
        map[static_cast<size_t>(offset / 4)] = static_cast<int32_t>(instructions.size());
        instructions.push_back(static_cast<uint32_t>(offset));
        offset += size;
    }
    int32_t end = offset;
    handlers.clear();
    handlers.reserve(instructions.size() + 1);
    for (uint32_t at : instructions) handlers.push_back(Decode(*this, static_cast<int32_t>(at), end));
    VMHandlerEntry last;
    last.offset = last.next = end;
    last.op = end < length ? VMOP_PAST_END : VMOP_END;
    if (end < length) last.word = WordAt(end);
    handlers.push_back(last);
    for (size_t i = 0; i < instructions.size(); ++i) FusePair(handlers, i);
}

void VMBuffer::Patch(int32_t offset, uint32_t word)
{
    words[offset / 4] = word;
    if (!prepared || offset >= length || !IsInstructionStart(offset)) return;
    const VMHandlerEntry& last = handlers.back();
    size_t n = static_cast<size_t>(map[static_cast<size_t>(offset / 4)]);
    handlers[n] = Decode(*this, offset, last.op == VMOP_END ? length : last.offset);
    // The pairs the patched instruction belongs to are chosen again.
    if (n > 0) FusePair(handlers, n - 1);
    FusePair(handlers, n);
}

bool VMBuffer::IsInstructionStart(int32_t offset) const
{
    if (offset == length) return true;
    if (offset < 0 || offset > length || offset % 4 != 0) return false;
    int32_t n = map[static_cast<size_t>(offset / 4)];
    return n < InstructionCount() && instructions[static_cast<size_t>(n)] == static_cast<uint32_t>(offset);
}
