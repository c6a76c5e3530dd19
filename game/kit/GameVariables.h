// The game's variables by name, made from GameVariables.def: bare instance and built-in names (self's),
// self.name and other.name, global.name, and the tables the compiled-game link hands to the loader.
#pragma once
#include <cstdint>

#include "game/kit/Variables.h"
#include "runner/shell/CompiledGameLink.h"

namespace kit {

namespace detail {
// User variables share one slot numbering, in list order, whether global or instance.
enum class UserSlot : int32_t {
#define GAME_GLOBAL(n) n,
#define GAME_INSTANCE(n) n,
#define GAME_BUILTIN(n)
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    Count
};
constexpr int32_t kUserCount = static_cast<int32_t>(UserSlot::Count);

// Built-in variables follow the user variables in the variable-name table.
enum class BuiltinEntry : int32_t {
#define GAME_GLOBAL(n)
#define GAME_INSTANCE(n)
#define GAME_BUILTIN(n) n,
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    Count
};
constexpr int32_t Entry(BuiltinEntry e) { return kUserCount + static_cast<int32_t>(e); }
constexpr int32_t Slot(UserSlot s) { return static_cast<int32_t>(s); }
} // namespace detail

namespace vars {

#define GAME_GLOBAL(n)
#define GAME_INSTANCE(n) inline constexpr InstanceVar n{detail::Slot(detail::UserSlot::n)};
#define GAME_BUILTIN(n) inline constexpr BuiltinVar n{detail::Entry(detail::BuiltinEntry::n)};
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN

// self.name, other.name, self[name]
template <Who W> struct InstanceVars {
#define GAME_GLOBAL(n)
#define GAME_INSTANCE(n) InstanceVar n{detail::Slot(detail::UserSlot::n), W};
#define GAME_BUILTIN(n) BuiltinVar n{detail::Entry(detail::BuiltinEntry::n), W};
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    InstanceVar operator[](const InstanceVar& var) const { return InstanceVar(var.Slot(), W); }
    BuiltinVar operator[](const BuiltinVar& var) const { return BuiltinVar(var.Entry(), W); }
    // As a value (a with target): -1 for self, -2 for other.
    constexpr operator int() const { return W == Who::Self ? -1 : -2; }
};
inline constexpr InstanceVars<Who::Self> self;
inline constexpr InstanceVars<Who::Other> other;

// global.name
struct GlobalVars {
#define GAME_GLOBAL(n) GlobalVar n{detail::Slot(detail::UserSlot::n)};
#define GAME_INSTANCE(n)
#define GAME_BUILTIN(n)
#include "game/kit/GameVariables.def"
#undef GAME_GLOBAL
#undef GAME_INSTANCE
#undef GAME_BUILTIN
    constexpr operator int() const { return -5; }
};
inline constexpr GlobalVars global;

inline constexpr int noone = -4;
inline constexpr int all = -3;

} // namespace vars

// The link's variable-name table ({name, id}, ended by a null name; the loader writes the ids) and the
// slot counts the global object and instances need.
CompiledNameRecord* VariableNameTable();
int32_t GlobalSlotCount();
int32_t InstanceSlotCount();
// The slot of a user variable's name, or -1 (test support and tools).
int32_t SlotOfName(const char* name);

} // namespace kit
