// Variables by name: user variables of self, other and global through their slot constants, built-in
// variables through their ids, and the variables of another instance or object through of(target).
//
//   text_Line = "a";            self's instance variable (the bare name means self)
//   other.text_Line             the other instance's
//   global.mission_Keys         a global variable
//   x, self.x, alarm[0]         built-in variables of self
//   of(obj_Coin)[text_Line]     the first live instance of obj_Coin (reads) or every one of them (writes)
#pragma once
#include <cstdint>
#include <type_traits>

#include "game/kit/Context.h"
#include "game/kit/InstanceLayout.h"
#include "game/kit/Value.h"
#include "game/kit/VariableSlots.h"
#include "runner/instance/DenseRow.h"
#include "runner/instance/MoveNotes.h"

class CInstance;

namespace kit {

enum class Who : uint8_t { Self, Other };

// The instance behind self or other now.
inline CInstance* InstanceOf(Who who) { return who == Who::Self ? g_Game.context.self : g_Game.context.other; }

namespace detail {
// A built-in variable kept as a float field of the instance: read as it stands, written as its row says
// (an assignment, a move of the instance, or the instance's setter). Its row, and the instance's other
// places the kit reaches, are constants of the kit's layout header (kit_names writes it from the instance),
// so a body that names x or hspeed reads and writes the field at a known place.
// The row of built-in `builtin` of an instance, or null (no instance, or not a field).
inline const FieldRow* FieldOf(CInstance* instance, int32_t builtin)
{
    if (!instance) return nullptr;
    const FieldRow* field = &kFieldRows[builtin];
    return field->offset ? field : nullptr;
}
template <class T> T* AtPlace(CInstance* instance, uint32_t offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(instance) + offset);
}
inline float* FieldAt(CInstance* instance, uint32_t offset) { return AtPlace<float>(instance, offset); }
// The field's float where it lies: the instance's own, or the column of the dense row the instance holds
// (the place and speeds only; the row mark is in the variable key).
[[gnu::always_inline]] inline float* FieldIn(CInstance* instance, uint32_t offset, int8_t column)
{
    if (column >= 0 && (*AtPlace<const uint32_t>(instance, kVariableKeyAt) & kDenseRowMark)) [[unlikely]] {
        const DenseRowPlace place = DenseRow_Read(AtPlace<char>(instance, kMotionAt));
        return DenseChunk_Motion(place.chunk, static_cast<size_t>(column)) + place.row;
    }
    return FieldAt(instance, offset);
}
inline float* FieldPlace(CInstance* instance, const FieldRow* field) { return FieldIn(instance, field->offset, field->column); }
inline double FieldReal(CInstance* instance, const FieldRow* field)
{
    return static_cast<double>(*FieldPlace(instance, field));
}
// The write of a field through the instance's setter (the row's entry in the kit's field table).
void SetThroughSetter(CInstance* instance, const FieldRow* field, float value);
// The move's note for a collision pass under way and the collision tree (the instance's MarkMoved).
void NoteMove(CInstance* instance);
// The instance's move as its MarkMoved makes it: the box made stale, the move noted when anyone listens.
[[gnu::always_inline]] inline void MarkMoved(CInstance* instance)
{
    *AtPlace<bool>(instance, kBoxStaleAt) = true;
    if (Instance_MovesNoted()) [[unlikely]] NoteMove(instance);
}
// A write of the field as the runner's row does it. A move is the instance's position setter's: nothing
// happens when neither coordinate changes (a coordinate that is NaN always changes).
[[gnu::always_inline]] inline void FieldSet(CInstance* instance, const FieldRow* field, float value)
{
    switch (field->write) {
    case FieldWrite::Assign:
        *FieldPlace(instance, field) = value;
        return;
    case FieldWrite::Move: {
        float* at = FieldPlace(instance, field);
        // The other coordinate: x's column is 0 and y's 1.
        const float partner = *FieldIn(instance, field->partner, static_cast<int8_t>(field->column ^ 1));
        if (value == *at && partner == partner) return;
        *at = value;
        MarkMoved(instance);
        return;
    }
    case FieldWrite::Setter:
        break;
    }
    SetThroughSetter(instance, field, value);
}
// The instance's cell for the declared variable, made when it has none (the instance's own look-up); the
// place noted when the cell is in the array of the slot's room.
ScriptValue* CellAndPlace(CInstance* instance, VariableName& name, VariablePlace& place);
// The same, read here when the instance's array has the key of the last one met: the cell at its place.
[[gnu::always_inline]] inline ScriptValue* CellOf(CInstance* instance, VariableName& name, VariablePlace& place)
{
    if (*AtPlace<const uint32_t>(instance, kVariableKeyAt) == place.key) [[likely]]
        return AtPlace<ScriptValue>(instance, place.at);
    return CellAndPlace(instance, name, place);
}
// The four orders of two reals as compiled code compares them (-1, 0 or 1, equal within the runner's
// tolerance, a NaN difference 1), each one test of a difference against the tolerance: less is below by more
// than it, greater above by more than it or NaN. The tolerance is never negative (math_set_epsilon keeps it
// in (0, 1)), and right - left is exactly -(left - right).
enum class Order : uint8_t { Less, LessOrEqual, Greater, GreaterOrEqual };
// Less is written as left - right below -epsilon, which is right - left above it exactly (a difference's
// negation is exact, NaN compares false either way), so that against 0 it is one comparison of left itself.
template <Order O> [[gnu::always_inline]] inline bool RealsWithin(double left, double right, double epsilon)
{
    if constexpr (O == Order::Less) return left - right < -epsilon;
    else if constexpr (O == Order::LessOrEqual) return left - right <= epsilon;
    else if constexpr (O == Order::Greater) return !(left - right <= epsilon);
    else return !(left - right < -epsilon);
}
template <Order O> [[gnu::always_inline]] inline bool RealsIn(double left, double right)
{
    return RealsWithin<O>(left, right, g_Builtins.mathEpsilon);
}
// The same order of a comparison's result (-1, 0 or 1).
template <Order O> bool ResultIn(int32_t compared)
{
    if constexpr (O == Order::Less) return compared < 0;
    else if constexpr (O == Order::LessOrEqual) return compared <= 0;
    else if constexpr (O == Order::Greater) return compared > 0;
    else return compared >= 0;
}
} // namespace detail

