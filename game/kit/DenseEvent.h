// A step event whose body is only arithmetic on its own instance's place, speeds and variables, with the
// names it uses listed:
//
//   DENSE_EVENT(obj_Mover, Step, x, y, hspeed, vspeed, point) { x += hspeed; ... point += 1; }
//
// It is registered as EVENT registers it (the single call and the loop form, the body in each), and with a
// dense form: the same body run as one loop over the columns of the object's dense block (runner/instance/
// DenseBlock.h), which the Step passes take while every instance of the object holds its row and none is
// being made, destroyed, deactivated or changed (EventDense.cpp). The listed names may be x, y, hspeed,
// vspeed and the file's instance variables; the body may use them, numbers, locals made of them (auto),
// + - * and unary -, the comparisons, =, += and -=, and truth (if, !, && and ||). Every other name of the
// runner's (built-in functions and variables, constants, Value) and the file's (its variables, self,
// other, global) is hidden from the body, so a body that names anything else does not compile.
//
// In the dense form a row whose listed variables do not all hold reals is handed back to the pass's whole
// path (the loop form's run of that one instance), so every row runs the body's common case in the loop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/kit/GameFunctions.h"
#include "game/kit/NamedVariables.h"
#include "runner/instance/DenseForm.h"

namespace kit::dense {

// What the body reads a listed name as. Each carries the runner's tolerance, read once for the whole run
// (nothing the body does can change it), so that a comparison loads nothing.
template <class T> concept DenseOperand = requires(const T& t) {
    { t.Get() } -> std::same_as<double>;
    { t.eps } -> std::convertible_to<double>;
};
template <class T> concept DenseNumber = std::is_arithmetic_v<T>;
template <class T> concept DenseAny = DenseOperand<T> || DenseNumber<T>;

template <DenseAny T> [[gnu::always_inline]] inline double RealOf(const T& t)
{
    if constexpr (DenseNumber<T>) return static_cast<double>(t);
    else return t.Get();
}
template <class L, class R> [[gnu::always_inline]] inline double EpsilonOf(const L& l, const R& r)
{
    if constexpr (DenseOperand<L>) return l.eps;
    else return r.eps;
}

// The place (x, y): a write is the instance's move, nothing when neither coordinate changes (a NaN one
// always does), and the row's box goes stale. No one listens to moves while the dense form runs. Each name
// holds its columns and the row (the loop's index, so that each read is one load from a column).
struct PlaceField {
    float* column;
    const float* partner;
    bool* stale;
    uint32_t row;
    double eps;
    double Get() const { return static_cast<double>(column[row]); }
    explicit operator bool() const { return Get() > 0.5; }
    [[gnu::always_inline]] void Set(double value) const
    {
        const float f = static_cast<float>(value);
        const float old = column[row];
        if (f == old && partner[row] == partner[row]) return;
        column[row] = f;
        stale[row] = true;
    }
    template <DenseAny T> const PlaceField& operator=(const T& v) const { return Set(RealOf(v)), *this; }
    const PlaceField& operator=(const PlaceField& v) const { return Set(v.Get()), *this; }
    template <DenseAny T> const PlaceField& operator+=(const T& v) const { return Set(Get() + RealOf(v)), *this; }
    template <DenseAny T> const PlaceField& operator-=(const T& v) const { return Set(Get() - RealOf(v)), *this; }
};

// A speed (hspeed, vspeed): written through the instance's setter, which keeps direction and speed.
struct SpeedField {
    float* column;
    CInstance* const* instances;
    const detail::FieldRow* field;
    uint32_t row;
    double eps;
    double Get() const { return static_cast<double>(column[row]); }
    explicit operator bool() const { return Get() > 0.5; }
    void Set(double value) const
    {
        const float f = static_cast<float>(value);
        if (!(f == column[row])) [[unlikely]] detail::SetThroughSetter(instances[row], field, f);
    }
    template <DenseAny T> const SpeedField& operator=(const T& v) const { return Set(RealOf(v)), *this; }
    const SpeedField& operator=(const SpeedField& v) const { return Set(v.Get()), *this; }
    template <DenseAny T> const SpeedField& operator+=(const T& v) const { return Set(Get() + RealOf(v)), *this; }
    template <DenseAny T> const SpeedField& operator-=(const T& v) const { return Set(Get() - RealOf(v)), *this; }
};

// An instance variable's cell, which holds a real (a row whose cells do not is handed back).
struct CellField {
    ScriptValue* cells;
    uint32_t row;
    double eps;
    double Get() const { return cells[row].real; }
    explicit operator bool() const { return Get() > 0.5; }
    template <DenseAny T> const CellField& operator=(const T& v) const
    {
        cells[row].real = RealOf(v);
        cells[row].flags = 0;
        return *this;
    }
    // A variable copied from another keeps the copied value's flags, as a value copy does.
    const CellField& operator=(const CellField& v) const
    {
        cells[row].real = v.cells[v.row].real;
        cells[row].flags = v.cells[v.row].flags;
        return *this;
    }
    template <DenseAny T> const CellField& operator+=(const T& v) const { return cells[row].real += RealOf(v), *this; }
    template <DenseAny T> const CellField& operator-=(const T& v) const { return cells[row].real -= RealOf(v), *this; }
    const CellField& operator++() const { return *this += 1; }
    const CellField& operator--() const { return *this -= 1; }
};

// Reals made by the body.
struct Computed {
    double v;
    double eps;
    double Get() const { return v; }
    explicit operator bool() const { return v > 0.5; }
};

template <class L, class R> concept DensePair = (DenseOperand<L> && DenseAny<R>) || (DenseNumber<L> && DenseOperand<R>);
template <class L, class R> requires DensePair<L, R> Computed operator+(const L& l, const R& r)
{
    return {RealOf(l) + RealOf(r), EpsilonOf(l, r)};
}
template <class L, class R> requires DensePair<L, R> Computed operator-(const L& l, const R& r)
{
    return {RealOf(l) - RealOf(r), EpsilonOf(l, r)};
}
template <class L, class R> requires DensePair<L, R> Computed operator*(const L& l, const R& r)
{
    return {RealOf(l) * RealOf(r), EpsilonOf(l, r)};
}
// Negation is 0 minus the value, as compiled code gives it.
template <DenseOperand T> Computed operator-(const T& t) { return {0.0 - t.Get(), t.eps}; }
template <DenseOperand T> Computed operator+(const T& t) { return {t.Get(), t.eps}; }

// The comparisons of two reals, within the runner's tolerance (math_set_epsilon), a NaN difference greater.
template <detail::Order O, class L, class R> [[gnu::always_inline]] inline bool InOrderWithin(const L& l, const R& r)
{
    return detail::RealsWithin<O>(RealOf(l), RealOf(r), EpsilonOf(l, r));
}
template <class L, class R> requires DensePair<L, R> bool operator<(const L& l, const R& r) { return InOrderWithin<detail::Order::Less>(l, r); }
template <class L, class R> requires DensePair<L, R> bool operator<=(const L& l, const R& r)
{
    return InOrderWithin<detail::Order::LessOrEqual>(l, r);
}
template <class L, class R> requires DensePair<L, R> bool operator>(const L& l, const R& r) { return InOrderWithin<detail::Order::Greater>(l, r); }
template <class L, class R> requires DensePair<L, R> bool operator>=(const L& l, const R& r)
{
    return InOrderWithin<detail::Order::GreaterOrEqual>(l, r);
}
template <class L, class R> requires DensePair<L, R> bool operator==(const L& l, const R& r)
{
    return EpsilonOf(l, r) >= __builtin_fabs(RealOf(l) - RealOf(r));
}
template <class L, class R> requires DensePair<L, R> bool operator!=(const L& l, const R& r) { return !(l == r); }
// Truth: above 0.5.
template <DenseOperand T> bool operator!(const T& t) { return !(t.Get() > 0.5); }

// A listed name's columns in one chunk of the block.
template <size_t Column> struct PlaceBinder {
    bool Resolve(const DenseRun&) { return true; }
    void Enter(DenseChunk* chunk)
    {
        at = DenseChunk_Motion(chunk, Column);
        partner = DenseChunk_Motion(chunk, Column ^ 1);
        stale = DenseChunk_Stale(chunk);
    }
    bool Takes(uint32_t) const { return true; }
    PlaceField At(uint32_t row, double eps) const { return {at, partner, stale, row, eps}; }
    float* at = nullptr;
    const float* partner = nullptr;
    bool* stale = nullptr;
};
template <size_t Column, int32_t Builtin> struct SpeedBinder {
    bool Resolve(const DenseRun&) { return true; }
    void Enter(DenseChunk* chunk)
    {
        at = DenseChunk_Motion(chunk, Column);
        instances = DenseChunk_Instances(chunk);
    }
    bool Takes(uint32_t) const { return true; }
    SpeedField At(uint32_t row, double eps) const { return {at, instances, &detail::kFieldRows[Builtin], row, eps}; }
    float* at = nullptr;
    CInstance* const* instances = nullptr;
};
struct CellBinder {
    VariableName* name;
    size_t column = 0;
    ScriptValue* cells = nullptr;
    bool Resolve(const DenseRun& run)
    {
        const int32_t c = run.ColumnOf(SlotOf(name->SlotRef()));
        column = static_cast<size_t>(c);
        return c >= 0;
    }
    void Enter(DenseChunk* chunk) { cells = DenseChunk_Cells(chunk, column); }
    // Exactly a real, with no container's mark: anything else takes the whole path.
    bool Takes(uint32_t row) const { return cells[row].kind == VALUE_REAL; }
    CellField At(uint32_t row, double eps) const { return {cells, row, eps}; }
};

// The binder of a listed name: a built-in variable by its place in the kit's list, an instance variable by
// its declaration.
template <int32_t I, class V> auto DenseBind(const V& var)
{
    if constexpr (I < 0) {
        return CellBinder{&var.Name()};
    } else {
        constexpr detail::FieldRow row = detail::kFieldRows[I];
        static_assert(row.column >= 0, "a dense body's built-in variables are x, y, hspeed and vspeed");
        if constexpr (row.write == detail::FieldWrite::Move) return PlaceBinder<static_cast<size_t>(row.column)>{};
        else return SpeedBinder<static_cast<size_t>(row.column), I>{};
    }
}

// The slots of the listed instance variables, in their order.
template <class... V> int32_t DenseSlots(int32_t* out, const V&... vars)
{
    int32_t n = 0;
    auto one = [&](const auto& var) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(var)>, InstanceVar>) out[n++] = var.Slot();
    };
    (one(vars), ...);
    return n;
}

