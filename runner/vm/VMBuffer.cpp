// The code buffer's preparation and the sizes of the data types.
#include "runner/vm/VMCode.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/instance/VariableNames.h"
#include "runner/vm/VMHandlers.h"

#include <cstdlib>
#include <cstring>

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

namespace {

// The operators' in-loop forms by their operand pair (the forms' order in VMCode.h: int32, value,
// value/int32, int32/value, value/double, double/value); typed semantics (mode 0) only.
VMLoopOp PairOp(uint32_t word, VMLoopOp first, bool hasInt32Form)
{
    if (((word >> 8) & 0xF) != 0) return VMOP_DISPATCH; // the mode nibble (set: the comparison kind)
    int form = -1;
    switch ((word >> 16) & 0xFF) { // type 2 (the left) in the high nibble, type 1 (the right) in the low
    case 0x22: form = hasInt32Form ? 0 : -1; break;
    case 0x55: form = 1; break;
    case 0x52: form = 2; break;
    case 0x25: form = 3; break;
    case 0x50: form = 4; break;
    case 0x05: form = 5; break;
    default: break;
    }
    if (form < 0) return VMOP_DISPATCH;
    return static_cast<VMLoopOp>(first + form - (hasInt32Form ? 0 : 1));
}

// set: the comparison kinds 1..6 (and 0, which is false) are typed.
VMLoopOp SetOp(uint32_t word)
{
    if (((word >> 8) & 0xF) >= 7) return VMOP_DISPATCH;
    return PairOp(word & ~0xF00u, VMOP_SET_INT32, true);
}

constexpr int32_t kNoSlot = -1;
// The slot number of a local's variable id (ids below the user base name none).
int32_t LocalSlotOf(uint32_t operand)
{
    int32_t id = static_cast<int32_t>(operand & VM_VAR_ID_MASK);
    return id >= VARIABLE_USER_BASE ? id - VARIABLE_USER_BASE : kNoSlot;
}

// push.v of a local: without an index from an immediate instance -7, or an element of it with the index
// popped (and the instance popped, or the immediate -7).
VMLoopOp LocalPushOp(uint32_t word, uint32_t operand)
{
    constexpr uint32_t kFlags = VM_VAR_NO_INDEX | VM_VAR_IMMEDIATE_INSTANCE | VM_VAR_ADD_INSTANCE_BASE;
    bool immediateLocal = VM_Immediate(word) == -7;
    uint32_t flags = operand & kFlags;
    if (flags == (VM_VAR_NO_INDEX | VM_VAR_IMMEDIATE_INSTANCE)) return immediateLocal ? VMOP_PUSH_VAR_LOCAL : VMOP_DISPATCH;
    if (flags & VM_VAR_NO_INDEX) return VMOP_DISPATCH;
    if (flags & VM_VAR_IMMEDIATE_INSTANCE) return immediateLocal && !(flags & VM_VAR_ADD_INSTANCE_BASE) ? VMOP_PUSH_LOCAL_ELEMENT : VMOP_DISPATCH;
    return VMOP_PUSH_LOCAL_ELEMENT; // the popped instance is checked as it runs
}

// The number of argument0 .. argument15, or -1 for another built-in variable.
int32_t ArgumentNumber(uint32_t operand)
{
    const char* name = Variable_BuiltinName(static_cast<int32_t>(operand & VM_VAR_ID_MASK));
    if (!name || strncmp(name, "argument", 8) != 0) return -1;
    const char* digits = name + 8;
    if (digits[0] < '0' || digits[0] > '9' || (digits[1] && (digits[1] < '0' || digits[1] > '9')) ||
        (digits[1] && digits[2]) || (digits[0] == '0' && digits[1]))
        return -1;
    int32_t n = atoi(digits);
    return n < 16 ? n : -1;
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
        e.op = e.base = VMOP_PAST_END;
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
        else if (type == VM_TYPE_DOUBLE && operand) e.op = VMOP_PUSH_DOUBLE, e.target = static_cast<int32_t>(operand[1]);
        else if (type == VM_TYPE_VALUE && operand) {
            e.op = LocalPushOp(word, *operand);
            e.target = LocalSlotOf(*operand);
        }
        break;
    case VM_SLOT_DUP:
        if ((word & 0x00F0FFFFu) == 0 && (type == VM_TYPE_INT32 || type == VM_TYPE_BOOL)) e.op = VMOP_DUP_SCALAR;
        break;
    case VM_SLOT_CONV:
        if (((word >> 8) & 0xF) != 0) break; // the script-object conversions
        switch ((word >> 16) & 0xFF) {       // the target in the high nibble, the source in the low
        case 0x52: e.op = VMOP_CONV_INT32_VALUE; break;
        case 0x50: e.op = VMOP_CONV_DOUBLE_VALUE; break;
        case 0x25: e.op = VMOP_CONV_VALUE_INT32; break;
        case 0x45: e.op = VMOP_CONV_VALUE_BOOL; break;
        default: break;
        }
        break;
    case VM_SLOT_PUSH_LOCAL:
        if (operand) e.op = VMOP_PUSH_LOCAL, e.target = LocalSlotOf(*operand);
        break;
    case VM_SLOT_PUSH_BUILTIN:
        if (operand) {
            e.target = ArgumentNumber(*operand);
            if (e.target >= 0) e.op = VMOP_PUSH_ARGUMENT;
        }
        break;
    case VM_SLOT_POP:
        if (VM_IsFastLocalStore(word, operand)) e.op = VMOP_POP_LOCAL, e.target = LocalSlotOf(*operand);
        break;
    case VM_SLOT_ADD: e.op = PairOp(word, VMOP_ADD_INT32, true); break;
    case VM_SLOT_SUB: e.op = PairOp(word, VMOP_SUB_INT32, true); break;
    case VM_SLOT_MUL: e.op = PairOp(word, VMOP_MUL_INT32, true); break;
    case VM_SLOT_DIV: e.op = PairOp(word, VMOP_DIV_VALUE, false); break;
    case VM_SLOT_SET: e.op = SetOp(word); break;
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
    case VM_SLOT_RETURN:
        if (type == VM_TYPE_VALUE) e.op = VMOP_RETURN_VALUE;
        break;
    case VM_SLOT_POP_NULL:
        if (type == VM_TYPE_FLOAT || type == VM_TYPE_INT32 || type == VM_TYPE_BOOL) e.op = VMOP_POPZ_SCALAR;
        else if (type == VM_TYPE_VALUE) e.op = VMOP_POPZ_VALUE;
        break;
    case VM_SLOT_CALL: {
        // A built-in by table index, a script by its number; script_execute and extensions keep the general call.
        if (type != VM_TYPE_INT32 || !operand || VM_Immediate(word) < 0) break;
        int32_t number = static_cast<int32_t>(e.operand);
        if (number >= 0 && number < VM_CALL_SCRIPT_BASE) {
            // The commonest counts have forms of their own, which know it.
            int32_t count = VM_Immediate(word);
            if (count <= 3) e.op = static_cast<VMLoopOp>(VMOP_CALL_BUILTIN_0 + count);
            else if (count <= VM_LOOP_CALL_ARGUMENTS) e.op = VMOP_CALL_BUILTIN;
        }
        else if (number >= VM_CALL_SCRIPT_BASE && number < VM_CALL_EXTENSION_BASE && number != VM_CALL_SCRIPT_EXECUTE)
            e.op = VMOP_CALL_SCRIPT, e.target = number - VM_CALL_SCRIPT_BASE;
        break;
    }
    default:
        break;
    }
    e.base = e.op;
    return e;
}

