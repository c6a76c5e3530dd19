// Push of constants and variables, the short local and global pushes, and pop into variables.
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMDebug.h"
#include "runner/vm/VMHandlers.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"

#include <cstdio>
#include <cstring>

#include "runner/vm/ObjectVariables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/vm/VMState.h"

namespace {

// Runs the push and pop instructions, moving values between the frame's stack and constants,
// variables or object members. A variable access first decodes its operand into a VarRef, popping
// the array index and instance code where the flags ask for it. Codes in the range below then go
// through a VMObjectRef to the object model, and the rest through Read or Store, which choose the
// holder by instance code. Failures are reported with VM_RuntimeError or left as a pending script
// exception, and popped values must be released on every way out.
constexpr int32_t kNameKeyedFirst = -13, kNameKeyedLast = -9;

// A variable reference: the operand word's id, the instance code and the array index.
struct VarRef {
    // The immediate of the instruction, or the code popped from the stack, after the base is added
    // when the operand asks for it.
    int32_t instance = 0;
    // Stays ARRAY_INDEX_NONE when the access names no array element.
    int32_t index = ARRAY_INDEX_NONE;
    int32_t id = -1;
    // The raw operand word, kept for the flags that are tested after decoding; 0 when the
    // instruction has no operand.
    uint32_t operand = 0;
};

// False when the stack does not offer an int32; the output then keeps its value.
bool PopInt(VMFrame& f, int32_t* out)
{
    if (!VM_Need(f, VM_TYPE_INT32)) return false;
    *out = static_cast<int32_t>(f.stack.PopWord());
    return true;
}

// Must run exactly once per instruction, since it consumes stack items. After a false result the
// reference is only partly filled and must not be used.
bool ReadRef(VMFrame& f, uint32_t word, const uint32_t* operand, VarRef* ref)
{
    ref->instance = VM_Immediate(word);
    if (!operand) return true;
    uint32_t v = *operand;
    ref->operand = v;
    // The index lies above the instance code, so it has to be popped first; the other order would
    // swap the two.
    if (!(v & VM_VAR_NO_INDEX) && !PopInt(f, &ref->index)) return false;
    if (!(v & VM_VAR_IMMEDIATE_INSTANCE) && !PopInt(f, &ref->instance)) return false;
    // Applies to a popped code as well as an immediate one, so it has to follow the pop.
    if (v & VM_VAR_ADD_INSTANCE_BASE) ref->instance += VARIABLE_USER_BASE;
    ref->id = static_cast<int32_t>(v & VM_VAR_ID_MASK);
    return true;
}

bool IsNameKeyedCode(int32_t instance) { return instance >= kNameKeyedFirst && instance <= kNameKeyedLast; }

// Without name-keyed mode the name-keyed instance codes are an error.
bool NameKeyedRefused(VMFrame& f, const VarRef& ref)
{
    // True means the error has been raised and the instruction must end. Codes outside -13 to -9
    // pass in either mode.
    if (!IsNameKeyedCode(ref.instance) || JS_NameKeyedMode()) return false;
    VM_RuntimeError(&f, "Execution Error - instance code %d needs name-keyed script objects, which this game does not select",
                    ref.instance);
    return true;
}

const char* NameOf(const VMFrame& f, const struct VarRef& ref);

// Copies the decoded fields only; the object and key stay undefined until VM_PopObjectRef fills
// them.
VMObjectRef ObjectRefOf(const VMFrame& f, const VarRef& ref)
{
    VMObjectRef o;
    o.instance = ref.instance;
    o.id = ref.id;
    o.index = ref.index;
    o.name = NameOf(f, ref);
    return o;
}

// Reads the name-keyed reference, popping its object value and key.
void PushNameKeyed(VMFrame& f, const VarRef& ref)
{
    VMObjectRef o = ObjectRefOf(f, ref);
    if (!VM_PopObjectRef(f, &o)) return VM_ReleaseObjectRef(&o);
    ScriptValue out{};
    // Marks the result as not found until a lookup fills it. An unset result is still pushed, for
    // the script to test.
    out.kind = VALUE_UNSET;
    VM_ReadObjectVariable(f, o, &out);
    VM_ReleaseObjectRef(&o);
    // With an exception pending nothing is pushed.
    if (JS_Unwinding()) return Value_Release(&out);
    VM_PushValue(f, out);
}

// Serves the error messages alone, so each case yields some printable text, even without a
// matching instance.
const char* ObjectNameFor(const VMFrame& f, int32_t instance)
{
    CInstance* target = instance == -1 ? f.self : instance == -2 ? f.other : nullptr;
    if (target && target->objectKind == OBJECT_KIND_INSTANCE) { // a plain script object has no object
        const char* name = Object_GetName(target->object_index);
        return name ? name : "<unknown_object>";
    }
    if (instance == -1 || instance == -2) return "<unknown_object>";
    return instance >= TARGET_ALL ? Variable_TargetObjectName(instance) : "<unknown_object>";
}

// Tells through the flag whether the id is marked as global. Self is returned either way, and
// callers must test the flag first.
CInstance* SelfOrGlobal(VMFrame& f, int32_t id, bool* global)
{
    *global = Variable_IsGlobalMarked(id) != 0;
    return f.self;
}

// A script function's this-object may be a plain object: only its user slots are variables; its
// built-in variables read as those of no instance.
CInstance* Holder(CInstance* object, int32_t id)
{
    if (!object || object->objectKind == OBJECT_KIND_INSTANCE || id >= VARIABLE_USER_BASE) return object;
    return nullptr;
}
bool GetOf(CInstance* object, int32_t id, int32_t index, ScriptValue* out)
{
    return Variable_GetValue(Holder(object, id), id, index, out);
}
bool SetOf(CInstance* object, int32_t id, int32_t index, const ScriptValue* value)
{
    return Variable_SetValue(Holder(object, id), id, index, value);
}

// Fills the result by instance code. The return value alone is not enough: the result can stay
// unset after true, so the caller checks its kind as well.
bool Read(VMFrame& f, const VarRef& ref, ScriptValue* out, bool* notFound)
{
    bool global = false;
    switch (ref.instance) {
    case -1: return GetOf(f.self, ref.id, ref.index, out);
    case -2: return GetOf(f.other, ref.id, ref.index, out);
    case -5: return Variable_GetGlobal(ref.id, ref.index, out);
    case -6: {
        // Code -6 names no holder: an id marked as global is read from the globals, any other from
        // self.
        CInstance* self = SelfOrGlobal(f, ref.id, &global);
        return global ? Variable_GetGlobal(ref.id, ref.index, out) : GetOf(self, ref.id, ref.index, out);
    }
    case -7: {
        ScriptValue* slot = VM_LocalSlot(f, ref.id);
        return slot && Value_CopyIndexed(out, slot, ref.index);
    }
    case -8: {
        // Code -8 tries the local first and falls back to self when there is no slot or the copy
        // fails.
        ScriptValue* slot = VM_LocalSlot(f, ref.id);
        if (slot && Value_CopyIndexed(out, slot, ref.index)) return true;
        return GetOf(f.self, ref.id, ref.index, out);
    }
    case -4: *notFound = true; return false;
    // Succeeds with the result left unset: pushed as it is in name-keyed mode, reported as not set
    // otherwise.
    case -14: return true;
    default:
        // An object or instance target; the flag tells a target without instances from a variable
        // that could not be read.
        if (ref.instance >= TARGET_ALL) {
            bool ok = Variable_GetOfTarget(ref.instance, ref.id, ref.index, out);
            *notFound = Variable_NotFound();
            return ok;
        }
        return false;
    }
}

// VM_DoPop lets only storable codes through, so the default case sees codes of 0 and above. The
// value stays the caller's.
bool Store(VMFrame& f, const VarRef& ref, const ScriptValue* value)
{
    bool global = false;
    switch (ref.instance) {
    case -1: return SetOf(f.self, ref.id, ref.index, value);
    case -2: return SetOf(f.other, ref.id, ref.index, value);
    case -5: Variable_SetGlobal(ref.id, ref.index, value); return true;
    case -6:
    case -8: {
        // For a store, -8 works like -6: global when the id is marked so, self otherwise.
        CInstance* self = SelfOrGlobal(f, ref.id, &global);
        if (!global) return SetOf(self, ref.id, ref.index, value);
        Variable_SetGlobal(ref.id, ref.index, value);
        return true;
    }
    case -7: {
        // A run without a locals object drops the value and reports success, whereas an id without
        // a slot in an existing one is a failure.
        if (!f.locals) return true;
        ScriptValue* slot = VM_LocalSlot(f, ref.id);
        if (!slot) return false;
        Value_SetIndexed(slot, value, ref.index);
        return true;
    }
    default:
        return Variable_SetOfTarget(ref.instance, ref.id, ref.index, value);
    }
}

const char* NameOf(const VMFrame& f, const VarRef& ref)
{
    // Local names are looked up through the frame, the others by code name, instance code and id.
    if (ref.instance == -7) return VM_LocalName(f, ref.id);
    return Variable_NameOfId(f.name, ref.instance, ref.id);
}

void PushVariable(VMFrame& f, uint32_t word, const uint32_t* operand)
{
    VarRef ref;
    if (!ReadRef(f, word, operand, &ref) || NameKeyedRefused(f, ref)) return;
    if (IsNameKeyedCode(ref.instance)) return PushNameKeyed(f, ref);
    ScriptValue out{};
    out.kind = VALUE_UNSET;
    // The flag is shared by all array accesses, so it is cleared first; otherwise an earlier
    // failure could be reported for this read.
    g_ArrayOutOfRange.flag = false;
    bool notFound = false;
    bool ok = Read(f, ref, &out, &notFound);
    // The unset test comes before the test of the return value, so a failed read that left nothing
    // behind is reported as a variable not set, or accepted in name-keyed mode.
    if (out.Kind() == VALUE_UNSET && JS_NameKeyedMode()) {
        // an unset read is the script's to test
    } else if (out.Kind() == VALUE_UNSET) {
        VM_RuntimeError(&f, "Variable %s.%s(%d, %d) not set before reading it.", ObjectNameFor(f, ref.instance),
                        NameOf(f, ref), ref.id, ref.index);
    } else if (!ok) {
        if (g_ArrayOutOfRange.flag) {
            const ArrayOutOfRange& r = g_ArrayOutOfRange;
            VM_RuntimeError(&f, "Push :: Execution Error - Variable Index [%d,%d] out of range [%d,%d] - %d.%s(%d,%d)", r.row,
                            r.column, r.rowCount, r.rowLength, ref.instance, NameOf(f, ref), ref.id, ref.index);
        } else if (notFound) {
            VM_RuntimeError(&f, "Unable to find any instance for object index '%d' name '%s'", ref.instance,
                            ObjectNameFor(f, ref.instance));
        } else {
            // For self the message shows the instance's own id instead of -1, provided self is a
            // real instance.
            VM_RuntimeError(&f, "Push :: Execution Error - Variable Get %d.%s(%d, %d)",
                            ref.instance == -1 && f.self && f.self->objectKind == OBJECT_KIND_INSTANCE ? f.self->id : ref.instance, NameOf(f, ref), ref.id, ref.index);
        }
    }
    // Reached after the errors above too, so the instruction still adds its one value.
    VM_PushValue(f, out);
}

// Takes the value to store, by type 2; false (after the error) for a type that cannot be stored.
bool TakeValue(VMFrame& f, uint32_t word, bool referenceFirst, ScriptValue* value)
{
    // Type 2 says how the value lies on the stack, so it must match what the code pushed; VM_Need
    // checks this before each pop.
    uint32_t type = VM_Type2(word);
    switch (type) {
    case VM_TYPE_DOUBLE:
    case VM_TYPE_INT32:
    case VM_TYPE_BOOL:
    case VM_TYPE_VALUE:
    case VM_TYPE_STRING:
        if (!VM_Need(f, type)) return false;
        *value = f.stack.PopAsValue(type);
        return true;
    case VM_TYPE_INT64:
        if (!VM_Need(f, type)) return false;
        if (referenceFirst) {
            value->i64 = f.stack.PopInt64();
            value->flags = 0;
            value->kind = VALUE_INT64;
        } else {
            *value = f.stack.PopAsValue(type);
        }
        return true;
    case VM_TYPE_DELETE:
    case VM_TYPE_DECLARE:
        // Deleting and declaring have no value on the stack: nothing is popped, and an unset
        // placeholder stands for the value.
        if (referenceFirst && JS_NameKeyedMode()) {
            value->i64 = 0;
            value->flags = 0;
            value->kind = VALUE_UNSET;
            return true;
        }
        VM_RuntimeError(&f, "Pop :: Execution Error - deleting and declaring need name-keyed script objects");
        return false;
    default:
        VM_RuntimeError(&f, "Pop :: Execution Engine");
        return false;
    }
}

// Delete (type 8), declare (type 9 with -12) and store of the name-keyed forms and of the local scope.
void PopNameKeyed(VMFrame& f, uint32_t word, const VarRef& ref, VMObjectRef& o, ScriptValue* value)
{
    // Also receives deletes and declares whose code is outside the name-keyed range. Such a delete
    // pushes false, and a declare does nothing unless the code is -12.
    uint32_t type = VM_Type2(word);
    if (type == VM_TYPE_DECLARE) {
        if (ref.instance == -12) VM_DeclareLocal(f, ref.id);
        return;
    }
    if (type == VM_TYPE_DELETE) return VM_DeleteObjectVariable(f, o);
    if (IsNameKeyedCode(ref.instance)) return VM_StoreObjectVariable(f, o, value);
}

// The move form: the top item (of type 2) goes under the n bytes below it; then d bytes are dropped.
void PopMove(VMFrame& f, uint32_t word)
{
    int32_t s = VMStack_ItemWords(VM_Type2(word));
    // Both counts are signed bytes in the unit of the stack's Top(). A byte of 0x80 or more turns
    // negative and is refused, which leaves 0 to 127. With s = 1, n = 2 and d = 2, the items a b T
    // become T a b and then T.
    int32_t n = static_cast<int8_t>(word & 0xFF);
    int32_t d = static_cast<int8_t>((word >> 8) & 0xFF);
    size_t top = f.stack.Top();
    // The depth is compared before top - s - n is formed, because the unsigned subtraction would
    // wrap on a short stack. The floor keeps the move within this run's part of the stack, and the
    // group must consist of whole items.
    bool whole = s > 0 && n >= 0 && d >= 0 && size_t(s + n) <= top - f.floor && f.stack.IsWholeRun(top - s - n, f.floor);
    // After the swap the drop is checked the same way: d has to fit above the floor and end at the
    // start of an item, or it would cut a value in two.
    if (!whole || !f.stack.SwapGroups(size_t(s), size_t(n)) || size_t(d) > f.stack.Top() - f.floor ||
        !f.stack.IsItemStart(f.stack.Top() - d)) {
        VM_RuntimeError(&f, "Pop :: Execution Error - Instruction malformed");
        return;
    }
    f.stack.DropTo(f.stack.Top() - d);
}

} // namespace

