// What the action built-in files share: the built-in signature, the typed fetches, the relative flag and
// the per-family registration tables.
#pragma once
#include <cstdint>

#include "runner/builtins/BuiltinDefine.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/Event.h"
#include "runner/instance/Instance.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"

namespace actions {

inline int32_t I(const ScriptValue* a, int i) { return Arg_GetInt32(a, i); }
inline float F(const ScriptValue* a, int i) { return Arg_GetFloat(a, i); }
inline double D(const ScriptValue* a, int i) { return Arg_GetReal(a, i); }
inline bool B(const ScriptValue* a, int i) { return Arg_GetBool(a, i); }
inline void SetReal(ScriptValue& r, double v) { Value_SetReal(&r, v); }

inline bool Relative() { return g_Core.argumentRelative; }
// A position argument pair, moved to self's position when the relative flag is set.
inline void RelativePosition(const CInstance* self, float* x, float* y)
{
    if (Relative() && self) *x += self->x, *y += self->y;
}
// An amount added to its current value when the relative flag is set.
template <typename T>
T RelativeAmount(T current, T amount)
{
    return Relative() ? T(current + amount) : amount;
}

// "smaller" (1), "larger" (2), else "equal": the comparison of the if-actions.
template <typename T>
bool CompareByOperation(T value, T against, int32_t operation)
{
    if (operation == 1) return value < against;
    if (operation == 2) return value > against;
    return value == against;
}

} // namespace actions

// The registration tables of the families, each in its own file.
struct ActionTable {
    const BuiltinRegistration* rows;
    size_t count;
};
ActionTable ActionMotion_Table();
ActionTable ActionInstance_Table();
ActionTable ActionGame_Table();
ActionTable ActionQuestion_Table();
ActionTable ActionScore_Table();
ActionTable ActionDrawing_Table();
ActionTable ActionParticle_Table();

template <size_t N>
ActionTable Action_MakeTable(const BuiltinRegistration (&rows)[N])
{
    return {rows, N};
}
