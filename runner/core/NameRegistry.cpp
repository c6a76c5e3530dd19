// The name registry: indexed names and sorted name tables in the core's record.
#include "runner/core/NameRegistry.h"

#include "runner/core/CoreState.h"

#include <algorithm>
#include <cstring>

namespace {

void Set(IndexedNames& table, int32_t index, const char* name)
{
    if (index < 0) return;
    size_t at = size_t(index);
    if (at >= table.names.size()) {
        // Forgetting an index past the end needs no slot, because Get already answers null there.
        if (!name) return;
        // Grows just far enough: index 5 in an empty table makes six slots, with 0 to 4 marked
        // unnamed.
        table.names.resize(at + 1);
        table.named.resize(at + 1, false);
    }
    table.names[at] = name ? name : "";
    // The flag, not the text, tells whether a name is set: an index named "" gives back "", while
    // a forgotten one gives null.
    table.named[at] = name != nullptr;
}

const char* Get(const IndexedNames& table, int32_t index)
{
    if (index < 0 || size_t(index) >= table.names.size() || !table.named[size_t(index)]) return nullptr;
    // The pointer leads into the table's own string. Setting this index again, growing the table
    // for another index or clearing it can leave the pointer dangling, so a caller that keeps the
    // name must copy it.
    return table.names[size_t(index)].c_str();
}

// Where the name stands, or would stand, in the sorted entries.
std::vector<std::pair<std::string, int32_t>>::iterator Place(NumberedNames& table, const char* name)
{
    // The binary search relies on the entries being in strcmp order, which holds because Add
    // inserts only at the place found here.
    return std::lower_bound(table.entries.begin(), table.entries.end(), name,
                            [](const std::pair<std::string, int32_t>& entry, const char* key) {
                                return strcmp(entry.first.c_str(), key) < 0;
                            });
}

int32_t Find(NumberedNames& table, const char* name)
{
    if (!name) return -1;
    auto at = Place(table, name);
    // A missing name lands on the next greater entry or the end, so both checks are needed: with
    // "a" and "c" stored, "b" lands on "c" and gives -1.
    return at != table.entries.end() && at->first == name ? at->second : -1;
}

// Adds the name; an entry of that name already there takes the number when `replace`, else stays.
void Add(NumberedNames& table, const char* name, int32_t number, bool replace)
{
    if (!name) return;
    auto at = Place(table, name);
    if (at != table.entries.end() && at->first == name) {
        if (replace) at->second = number;
        return;
    }
    // Inserting before the first greater name keeps the order and one entry a name; later entries
    // shift up, so iterators from an earlier Place no longer hold.
    table.entries.insert(at, {name, number});
}

} // namespace

void Names_SetObject(int32_t index, const char* name) { Set(g_Core.names.objects, index, name); }
const char* Names_Object(int32_t index) { return Get(g_Core.names.objects, index); }
void Names_ClearObjects() { g_Core.names.objects = IndexedNames{}; }
void Names_SetTimeline(int32_t index, const char* name) { Set(g_Core.names.timelines, index, name); }
const char* Names_Timeline(int32_t index) { return Get(g_Core.names.timelines, index); }
void Names_ClearTimelines() { g_Core.names.timelines = IndexedNames{}; }

void Names_SetScript(const char* name, int32_t index) { Add(g_Core.names.scripts, name, index, true); }
int32_t Names_FindScript(const char* name) { return Find(g_Core.names.scripts, name); }
void Names_ClearScripts() { g_Core.names.scripts = NumberedNames{}; }

void Names_AddExtensionFunction(const char* name, int32_t id) { Add(g_Core.names.extensionFunctions, name, id, false); }
int32_t Names_FindExtensionFunction(const char* name) { return Find(g_Core.names.extensionFunctions, name); }
void Names_ClearExtensionFunctions() { g_Core.names.extensionFunctions = NumberedNames{}; }