void VM_DoPush(VMFrame& f, uint32_t word, const uint32_t* operand)
{
    uint32_t type = VM_Type1(word);
    if (type == VM_TYPE_VALUE) return PushVariable(f, word, operand);
    // The number sits in the instruction word itself, so this form is handled before the test for
    // an operand.
    if (type == VM_TYPE_IMMEDIATE) return VM_PushWord(f, VM_TAG_INT32, static_cast<uint32_t>(VM_Immediate(word)));
    if (!operand) return;
    switch (type) {
    case VM_TYPE_DOUBLE: {
        double real;
        memcpy(&real, operand, 8);
        // The push refuses when the stack is full, which ends in the overflow handling instead of
        // a write past its end.
        if (!f.stack.PushReal(real)) VM_StackOverflow(f);
        return;
    }
    case VM_TYPE_INT64: {
        int64_t v;
        memcpy(&v, operand, 8);
        if (!f.stack.PushInt64(v)) VM_StackOverflow(f);
        return;
    }
    case VM_TYPE_FLOAT: return VM_PushWord(f, VM_TAG_FLOAT, *operand);
    case VM_TYPE_INT32: return VM_PushWord(f, VM_TAG_INT32, *operand);
    case VM_TYPE_BOOL: return VM_PushWord(f, VM_TAG_BOOL, *operand);
    case VM_TYPE_STRING: {
        uint32_t index = *operand;
        // The index comes from the bytecode, so it is checked against the table before use.
        if (index >= g_VM.program.strings.size()) {
            VM_RuntimeError(&f, "Execution Error - string %u is not in the string table", index);
            return;
        }
        if (!f.stack.PushString(RefString_Create(g_VM.program.strings[index].c_str()))) VM_StackOverflow(f);
        return;
    }
    case VM_TYPE_DEBUG_STRING: {
        // Watch code names its strings in the watch's own table.
        const std::vector<std::string>* strings = VM_WatchStrings();
        // Outside watch code there may be no such table, which is an error just like an index
        // beyond its end.
        if (!strings || *operand >= strings->size()) {
            VM_RuntimeError(&f, "Execution Error - the debugger's string table is not loaded");
            return;
        }
        if (!f.stack.PushString(RefString_Create((*strings)[*operand].c_str()))) VM_StackOverflow(f);
        return;
    }
    default:
        return; // types 8..14 push nothing
    }
}

