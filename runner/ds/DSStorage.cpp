// Value storage of the containers. Arrays remember the slot that owns them, so a byte move rebases that owner.
#include "runner/ds/DSStorage.h"

#include <cstring>

#include "runner/core/MemoryManager.h"

// Moves script values between slots by raw bytes, without touching reference counts, and repairs
// the one thing that depends on the address: an array's pointer to its owning slot. An array owned
// by some other slot is left alone. Addresses travel as integers, since the old block may already
// be gone when they are compared.
void DS_RebaseOwner(ScriptValue* to, uintptr_t from)
{
    if (to->Kind() == VALUE_ARRAY && to->arr && reinterpret_cast<uintptr_t>(to->arr->owner) == from)
        to->arr->owner = to;
}

bool DS_GrowValues(ScriptValue** items, int32_t oldCapacity, int32_t capacity)
{
    if (capacity <= oldCapacity) return true;
    auto oldBase = reinterpret_cast<uintptr_t>(*items);
    void* block = MEMORY_REALLOC(*items, sizeof(ScriptValue) * static_cast<size_t>(capacity));
    // On failure *items and its contents are unchanged, so the caller must keep its old capacity.
    if (!block) return false;
    *items = static_cast<ScriptValue*>(block);
    // The value now in slot 2 had its owner at oldBase plus two slot sizes; if the block stayed in
    // place, no owner changed.
    if (reinterpret_cast<uintptr_t>(block) != oldBase)
        for (int32_t i = 0; i < oldCapacity; ++i) DS_RebaseOwner(&(*items)[i], oldBase + i * sizeof(ScriptValue));
    return true;
}

void DS_MoveValues(ScriptValue* dst, ScriptValue* src, int32_t n)
{
    if (n <= 0 || dst == src) return;
    // The source bytes remain, so the caller must overwrite or zero those slots before anything
    // releases them.
    memmove(static_cast<void*>(dst), src, sizeof(ScriptValue) * static_cast<size_t>(n));
    auto base = reinterpret_cast<uintptr_t>(src);
    for (int32_t i = 0; i < n; ++i) DS_RebaseOwner(&dst[i], base + i * sizeof(ScriptValue));
}

void DS_SwapValues(ScriptValue* a, ScriptValue* b)
{
    if (a == b) return;
    ScriptValue t = *a;
    *a = *b;
    *b = t;
    DS_RebaseOwner(a, reinterpret_cast<uintptr_t>(b));
    DS_RebaseOwner(b, reinterpret_cast<uintptr_t>(a));
}

void DS_FreeValues(ScriptValue** items, int32_t capacity)
{
    if (!*items) return;
    for (int32_t i = 0; i < capacity; ++i) Value_Free(&(*items)[i]);
    MemoryManager_Free(*items);
    *items = nullptr;
}
