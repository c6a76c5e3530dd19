// The asset tables whose names the script `resource` object maps to their indices, in the order the
// object is filled (a later table's name replaces an earlier one of the same name).
#pragma once
#include <cstddef>
#include <cstdint>

struct ResourceNameTable {
    int32_t (*count)();
    // The name of the asset at an index below the count, or null when no asset is there.
    const char* (*nameAt)(int32_t index);
};

// Calls `visit` for every existing asset of every table, in table and index order.
template <typename Visit> void Resource_ForEachName(const ResourceNameTable* tables, size_t tableCount, Visit visit)
{
    for (size_t t = 0; t < tableCount; ++t)
        for (int32_t i = 0, n = tables[t].count(); i < n; ++i)
            if (const char* name = tables[t].nameAt(i)) visit(name, i);
}

// The global `resource` object (attributes 1): every existing asset's name mapped to its index, the
// tables in the given order, a later table's name replacing an earlier one of the same name.
void JS_BuildResourceObject(const ResourceNameTable* tables, size_t tableCount);