// Short form of a local read, with no index and no instance code. The operand must not be null.
void VM_PushLocal(VMFrame& f, uint32_t, const uint32_t* operand)
{
    int32_t id = static_cast<int32_t>(*operand & VM_VAR_ID_MASK);
    ScriptValue* slot = VM_LocalSlot(f, id);
    // An unset local is an error here in name-keyed mode too, unlike in PushVariable, and nothing
    // is pushed after it.
    if (!slot || slot->Kind() == VALUE_UNSET) {
        VM_RuntimeError(&f, "local variable %s(%d, %d) not set before reading it.", VM_LocalName(f, id), id, ARRAY_INDEX_NONE);
        return;
    }
    ScriptValue copy;
    // The stack gets a value of its own, so popping and releasing it leaves the local intact.
    Value_CopyInto(&copy, slot);
    VM_PushValue(f, copy);
}

void VM_PushGlobal(VMFrame& f, uint32_t, const uint32_t* operand)
{
    int32_t id = static_cast<int32_t>(*operand & VM_VAR_ID_MASK);
    ScriptValue out{};
    out.kind = VALUE_UNSET;
    // A failed lookup and an unset global give the same error, and neither pushes anything.
    if (!Variable_GetGlobal(id, ARRAY_INDEX_NONE, &out) || out.Kind() == VALUE_UNSET) {
        VM_RuntimeError(&f, "global variable %s(%d, %d) not set before reading it.", Variable_NameOfId(f.name, -5, id), id,
                        ARRAY_INDEX_NONE);
        return;
    }
    VM_PushValue(f, out);
}