// Int(), Real() and String() of whatever a variable reads as.
template <class Derived> struct Reads {
    int32_t Int() const { return Value(static_cast<const Derived&>(*this)).Int(); }
    double Real() const { return Value(static_cast<const Derived&>(*this)).Real(); }
    std::string String() const { return Value(static_cast<const Derived&>(*this)).Text(); }
};

// A declared slot, numbered when first read.
inline int32_t SlotOf(const int32_t* slot)
{
    if (*slot < 0) BindVariableSlots();
    return *slot;
}

// An instance variable of self or other, by its declared name's slot.
class InstanceVar : public Reads<InstanceVar> {
public:
    constexpr explicit InstanceVar(VariableName& name, Who who = Who::Self) : name_(&name), who_(who) {}
    constexpr InstanceVar(const InstanceVar&) = default;
    // The same variable of another of self and other.
    constexpr InstanceVar(const InstanceVar& var, Who who) : name_(var.name_), who_(who) {}
    int32_t Slot() const { return SlotOf(name_->SlotRef()); }
    VariableName& Name() const { return *name_; }
    // Not a built-in variable (a dense body's names, game/kit/DenseEvent.h).
    static constexpr int32_t DenseIndex() { return -1; }
    // The variable's own value in its instance; null when there is no such instance.
    ScriptValue* Ref() const
    {
        CInstance* instance = InstanceOf(who_);
        return instance ? detail::CellOf(instance, *name_, name_->PlaceOf(static_cast<int32_t>(who_))) : nullptr;
    }