bool IsConditionalBranch(VMLoopOp op) { return op == VMOP_BRANCH_TRUE || op == VMOP_BRANCH_FALSE; }
bool IsLocalPush(VMLoopOp op) { return op == VMOP_PUSH_LOCAL || op == VMOP_PUSH_VAR_LOCAL; }
bool IsPlainLocalStore(const VMHandlerEntry& e)
{
    constexpr uint32_t kPlain = VM_VAR_NO_INDEX | VM_VAR_IMMEDIATE_INSTANCE;
    return e.base == VMOP_POP_LOCAL && (e.operand & kPlain) == kPlain;
}

// The run of instructions that starts at entry i and is worked as one step, or the instruction's own form.
// A run reads the forms of the entries after it, which keep their own (a branch to one of them runs from
// there); the loop counts a run as its instructions and runs the first alone when the budget ends inside it
// or the items are not what the run takes. Commonest first: x += k and x -= k, the test of a loop's head,
// a comparison and the branch on it, an operator on an immediate, an array index taken from a local.
// The operators add, sub, mul and div (0 .. 3) on a value and an int32, or on two values; -1 for other forms.
int OperatorWithInt32(VMLoopOp op)
{
    switch (op) {
    case VMOP_ADD_VALUE_INT32: return 0;
    case VMOP_SUB_VALUE_INT32: return 1;
    case VMOP_MUL_VALUE_INT32: return 2;
    case VMOP_DIV_VALUE_INT32: return 3;
    default: return -1;
    }
}
int OperatorOnValues(VMLoopOp op)
{
    switch (op) {
    case VMOP_ADD_VALUE: return 0;
    case VMOP_SUB_VALUE: return 1;
    case VMOP_MUL_VALUE: return 2;
    case VMOP_DIV_VALUE: return 3;
    default: return -1;
    }
}
// The n-th of four forms listed one after another in VMCode.h (add, sub, mul, div).
VMLoopOp Plus(VMLoopOp op, int n) { return static_cast<VMLoopOp>(op + n); }

