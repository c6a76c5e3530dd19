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

#include <string_view>
#include <vector>

namespace kit {

namespace {

// A built-in variable kept as a float field of the instance: read as it stands, written through what the
// runner's own row for it does (an assignment or the instance's setter). For any index, as those rows.
struct Field {
    float CInstance::*member = nullptr;
    void (*set)(CInstance* instance, float value) = nullptr;
};

template <float CInstance::*F> void Assign(CInstance* instance, float value) { instance->*F = value; }
template <void (CInstance::*M)(float)> void Through(CInstance* instance, float value) { (instance->*M)(value); }
void SetX(CInstance* instance, float value) { instance->SetPosition(value, instance->y); }
void SetY(CInstance* instance, float value) { instance->SetPosition(instance->x, value); }

struct NamedField {
    const char* name;
    Field field;
};
const NamedField kFields[] = {
    {"x", {&CInstance::x, SetX}},
    {"y", {&CInstance::y, SetY}},
    {"xprevious", {&CInstance::xprevious, Assign<&CInstance::xprevious>}},
    {"yprevious", {&CInstance::yprevious, Assign<&CInstance::yprevious>}},
    {"xstart", {&CInstance::xstart, Assign<&CInstance::xstart>}},
    {"ystart", {&CInstance::ystart, Assign<&CInstance::ystart>}},
    {"hspeed", {&CInstance::hspeed, Through<&CInstance::SetHSpeed>}},
    {"vspeed", {&CInstance::vspeed, Through<&CInstance::SetVSpeed>}},
    {"direction", {&CInstance::direction, Through<&CInstance::SetDirection>}},
    {"speed", {&CInstance::speed, Through<&CInstance::SetSpeed>}},
    {"friction", {&CInstance::friction, Assign<&CInstance::friction>}},
    {"gravity", {&CInstance::gravity, Assign<&CInstance::gravity>}},
    {"gravity_direction", {&CInstance::gravity_direction, Assign<&CInstance::gravity_direction>}},
    {"image_index", {&CInstance::image_index, Assign<&CInstance::image_index>}},
    {"image_alpha", {&CInstance::image_alpha, Assign<&CInstance::image_alpha>}},
    {"image_xscale", {&CInstance::image_xscale, Through<&CInstance::SetImageXScale>}},
    {"image_yscale", {&CInstance::image_yscale, Through<&CInstance::SetImageYScale>}},
    {"image_angle", {&CInstance::image_angle, Through<&CInstance::SetImageAngle>}},
};

// The field of each built-in variable in the kit's order (none for the rest), made on first use.
const Field* g_Fields = nullptr;

const Field* FieldsByIndex()
{
    static const std::vector<Field> fields = [] {
        std::vector<Field> out;
        for (const char* const* name = detail::kBuiltinVariableNames; *name; ++name) {
            Field field;
            for (const NamedField& f : kFields)
                if (std::string_view(*name) == f.name) field = f.field;
            out.push_back(field);
        }
        return out;
    }();
    return fields.data();
}

// The field of built-in `builtin` of an instance, or null (no instance, or not a field).
inline const Field* FieldOf(CInstance* instance, int32_t builtin)
{
    if (!instance) return nullptr;
    if (!g_Fields) g_Fields = FieldsByIndex();
    const Field* field = &g_Fields[builtin];
    return field->member ? field : nullptr;
}

double FieldReal(CInstance* instance, const Field* field) { return static_cast<double>(instance->*field->member); }
// The runner's conversion of a value written to a float field.
float FieldFloat(const Value& value)
{
    return static_cast<float>(value.Kind() == VALUE_REAL ? value.Raw()->real : Value_ToReal(value.Raw()));
}

} // namespace

CInstance* InstanceOf(Who who) { return who == Who::Self ? g_Context.self : g_Context.other; }

ScriptValue* InstanceVar::Ref() const
{
    CInstance* instance = InstanceOf(who_);
    return instance ? instance->GetVariableRef(Slot()) : nullptr;
}

InstanceVar::operator Value() const
{
    ScriptValue* ref = Ref();
    return ref ? Value::Copy(ref) : Value();
}

const InstanceVar& InstanceVar::operator=(const Value& value) const
{
    if (ScriptValue* ref = Ref()) Value_Assign(ref, value.Raw());
    return *this;
}

const InstanceVar& InstanceVar::operator+=(const Value& right) const
{
    if (ScriptValue* ref = Ref()) {
        if (ref->Kind() == VALUE_REAL && right.Kind() == VALUE_REAL) ref->real += right.Raw()->real;
        else Value_AddAssign(ref, right.Raw());
    }
    return *this;
}

const InstanceVar& InstanceVar::operator-=(const Value& right) const
{
    if (ScriptValue* ref = Ref()) {
        if (ref->Kind() == VALUE_REAL && right.Kind() == VALUE_REAL) ref->real -= right.Raw()->real;
        else Value_Assign(ref, (Value::Copy(ref) - right).Raw());
    }
    return *this;
}

Element InstanceVar::operator[](const Value& index) const
{
    return Element(Ref(), IndexOf(index));
}

ScriptValue* GlobalVar::Ref() const
{
    QZObjectBase* global = Variable_GlobalObject();
    int32_t slot = Slot();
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

BuiltinElement BuiltinVar::Whole() const { return BuiltinElement(builtin_, InstanceOf(who_), ARRAY_INDEX_NONE); }

BuiltinVar::operator Value() const
{
    CInstance* instance = InstanceOf(who_);
    if (const Field* field = FieldOf(instance, builtin_)) return Value(FieldReal(instance, field));
    return Whole();
}

const BuiltinVar& BuiltinVar::operator=(const Value& value) const
{
    Whole() = value;
    return *this;
}

// x += n on a field is the field's real plus n, written back as x = would.
const BuiltinVar& BuiltinVar::operator+=(const Value& right) const
{
    CInstance* instance = InstanceOf(who_);
    const Field* field = FieldOf(instance, builtin_);
    if (field && right.Kind() == VALUE_REAL) field->set(instance, static_cast<float>(FieldReal(instance, field) + right.Raw()->real));
    else Whole() += right;
    return *this;
}

const BuiltinVar& BuiltinVar::operator-=(const Value& right) const
{
    CInstance* instance = InstanceOf(who_);
    const Field* field = FieldOf(instance, builtin_);
    if (field && right.Kind() == VALUE_REAL) field->set(instance, static_cast<float>(FieldReal(instance, field) - right.Raw()->real));
    else Whole() -= right;
    return *this;
}

BuiltinElement BuiltinVar::operator[](const Value& index) const
{
    return BuiltinElement(builtin_, InstanceOf(who_), IndexOf(index));
}

BuiltinElement::operator Value() const
{
    if (const Field* field = FieldOf(instance_, builtin_)) return Value(FieldReal(instance_, field));
    Value out;
    Variable_GetValue(instance_, BuiltinVariableId(builtin_), index_, out.Raw());
    return out;
}

const BuiltinElement& BuiltinElement::operator=(const Value& value) const
{
    if (const Field* field = FieldOf(instance_, builtin_)) field->set(instance_, FieldFloat(value));
    else Variable_SetValue(instance_, BuiltinVariableId(builtin_), index_, value.Raw());
    return *this;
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

const TargetVar& TargetVar::operator+=(const Value& right) const { return *this = Value(*this) + right; }

TargetVar TargetVar::operator[](const Value& index) const
{
    int32_t at = IndexOf(index);
    if (index_ != ARRAY_INDEX_NONE) at += index_ * ARRAY_ROW_STRIDE;
    return TargetVar(target_, slotOrId_, builtin_, at);
}

} // namespace kit