// Type 1 gives the stack order. With VM_TYPE_VALUE the reference lies on top and the value under
// it; with VM_TYPE_INT32 the value is on top. Either way both are taken off before the store is
// tried, and from then on each exit has to release what it holds.
void VM_DoPop(VMFrame& f, uint32_t word, const uint32_t* operand)
{
    uint32_t form = VM_Type1(word);
    if (form == VM_TYPE_IMMEDIATE) return PopMove(f, word);
    if (form != VM_TYPE_INT32 && form != VM_TYPE_VALUE) {
        VM_RuntimeError(&f, "Pop :: Execution Error - Instruction malformed");
        return;
    }
    bool referenceFirst = form == VM_TYPE_VALUE;
    ScriptValue value{};
    VarRef ref;
    VMObjectRef o;
    if (referenceFirst) {
        if (!ReadRef(f, word, operand, &ref)) return;
        o = ObjectRefOf(f, ref);
        // Only the reference needs releasing here, because a refused TakeValue has popped no
        // value.
        if (!VM_PopObjectRef(f, &o) || !TakeValue(f, word, true, &value)) return VM_ReleaseObjectRef(&o);
    } else {
        if (!TakeValue(f, word, false, &value)) return;
        // The value was popped first in this form, so it has to be released when the reference
        // cannot be read.
        if (!ReadRef(f, word, operand, &ref)) return Value_Release(&value);
        o = ObjectRefOf(f, ref);
        if (!VM_PopObjectRef(f, &o)) {
            VM_ReleaseObjectRef(&o);
            return Value_Release(&value);
        }
    }
    // The operand can ask for the stored value to lose its configurable flag; this has to happen
    // before the value is handed to a store.
    if (ref.operand & VM_VAR_CLEAR_FLAG) value.flags &= ~VALUE_FLAG_CONFIGURABLE;
    // Tested after the pops, so the value and the reference, with any object and key, are held by
    // now and are released here.
    if (NameKeyedRefused(f, ref)) {
        VM_ReleaseObjectRef(&o);
        return Value_Release(&value);
    }
    uint32_t type2 = VM_Type2(word);
    bool special = type2 == VM_TYPE_DELETE || type2 == VM_TYPE_DECLARE;
    // Storing an unset value is a ReferenceError in name-keyed mode. Deletes and declares are left
    // out, since their placeholder is unset on purpose.
    if (JS_NameKeyedMode() && !special && value.Kind() == VALUE_UNSET) {
        char message[512];
        snprintf(message, sizeof message, "Attempting to set variable %s to an invalid value", NameOf(f, ref));
        VM_ReleaseObjectRef(&o);
        return JS_ThrowReferenceError(message);
    }
    // The test for special comes first because a delete or declare must not reach Store, whatever
    // its instance code is.
    if (special || IsNameKeyedCode(ref.instance)) {
        PopNameKeyed(f, word, ref, o, &value);
        VM_ReleaseObjectRef(&o);
        return Value_Release(&value);
    }
    VM_ReleaseObjectRef(&o);
    int32_t code = ref.instance;
    // Codes -13 to -9 were dealt with above, so this accepts 0 and up, -1, -2 and -8 to -5. Codes
    // such as -3, -4 or -14 can be named but not written.
    bool storable = code >= 0 || code == -1 || code == -2 || (code >= -8 && code <= -5);
    if (!storable) {
        VM_RuntimeError(&f, "Pop :: Execution Error - Variable references invalid object (%d).%s", ref.instance, NameOf(f, ref));
        return Value_Release(&value);
    }
    // Cleared for the same reason as in PushVariable: the failure branch below reads it to choose
    // its message.
    g_ArrayOutOfRange.flag = false;
    if (!Store(f, ref, &value)) {
        if (g_ArrayOutOfRange.flag) {
            const ArrayOutOfRange& r = g_ArrayOutOfRange;
            VM_RuntimeError(&f, "Pop :: Execution Error - Variable Index [%d,%d] out of range [%d,%d] - %d.%s(%d,%d)", r.row,
                            r.column, r.rowCount, r.rowLength, ref.instance, NameOf(f, ref), ref.id, ref.index);
        } else {
            VM_RuntimeError(&f, "Pop :: Execution Error - Variable set failed %s - read only variable?", NameOf(f, ref));
        }
    }
    // The stores take the value by const pointer and leave it with this method, so it is released
    // after success and failure alike.
    Value_Release(&value);
}
