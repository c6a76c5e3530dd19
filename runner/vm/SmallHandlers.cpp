// The small handlers: push of a built-in and of the immediate's conversion, dup, discard, break and branches.
#include "runner/core/BuiltinVariables.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/VMDebug.h"
#include "runner/vm/VMHandlers.h"

#include <cstring>

void VM_PushBuiltin(VMFrame& f, const uint32_t* operand)
{
    int32_t id = static_cast<int32_t>(*operand & VM_VAR_ID_MASK);
    ScriptValue out = Value_MakeReal(0.0);
    if (id >= Variable_BuiltinCount()) {
        VM_RuntimeError(&f, "DoPushBuiltin :: variable index is out of range %d max is %d", id, Variable_BuiltinCount());
    } else {
        Variable_GetBuiltin(nullptr, id, ARRAY_INDEX_NONE, &out);
    }
    VM_PushValue(f, out);
}

void VM_ConvIntToValue(VMFrame& f)
{
    if (!VM_Need(f, VM_TYPE_INT32)) return;
    int32_t v = static_cast<int32_t>(f.stack.PopWord());
    VM_PushValue(f, Value_MakeReal(v));
}

void VM_DoDup(VMFrame& f, uint32_t word)
{
    uint32_t type = VM_Type1(word);
    size_t top = f.stack.Top();
    // Bit 15 of the immediate marks the depth form; any other bit of the mode byte the swap form.
    bool depthForm = (word & 0x8000) != 0;
    if (!depthForm && VM_Mode(word) != 0) {
        if (type != VM_TYPE_VALUE) {
            VM_RuntimeError(&f, "Argument type %d currently unhandled by DoDup swap mode", static_cast<int>(type));
            return;
        }
        size_t a = 4 * ((word >> 4) & 0xF), b = 4 * (word & 0xF);
        if (a + b > top - f.floor || !f.stack.IsWholeRun(top - a - b, f.floor) || !f.stack.SwapGroups(a, b))
            VM_RuntimeError(&f, "Execution Error - DoDup swap over items it cannot move");
        return;
    }
    if (VM_Type2(word) != 0) return; // the whole byte 2 must name the type
    // The commonest dup, one 4-byte number, copies its word and tag.
    if ((word & 0xFFFF) == 0 && (type == VM_TYPE_INT32 || type == VM_TYPE_BOOL) && f.stack.HasItem(type, f.floor)) {
        VMTag tag = f.stack.TagBelow(1);
        return VM_PushWord(f, tag, f.stack.WordBelow(1));
    }
    size_t n = static_cast<size_t>(VMStack_ItemWords(type));
    if (n == 0 || type == VM_TYPE_IMMEDIATE) return;
    uint32_t immediate = word & 0xFFFF;
    size_t count = (immediate & 0x8000) ? 1 : (immediate & 0x7FFF) + 1;
    size_t depth = (immediate & 0x8000) ? (immediate & 0x7FFF) + 1 : count;
    if (depth * n > top - f.floor) {
        VM_RuntimeError(&f, "Execution Error - DoDup reaches below the frame");
        return;
    }
    size_t from = top - depth * n;
    for (size_t i = 0; i < count; ++i) {
        if (!f.stack.IsItemAt(from + i * n, type)) {
            VM_RuntimeError(&f, "Execution Error - DoDup over items of another type");
            return;
        }
    }
    if (!f.stack.PushCopy(from, count * n)) VM_StackOverflow(f);
}

void VM_DoPopNull(VMFrame& f, uint32_t word)
{
    if (VM_Opcode(word) == 0xFF) return VM_Break(f, word);
    uint32_t type = VM_Type1(word);
    size_t n = static_cast<size_t>(VMStack_ItemWords(type));
    if (n == 0 || type > VM_TYPE_STRING) return; // types 7..15 drop nothing
    if (!VM_Need(f, type)) return;
    f.stack.DropTo(f.stack.Top() - n);
}

void VM_Break(VMFrame& f, uint32_t word)
{
    int32_t immediate = VM_Immediate(word);
    if (immediate == -1) {
        if (!VM_Need(f, VM_TYPE_INT32)) return;
        int32_t index = static_cast<int32_t>(f.stack.WordAt(f.stack.Top() - 1));
        if (index < 0) VM_RuntimeError(&f, "Array index must be +'ve");
        else if (index >= ARRAY_ROW_STRIDE) VM_RuntimeError(&f, "Array index must be < %d", ARRAY_ROW_STRIDE);
        return;
    }
    if (immediate != 0) return;
    // A breakpoint or a step: the game waits in the debugger's pause loop (when one is connected), then
    // the instruction at the place runs, with the table disarmed meanwhile.
    f.pc = f.current;
    bool armed = Debug_BreakpointsArmed();
    Debug_DisarmBreakpoints();
    VM_PauseAtBreak(f);
    uint32_t saved = f.buffer->WordAt(f.pc);
    if (saved != word) {
        int32_t size = VM_InstructionSize(saved);
        if (size <= f.Length() - f.pc) {
            f.pc += size;
            VM_Dispatch(f, saved, size > 4 ? f.buffer->words + f.current / 4 + 1 : nullptr);
        }
    } else {
        f.pc += 4;
    }
    if (armed) Debug_ArmBreakpoints();
}

void VM_DoBranch(VMFrame& f, uint32_t word)
{
    VM_CountBranch();
    uint32_t slot = VM_SlotOf(word);
    if (slot == VM_SLOT_BRANCH) {
        VM_Jump(f, word);
        return;
    }
    if (!VM_Need(f, VM_TYPE_BOOL)) return;
    bool set = f.stack.PopWord() != 0;
    if (set == (slot == VM_SLOT_BRANCH_TRUE)) VM_Jump(f, word);
}
