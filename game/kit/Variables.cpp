// Variables by slot and id: self's and other's slots, the global object's, built-ins through the
// variable services, and other instances through the of-target services.
#include "game/kit/Variables.h"

#include "game/kit/Context.h"
#include "game/kit/RunnerNameTables.h"
#include "runner/instance/Instance.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueOperators.h"

#include <cstddef>
#include <type_traits>
#include <string_view>
#include <vector>

namespace kit {

using detail::Field;
using detail::FieldOf;
using detail::FieldReal;

namespace {

// Carries out reads and writes for the kit's variable handles. An instance variable is written
// through a pointer to its cell; a global is read from the global object's cell but written
// through Variable_SetGlobal. A built-in for which FieldOf finds a field is read and written
// inside the instance, and the others go by id through the variable services. TargetVar leaves
// finding the instances to the of-target services. The compound operators of globals, built-in
// elements and targets read a value, compute, and finish in the matching operator=, so the rules
// of a plain write hold for them too.
template <void (CInstance::*M)(float)> void Through(CInstance* instance, float value) { (instance->*M)(value); }

struct NamedField {
    const char* name;
    Field field;
};
// The instance's fields are plain floats at fixed places (the instance is not standard-layout, which
// offsetof still measures right for a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define KIT_FIELD(member) static_cast<uint32_t>(offsetof(CInstance, member))
constexpr auto kAssign = detail::FieldWrite::Assign;
constexpr auto kMove = detail::FieldWrite::Move;
constexpr auto kSetter = detail::FieldWrite::Setter;
// A row holds the field's offset, the way a write is done, a partner offset and a setter. Only x
// and y have a partner, each naming the other, and only the kSetter rows have a function. A field
// whose write must go through a CInstance setter has to be a kSetter row, since kAssign rows name
// no function to call.
const NamedField kFields[] = {
    {"x", {KIT_FIELD(x), kMove, KIT_FIELD(y), nullptr}},
    {"y", {KIT_FIELD(y), kMove, KIT_FIELD(x), nullptr}},
    {"xprevious", {KIT_FIELD(xprevious), kAssign, 0, nullptr}},
    {"yprevious", {KIT_FIELD(yprevious), kAssign, 0, nullptr}},
    {"xstart", {KIT_FIELD(xstart), kAssign, 0, nullptr}},
    {"ystart", {KIT_FIELD(ystart), kAssign, 0, nullptr}},
    {"hspeed", {KIT_FIELD(hspeed), kSetter, 0, Through<&CInstance::SetHSpeed>}},
    {"vspeed", {KIT_FIELD(vspeed), kSetter, 0, Through<&CInstance::SetVSpeed>}},
    {"direction", {KIT_FIELD(direction), kSetter, 0, Through<&CInstance::SetDirection>}},
    {"speed", {KIT_FIELD(speed), kSetter, 0, Through<&CInstance::SetSpeed>}},
    {"friction", {KIT_FIELD(friction), kAssign, 0, nullptr}},
    {"gravity", {KIT_FIELD(gravity), kAssign, 0, nullptr}},
    {"gravity_direction", {KIT_FIELD(gravity_direction), kAssign, 0, nullptr}},
    {"image_index", {KIT_FIELD(image_index), kAssign, 0, nullptr}},
    {"image_alpha", {KIT_FIELD(image_alpha), kAssign, 0, nullptr}},
    {"image_xscale", {KIT_FIELD(image_xscale), kSetter, 0, Through<&CInstance::SetImageXScale>}},
    {"image_yscale", {KIT_FIELD(image_yscale), kSetter, 0, Through<&CInstance::SetImageYScale>}},
    {"image_angle", {KIT_FIELD(image_angle), kSetter, 0, Through<&CInstance::SetImageAngle>}},
};
#undef KIT_FIELD
#pragma GCC diagnostic pop

// The runner's conversion of a value written to a float field.
float FieldFloat(const Value& value)
{
    // A value that is already real skips Value_ToReal. Both ways end in a narrowing to float, so
    // 0.1 is kept as the nearest float, not as the double.
    return static_cast<float>(value.Kind() == VALUE_REAL ? value.Raw()->real : Value_ToReal(value.Raw()));
}

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const detail::SlotArrayAt detail::g_SlotArrayAt = {static_cast<uint32_t>(offsetof(CInstance, dense)),
                                                   static_cast<uint32_t>(offsetof(CInstance, denseCount)),
                                                   static_cast<uint32_t>(offsetof(CInstance, denseLocal))};
#pragma GCC diagnostic pop
// The offsets above carry no type, so whoever reads through them must assume these three. Changing
// a member's type stops the build here instead of letting memory be misread.
static_assert(std::is_same_v<decltype(CInstance::dense), ScriptValue*> &&
              std::is_same_v<decltype(CInstance::denseCount), int32_t> &&
              std::is_same_v<decltype(CInstance::denseLocal), const int32_t*>);

ScriptValue* detail::SlotCell(CInstance* instance, int32_t n) { return instance->GetVariableRef(n); }

const detail::Field* detail::g_Fields = nullptr;

const detail::Field* detail::FieldsByIndex()
{
    // Built on the first call and not changed afterwards, so the pointer returned below stays
    // valid for later callers.
    static const std::vector<Field> fields = [] {
        std::vector<Field> out;
        for (const char* const* name = detail::kBuiltinVariableNames; *name; ++name) {
            Field field;
            for (const NamedField& f : kFields)
                if (std::string_view(*name) == f.name) field = f.field;
            // Pushed for every name, matched or not, so that a field's position equals the
            // built-in's index in kBuiltinVariableNames. A name without a row in kFields gets a
            // default Field.
            out.push_back(field);
        }
        return out;
    }();
    return fields.data();
}

void detail::NoteMove(CInstance* instance) { instance->MarkMoved(); }

const InstanceVar& InstanceVar::operator=(const Value& value) const
{
    // With no cell to write to, the assignment is dropped silently.
    if (ScriptValue* ref = Ref()) Value_Assign(ref, value.Raw());
    return *this;
}

void InstanceVar::AddAny(ScriptValue* ref, const Value& right) { Value_AddAssign(ref, right.Raw()); }

void InstanceVar::SubtractAny(ScriptValue* ref, const Value& right)
{
    // The difference is made in a temporary from a copy of the cell, and only then assigned over
    // the old value; addition above works on the cell directly.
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
    // The slot is checked against the object's current slotCount because the object may hold fewer
    // slots than there are names. Callers must expect null here.
    return global && slot < global->slotCount ? global->GetVariableRef(slot) : nullptr;
}

GlobalVar::operator Value() const
{
    ScriptValue* ref = Ref();
    // A global without a cell reads as a default Value, so reading one early does not dereference
    // null.
    return ref ? Value::Copy(ref) : Value();
}

const GlobalVar& GlobalVar::operator=(const Value& value) const
{
    // The write goes by id, the user base plus the slot, and not through Ref(), so a null Ref()
    // does not stop it. ARRAY_INDEX_NONE addresses the variable itself and not an element.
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
    return BuiltinElement(builtin_, InstanceOf(who_), IndexOf(index));
}

BuiltinElement::operator Value() const
{
    // A built-in with a field is a single float, so index_ plays no part: any index reads the same
    // number. Only the service call below passes the index on.
    if (const Field* field = FieldOf(instance_, builtin_)) return Value(FieldReal(instance_, field));
    Value out;
    Variable_GetValue(instance_, BuiltinVariableId(builtin_), index_, out.Raw());
    return out;
}

const BuiltinElement& BuiltinElement::operator=(const Value& value) const
{
    // FieldSet gets the whole Field, so the row's write kind travels with the value. As with
    // reading, the index is ignored on this path.
    if (const Field* field = FieldOf(instance_, builtin_)) detail::FieldSet(instance_, field, FieldFloat(value));
    else Variable_SetValue(instance_, BuiltinVariableId(builtin_), index_, value.Raw());
    return *this;
}

void BuiltinVar::AddValueOf(const BuiltinVar& right) const { *this += Value(right); }
void BuiltinVar::SubtractValueOf(const BuiltinVar& right) const { *this -= Value(right); }
int32_t BuiltinVar::CompareValue(const Value& number, bool numberFirst) const
{
    // The operands keep the order they had in the source expression, because the result of Compare
    // depends on which side is first: 3 < v must compare 3 with v, not v with 3.
    return numberFirst ? detail::Compare(number, Value(*this)) : detail::Compare(Value(*this), number);
}

const BuiltinElement& BuiltinElement::operator+=(const Value& right) const { return *this = Value(*this) + right; }
const BuiltinElement& BuiltinElement::operator-=(const Value& right) const { return *this = Value(*this) - right; }

TargetVar::operator Value() const
{
    Value out;
    // slotOrId_ is a runner id when builtin_ is set and a user slot otherwise, so the flag must
    // pick the service; the two numberings are not interchangeable.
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

// The sum is made once, from one read, and handed over in one write, so no separate sum is made
// for each instance the target may name.
const TargetVar& TargetVar::operator+=(const Value& right) const { return *this = Value(*this) + right; }

TargetVar TargetVar::operator[](const Value& index) const
{
    int32_t at = IndexOf(index);
    // A second index turns the first into a row: v[2][3] starts with index_ 2, then gives 3 + 2 *
    // ARRAY_ROW_STRIDE. With one index, index_ is still ARRAY_INDEX_NONE and the index is used as
    // it is.
    if (index_ != ARRAY_INDEX_NONE) at += index_ * ARRAY_ROW_STRIDE;
    return TargetVar(target_, slotOrId_, builtin_, at);
}

} // namespace kit
