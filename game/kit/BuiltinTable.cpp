// The built-in-name table of the compiled-game link and the calls through the call gate.
#include "game/kit/Builtins.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/shell/builtins/MiscBuiltins.h"

namespace kit {

namespace {
CompiledNameRecord g_names[] = {
#define GAME_FUNCTION(n) {#n, -1},
#include "game/kit/GameBuiltins.def"
#undef GAME_FUNCTION
    {nullptr, 0},
};
} // namespace

CompiledNameRecord* BuiltinNameTable() { return g_names; }

Value CallBuiltin(detail::BuiltinName name, int32_t line, int32_t argc, ScriptValue** args)
{
    AtLine(line);
    Value result;
    Code_CallBuiltin(g_Context.self, g_Context.other, *result.Raw(), argc, g_names[static_cast<int32_t>(name)].id, args);
    return result;
}

void show_debug_message(const Value& value) { Builtin_ShowDebugMessage(value.Raw()); }

} // namespace kit
