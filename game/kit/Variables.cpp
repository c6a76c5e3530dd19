// Variables by slot and id: self's and other's slots, the global object's, built-ins through the
// variable services, and other instances through the of-target services.
#include "game/kit/Variables.h"

#include "game/kit/Context.h"
#include "runner/instance/Instance.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/core/ValueOperators.h"

namespace kit {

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

Element GlobalVar::operator[](const Value& index) const
{
    return Element(Ref(), IndexOf(index));
}

BuiltinElement BuiltinVar::Whole() const { return BuiltinElement(builtin_, InstanceOf(who_), ARRAY_INDEX_NONE); }

const BuiltinVar& BuiltinVar::operator=(const Value& value) const
{
    Whole() = value;
    return *this;
}

BuiltinElement BuiltinVar::operator[](const Value& index) const
{
    return BuiltinElement(builtin_, InstanceOf(who_), IndexOf(index));
}

BuiltinElement::operator Value() const
{
    Value out;
    Variable_GetValue(instance_, BuiltinVariableId(builtin_), index_, out.Raw());
    return out;
}

const BuiltinElement& BuiltinElement::operator=(const Value& value) const
{
    Variable_SetValue(instance_, BuiltinVariableId(builtin_), index_, value.Raw());
    return *this;
}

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

TargetVar TargetVar::operator[](const Value& index) const
{
    int32_t at = IndexOf(index);
    if (index_ != ARRAY_INDEX_NONE) at += index_ * ARRAY_ROW_STRIDE;
    return TargetVar(target_, slotOrId_, builtin_, at);
}

} // namespace kit
