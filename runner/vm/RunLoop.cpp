// The run loop: it walks the prepared handler array of the code now running, works the commonest
// instructions itself and hands every other one (and every case those cannot take) to the dispatch.
// With GCC or Clang each in-loop form ends in its own jump to the next one (labels as values).
// While the in-loop forms run, the stack's top, the start of its words and tags and the locals' slots are
// kept in locals of the loop; they are written back before anything else runs and read again after it.
#include "runner/builtins/BuiltinsState.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CoreState.h"
#include "runner/core/CodeObject.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/MessagePump.h"
#include "runner/core/ValueConversion.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/Script.h"
#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/vm/BuiltinInvoke.h"
#include "runner/vm/VMHandlers.h"
#include "runner/vm/VMInPlace.h"
#include "runner/vm/VMOperands.h"
#include "runner/vm/VMState.h"

#include <cstdint>
#include <cstring>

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

// The stack's items as the in-loop forms read them where they lie.
constexpr uint32_t kValueTags = uint32_t(VM_TAG_VALUE0) | uint32_t(VM_TAG_VALUE1) << 8 | uint32_t(VM_TAG_VALUE2) << 16 |
                                uint32_t(VM_TAG_VALUE3) << 24;
constexpr uint16_t kDoubleTags = uint16_t(VM_TAG_REAL0 | VM_TAG_REAL1 << 8);

inline bool ValueAt(const VMTag* t, size_t at)
{
    uint32_t tags;
    memcpy(&tags, t + at, 4);
    return tags == kValueTags;
}
inline bool DoubleAt(const VMTag* t, size_t at)
{
    uint16_t tags;
    memcpy(&tags, t + at, 2);
    return tags == kDoubleTags;
}
inline void MarkValue(VMTag* t, size_t at) { memcpy(t + at, &kValueTags, 4); }
inline double RealAt(const uint32_t* w, size_t at)
{
    double d;
    memcpy(&d, w + at, 8);
    return d;
}
// A whole value of kind real, flags 0, as the typed operators leave it.
inline void PutRealValue(uint32_t* w, size_t at, double d)
{
    memcpy(w + at, &d, 8);
    w[at + 2] = 0;
    w[at + 3] = VALUE_REAL;
}
// The operators read a value of kind real or bool as a real (the whole kind word decides).
inline bool RealKind(uint32_t kind) { return kind == VALUE_REAL || kind == VALUE_BOOL; }
// Kinds whose copy is their 16 bytes (no reference, no owner), whatever marks the kind word carries.
inline bool PlainKind(uint32_t kind)
{
    uint32_t k = kind & KIND_MASK;
    return k == VALUE_REAL || k == VALUE_BOOL || k == VALUE_INT64;
}
// Kinds whose release does nothing: a store may overwrite them.
inline bool HoldsNothing(uint32_t kind) { return ((kind - 1) & KIND_MASK) >= 3; }
inline bool Scalar4(VMTag tag) { return tag == VM_TAG_INT32 || tag == VM_TAG_BOOL || tag == VM_TAG_FLOAT; }

// Arguments a built-in call takes where they lie (VMCode.h: the loop's calls take at most that many).
constexpr int32_t kLoopArguments = VM_LOOP_CALL_ARGUMENTS;

// Whether the top `count` items are whole values: their tags repeat a value's, word after word. Each value's
// tags are read as the one store that wrote them (a read across two stores would wait for both).
inline bool ValuesOnTop(const VMTag* t, size_t top, int32_t count)
{
    switch (count) {
    case 0: return true;
    case 1: return ValueAt(t, top - 4);
    case 2: return ValueAt(t, top - 4) && ValueAt(t, top - 8);
    default:
        for (int32_t i = 1; i <= count; ++i)
            if (!ValueAt(t, top - 4 * size_t(i))) return false;
        return true;
    }
}
// Copies the top `count` values out as a built-in's arguments, the first (the top one) first.
inline void TakeArguments(ScriptValue* arguments, const uint32_t* w, size_t top, int32_t count)
{
    switch (count) {
    case 2: memcpy(&arguments[1], w + top - 8, sizeof(ScriptValue)); [[fallthrough]];
    case 1: memcpy(&arguments[0], w + top - 4, sizeof(ScriptValue)); [[fallthrough]];
    case 0: return;
    default:
        for (int32_t i = 0; i < count; ++i) memcpy(&arguments[i], w + top - 4 * size_t(i + 1), sizeof(ScriptValue));
    }
}

enum class RealOp { Add, Sub, Mul, Div };
template <RealOp op>
inline double Apply(double a, double b)
{
    if constexpr (op == RealOp::Add) return a + b;
    if constexpr (op == RealOp::Sub) return a - b;
    if constexpr (op == RealOp::Mul) return a * b;
    return a / b; // a zero divisor gives an infinity or NaN, as the typed div of reals does
}

// The locals' slot array, when the locals keep one (else a count of 0 sends every local form to the dispatch).
struct LocalSlots {
    ScriptValue* slots = nullptr;
    uint32_t count = 0;
};
inline LocalSlots SlotsOf(const QZObjectBase* locals)
{
    if (!locals || !locals->slots || locals->dense || locals->slotCount <= 0) return {};
    return {locals->slots, static_cast<uint32_t>(locals->slotCount)};
}

