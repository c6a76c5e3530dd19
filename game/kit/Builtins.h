// Built-ins called by name as ordinary calls: `ds_map_create()`, `instance_create(x, y, obj_Coin)`.
// Each name is bound to its table index at load (the link's built-in-name table) and called through the
// call gate with the running function's self and other; the call marks its source line in the frame.
#pragma once
#include <cstdint>
#include <utility>

#include "game/kit/CallForms.h"
#include "game/kit/Context.h"
#include "game/kit/Value.h"
#include "runner/gamefile/CompiledGameLink.h"

namespace kit {

namespace detail {
// Every built-in function of the runner, in the kit's order (game/kit/RunnerNames.h, written by kit_names).
enum class BuiltinName : int32_t;
} // namespace detail

// The link's built-in-name table ({name, table index}, ended by a null name; the loader writes the numbers).
CompiledNameRecord* BuiltinNameTable();

// Calls entry `name` of the built-in-name table with the arguments, the call's own values side by side: the
// built-in is handed them in place (they are the call's to release afterwards).
Value CallBuiltin(detail::BuiltinName name, int32_t line, int32_t argc, ScriptValue* args);

// A built-in by its entry in the built-in-name table.
struct Builtin : CallForms<Builtin> {
    detail::BuiltinName name;
    constexpr explicit Builtin(detail::BuiltinName n) : name(n) {}
    Value CallInPlace(int32_t line, int32_t argc, ScriptValue* args) const { return CallBuiltin(name, line, argc, args); }
};

// show_debug_message is called directly, as compiled code does.
void show_debug_message(const Value& value);

} // namespace kit