// The body over the run's rows, in their order, a chunk at a time.
template <class Body, class... B> [[gnu::always_inline]] inline size_t DenseLoop(DenseRun& run, Body body, B... binders)
{
    if (!(binders.Resolve(run) && ...)) return 0;
    const size_t rows = run.rows;
    const double eps = g_Builtins.mathEpsilon;
    for (size_t first = 0; first < rows; first += kDenseChunkRows) {
        (binders.Enter(run.chunks[first / kDenseChunkRows]), ...);
        const auto count = static_cast<uint32_t>(rows - first < kDenseChunkRows ? rows - first : kDenseChunkRows);
        for (uint32_t r = 0; r < count; ++r) {
            if (!(binders.Takes(r) && ...)) [[unlikely]] {
                if (!run.handBack(run, first + r)) return first + r + 1;
                continue;
            }
            body(binders.At(r, eps)...);
        }
    }
    return rows;
}

} // namespace kit::dense

#define KIT_DENSE_PARAM(n) , [[maybe_unused]] auto&& n
#define KIT_DENSE_ARG(n) , n
#define KIT_DENSE_BIND(n) , ::kit::dense::DenseBind<(n).DenseIndex()>(n)

// DENSE_EVENT(object, Named, names...): a step event (Step, Begin_Step, End_Step) with its dense form.
#define DENSE_EVENT(object, named, ...)                                                                         \
    KIT_EVENT_APPLY(KIT_DENSE_EVENT_AS, KIT_DENSE_SYMBOL(object, KIT_EVENT_##named),                           \
                    KIT_DENSE_NAME(object, KIT_EVENT_##named), __VA_ARGS__)
#define KIT_DENSE_SYMBOL(object, ...) KIT_EVENT_APPLY(KIT_DENSE_SYMBOL_OF, object, __VA_ARGS__)
#define KIT_DENSE_SYMBOL_OF(object, kind, subtype) rux_Object_##object##_##kind##_##subtype
#define KIT_DENSE_NAME(object, ...) KIT_EVENT_APPLY(KIT_DENSE_NAME_OF, object, __VA_ARGS__)
#define KIT_DENSE_NAME_OF(object, kind, subtype) ::kit::EventName(#object, #kind, (subtype))
// The loop's lambda takes the GNU attribute: the standard form after its parameters would belong to its
// type, and both compilers drop it there.
#define KIT_DENSE_EVENT_AS(symbol, name, ...)                                                                  \
    KIT_IN_FILE(struct kit_dense_##symbol : ::kit::detail::RunnerNamesHidden, FileNamesHidden {                 \
        [[gnu::always_inline]] static inline void Body(int KIT_FOR_EACH(KIT_DENSE_PARAM, __VA_ARGS__));         \
    })                                                                                                          \
    KIT_IN_FILE([[gnu::always_inline]] inline void kit_body_##symbol() {                                       \
        kit_dense_##symbol::Body(0 KIT_FOR_EACH(KIT_DENSE_ARG, __VA_ARGS__));                                  \
    })                                                                                                          \
    KIT_IN_FILE(size_t kit_dense_run_##symbol(::DenseRun& run) {                                                \
        return ::kit::dense::DenseLoop(                                                                             \
            run, [](auto&&... fields) __attribute__((always_inline)) { kit_dense_##symbol::Body(0, fields...); } \
                     KIT_FOR_EACH(KIT_DENSE_BIND, __VA_ARGS__));                                                \
    })                                                                                                          \
    KIT_IN_FILE(int32_t kit_dense_cells_##symbol(int32_t* slots) {                                              \
        return ::kit::dense::DenseSlots(slots KIT_FOR_EACH(KIT_DENSE_ARG, __VA_ARGS__));                            \
    })                                                                                                          \
    static constexpr ::DenseForm kit_dense_form_##symbol{&::kit::vars::KIT_FILE_CODE::kit_dense_cells_##symbol, \
                                                         &::kit::vars::KIT_FILE_CODE::kit_dense_run_##symbol};  \
    KIT_EVENT_ENTRIES(symbol, name, &kit_dense_form_##symbol)                                                   \
    void ::kit::vars::KIT_FILE_CODE::kit_dense_##symbol::Body(int KIT_FOR_EACH(KIT_DENSE_PARAM, __VA_ARGS__))