// Element [row, column] of the array a slot holds, or null (not an array, no such element). The array takes
// the slot as its owner when it has none, as an indexed read does.
inline ScriptValue* ElementOf(ScriptValue* slot, int32_t index)
{
    if (slot->Kind() != VALUE_ARRAY || !slot->arr || index < 0) return nullptr;
    RefArray* array = slot->arr;
    int32_t row = index / ARRAY_ROW_STRIDE, column = index % ARRAY_ROW_STRIDE;
    if (row >= array->rowCount || column >= array->rows[row].length) return nullptr;
    if (!array->owner) array->owner = slot;
    return &array->rows[row].items[column];
}

// The element a store at [row, column] of the slot's array writes over in place: an existing one that holds
// nothing to release, or the one just past the row's end while the row's block has room for it (the row
// then reads one longer, as its growth would make it). Null for everything the general store does.
inline ScriptValue* ElementForStore(ScriptValue* slot, int32_t index)
{
    if (slot->Kind() != VALUE_ARRAY || !slot->arr || index < 0) return nullptr;
    RefArray* array = slot->arr;
    int32_t row = index / ARRAY_ROW_STRIDE, column = index % ARRAY_ROW_STRIDE;
    if (row >= array->rowCount) return nullptr;
    RefArrayRow& r = array->rows[row];
    if (column < r.length) {
        if (!HoldsNothing(r.items[column].kind)) return nullptr;
    } else if (column != r.length || column >= r.capacity) {
        return nullptr;
    } else {
        r.length = column + 1;
    }
    if (!array->owner) array->owner = slot;
    return &r.items[column];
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
    uint32_t* w = nullptr;
    VMTag* tg = nullptr;
    size_t top = 0, cap = 0, floor = 0;
    LocalSlots locals;
    bool drop = false; // the built-in call's result is dropped at once
#ifndef VM_THREADED_LOOP
    VMLoopOp op = VMOP_DISPATCH;
#endif

#ifdef VM_THREADED_LOOP
#define VM_LOOP_LABEL(name) &&op_##name,
    static const void* const kLabels[] = {VM_LOOP_OPS(VM_LOOP_LABEL)};
#undef VM_LOOP_LABEL
    static_assert(sizeof kLabels / sizeof kLabels[0] == VMOP_COUNT);
#define VM_CASE(name) op_##name:
#define VM_FALLTHROUGH
#define VM_NEXT()                                                                                                   \
    do {                                                                                                            \
        if (__builtin_sub_overflow(left, 1, &left)) goto out_of_budget;                                             \
        goto* d->jump;                                                                                              \
    } while (0)
#define VM_BASE() goto* kLabels[d->base]
#else
#define VM_CASE(name) case VMOP_##name:
#define VM_FALLTHROUGH [[fallthrough]]
#define VM_NEXT() goto next
#define VM_BASE()                                                                                                   \
    do {                                                                                                            \
        op = d->base;                                                                                               \
        goto redo;                                                                                                  \
    } while (0)
#endif
// Sets the frame's places as the dispatch would before the handler runs.
#define VM_AT() (f.current = d->offset, f.pc = d->next)
// The loop's copies of the stack and the locals: written back before other code runs, read again after.
#define VM_SAVE() s.SetTop(top)
#define VM_LOAD_STACK() (w = s.Words(), tg = s.Tags(), top = s.Top(), cap = s.CapacityWords())
#define VM_LOAD() (VM_LOAD_STACK(), floor = f.floor, locals = SlotsOf(f.locals))
#define VM_STEP()                                                                                                   \
    do {                                                                                                            \
        ++d;                                                                                                        \
        VM_NEXT();                                                                                                  \
    } while (0)

resync:
    if (f.ended || f.pc >= f.Length()) goto done;
    buffer = f.buffer;
    if (f.pc < 0 || !buffer->IsInstructionStart(f.pc)) {
        if (left == 0) goto ran_out;
        --left;
        StepUnprepared(f);
        goto resync;
    }
    handlers = buffer->handlers.data();
#ifdef VM_THREADED_LOOP
    // Each entry jumps straight to its form's code (filled once per buffer).
    if (buffer->loopJumps != kLabels) {
        for (VMHandlerEntry& e : buffer->handlers) e.jump = kLabels[e.op];
        buffer->loopJumps = kLabels;
    }
#endif
    d = handlers + buffer->map[static_cast<size_t>(f.pc / 4)];
    VM_LOAD();
    VM_NEXT();

#ifndef VM_THREADED_LOOP
next:
    if (left == 0) goto out_of_budget;
    --left;
    op = d->op;
redo:
    switch (op) {
#endif
    VM_CASE(DISPATCH)
    dispatch:
        VM_AT();
        VM_SAVE();
        VM_Dispatch(f, d->word, d->next - d->offset > 4 ? buffer->words + d->offset / 4 + 1 : nullptr);
        if (JS_Unwinding()) VM_AfterThrow(f);
        if (f.ended) goto done;
        if (f.buffer != buffer || f.pc != d[1].offset) goto resync;
        VM_LOAD();
        VM_STEP();
    VM_CASE(END)
        VM_SAVE();
        f.pc = f.Length();
        goto done;
    VM_CASE(PAST_END)
        VM_SAVE();
        f.pc = d->offset;
        VM_RuntimeError(&f, "Execution Error - instruction at %08x runs past the end of the code", d->offset);
        goto done;

    // Pushes of numbers.
    VM_CASE(PUSH_INT32)
        if (top + 1 > cap) goto dispatch;
        w[top] = d->operand;
        tg[top++] = VM_TAG_INT32;
        VM_STEP();
    VM_CASE(PUSH_DOUBLE)
        if (top + 2 > cap) goto dispatch;
        w[top] = d->operand;
        w[top + 1] = static_cast<uint32_t>(d->target);
        memcpy(tg + top, &kDoubleTags, 2);
        top += 2;
        VM_STEP();
    VM_CASE(DUP_SCALAR)
        if (top <= floor || !Scalar4(tg[top - 1]) || top + 1 > cap) goto dispatch;
        w[top] = w[top - 1];
        tg[top] = tg[top - 1];
        ++top;
        VM_STEP();

    // Conversions.
    VM_CASE(CONV_INT32_VALUE)
        if (top <= floor || !Scalar4(tg[top - 1]) || top + 3 > cap) goto dispatch;
        PutRealValue(w, top - 1, static_cast<int32_t>(w[top - 1]));
        MarkValue(tg, top - 1);
        top += 3;
        VM_STEP();
    VM_CASE(CONV_DOUBLE_VALUE)
        if (top < floor + 2 || !DoubleAt(tg, top - 2) || top + 2 > cap) goto dispatch;
        PutRealValue(w, top - 2, RealAt(w, top - 2));
        MarkValue(tg, top - 2);
        top += 2;
        VM_STEP();
    VM_CASE(CONV_VALUE_INT32) {
        if (top < floor + 4 || !ValueAt(tg, top - 4)) goto dispatch;
        uint32_t kind = w[top - 1];
        if (RealKind(kind)) w[top - 4] = static_cast<uint32_t>(Real_TruncToInt32(RealAt(w, top - 4)));
        else if (kind != VALUE_INT32 && kind != VALUE_INT64) goto dispatch; // both keep their low 32 bits
        tg[top - 4] = VM_TAG_INT32;
        top -= 3;
        VM_STEP();
    }
    VM_CASE(CONV_VALUE_BOOL) {
        if (top < floor + 4 || !ValueAt(tg, top - 4) || !RealKind(w[top - 1])) goto dispatch;
        w[top - 4] = RealAt(w, top - 4) > 0.5 ? 1 : 0;
        tg[top - 4] = VM_TAG_BOOL;
        top -= 3;
        VM_STEP();
    }

    // Locals and arguments.
    VM_CASE(PUSH_VAR_LOCAL)
        g_ArrayOutOfRange.flag = false; // a push of a variable clears it (push.l does not)
        VM_FALLTHROUGH;
    VM_CASE(PUSH_LOCAL) {
        uint32_t n = static_cast<uint32_t>(d->target);
        if (n >= locals.count || top + 4 > cap) goto dispatch;
        const ScriptValue* slot = locals.slots + n;
        if (PlainKind(slot->kind)) {
            memcpy(w + top, slot, sizeof(ScriptValue));
        } else if (slot->Kind() == VALUE_STRING) { // the copy takes a reference
            if (slot->str) ++slot->str->refCount;
            memcpy(w + top, slot, sizeof(ScriptValue));
        } else {
            if (slot->Kind() == VALUE_UNSET) goto dispatch; // the error
            ScriptValue copy;
            Value_CopyInto(&copy, slot);
            memcpy(w + top, &copy, sizeof copy);
        }
        MarkValue(tg, top);
        top += 4;
        VM_STEP();
    }
    VM_CASE(PUSH_LOCAL_ELEMENT) {
        // The index on top, under it the instance when the operand says it was pushed: it must be the local -7.
        size_t at = top - 1;
        if (top <= floor || tg[at] != VM_TAG_INT32) goto dispatch;
        if (!(d->operand & VM_VAR_IMMEDIATE_INSTANCE)) {
            int32_t base = (d->operand & VM_VAR_ADD_INSTANCE_BASE) ? VARIABLE_USER_BASE : 0;
            if (at <= floor || tg[at - 1] != VM_TAG_INT32 || static_cast<int32_t>(w[at - 1]) + base != -7) goto dispatch;
            --at;
        }
        uint32_t n = static_cast<uint32_t>(d->target);
        if (n >= locals.count || at + 4 > cap) goto dispatch;
        const ScriptValue* element = ElementOf(locals.slots + n, static_cast<int32_t>(w[top - 1]));
        if (!element || !PlainKind(element->kind)) goto dispatch;
        g_ArrayOutOfRange.flag = false;
        memcpy(w + at, element, sizeof(ScriptValue));
        MarkValue(tg, at);
        top = at + 4;
        VM_STEP();
    }
    VM_CASE(PUSH_ARGUMENT) {
        const ScriptArguments& a = g_ScriptArguments;
        if (d->target >= a.count || !a.values || top + 4 > cap) goto dispatch;
        const ScriptValue* argument = a.values + d->target;
        if (!PlainKind(argument->kind)) goto dispatch;
        memcpy(w + top, argument, sizeof(ScriptValue));
        MarkValue(tg, top);
        top += 4;
        VM_STEP();
    }
    VM_CASE(POP_LOCAL) {
        // A whole value into a slot of the locals' array: in place when neither holds a reference;
        // anything else (an index, a string, an array, no such slot) goes through the store.
        uint32_t n = static_cast<uint32_t>(d->target);
        uint32_t v = d->operand;
        if (n < locals.count && (v & (VM_VAR_NO_INDEX | VM_VAR_IMMEDIATE_INSTANCE)) == (VM_VAR_NO_INDEX | VM_VAR_IMMEDIATE_INSTANCE) &&
            top >= floor + 4 && ValueAt(tg, top - 4)) {
            // The popped value's reference (a text's) moves into the slot; a text the slot held is let go.
            ScriptValue* slot = locals.slots + n;
            uint32_t kind = w[top - 1];
            if ((PlainKind(kind) || (kind & KIND_MASK) == VALUE_STRING) && (HoldsNothing(slot->kind) || slot->Kind() == VALUE_STRING)) {
                if (slot->Kind() == VALUE_STRING && slot->str) RefString_Release(slot->str);
                memcpy(slot, w + top - 4, sizeof(ScriptValue));
                top -= 4;
                VM_STEP();
            }
        } else if (n < locals.count && !(v & VM_VAR_NO_INDEX) && top > floor && tg[top - 1] == VM_TAG_INT32) {
            // An element of the array in the slot: in place when it exists and the slot may write its array.
            size_t at = top - 1;
            if (!(v & VM_VAR_IMMEDIATE_INSTANCE)) {
                if (at <= floor || !Scalar4(tg[at - 1])) goto store;
                --at;
            }
            if (at < floor + 4 || !ValueAt(tg, at - 4) || !PlainKind(w[at - 1])) goto store;
            ScriptValue* slot = locals.slots + n;
            if (slot->Kind() != VALUE_ARRAY || !slot->arr || (slot->arr->owner != slot && slot->arr->refCount != 1))
                goto store;
            ScriptValue* element = ElementForStore(slot, static_cast<int32_t>(w[top - 1]));
            if (!element) goto store;
            memcpy(element, w + at - 4, sizeof(ScriptValue));
            top = at - 4;
            VM_STEP();
        }
    store:
        VM_AT();
        VM_SAVE();
        VM_PopLocalFast(f, d->word, buffer->words + d->offset / 4 + 1);
        if (f.ended) goto done;
        VM_LOAD();
        VM_STEP();
    }

    // The operators on numbers where they lie.
#define VM_INT32_OP(NAME, EXPR)                                                                                     \
    VM_CASE(NAME##_INT32)                                                                                           \
        if (top < floor + 2 || tg[top - 1] != VM_TAG_INT32 || tg[top - 2] != VM_TAG_INT32) goto dispatch;           \
        {                                                                                                           \
            uint32_t a = w[top - 2], b = w[top - 1];                                                                \
            w[top - 2] = EXPR;                                                                                      \
        }                                                                                                           \
        --top;                                                                                                      \
        VM_STEP();
#define VM_REAL_OPS(NAME, OP)                                                                                       \
    VM_CASE(NAME##_VALUE)                                                                                           \
        if (top < floor + 8 || !ValueAt(tg, top - 8) || !ValueAt(tg, top - 4) || !RealKind(w[top - 5]) ||          \
            !RealKind(w[top - 1]))                                                                                  \
            goto dispatch;                                                                                          \
        PutRealValue(w, top - 8, Apply<OP>(RealAt(w, top - 8), RealAt(w, top - 4)));                                \
        top -= 4;                                                                                                   \
        VM_STEP();                                                                                                  \
    VM_CASE(NAME##_VALUE_INT32)                                                                                     \
        if (top < floor + 5 || tg[top - 1] != VM_TAG_INT32 || !ValueAt(tg, top - 5) || !RealKind(w[top - 2]))       \
            goto dispatch;                                                                                          \
        PutRealValue(w, top - 5, Apply<OP>(RealAt(w, top - 5), static_cast<int32_t>(w[top - 1])));                  \
        --top;                                                                                                      \
        VM_STEP();                                                                                                  \
    VM_CASE(NAME##_INT32_VALUE)                                                                                     \
        if (top < floor + 5 || !ValueAt(tg, top - 4) || tg[top - 5] != VM_TAG_INT32 || !RealKind(w[top - 1]))       \
            goto dispatch;                                                                                          \
        PutRealValue(w, top - 5, Apply<OP>(static_cast<int32_t>(w[top - 5]), RealAt(w, top - 4)));                  \
        MarkValue(tg, top - 5);                                                                                     \
        --top;                                                                                                      \
        VM_STEP();                                                                                                  \
    VM_CASE(NAME##_VALUE_DOUBLE)                                                                                    \
        if (top < floor + 6 || !DoubleAt(tg, top - 2) || !ValueAt(tg, top - 6) || !RealKind(w[top - 3]))            \
            goto dispatch;                                                                                          \
        PutRealValue(w, top - 6, Apply<OP>(RealAt(w, top - 6), RealAt(w, top - 2)));                                \
        top -= 2;                                                                                                   \
        VM_STEP();                                                                                                  \
    VM_CASE(NAME##_DOUBLE_VALUE)                                                                                    \
        if (top < floor + 6 || !ValueAt(tg, top - 4) || !DoubleAt(tg, top - 6) || !RealKind(w[top - 1]))            \
            goto dispatch;                                                                                          \
        PutRealValue(w, top - 6, Apply<OP>(RealAt(w, top - 6), RealAt(w, top - 4)));                                \
        MarkValue(tg, top - 6);                                                                                     \
        top -= 2;                                                                                                   \
        VM_STEP();
    VM_INT32_OP(ADD, a + b)
    VM_INT32_OP(SUB, a - b)
    VM_INT32_OP(MUL, a * b)
    VM_REAL_OPS(ADD, RealOp::Add)
    VM_REAL_OPS(SUB, RealOp::Sub)
    VM_REAL_OPS(MUL, RealOp::Mul)
    VM_REAL_OPS(DIV, RealOp::Div)
#undef VM_INT32_OP
#undef VM_REAL_OPS

    // Comparisons: the difference of the two numbers against the epsilon; a bool item replaces them.
#define VM_SET_RESULT(at, DIFFERENCE)                                                                               \
    do {                                                                                                            \
        w[at] = VM_CompareByDifference((d->word >> 8) & 0xF, DIFFERENCE, g_Builtins.mathEpsilon) ? 1 : 0;            \
        tg[at] = VM_TAG_BOOL;                                                                                       \
        top = (at) + 1;                                                                                             \
        VM_STEP();                                                                                                  \
    } while (0)
    VM_CASE(SET_INT32)
        if (top < floor + 2 || tg[top - 1] != VM_TAG_INT32 || tg[top - 2] != VM_TAG_INT32) goto dispatch;
        VM_SET_RESULT(top - 2, static_cast<int32_t>(w[top - 2] - w[top - 1]));
    VM_CASE(SET_VALUE)
        if (top < floor + 8 || !ValueAt(tg, top - 8) || !ValueAt(tg, top - 4) || !RealKind(w[top - 5]) ||
            !RealKind(w[top - 1]))
            goto dispatch;
        VM_SET_RESULT(top - 8, RealAt(w, top - 8) - RealAt(w, top - 4));
    VM_CASE(SET_VALUE_INT32)
        if (top < floor + 5 || tg[top - 1] != VM_TAG_INT32 || !ValueAt(tg, top - 5) || !RealKind(w[top - 2]))
            goto dispatch;
        VM_SET_RESULT(top - 5, RealAt(w, top - 5) - static_cast<int32_t>(w[top - 1]));
    VM_CASE(SET_INT32_VALUE)
        if (top < floor + 5 || !ValueAt(tg, top - 4) || tg[top - 5] != VM_TAG_INT32 || !RealKind(w[top - 1]))
            goto dispatch;
        VM_SET_RESULT(top - 5, static_cast<int32_t>(w[top - 5]) - RealAt(w, top - 4));
    VM_CASE(SET_VALUE_DOUBLE)
        if (top < floor + 6 || !DoubleAt(tg, top - 2) || !ValueAt(tg, top - 6) || !RealKind(w[top - 3]))
            goto dispatch;
        VM_SET_RESULT(top - 6, RealAt(w, top - 6) - RealAt(w, top - 2));
    VM_CASE(SET_DOUBLE_VALUE)
        if (top < floor + 6 || !ValueAt(tg, top - 4) || !DoubleAt(tg, top - 6) || !RealKind(w[top - 1]))
            goto dispatch;
        VM_SET_RESULT(top - 6, RealAt(w, top - 6) - RealAt(w, top - 4));
#undef VM_SET_RESULT

    // Branches.
    VM_CASE(BRANCH)
        if ((g_VM.loop.branches & 0xFFF) == 0xFFF) {
            VM_AT();
            VM_SAVE();
        }
        PumpEveryFewBranches();
        d = handlers + d->target;
        VM_NEXT();
    VM_CASE(BRANCH_TRUE)
    VM_CASE(BRANCH_FALSE) {
        if ((g_VM.loop.branches & 0xFFF) == 0xFFF) {
            VM_AT();
            VM_SAVE();
        }
        PumpEveryFewBranches();
        if (top <= floor || !Scalar4(tg[top - 1])) {
            VM_AT();
            VM_SAVE();
            VM_Need(f, VM_TYPE_BOOL);
            goto done;
        }
        bool set = w[--top] != 0;
        d = set == (d->op == VMOP_BRANCH_TRUE) ? handlers + d->target : d + 1;
        VM_NEXT();
    }

    // Discards.
    VM_CASE(POPZ_SCALAR)
        if (top <= floor || !Scalar4(tg[top - 1])) goto dispatch;
        --top;
        VM_STEP();
    VM_CASE(POPZ_VALUE) {
        if (top < floor + 4 || !ValueAt(tg, top - 4)) goto dispatch;
        top -= 4;
        if (!HoldsNothing(w[top + 3])) {
            ScriptValue value;
            memcpy(&value, w + top, sizeof value);
            Value_Release(&value);
        }
        VM_STEP();
    }

    // Calls.
    VM_CASE(CALL_BUILTIN)
        drop = false;
        goto take_builtin;
    VM_CASE(CALL_BUILTIN_DROP)
        // The call and the popz.v of its result: the result is released at once (the popz counts as run).
        if (left < 1) goto base;
        drop = true;
    take_builtin: {
        // Arguments that are all whole values are taken where they lie; any other case is the general call's.
        // So is a result at the stack's cap (no argument to take its place).
        int32_t count = VM_Immediate(d->word);
        const BuiltinFunctionEntry* entry =
            d->operand < uint32_t(g_Core.functions.count) ? &g_Core.functions.entries[d->operand] : nullptr;
        if (!entry || entry->argumentCount > kLoopArguments || top < floor + 4 * size_t(count) ||
            (count == 0 && top + 4 > cap) || !ValuesOnTop(tg, top, count))
            goto general_builtin; // (the count is at most kLoopArguments: VMBuffer.cpp decodes no more)
        left -= drop;
        ScriptValue arguments[kLoopArguments];
        TakeArguments(arguments, w, top, count);
        for (int32_t i = count; i < entry->argumentCount; ++i) arguments[i] = ScriptValue{{0}, 0, VALUE_UNSET};
        top -= 4 * size_t(count);
        VM_AT();
        VM_SAVE();
        ScriptValue result;
        VM_InvokeBuiltin(f, entry, count, arguments, &result);
        if (JS_Unwinding()) {
            Value_Release(&result); // a throw leaves the stack to the run that catches it
            VM_AfterThrow(f);
            goto resync;
        }
        // A built-in that returns without a throw leaves the frame at this call (its code runs in runs of
        // its own); an error may have ended the run, which then keeps the result on top.
        if (f.ended) {
            VM_PushValue(f, result);
            goto done;
        }
        // A built-in that returns here leaves the frame's code, locals and stack as they were (code it runs
        // runs in runs of their own, and only a throw cuts this frame's stack back).
        if (drop) {
            Value_Release(&result);
            d += 2;
            VM_NEXT();
        }
        memcpy(w + top, &result, sizeof result);
        MarkValue(tg, top);
        top += 4;
        VM_STEP();
    }
    general_builtin:
        left -= drop;
        VM_AT();
        VM_SAVE();
        VM_CallBuiltin(f, static_cast<int32_t>(d->operand), VM_Immediate(d->word), !drop);
        if (JS_Unwinding()) VM_AfterThrow(f);
        if (f.ended) goto done;
        if (f.buffer != buffer || f.pc != d[1].offset) goto resync;
        VM_LOAD();
        d += drop ? 2 : 1;
        VM_NEXT();
    VM_CASE(CALL_SCRIPT) {
        // Every argument a whole value and the script's code there: the arguments move into the call's
        // record; any other case is the general call's (and its errors).
        int32_t count = VM_Immediate(d->word);
        CScript* script = Script_Data(d->target);
        CCode* code = script ? script->code : nullptr;
        if (!code || !code->codeBuffer || top < floor + 4 * size_t(count)) goto dispatch;
        for (int32_t i = 1; i <= count; ++i)
            if (!ValueAt(tg, top - 4 * size_t(i))) goto dispatch;
        VM_AT();
        VM_SAVE();
        VM_EnterScriptFromStack(f, code, count);
        goto resync;
    }
    // Runs of instructions worked as one step (VMBuffer.cpp's RunAt). Each takes the budget its instructions
    // after the first count; when the budget ends inside the run, or the items are not what the run takes,
    // the first instruction runs alone (and the next ones after it, each in its own form).
#define VM_TAKE_BRANCH(entry, set)                                                                                  \
    do {                                                                                                            \
        d = (entry);                                                                                                \
        if ((g_VM.loop.branches & 0xFFF) == 0xFFF) {                                                                \
            VM_AT();                                                                                                \
            VM_SAVE();                                                                                              \
        }                                                                                                           \
        PumpEveryFewBranches();                                                                                     \
        d = (set) == (d->base == VMOP_BRANCH_TRUE) ? handlers + d->target : d + 1;                                  \
        VM_NEXT();                                                                                                  \
    } while (0)
#define VM_COMPARED(entry, difference) VM_CompareByDifference(((entry).word >> 8) & 0xF, difference, g_Builtins.mathEpsilon)
    VM_CASE(PUSH_INT32_VALUE)
        if (left < 1 || top + 4 > cap) goto base;
        --left;
        PutRealValue(w, top, static_cast<int32_t>(d->operand));
        MarkValue(tg, top);
        top += 4;
        d += 2;
        VM_NEXT();
#define VM_IMM_OP(NAME, OP)                                                                                         \
    VM_CASE(NAME##_IMM)                                                                                             \
        if (left < 1 || top < floor + 4 || top + 1 > cap || !ValueAt(tg, top - 4) || !RealKind(w[top - 1]))         \
            goto base;                                                                                              \
        --left;                                                                                                     \
        PutRealValue(w, top - 4, Apply<OP>(RealAt(w, top - 4), static_cast<int32_t>(d->operand)));                  \
        d += 2;                                                                                                     \
        VM_NEXT();
    VM_IMM_OP(ADD, RealOp::Add)
    VM_IMM_OP(SUB, RealOp::Sub)
    VM_IMM_OP(MUL, RealOp::Mul)
    VM_IMM_OP(DIV, RealOp::Div)
#undef VM_IMM_OP
    VM_CASE(SET_IMM)
        if (left < 1 || top < floor + 4 || top + 1 > cap || !ValueAt(tg, top - 4) || !RealKind(w[top - 1])) goto base;
        --left;
        w[top - 4] = VM_COMPARED(d[1], RealAt(w, top - 4) - static_cast<int32_t>(d->operand)) ? 1 : 0;
        tg[top - 4] = VM_TAG_BOOL;
        top -= 3;
        d += 2;
        VM_NEXT();
    VM_CASE(SET_IMM_BRANCH) {
        if (left < 2 || top < floor + 4 || top + 1 > cap || !ValueAt(tg, top - 4) || !RealKind(w[top - 1])) goto base;
        left -= 2;
        bool set = VM_COMPARED(d[1], RealAt(w, top - 4) - static_cast<int32_t>(d->operand));
        top -= 4;
        VM_TAKE_BRANCH(d + 2, set);
    }
#define VM_SET_BRANCH(NAME, CHECK, AT, DIFFERENCE)                                                                  \
    VM_CASE(NAME##_BRANCH) {                                                                                        \
        if (left < 1 || !(CHECK)) goto base;                                                                        \
        --left;                                                                                                     \
        bool set = VM_COMPARED(*d, DIFFERENCE);                                                                     \
        top = AT;                                                                                                   \
        VM_TAKE_BRANCH(d + 1, set);                                                                                 \
    }
    VM_SET_BRANCH(SET_INT32, top >= floor + 2 && tg[top - 1] == VM_TAG_INT32 && tg[top - 2] == VM_TAG_INT32, top - 2,
                  static_cast<int32_t>(w[top - 2] - w[top - 1]))
    VM_SET_BRANCH(SET_VALUE, top >= floor + 8 && ValueAt(tg, top - 8) && ValueAt(tg, top - 4) && RealKind(w[top - 5]) &&
                  RealKind(w[top - 1]), top - 8, RealAt(w, top - 8) - RealAt(w, top - 4))
    VM_SET_BRANCH(SET_VALUE_INT32, top >= floor + 5 && tg[top - 1] == VM_TAG_INT32 && ValueAt(tg, top - 5) &&
                  RealKind(w[top - 2]), top - 5, RealAt(w, top - 5) - static_cast<int32_t>(w[top - 1]))
    VM_SET_BRANCH(SET_INT32_VALUE, top >= floor + 5 && ValueAt(tg, top - 4) && tg[top - 5] == VM_TAG_INT32 &&
                  RealKind(w[top - 1]), top - 5, static_cast<int32_t>(w[top - 5]) - RealAt(w, top - 4))
    VM_SET_BRANCH(SET_VALUE_DOUBLE, top >= floor + 6 && DoubleAt(tg, top - 2) && ValueAt(tg, top - 6) &&
                  RealKind(w[top - 3]), top - 6, RealAt(w, top - 6) - RealAt(w, top - 2))
    VM_SET_BRANCH(SET_DOUBLE_VALUE, top >= floor + 6 && ValueAt(tg, top - 4) && DoubleAt(tg, top - 6) &&
                  RealKind(w[top - 1]), top - 6, RealAt(w, top - 6) - RealAt(w, top - 4))
#undef VM_SET_BRANCH
    VM_CASE(PUSH_LOCAL_INT32) {
        uint32_t n = static_cast<uint32_t>(d->target);
        if (left < 1 || n >= locals.count || top + 4 > cap) goto base;
        const ScriptValue* slot = locals.slots + n;
        uint32_t kind = slot->kind;
        uint32_t converted;
        if (RealKind(kind)) converted = static_cast<uint32_t>(Real_TruncToInt32(slot->real));
        else if (kind == VALUE_INT32 || kind == VALUE_INT64) converted = static_cast<uint32_t>(slot->i32);
        else goto base;
        --left;
        if (d->base == VMOP_PUSH_VAR_LOCAL) g_ArrayOutOfRange.flag = false;
        w[top] = converted;
        tg[top++] = VM_TAG_INT32;
        d += 2;
        VM_NEXT();
    }
#define VM_LOCAL_IMM_OP(NAME, OP)                                                                                   \
    VM_CASE(NAME) {                                                                                                 \
        uint32_t n = static_cast<uint32_t>(d->target);                                                              \
        if (left < 3 || n >= locals.count || top + 5 > cap || !RealKind(locals.slots[n].kind)) goto base;           \
        left -= 3;                                                                                                  \
        if (d->base == VMOP_PUSH_VAR_LOCAL) g_ArrayOutOfRange.flag = false;                                         \
        ScriptValue* slot = locals.slots + n;                                                                       \
        slot->real = Apply<OP>(slot->real, static_cast<int32_t>(d[1].operand));                                     \
        slot->flags = 0;                                                                                            \
        slot->kind = VALUE_REAL;                                                                                    \
        d += 4;                                                                                                     \
        VM_NEXT();                                                                                                  \
    }
    VM_LOCAL_IMM_OP(LOCAL_ADD_IMM, RealOp::Add)
    VM_LOCAL_IMM_OP(LOCAL_SUB_IMM, RealOp::Sub)
#undef VM_LOCAL_IMM_OP
    VM_CASE(COMPARE_LOCAL_IMM_BRANCH) {
        uint32_t n = static_cast<uint32_t>(d->target);
        if (left < 3 || n >= locals.count || top + 5 > cap || !RealKind(locals.slots[n].kind)) goto base;
        left -= 3;
        if (d->base == VMOP_PUSH_VAR_LOCAL) g_ArrayOutOfRange.flag = false;
        bool set = VM_COMPARED(d[2], locals.slots[n].real - static_cast<int32_t>(d[1].operand));
        VM_TAKE_BRANCH(d + 3, set);
    }
#define VM_LOCAL_OPS(NAME, OP)                                                                                      \
    VM_CASE(PUSH_LOCAL_##NAME##_IMM) {                                                                              \
        uint32_t n = static_cast<uint32_t>(d->target);                                                              \
        if (left < 2 || n >= locals.count || top + 5 > cap || !RealKind(locals.slots[n].kind)) goto base;           \
        left -= 2;                                                                                                  \
        if (d->base == VMOP_PUSH_VAR_LOCAL) g_ArrayOutOfRange.flag = false;                                         \
        PutRealValue(w, top, Apply<OP>(locals.slots[n].real, static_cast<int32_t>(d[1].operand)));                  \
        MarkValue(tg, top);                                                                                         \
        top += 4;                                                                                                   \
        d += 3;                                                                                                     \
        VM_NEXT();                                                                                                  \
    }                                                                                                               \
    VM_CASE(NAME##_IMM_STORE) {                                                                                     \
        uint32_t n = static_cast<uint32_t>(d[2].target);                                                            \
        if (left < 2 || top < floor + 4 || top + 1 > cap || !ValueAt(tg, top - 4) || !RealKind(w[top - 1]) ||      \
            n >= locals.count || !HoldsNothing(locals.slots[n].kind))                                               \
            goto base;                                                                                              \
        left -= 2;                                                                                                  \
        locals.slots[n] = ScriptValue{{Apply<OP>(RealAt(w, top - 4), static_cast<int32_t>(d->operand))}, 0, VALUE_REAL}; \
        top -= 4;                                                                                                   \
        d += 3;                                                                                                     \
        VM_NEXT();                                                                                                  \
    }                                                                                                               \
    VM_CASE(NAME##_VALUE_STORE) {                                                                                   \
        uint32_t n = static_cast<uint32_t>(d[1].target);                                                            \
        if (left < 1 || top < floor + 8 || !ValueAt(tg, top - 8) || !ValueAt(tg, top - 4) || !RealKind(w[top - 5]) || \
            !RealKind(w[top - 1]) || n >= locals.count || !HoldsNothing(locals.slots[n].kind))                     \
            goto base;                                                                                              \
        --left;                                                                                                     \
        locals.slots[n] = ScriptValue{{Apply<OP>(RealAt(w, top - 8), RealAt(w, top - 4))}, 0, VALUE_REAL};          \
        top -= 8;                                                                                                   \
        d += 2;                                                                                                     \
        VM_NEXT();                                                                                                  \
    }
    VM_LOCAL_OPS(ADD, RealOp::Add)
    VM_LOCAL_OPS(SUB, RealOp::Sub)
    VM_LOCAL_OPS(MUL, RealOp::Mul)
    VM_LOCAL_OPS(DIV, RealOp::Div)
#undef VM_LOCAL_OPS
    // The index in a local converted as conv.v.i converts it (reals and bools truncated, int32 and int64 values
    // their low 32 bits); false for a kind the conversion leaves to the dispatch.
#define VM_LOCAL_INDEX(slot, out)                                                                                   \
    (RealKind((slot).kind) ? ((out) = Real_TruncToInt32((slot).real), true)                                         \
                           : ((slot).kind == VALUE_INT32 || (slot).kind == VALUE_INT64) ? ((out) = (slot).i32, true) : false)
    VM_CASE(PUSH_ELEMENT_AT_LOCAL) {
        // push.i -7, push of local i, conv.v.i, push.v of local a's element [i]: the element, when a holds an
        // array with it (of a kind whose copy is itself).
        uint32_t n = static_cast<uint32_t>(d[1].target), array = static_cast<uint32_t>(d[3].target);
        int32_t index;
        if (left < 3 || n >= locals.count || array >= locals.count || top + 5 > cap || !VM_LOCAL_INDEX(locals.slots[n], index))
            goto base;
        const ScriptValue* element = ElementOf(locals.slots + array, index);
        if (!element || !PlainKind(element->kind)) goto base;
        left -= 3;
        g_ArrayOutOfRange.flag = false; // cleared by the push of the variable (and of the local, by push.v)
        memcpy(w + top, element, sizeof(ScriptValue));
        MarkValue(tg, top);
        top += 4;
        d += 4;
        VM_NEXT();
    }
    VM_CASE(POP_ELEMENT_AT_LOCAL) {
        // push.i (the instance), push of local i, conv.v.i, pop.v.v of the value on top into local a's
        // element [i]: in place when the element exists (or is the next past the row's end with room) and a
        // may write its array.
        uint32_t n = static_cast<uint32_t>(d[1].target), array = static_cast<uint32_t>(d[3].target);
        int32_t index;
        if (left < 3 || n >= locals.count || array >= locals.count || top + 5 > cap || top < floor + 4 ||
            !ValueAt(tg, top - 4) || !PlainKind(w[top - 1]) || !VM_LOCAL_INDEX(locals.slots[n], index))
            goto base;
        ScriptValue* slot = locals.slots + array;
        if (slot->Kind() != VALUE_ARRAY || !slot->arr || (slot->arr->owner != slot && slot->arr->refCount != 1)) goto base;
        ScriptValue* element = ElementForStore(slot, index);
        if (!element) goto base;
        left -= 3;
        if (d[1].base == VMOP_PUSH_VAR_LOCAL) g_ArrayOutOfRange.flag = false;
        memcpy(element, w + top - 4, sizeof(ScriptValue));
        top -= 4;
        d += 4;
        VM_NEXT();
    }
#undef VM_LOCAL_INDEX
#undef VM_TAKE_BRANCH
#undef VM_COMPARED
    VM_CASE(RETURN_VALUE)
        if (f.Depth() == 0 || top < floor + 4 || !ValueAt(tg, top - 4)) goto dispatch;
        VM_AT();
        VM_SAVE();
        VM_ReturnValue(f);
        goto resync;
#ifndef VM_THREADED_LOOP
    case VMOP_COUNT:
        break;
    }
    goto done;
#endif

base:
    VM_BASE();

out_of_budget:
    // Reached from the loop's forms, whose top is the loop's own; every other way out has written it back.
    VM_SAVE();
    left = 0;
ran_out:
    f.ended = true;
    g_VM.loop.ranOut = true;
done:
    *budgetLeft = left;
#undef VM_CASE
#undef VM_FALLTHROUGH
#undef VM_NEXT
#undef VM_AT
#undef VM_SAVE
#undef VM_LOAD
#undef VM_LOAD_STACK
#undef VM_STEP
#undef VM_BASE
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
