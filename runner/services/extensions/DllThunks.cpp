// The call forms, generated per combination: each form casts the export to the C signature of its
// argument and result kinds and passes the prepared reals and texts.
#include "runner/services/extensions/DllThunks.h"

#include <array>
#include <type_traits>
#include <utility>

#include "runner/core/ScriptValue.h"
#include "runner/services/extensions/DllFunctions.h"

namespace {

using Form = void (*)(void* address, const double* doubles, void* const* pointers, ScriptValue* result);

template <unsigned Mask, size_t I>
using ArgType = std::conditional_t<((Mask >> I) & 1u) != 0, const char*, double>;

template <unsigned Mask, size_t I>
ArgType<Mask, I> ArgAt(const double* doubles, void* const* pointers)
{
    // Has to be `if constexpr`: the two branches return different types, and the one not taken
    // would not compile for this return type.
    if constexpr (((Mask >> I) & 1u) != 0) return static_cast<const char*>(pointers[I]);
    else return doubles[I];
}

void Store(double value, ScriptValue* result) { Value_SetReal(result, value); }
// Chosen over the double overload by the export's return type. The old value is released before
// its fields are overwritten, or its reference would be lost. A null text gives a value of string
// kind with no string behind it.
void Store(const char* text, ScriptValue* result)
{
    Value_Release(result);
    result->flags = 0;
    result->kind = VALUE_STRING;
    result->str = text ? RefString_Create(text) : nullptr;
}

template <bool StringResult, unsigned Mask, size_t... I>
DLL_CALLS_EXPORTS void Invoke(void* address, [[maybe_unused]] const double* doubles, [[maybe_unused]] void* const* pointers,
            ScriptValue* result, std::index_sequence<I...>)
{
    using Result = std::conditional_t<StringResult, const char*, double>;
    // The same index pack builds both the signature and the argument list, so the two cannot drift
    // apart. For N = 2 and mask 2 the export is called as (double, const char*) with doubles[0]
    // and pointers[1].
    auto export_ = reinterpret_cast<Result (*)(ArgType<Mask, I>...)>(address);
    Store(export_(ArgAt<Mask, I>(doubles, pointers)...), result);
}

// Gives each combination the one signature of Form, so that its address can stand in a table.
template <bool StringResult, size_t N, unsigned Mask>
void CallForm(void* address, const double* doubles, void* const* pointers, ScriptValue* result)
{
    Invoke<StringResult, Mask>(address, doubles, pointers, result, std::make_index_sequence<N>{});
}

// One row per argument count: a form for every mask of string arguments.
template <bool StringResult, size_t N, unsigned... Mask>
constexpr std::array<Form, 16> MixedRow(std::integer_sequence<unsigned, Mask...>)
{
    // N arguments have 2^N masks; the rest of the 16 places stay null. The row for 2 arguments
    // holds 4 forms and 12 nulls.
    return {&CallForm<StringResult, N, Mask>...};
}
template <bool StringResult, size_t... N>
constexpr std::array<std::array<Form, 16>, 5> MixedTable(std::index_sequence<N...>)
{
    return {MixedRow<StringResult, N>(std::make_integer_sequence<unsigned, (1u << N)>{})...};
}
template <bool StringResult, size_t... N>
constexpr std::array<Form, kDllMaxArguments + 1> RealsTable(std::index_sequence<N...>)
{
    // Indexed directly by argument count, hence one more place than the maximum. Mask 0 makes
    // every argument a double.
    return {&CallForm<StringResult, N, 0u>...};
}

// Indexed by result kind (0 real, 1 string), then argument count, then mask.
constexpr std::array<std::array<Form, 16>, 5> kMixed[2] = {MixedTable<false>(std::make_index_sequence<5>{}),
                                                           MixedTable<true>(std::make_index_sequence<5>{})};
constexpr std::array<Form, kDllMaxArguments + 1> kReals[2] = {
    RealsTable<false>(std::make_index_sequence<kDllMaxArguments + 1>{}),
    RealsTable<true>(std::make_index_sequence<kDllMaxArguments + 1>{})};

// The form of a combination code: its digits give the result kind and the kind of each argument.
Form MixedForm(int32_t code)
{
    // Code 212 is a string result (2), a real argument 0 (1) and a string argument 1 (2). The loop
    // over 21 ends with count 2 and mask 2, which picks kMixed[1][2][2]. No digit of a valid code
    // is 0, so the loop stops exactly after the last argument.
    bool stringResult = code % 10 == 2;
    int32_t count = 0;
    unsigned mask = 0;
    for (int32_t rest = code / 10; rest > 0 && count < 4; rest /= 10, ++count)
        if (rest % 10 == 2) mask |= 1u << count;
    return kMixed[stringResult ? 1 : 0][static_cast<size_t>(count)][mask];
}

void CallMixed(const DllFunction& f, const double* doubles, void* const* pointers, ScriptValue* result)
{
    // A refused count leaves the result untouched; DLL_Call has already put 0 there.
    if (f.argCount < 0 || f.argCount > 4) return;
    Form form = MixedForm(DLL_CombinationCode(f));
    if (form) form(f.address, doubles, pointers, result);
}

void CallReals(const DllFunction& f, const double* doubles, ScriptValue* result)
{
    // The table also has forms for 0 to 4 arguments, but those counts belong to the mixed forms.
    // The null passed for the pointers is never read, because mask 0 selects only doubles.
    if (f.argCount < 5 || f.argCount > kDllMaxArguments) return;
    kReals[f.resultType == kDllTypeString ? 1 : 0][static_cast<size_t>(f.argCount)](f.address, doubles, nullptr,
                                                                                      result);
}

} // namespace

int32_t DLL_CombinationCode(const DllFunction& f)
{
    int32_t code = f.resultType == kDllTypeString ? 2 : 1;
    int32_t place = 10;
    // Stops after four arguments, so the largest code is 22222. MixedForm takes the digits apart
    // in the same order, lowest first, and the two must change together.
    for (int32_t i = 0; i < f.argCount && i < 4; ++i, place *= 10)
        code += (f.argTypes[i] == kDllTypeString ? 2 : 1) * place;
    return code;
}

void DLL_CallCdecl(const DllFunction& f, const double* doubles, void* const* pointers, ScriptValue* result)
{
    CallMixed(f, doubles, pointers, result);
}
void DLL_CallStdcall(const DllFunction& f, const double* doubles, void* const* pointers, ScriptValue* result)
{
    CallMixed(f, doubles, pointers, result);
}
void DLL_CallCdeclReals(const DllFunction& f, const double* doubles, ScriptValue* result)
{
    CallReals(f, doubles, result);
}
void DLL_CallStdcallReals(const DllFunction& f, const double* doubles, ScriptValue* result)
{
    CallReals(f, doubles, result);
}
