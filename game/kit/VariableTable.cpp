// The variable-name table and slot counts of the compiled-game link, made from GameVariables.def.
#include "game/kit/GameVariables.h"

#include <cstring>

namespace kit {

namespace {
// Lists the user variables and then the built-ins as {name, id} records, and answers slot
// questions from the same .def file. That file is expanded twice so that user names come first: a
// user name's index here is the slot SlotOfName returns. Ids start at -1, and the null name ends
// the table.
CompiledNameRecord g_names[] = {
#define GAME_GLOBAL(n) {#n, -1},
#define GAME_INSTANCE(n) {#n, -1},
#define GAME_BUILTIN(n)
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
#define GAME_GLOBAL(n)
#define GAME_INSTANCE(n)
#define GAME_BUILTIN(n) {#n, -1},
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    {nullptr, 0},
};

// One past the highest slot of each kind.
constexpr int32_t kGlobalCount = [] {
    int32_t count = 0;
// Every global overwrites count, so the last one listed decides; that is the highest slot only
// while slots rise in the .def's order.
#define GAME_GLOBAL(n) count = detail::Slot(detail::UserSlot::n) + 1;
#define GAME_INSTANCE(n)
#define GAME_BUILTIN(n)
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    return count;
}();
constexpr int32_t kInstanceCount = [] {
    int32_t count = 0;
#define GAME_GLOBAL(n)
#define GAME_INSTANCE(n) count = detail::Slot(detail::UserSlot::n) + 1;
#define GAME_BUILTIN(n)
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    return count;
}();
} // namespace

CompiledNameRecord* VariableNameTable() { return g_names; }
int32_t GlobalSlotCount() { return kGlobalCount; }
int32_t InstanceSlotCount() { return kInstanceCount; }

int32_t SlotOfName(const char* name)
{
    // Bounded by the user count, so the search does not run on into the terminator's null name. A
    // null argument gives -1.
    for (int32_t i = 0; name && i < detail::kUserCount; ++i)
        if (strcmp(g_names[i].name, name) == 0) return i;
    return -1;
}

} // namespace kit