    operator Value() const
    {
        ScriptValue* ref = Ref();
        return ref ? Value::Copy(ref) : Value();
    }
    explicit operator bool() const { return static_cast<bool>(Value(*this)); }
    const InstanceVar& operator=(const Value& value) const;
    const InstanceVar& operator=(const InstanceVar& value) const { return *this = Value(value); }
    Element operator[](const Value& index) const;
    // In place on the variable's own value (one look-up): two reals here, any other pair in the runner.
    const InstanceVar& operator+=(const Value& right) const
    {
        if (ScriptValue* ref = Ref()) {
            if (ref->Kind() == VALUE_REAL && right.Kind() == VALUE_REAL) ref->real += right.Raw()->real;
            else AddAny(ref, right);
        }
        return *this;
    }
    const InstanceVar& operator-=(const Value& right) const
    {
        if (ScriptValue* ref = Ref()) {
            if (ref->Kind() == VALUE_REAL && right.Kind() == VALUE_REAL) ref->real -= right.Raw()->real;
            else SubtractAny(ref, right);
        }
        return *this;
    }
    // A number added in place: no value is made for it unless the variable holds another kind.
    template <class N> requires std::is_arithmetic_v<N> const InstanceVar& operator+=(N right) const
    {
        if (ScriptValue* ref = Ref()) {
            if (ref->Kind() == VALUE_REAL) ref->real += static_cast<double>(right);
            else AddAny(ref, Value(static_cast<double>(right)));
        }
        return *this;
    }
    template <class N> requires std::is_arithmetic_v<N> const InstanceVar& operator-=(N right) const
    {
        if (ScriptValue* ref = Ref()) {
            if (ref->Kind() == VALUE_REAL) ref->real -= static_cast<double>(right);
            else SubtractAny(ref, Value(static_cast<double>(right)));
        }
        return *this;
    }
    const InstanceVar& operator++() const { return *this += 1; }
    const InstanceVar& operator--() const { return *this -= 1; }

private:
    static void AddAny(ScriptValue* ref, const Value& right);
    static void SubtractAny(ScriptValue* ref, const Value& right);
    VariableName* name_;
    Who who_;
};

// A global variable, by its declared name's slot.
class GlobalVar : public Reads<GlobalVar> {
public:
    constexpr explicit GlobalVar(const VariableName& name) : slot_(name.SlotRef()) {}
    constexpr GlobalVar(const GlobalVar&) = default;
    int32_t Slot() const { return SlotOf(slot_); }
    ScriptValue* Ref() const;

    operator Value() const;
    explicit operator bool() const { return static_cast<bool>(Value(*this)); }
    const GlobalVar& operator=(const Value& value) const;
    const GlobalVar& operator=(const GlobalVar& value) const { return *this = Value(value); }
    Element operator[](const Value& index) const;
    const GlobalVar& operator+=(const Value& right) const;
    const GlobalVar& operator-=(const Value& right) const;

private:
    const int32_t* slot_;
};

// One element (or the whole value, index ARRAY_INDEX_NONE) of a built-in variable of an instance.
class BuiltinElement : public Reads<BuiltinElement> {
public:
    BuiltinElement(int32_t builtin, CInstance* instance, int32_t index) : builtin_(builtin), instance_(instance), index_(index) {}
    BuiltinElement(const BuiltinElement&) = default;
    operator Value() const;
    explicit operator bool() const { return static_cast<bool>(Value(*this)); }
    const BuiltinElement& operator=(const Value& value) const;
    // One element written from another writes the value (not the reference).
    const BuiltinElement& operator=(const BuiltinElement& value) const { return *this = Value(value); }
    const BuiltinElement& operator+=(const Value& right) const;
    const BuiltinElement& operator-=(const Value& right) const;

private:
    int32_t builtin_;
    CInstance* instance_;
    int32_t index_;
};

