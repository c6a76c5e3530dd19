// Value storage of the containers: growing, plain moves and swaps that keep array owners pointing at their slots.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// Grows *items to capacity slots (never shrinks); new slots read as real 0. False when memory ran out.
bool DS_GrowValues(ScriptValue** items, int32_t oldCapacity, int32_t capacity);
// memmove of n values from src to dst, with no reference changes.
void DS_MoveValues(ScriptValue* dst, ScriptValue* src, int32_t n);
// Exchanges two slots with no reference changes.
void DS_SwapValues(ScriptValue* a, ScriptValue* b);
// A value moved by bytes from the slot at `from`: an array that slot owned is owned by `to`.
void DS_RebaseOwner(ScriptValue* to, uintptr_t from);
// Releases every slot of the storage and frees it.
void DS_FreeValues(ScriptValue** items, int32_t capacity);

inline void DS_SetZero(ScriptValue* v)
{
    v->i64 = 0;
    v->flags = 0;
    v->kind = VALUE_REAL;
}

// A real whose kind word carries a nesting mark (bit 30 list, bit 31 map).
inline bool DS_IsMarked(const ScriptValue* v) { return (v->kind & 0xFFFFu) == 0 && v->kind > 0x3FFFFFFFu; }
inline bool DS_IsMarkedMap(const ScriptValue* v) { return DS_IsMarked(v) && (v->kind & KIND_MARK_DSMAP); }
