// Variables by slot and id: self's and other's slots, the global object's, built-ins through the
// variable services, and other instances through the of-target services.
#include "game/kit/NamedVariables.h"

#include "game/kit/Context.h"
#include "game/kit/FieldTable.h"
#include "runner/instance/Instance.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueOperators.h"

#include <cstddef>
#include <type_traits>

namespace kit {

using detail::FieldOf;
using detail::FieldReal;
using detail::FieldRow;

// The layout header's places are the instance's own (a header older than the instance would be a fault
// of the build, caught here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(detail::kBoxStaleAt == offsetof(CInstance, bboxDirty) && detail::kVisitWordAt == offsetof(CInstance, bboxDirty) &&
              detail::kObjectIndexAt == offsetof(CInstance, object_index) &&
              detail::kVariableKeyAt == offsetof(CInstance, variableKey) &&
              detail::kVariableSpaceAt == INSTANCE_VARIABLE_SPACE_AT && detail::kMotionAt == offsetof(CInstance, x));
#pragma GCC diagnostic pop
// The layout header reads these places through raw bool and uint32_t pointers, so matching offsets
// alone would not be enough.
static_assert(std::is_same_v<decltype(CInstance::bboxDirty), bool> &&
              std::is_same_v<decltype(CInstance::variableKey), uint32_t>);

namespace {

// The runner's conversion of a value written to a float field.
float FieldFloat(const Value& value)
{
    // Narrowing to float loses digits: 0.1 written to a field reads back as about 0.10000000149.
    return static_cast<float>(value.Kind() == VALUE_REAL ? value.Raw()->real : Value_ToReal(value.Raw()));
}

} // namespace

// The slow path of CellOf, taken when the instance's key differs from the one in `place`. Once a
// place is noted, the next instance with that key skips the look-up.
ScriptValue* detail::CellAndPlace(CInstance* instance, VariableName& name, VariablePlace& place)
{
    // This look-up may make the cell, so the key and the array are read only after it.
    ScriptValue* cell = instance->GetVariableRef(SlotOf(name.SlotRef()));
    // Noted only for a cell of the array in the slot's room (a key says it is there), which every instance of
    // its key has at the same place.
    if ((instance->variableKey & ~kDenseRowMark) != 0) {
        // The cell may lie outside this array, so the addresses are compared as integers. The
        // place is kept as a distance from the instance: a cell at 0x1090 in an instance at 0x1000
        // gives 0x90, which CellOf adds to any instance with the same key.
        const uintptr_t first = reinterpret_cast<uintptr_t>(instance->dense);
        const uintptr_t at = reinterpret_cast<uintptr_t>(cell);
        if (at >= first && at < first + sizeof(ScriptValue) * static_cast<size_t>(instance->DenseSize()))
            place = VariablePlace{instance->variableKey, static_cast<uint32_t>(at - reinterpret_cast<uintptr_t>(instance))};
    }
    return cell;
}

void detail::SetThroughSetter(CInstance* instance, const FieldRow* field, float value)
{
    detail::kNamedFields[field->setter].set(instance, value);
}

// Called from the inline detail::MarkMoved only while moves are being noted; that function has
// already marked the box stale.
void detail::NoteMove(CInstance* instance) { instance->MarkMoved(); }

const InstanceVar& InstanceVar::operator=(const Value& value) const
{
    if (ScriptValue* ref = Ref()) Value_Assign(ref, value.Raw());
    return *this;
}

void InstanceVar::AddAny(ScriptValue* ref, const Value& right) { Value_AddAssign(ref, right.Raw()); }

void InstanceVar::SubtractAny(ScriptValue* ref, const Value& right)
{
    // The difference is worked out on a copy, so the cell keeps its old value until the
    // assignment. The temporary lives to the end of the statement, which keeps its Raw() pointer
    // valid during the call.
    Value_Assign(ref, (Value::Copy(ref) - right).Raw());
}

Element InstanceVar::operator[](const Value& index) const
{
    return Element(Ref(), IndexOf(index));
}