// A built-in variable (x, alarm, room_speed, ...) of self or other, by its place in the kit's list of the
// runner's built-in variables, whose id the loader binds. The instance's own fields that game code moves
// most (x, y, hspeed, vspeed, direction, speed, ...) are read and written on the instance directly.
// A field is read and written here, in the caller; every other built-in through the variable services.
class BuiltinVar : public Reads<BuiltinVar> {
public:
    constexpr explicit BuiltinVar(int32_t builtin, Who who = Who::Self) : builtin_(builtin), who_(who) {}
    constexpr BuiltinVar(const BuiltinVar&) = default;
    constexpr BuiltinVar(const BuiltinVar& var, Who who) : builtin_(var.builtin_), who_(who) {}
    int32_t Id() const { return BuiltinVariableId(builtin_); }
    constexpr int32_t Index() const { return builtin_; }
    // Its place in the kit's list (a dense body's names, game/kit/DenseEvent.h).
    constexpr int32_t DenseIndex() const { return builtin_; }

    operator Value() const
    {
        CInstance* instance = InstanceOf(who_);
        if (const detail::FieldRow* field = detail::FieldOf(instance, builtin_)) return Value(detail::FieldReal(instance, field));
        return Whole();
    }
    explicit operator bool() const { return static_cast<bool>(Value(*this)); }
    // A field takes the value's real as the runner converts a value written to it.
    const BuiltinVar& operator=(const Value& value) const
    {
        CInstance* instance = InstanceOf(who_);
        if (const detail::FieldRow* field = detail::FieldOf(instance, builtin_))
            detail::FieldSet(instance, field, static_cast<float>(value.Real()));
        else Whole() = value;
        return *this;
    }
    const BuiltinVar& operator=(const BuiltinVar& value) const { return *this = Value(value); }
    BuiltinElement operator[](const Value& index) const;
    // x += n on a field is the field's real plus n, written back as x = would.
    const BuiltinVar& operator+=(const Value& right) const
    {
        CInstance* instance = InstanceOf(who_);
        const detail::FieldRow* field = detail::FieldOf(instance, builtin_);
        if (field && right.Kind() == VALUE_REAL)
            detail::FieldSet(instance, field, static_cast<float>(detail::FieldReal(instance, field) + right.Raw()->real));
        else Whole() += right;
        return *this;
    }
    const BuiltinVar& operator-=(const Value& right) const
    {
        CInstance* instance = InstanceOf(who_);
        const detail::FieldRow* field = detail::FieldOf(instance, builtin_);
        if (field && right.Kind() == VALUE_REAL)
            detail::FieldSet(instance, field, static_cast<float>(detail::FieldReal(instance, field) - right.Raw()->real));
        else Whole() -= right;
        return *this;
    }
    // x += hspeed with both fields: the two reals without a value between; else as with the right's value.
    [[gnu::always_inline]] const BuiltinVar& operator+=(const BuiltinVar& right) const
    {
        CInstance* instance = InstanceOf(who_);
        CInstance* from = InstanceOf(right.who_);
        const detail::FieldRow* field = detail::FieldOf(instance, builtin_);
        const detail::FieldRow* rightField = detail::FieldOf(from, right.builtin_);
        if (field && rightField)
            detail::FieldSet(instance, field,
                             static_cast<float>(detail::FieldReal(instance, field) + detail::FieldReal(from, rightField)));
        else AddValueOf(right);
        return *this;
    }
    [[gnu::always_inline]] const BuiltinVar& operator-=(const BuiltinVar& right) const
    {
        CInstance* instance = InstanceOf(who_);
        CInstance* from = InstanceOf(right.who_);
        const detail::FieldRow* field = detail::FieldOf(instance, builtin_);
        const detail::FieldRow* rightField = detail::FieldOf(from, right.builtin_);
        if (field && rightField)
            detail::FieldSet(instance, field,
                             static_cast<float>(detail::FieldReal(instance, field) - detail::FieldReal(from, rightField)));
        else SubtractValueOf(right);
        return *this;
    }
    // Whether the variable and a number (the number first with numberFirst) are in order O, as their two
    // values compare.
    template <detail::Order O, class N> bool InOrder(N number, bool numberFirst) const
    {
        CInstance* instance = InstanceOf(who_);
        if (const detail::FieldRow* field = detail::FieldOf(instance, builtin_)) {
            const double real = detail::FieldReal(instance, field);
            return numberFirst ? detail::RealsIn<O>(static_cast<double>(number), real)
                               : detail::RealsIn<O>(real, static_cast<double>(number));
        }
        return detail::ResultIn<O>(CompareValue(Value(number), numberFirst));
    }

private:
    BuiltinElement Whole() const { return BuiltinElement(builtin_, InstanceOf(who_), ARRAY_INDEX_NONE); }
    // The forms with values, for a variable that is not a field.
    void AddValueOf(const BuiltinVar& right) const;
    void SubtractValueOf(const BuiltinVar& right) const;
    int32_t CompareValue(const Value& number, bool numberFirst) const;
    int32_t builtin_;
    Who who_;
};

