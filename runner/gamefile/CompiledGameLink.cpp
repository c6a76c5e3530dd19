// The compiled game's link record and its name binding.
#include "runner/gamefile/CompiledGameLink.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/VariableNames.h"
#include "runner/gamefile/GameFileState.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {
// While set, it takes the registry's place in CompiledGame_BindNames; it lies outside g_GameFile,
// so resetting that record does not clear it.
BuiltinIndexLookup g_builtinLookup = nullptr; // kept: test seam
}

void CompiledGame_LinkLoad(CompiledGameLinkFill fill)
{
    g_GameFile.loaded.link.reset(new CompiledGameLink());
    CompiledGameLink* link = g_GameFile.loaded.link.get();
    if (fill) fill(link);
    // A negative count or a missing table becomes zero functions, so CompiledGame_FindFunction can
    // loop without testing the pointer.
    if (link->functionCount < 0 || !link->functions) link->functionCount = 0;
}

const CompiledGameLink* CompiledGame_Link()
{
    // An empty record is made on first use, so callers need no null check; the pointer is good
    // only until the next CompiledGame_LinkLoad or CompiledGame_LinkFree.
    if (!g_GameFile.loaded.link) CompiledGame_LinkLoad(nullptr);
    return g_GameFile.loaded.link.get();
}

void CompiledGame_LinkFree() { g_GameFile.loaded.link.reset(); }

void CompiledGame_SetBuiltinLookupTestSeam(BuiltinIndexLookup lookup) { g_builtinLookup = lookup; }

void CompiledGame_BindNames()
{
    const CompiledGameLink* link = CompiledGame_Link();
    if (link->variableNames)
        for (CompiledNameRecord* r = link->variableNames; r->name; ++r) r->id = Variable_IdFromName(r->name);
    if (link->builtinNames && !g_builtinLookup) {
        // The registry's own resolution: a name it lacks gets a number that the call gate reports by name.
        std::vector<BuiltinNameRecord> records;
        // Names are gathered in table order, and the write-back below relies on it: record 0 goes
        // to entry 0, record 1 to entry 1.
        for (CompiledNameRecord* r = link->builtinNames; r->name; ++r) records.push_back({r->name, -1});
        Code_Function_ResolveNames(records.data(), records.size());
        CompiledNameRecord* r = link->builtinNames;
        for (const BuiltinNameRecord& record : records) (r++)->id = record.number;
    } else if (link->builtinNames) {
        for (CompiledNameRecord* r = link->builtinNames; r->name; ++r) {
            int32_t index = -1;
            // Set back to -1 on failure, as a lookup may write the index and still return false.
            if (!g_builtinLookup || !g_builtinLookup(r->name, &index)) index = -1;
            r->id = index;
        }
    }
}

const CompiledFunctionRecord* CompiledGame_FindFunction(const char* name)
{
    const CompiledGameLink* link = CompiledGame_Link();
    // Entries without a name are skipped, and of two with the same name the earlier one wins.
    for (int32_t i = 0; i < link->functionCount; ++i)
        if (link->functions[i].name && strcmp(link->functions[i].name, name) == 0) return &link->functions[i];
    return nullptr;
}

void CompiledGameLinkDelete::operator()(CompiledGameLink* link) const { delete link; }
