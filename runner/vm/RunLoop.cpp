// The run loop: it walks the prepared handler array of the code now running, works the commonest
// instructions itself and hands every other one (and every case those cannot take) to the dispatch.
// With GCC or Clang each in-loop form ends in its own jump to the next one (labels as values).
#include "runner/core/MessagePump.h"
#include "runner/vm/VMHandlers.h"
#include "runner/vm/VMInPlace.h"
#include "runner/vm/VMOperands.h"
#include "runner/vm/VMState.h"
#include "runner/instance/ObjectBase.h"
#include "runner/scriptobj/Exceptions.h"

#include <cstdint>

#if (defined(__GNUC__) || defined(__clang__)) && !defined(VM_SWITCH_LOOP)
#define VM_THREADED_LOOP 1
#endif

namespace {

void PumpEveryFewBranches()
{
    if ((g_VM.loop.branches++ & 0xFFF) == 0xFFF) Runner_PumpMessages();
}

// One instruction at a place no prepared handler starts at (only unchecked code jumps there): its word is
// read and dispatched where it lies.
void StepUnprepared(VMFrame& f)
{
    int32_t offset = f.pc;
    uint32_t word = offset >= 0 ? f.buffer->WordAt(offset) : 0;
    int32_t size = VM_InstructionSize(word);
    if (offset < 0 || offset % 4 != 0 || size > f.Length() - offset) {
        VM_RuntimeError(&f, "Execution Error - instruction at %08x runs past the end of the code", offset);
        return;
    }
    f.current = offset;
    f.pc = offset + size;
    VM_Dispatch(f, word, size > 4 ? f.buffer->words + offset / 4 + 1 : nullptr);
}

#ifdef VM_THREADED_LOOP
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif

// Runs the code now running (and the scripts it enters) until the frame ends or its code ends.
// The budget left is kept in a local while the loop runs.
void RunCode(VMFrame& f, uint64_t* budgetLeft)
{
    uint64_t left = *budgetLeft;
    VMStack& s = f.stack;
    VMBuffer* buffer = nullptr;
    const VMHandlerEntry* handlers = nullptr;
    const VMHandlerEntry* d = nullptr;

#ifdef VM_THREADED_LOOP
    static const void* const kLabels[] = {
        &&op_DISPATCH, &&op_END, &&op_PAST_END, &&op_PUSH_INT32, &&op_DUP_SCALAR, &&op_CONV_INT32_VALUE,
        &&op_PUSH_LOCAL, &&op_POP_LOCAL, &&op_ADD_INT32, &&op_SUB_INT32, &&op_MUL_INT32, &&op_ADD_VALUE,
        &&op_SUB_VALUE, &&op_MUL_VALUE, &&op_SET_INT32, &&op_BRANCH, &&op_BRANCH_TRUE, &&op_BRANCH_FALSE,
        &&op_POPZ_SCALAR, &&op_POPZ_VALUE, &&op_CALL_BUILTIN, &&op_PUSH_INT32_VALUE,
        &&op_CALL_BUILTIN_DROP,
    };
    static_assert(sizeof kLabels / sizeof kLabels[0] == VMOP_COUNT);
#define VM_CASE(name) op_##name:
#define VM_FALLTHROUGH
#define VM_NEXT()                                                                                                   \
    do {                                                                                                            \
        if (left-- == 0) goto out_of_budget;                                                                        \
        goto* kLabels[d->op];                                                                                       \
    } while (0)
#else
#define VM_CASE(name) case VMOP_##name:
#define VM_FALLTHROUGH [[fallthrough]]
#define VM_NEXT() goto next
#endif
// Sets the frame's places as the dispatch would before the handler runs.
#define VM_AT() (f.current = d->offset, f.pc = d->next)

resync:
    if (f.ended || f.pc >= f.Length()) goto done;
    buffer = f.buffer;
    if (f.pc < 0 || !buffer->IsInstructionStart(f.pc)) {
        if (left-- == 0) goto out_of_budget;
        StepUnprepared(f);
        goto resync;
    }
    handlers = buffer->handlers.data();
    d = handlers + buffer->map[static_cast<size_t>(f.pc / 4)];
    VM_NEXT();

#ifndef VM_THREADED_LOOP
next:
    if (left-- == 0) goto out_of_budget;
    switch (d->op) {
#endif
    VM_CASE(DISPATCH)
    dispatch:
        VM_AT();
        VM_Dispatch(f, d->word, d->next - d->offset > 4 ? buffer->words + d->offset / 4 + 1 : nullptr);
        if (JS_Unwinding()) VM_AfterThrow(f);
        if (f.ended) goto done;
        if (f.buffer != buffer || f.pc != d[1].offset) goto resync;
        ++d;
        VM_NEXT();
    VM_CASE(END)
        f.pc = f.Length();
        goto done;
    VM_CASE(PAST_END)
        f.pc = d->offset;
        VM_RuntimeError(&f, "Execution Error - instruction at %08x runs past the end of the code", d->offset);
        goto done;
    VM_CASE(PUSH_INT32_VALUE)
        // The two instructions count as two; the last one of a budget, or a push at the cap, runs alone.
        if (left != 0 && s.Reserve(4)) {
            --left;
            s.PushRealValue(static_cast<int32_t>(d->operand));
            d += 2;
            VM_NEXT();
        }
        VM_FALLTHROUGH;
    VM_CASE(PUSH_INT32)
        if (!s.PushWord(VM_TAG_INT32, d->operand)) goto overflow;
        ++d;
        VM_NEXT();
    VM_CASE(DUP_SCALAR)
        if (!s.HasItem(VM_Type1(d->word), f.floor)) goto dispatch;
        if (!s.PushWord(s.TagBelow(1), s.WordBelow(1))) goto overflow;
        ++d;
        VM_NEXT();
    VM_CASE(CONV_INT32_VALUE)
        if (!s.HasItem(VM_TYPE_INT32, f.floor)) goto dispatch;
        if (!s.PushRealValue(static_cast<int32_t>(s.PopWord()))) goto overflow;
        ++d;
        VM_NEXT();
    VM_CASE(PUSH_LOCAL) {
        ScriptValue* slot = VM_LocalSlot(f, static_cast<int32_t>(d->operand & VM_VAR_ID_MASK));
        if (!slot || slot->Kind() == VALUE_UNSET) goto dispatch;
        ScriptValue copy;
        Value_CopyInto(&copy, slot);
        if (!s.PushValue(copy)) goto overflow;
        ++d;
        VM_NEXT();
    }
    VM_CASE(POP_LOCAL)
        VM_AT();
        VM_PopLocalFast(f, d->word, buffer->words + d->offset / 4 + 1);
        if (f.ended) goto done;
        ++d;
        VM_NEXT();
    VM_CASE(ADD_INT32)
        if (!VM_InPlaceInt32(s, f.floor, VMInPlaceOp::Add)) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(SUB_INT32)
        if (!VM_InPlaceInt32(s, f.floor, VMInPlaceOp::Sub)) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(MUL_INT32)
        if (!VM_InPlaceInt32(s, f.floor, VMInPlaceOp::Mul)) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(ADD_VALUE)
        if (!VM_InPlaceReal(s, f.floor, VMInPlaceOp::Add)) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(SUB_VALUE)
        if (!VM_InPlaceReal(s, f.floor, VMInPlaceOp::Sub)) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(MUL_VALUE)
        if (!VM_InPlaceReal(s, f.floor, VMInPlaceOp::Mul)) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(SET_INT32)
        if (!VM_InPlaceSetInt32(s, f.floor, (d->word >> 8) & 0xF, VM_Epsilon())) goto dispatch;
        ++d;
        VM_NEXT();
    VM_CASE(BRANCH)
        if ((g_VM.loop.branches & 0xFFF) == 0xFFF) VM_AT();
        PumpEveryFewBranches();
        d = handlers + d->target;
        VM_NEXT();
    VM_CASE(BRANCH_TRUE)
    VM_CASE(BRANCH_FALSE) {
        if ((g_VM.loop.branches & 0xFFF) == 0xFFF) VM_AT();
        PumpEveryFewBranches();
        if (!s.HasItem(VM_TYPE_BOOL, f.floor)) {
            VM_AT();
            VM_Need(f, VM_TYPE_BOOL);
            goto done;
        }
        bool set = s.PopWord() != 0;
        d = set == (d->op == VMOP_BRANCH_TRUE) ? handlers + d->target : d + 1;
        VM_NEXT();
    }
    VM_CASE(POPZ_SCALAR)
        if (!s.HasItem(VM_Type1(d->word), f.floor)) goto dispatch;
        s.DropWords(1);
        ++d;
        VM_NEXT();
    VM_CASE(POPZ_VALUE) {
        if (!s.HasItem(VM_TYPE_VALUE, f.floor)) goto dispatch;
        ScriptValue value = s.PopValue();
        Value_Release(&value);
        ++d;
        VM_NEXT();
    }
    VM_CASE(CALL_BUILTIN_DROP)
        // As for the push pair: the last instruction of a budget, or a call at the cap, runs alone.
        if (left != 0 && s.Reserve(4)) {
            --left;
            VM_AT();
            VM_CallBuiltin(f, static_cast<int32_t>(d->operand), VM_Immediate(d->word), false);
            if (JS_Unwinding()) VM_AfterThrow(f);
            if (f.ended) goto done;
            if (f.buffer != buffer || f.pc != d[1].offset) goto resync;
            d += 2;
            VM_NEXT();
        }
        VM_FALLTHROUGH;
    VM_CASE(CALL_BUILTIN)
        VM_AT();
        VM_CallBuiltin(f, static_cast<int32_t>(d->operand), VM_Immediate(d->word));
        if (JS_Unwinding()) VM_AfterThrow(f);
        if (f.ended) goto done;
        if (f.buffer != buffer || f.pc != d[1].offset) goto resync;
        ++d;
        VM_NEXT();
#ifndef VM_THREADED_LOOP
    case VMOP_COUNT:
        break;
    }
    goto done;
#endif

overflow:
    VM_AT();
    VM_StackOverflow(f);
    goto done;
out_of_budget:
    f.ended = true;
    g_VM.loop.ranOut = true;
done:
    *budgetLeft = left;
#undef VM_CASE
#undef VM_FALLTHROUGH
#undef VM_NEXT
#undef VM_AT
}

#ifdef VM_THREADED_LOOP
#pragma GCC diagnostic pop
#endif

} // namespace

void VM_RunLoop(VMFrame& f)
{
    uint64_t left = g_VM.loop.budget ? g_VM.loop.budget : UINT64_MAX;
    for (;;) {
        RunCode(f, &left);
        if (f.ended || f.Depth() == 0) break;
        // Running off the end of a called script returns real 0.
        VM_PopCallFrame(f);
        VM_PushValue(f, Value_MakeReal(0.0));
    }
}

void VM_SetInstructionBudgetTestSeam(uint64_t instructions) { g_VM.loop.budget = instructions; }
uint64_t VM_SwapInstructionBudget(uint64_t instructions)
{
    uint64_t old = g_VM.loop.budget;
    g_VM.loop.budget = instructions;
    return old;
}
uint64_t VM_RunBudget() { return g_VM.loop.budget ? g_VM.loop.budget : UINT64_MAX; }
bool VM_TakeBudgetRanOut()
{
    bool ranOut = g_VM.loop.ranOut;
    g_VM.loop.ranOut = false;
    return ranOut;
}
void VM_NoteBudgetRanOut() { g_VM.loop.ranOut = true; }
uint64_t VM_BranchCount() { return g_VM.loop.branches; }
void VM_CountBranch() { PumpEveryFewBranches(); }