VMLoopOp RunAt(const std::vector<VMHandlerEntry>& handlers, size_t i)
{
    auto base = [&](size_t k) { return i + k < handlers.size() ? handlers[i + k].base : VMOP_END; };
    auto storesTo = [&](size_t k) { return i + k < handlers.size() && IsPlainLocalStore(handlers[i + k]); };
    const VMLoopOp first = base(0);
    const int withInt32 = OperatorWithInt32(base(1));
    if (IsLocalPush(first) && base(1) == VMOP_PUSH_INT32) {
        VMLoopOp op = base(2);
        if ((op == VMOP_ADD_VALUE_INT32 || op == VMOP_SUB_VALUE_INT32) && storesTo(3) &&
            handlers[i + 3].target == handlers[i].target)
            return op == VMOP_ADD_VALUE_INT32 ? VMOP_LOCAL_ADD_IMM : VMOP_LOCAL_SUB_IMM;
        if (op == VMOP_SET_VALUE_INT32 && IsConditionalBranch(base(3))) return VMOP_COMPARE_LOCAL_IMM_BRANCH;
        int n = OperatorWithInt32(op);
        if (n >= 0) return Plus(VMOP_PUSH_LOCAL_ADD_IMM, n);
    }
    if (first == VMOP_PUSH_INT32 && IsLocalPush(base(1)) && base(2) == VMOP_CONV_VALUE_INT32) {
        // The instance and the index of a local array's element, both taken from the stack.
        constexpr uint32_t kTaken = VM_VAR_NO_INDEX | VM_VAR_IMMEDIATE_INSTANCE;
        const VMHandlerEntry& element = handlers[i + 3];
        if (element.base == VMOP_PUSH_LOCAL_ELEMENT && !(element.operand & kTaken) &&
            !(element.operand & VM_VAR_ADD_INSTANCE_BASE) && static_cast<int32_t>(handlers[i].operand) == -7)
            return VMOP_PUSH_ELEMENT_AT_LOCAL;
        if (element.base == VMOP_POP_LOCAL && !(element.operand & kTaken)) return VMOP_POP_ELEMENT_AT_LOCAL;
    }
    if (first == VMOP_PUSH_INT32) {
        if (withInt32 >= 0) return Plus(storesTo(2) ? VMOP_ADD_IMM_STORE : VMOP_ADD_IMM, withInt32);
        switch (base(1)) {
        case VMOP_SET_VALUE_INT32: return IsConditionalBranch(base(2)) ? VMOP_SET_IMM_BRANCH : VMOP_SET_IMM;
        case VMOP_CONV_INT32_VALUE: return VMOP_PUSH_INT32_VALUE;
        default: break;
        }
    }
    const int withValues = OperatorOnValues(first);
    if (withValues >= 0 && storesTo(1)) return Plus(VMOP_ADD_VALUE_STORE, withValues);
    if (IsConditionalBranch(base(1))) {
        switch (first) {
        case VMOP_SET_INT32: return VMOP_SET_INT32_BRANCH;
        case VMOP_SET_VALUE: return VMOP_SET_VALUE_BRANCH;
        case VMOP_SET_VALUE_INT32: return VMOP_SET_VALUE_INT32_BRANCH;
        case VMOP_SET_INT32_VALUE: return VMOP_SET_INT32_VALUE_BRANCH;
        case VMOP_SET_VALUE_DOUBLE: return VMOP_SET_VALUE_DOUBLE_BRANCH;
        case VMOP_SET_DOUBLE_VALUE: return VMOP_SET_DOUBLE_VALUE_BRANCH;
        default: break;
        }
    }
    if (IsLocalPush(first) && base(1) == VMOP_CONV_VALUE_INT32) return VMOP_PUSH_LOCAL_INT32;
    if (first >= VMOP_CALL_BUILTIN && first <= VMOP_CALL_BUILTIN_3 && base(1) == VMOP_POPZ_VALUE)
        return static_cast<VMLoopOp>(first + (VMOP_CALL_BUILTIN_DROP - VMOP_CALL_BUILTIN));
    return first;
}