ScriptValue* GlobalVar::Ref() const
{
    QZObjectBase* global = Variable_GlobalObject();
    int32_t slot = Slot();
    // A slot equal to slotCount is already past the end: with 12 slots, 11 is the last that yields
    // a cell. Null makes the conversion to Value read as undefined.
    return global && slot < global->slotCount ? global->GetVariableRef(slot) : nullptr;
}

GlobalVar::operator Value() const
{
    ScriptValue* ref = Ref();
    return ref ? Value::Copy(ref) : Value();
}

const GlobalVar& GlobalVar::operator=(const Value& value) const
{
    Variable_SetGlobal(VARIABLE_USER_BASE + Slot(), ARRAY_INDEX_NONE, value.Raw());
    return *this;
}

const GlobalVar& GlobalVar::operator+=(const Value& right) const { return *this = Value(*this) + right; }
const GlobalVar& GlobalVar::operator-=(const Value& right) const { return *this = Value(*this) - right; }

Element GlobalVar::operator[](const Value& index) const
{
    return Element(Ref(), IndexOf(index));
}

BuiltinElement BuiltinVar::operator[](const Value& index) const
{
    // The instance is looked up now and kept in the element, so a later change of self or other
    // does not redirect it.
    return BuiltinElement(builtin_, InstanceOf(who_), IndexOf(index));
}

BuiltinElement::operator Value() const
{
    // A float field holds one number, so the index plays no part here. A null instance has no
    // field row and goes on to the variable service.
    if (const FieldRow* field = FieldOf(instance_, builtin_)) return Value(FieldReal(instance_, field));
    Value out;
    Variable_GetValue(instance_, BuiltinVariableId(builtin_), index_, out.Raw());
    return out;
}

const BuiltinElement& BuiltinElement::operator=(const Value& value) const
{
    if (const FieldRow* field = FieldOf(instance_, builtin_)) detail::FieldSet(instance_, field, FieldFloat(value));
    else Variable_SetValue(instance_, BuiltinVariableId(builtin_), index_, value.Raw());
    return *this;
}

// The conversion to Value picks the other += overload. Passing `right` as it is would pick the
// overload that calls this function, and the two would call each other without end.
void BuiltinVar::AddValueOf(const BuiltinVar& right) const { *this += Value(right); }
void BuiltinVar::SubtractValueOf(const BuiltinVar& right) const { *this -= Value(right); }
int32_t BuiltinVar::CompareValue(const Value& number, bool numberFirst) const
{
    // The operands keep their written sides, because a NaN difference compares as 1 either way
    // round and negating a swapped result would be wrong. For 768 <= y with y at 800, 768 is
    // compared with 800, giving -1, which ResultIn accepts.
    return numberFirst ? detail::Compare(number, Value(*this)) : detail::Compare(Value(*this), number);
}

const BuiltinElement& BuiltinElement::operator+=(const Value& right) const { return *this = Value(*this) + right; }
const BuiltinElement& BuiltinElement::operator-=(const Value& right) const { return *this = Value(*this) - right; }

TargetVar::operator Value() const
{
    Value out;
    if (builtin_) Variable_GetOfTarget(target_, slotOrId_, index_, out.Raw());
    else Variable_GetSlotOfTarget(target_, slotOrId_, index_, out.Raw());
    return out;
}

const TargetVar& TargetVar::operator=(const Value& value) const
{
    if (builtin_) Variable_SetOfTarget(target_, slotOrId_, index_, value.Raw());
    else Variable_SetSlotOfTarget(target_, slotOrId_, index_, value.Raw());
    return *this;
}

// The sum is made once, from the value the read gives, and then written to every target: two coins
// holding 3 and 7, the first being read, both hold 4 after += 1.
const TargetVar& TargetVar::operator+=(const Value& right) const { return *this = Value(*this) + right; }

TargetVar TargetVar::operator[](const Value& index) const
{
    int32_t at = IndexOf(index);
    // A second index makes the first one the row: [2][5] becomes 2 * ARRAY_ROW_STRIDE + 5. Nothing
    // is read yet; the result is a new TargetVar for that element.
    if (index_ != ARRAY_INDEX_NONE) at += index_ * ARRAY_ROW_STRIDE;
    return TargetVar(target_, slotOrId_, builtin_, at);
}

} // namespace kit