// A built-in variable against a number (x < 0, 768 <= y): a field's real is compared in the caller, as the
// two values would be; every other variable as its value.
template <class N> concept Number = std::is_arithmetic_v<N>;
using detail::Order;
template <Number N> bool operator<(const BuiltinVar& var, N n) { return var.InOrder<Order::Less>(n, false); }
template <Number N> bool operator<=(const BuiltinVar& var, N n) { return var.InOrder<Order::LessOrEqual>(n, false); }
template <Number N> bool operator>(const BuiltinVar& var, N n) { return var.InOrder<Order::Greater>(n, false); }
template <Number N> bool operator>=(const BuiltinVar& var, N n) { return var.InOrder<Order::GreaterOrEqual>(n, false); }
template <Number N> bool operator<(N n, const BuiltinVar& var) { return var.InOrder<Order::Less>(n, true); }
template <Number N> bool operator<=(N n, const BuiltinVar& var) { return var.InOrder<Order::LessOrEqual>(n, true); }
template <Number N> bool operator>(N n, const BuiltinVar& var) { return var.InOrder<Order::Greater>(n, true); }
template <Number N> bool operator>=(N n, const BuiltinVar& var) { return var.InOrder<Order::GreaterOrEqual>(n, true); }

// A variable of another instance (an instance id) or object (an object index): reads take the first live
// instance, writes go to every one; nothing found reads as undefined and writes nothing.
class TargetVar : public Reads<TargetVar> {
public:
    TargetVar(int32_t target, int32_t slotOrId, bool builtin, int32_t index = ARRAY_INDEX_NONE)
        : target_(target), slotOrId_(slotOrId), builtin_(builtin), index_(index) {}
    TargetVar(const TargetVar&) = default;
    operator Value() const;
    explicit operator bool() const { return static_cast<bool>(Value(*this)); }
    const TargetVar& operator=(const Value& value) const;
    // `of(a)[v] = of(b)[w]` writes b's value into a (not the reference).
    const TargetVar& operator=(const TargetVar& value) const { return *this = Value(value); }
    const TargetVar& operator+=(const Value& right) const;
    TargetVar operator[](const Value& index) const;

private:
    int32_t target_;
    int32_t slotOrId_;
    bool builtin_;
    int32_t index_;
};

class Target {
public:
    explicit Target(int32_t target) : target_(target) {}
    TargetVar operator[](const InstanceVar& var) const { return TargetVar(target_, var.Slot(), false); }
    TargetVar operator[](const BuiltinVar& var) const { return TargetVar(target_, var.Id(), true); }

private:
    int32_t target_;
};
inline Target of(const Value& target) { return Target(IndexOf(target)); }

// !flag on a variable, as on its value.
inline bool operator!(const InstanceVar& var) { return !Value(var); }
inline bool operator!(const GlobalVar& var) { return !Value(var); }
inline bool operator!(const BuiltinVar& var) { return !Value(var); }
inline bool operator!(const TargetVar& var) { return !Value(var); }

} // namespace kit
