// The declared user variables, numbered by name, and the link's variable-name table.
#include "game/kit/VariableSlots.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/kit/RunnerNameTables.h"

namespace kit {

// The declarations register themselves while the program starts, and the numbering and the link's table are
// made from them once: constant in play (a library loaded late numbers again). They stay apart from the
// process's record (g_Process): the declarations' static initialisers write them before main, in whatever
// order the files' objects are made, before the record may be.
namespace detail {
int32_t userVariableCount = 0; // kept: the declared names' count, made once from the declarations
} // namespace detail

namespace {
VariableName* g_declared = nullptr; // kept: every declaration, newest first, made as the program starts
std::vector<CompiledNameRecord> g_table; // kept: the link's variable-name table, made once from the declarations
bool g_bound = false; // kept: whether the numbering and the table match the declarations

bool Before(const char* a, const char* b) { return strcmp(a, b) < 0; }
} // namespace

VariableName::VariableName(const char* name) : name_(name), next_(g_declared)
{
    g_declared = this;
    g_bound = false; // a declaration made after the table (a library loaded late) numbers again
}

void BindVariableSlots()
{
    if (g_bound) return;
    std::vector<const char*> names;
    for (VariableName* d = g_declared; d; d = d->next_) names.push_back(d->name_);
    std::sort(names.begin(), names.end(), Before);
    names.erase(std::unique(names.begin(), names.end(), [](const char* a, const char* b) { return strcmp(a, b) == 0; }),
                names.end());
    for (VariableName* d = g_declared; d; d = d->next_)
        d->slot_ = static_cast<int32_t>(std::lower_bound(names.begin(), names.end(), d->name_, Before) - names.begin());
    detail::userVariableCount = static_cast<int32_t>(names.size());
    g_table.clear();
    for (const char* name : names) g_table.push_back({name, -1});
    for (const char* const* b = detail::kBuiltinVariableNames; *b; ++b) g_table.push_back({*b, -1});
    g_table.push_back({nullptr, 0});
    g_bound = true;
}

CompiledNameRecord* VariableNameTable()
{
    BindVariableSlots();
    return g_table.data();
}

int32_t GlobalSlotCount()
{
    BindVariableSlots();
    return detail::userVariableCount;
}

int32_t InstanceSlotCount() { return GlobalSlotCount(); }

int32_t SlotOfName(const char* name)
{
    BindVariableSlots();
    if (!name) return -1;
    auto end = g_table.begin() + detail::userVariableCount;
    auto at = std::lower_bound(g_table.begin(), end, name,
                               [](const CompiledNameRecord& r, const char* n) { return Before(r.name, n); });
    return at != end && strcmp(at->name, name) == 0 ? static_cast<int32_t>(at - g_table.begin()) : -1;
}

int32_t BuiltinVariableId(int32_t index) { return VariableNameTable()[detail::userVariableCount + index].id; }

} // namespace kit