// Whether the instruction may reach a local variable: push.l, a push or pop of a variable whose instance code
// is a local's (-7), a local's or self's (-8), one of the script objects' scope codes (-14 .. -9), or is taken
// from the stack, and a break word.
bool NamesLocals(uint32_t word, const uint32_t* operand)
{
    uint32_t slot = VM_SlotOf(word);
    // A break word stands in for an instruction the breakpoint table keeps: that one may.
    if (slot == VM_SLOT_PUSH_LOCAL || VM_Opcode(word) == 0xFF) return true;
    if ((slot != VM_SLOT_PUSH && slot != VM_SLOT_POP) || VM_Type1(word) != VM_TYPE_VALUE || !operand) return false;
    if (!(*operand & VM_VAR_IMMEDIATE_INSTANCE)) return true;
    int32_t instance = VM_Immediate(word) + ((*operand & VM_VAR_ADD_INSTANCE_BASE) ? VARIABLE_USER_BASE : 0);
    return instance >= -14 && instance <= -7;
}

} // namespace

void VMBuffer::Build()
{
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
    namesLocals = false;
    for (uint32_t at : instructions) {
        uint32_t word = WordAt(static_cast<int32_t>(at));
        if (NamesLocals(word, VM_InstructionSize(word) > 4 ? words + at / 4 + 1 : nullptr)) namesLocals = true;
    }
    handlers.clear();
    handlers.reserve(instructions.size() + 1);
    for (uint32_t at : instructions) handlers.push_back(Decode(*this, static_cast<int32_t>(at), end));
    VMHandlerEntry last;
    last.offset = last.next = end;
    last.op = end < length ? VMOP_PAST_END : VMOP_END;
    if (end < length) last.word = WordAt(end);
    last.base = last.op;
    handlers.push_back(last);
    for (size_t i = 0; i < instructions.size(); ++i) handlers[i].op = RunAt(handlers, i);
    loopJumps = nullptr;
}

void VMBuffer::Patch(int32_t offset, uint32_t word)
{
    words[offset / 4] = word;
    if (!prepared || offset >= length || !IsInstructionStart(offset)) return;
    const VMHandlerEntry& last = handlers.back();
    size_t n = static_cast<size_t>(map[static_cast<size_t>(offset / 4)]);
    handlers[n] = Decode(*this, offset, last.op == VMOP_END ? length : last.offset);
    if (NamesLocals(word, VM_InstructionSize(word) > 4 ? words + offset / 4 + 1 : nullptr)) namesLocals = true;
    // The runs the patched instruction belongs to are chosen again (a run is at most four instructions).
    for (size_t i = n >= 3 ? n - 3 : 0; i <= n; ++i) {
        handlers[i].op = RunAt(handlers, i);
        if (loopJumps) handlers[i].jump = loopJumps[handlers[i].op];
    }
}
