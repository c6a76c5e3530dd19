// The built-in-name table of the compiled-game link and the calls through the call gate.
#include "game/kit/Builtins.h"

#include <vector>

#include "game/kit/RunnerNameTables.h"
#include "game/kit/RunnerNames.h"
#include "game/kit/Signals.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/shell/builtins/MiscBuiltins.h"

namespace kit {

namespace {
std::vector<CompiledNameRecord>& Names()
{
    // kept: the link's built-in name table, made once from the kit's list of names
    static std::vector<CompiledNameRecord> names = [] {
        std::vector<CompiledNameRecord> table;
        for (const char* const* n = detail::kBuiltinFunctionNames; *n; ++n) table.push_back({*n, -1});
        table.push_back({nullptr, 0});
        return table;
    }();
    return names;
}
} // namespace

CompiledNameRecord* BuiltinNameTable() { return Names().data(); }

namespace {
// The built-ins that wake sleeping instances: a user-event signal kept for a sleeper is answered after them.
bool Activates(detail::BuiltinName name)
{
    using detail::BuiltinName;
    return name == BuiltinName::instance_activate_object || name == BuiltinName::instance_activate_region ||
           name == BuiltinName::instance_activate_all;
}
} // namespace

Value CallBuiltin(detail::BuiltinName name, int32_t line, int32_t argc, ScriptValue* args)
{
    AtLine(line);
    Value result;
    Code_CallBuiltinInPlace(g_Game.context.self, g_Game.context.other, *result.Raw(), argc, Names()[static_cast<int32_t>(name)].id,
                            args);
    if (SignalsKept() && Activates(name)) [[unlikely]] DeliverKeptSignals();
    return result;
}

void show_debug_message(const Value& value) { Builtin_ShowDebugMessage(value.Raw()); }

} // namespace kit
