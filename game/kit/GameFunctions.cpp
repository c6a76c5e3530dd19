// The registered game functions in their fixed order, script arguments and direct script calls.
#include "game/kit/GameFunctions.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace kit {

namespace {
struct Table {
    // Adding at the end of a deque leaves the other strings where they are, so the name pointers
    // in the records and in Registered stay valid. A growing vector would move short strings'
    // characters and leave those pointers dangling.
    std::deque<std::string> names; // the registered names, which the records point into
    std::vector<CompiledFunctionRecord> records;
    bool sorted = false;
};
Table& TheTable()
{
    // Built on the first call, so registration works whichever source file's static initialisers
    // run first.
    static Table table; // kept: every game function, registered by static initialisers before main
    return table;
}
} // namespace

Registered::Registered(std::string name, CompiledFunction function, CompiledFunction loop, const DenseForm* dense)
{
    Table& table = TheTable();
    name_ = table.names.emplace_back(std::move(name)).c_str();
    table.records.push_back({name_, function, loop, dense});
    // A registration after a read makes the next read sort again, which can shift code indices
    // already handed out.
    table.sorted = false;
}

std::string EventName(const char* object, const char* kind, int64_t subtype)
{
    // User events are Other events from 10 up.
    if (strcmp(kind, "User") == 0) return std::string("rux_Object_") + object + "_Other_" + std::to_string(subtype + 10);
    return std::string("rux_Object_") + object + "_" + kind + "_" + std::to_string(subtype);
}

std::vector<std::string> DuplicateFunctionNames()
{
    std::vector<std::string> duplicates;
    const std::vector<CompiledFunctionRecord>& records = FunctionTable();
    // Sorting has put equal names side by side, so neighbours are enough. An empty table or a
    // single record never enters the loop; a name registered three times is listed twice.
    for (size_t i = 1; i < records.size(); ++i)
        if (strcmp(records[i - 1].name, records[i].name) == 0) duplicates.push_back(records[i].name);
    return duplicates;
}

const std::vector<CompiledFunctionRecord>& FunctionTable()
{
    Table& table = TheTable();
    if (!table.sorted) {
        std::sort(table.records.begin(), table.records.end(),
                  [](const CompiledFunctionRecord& a, const CompiledFunctionRecord& b) { return strcmp(a.name, b.name) < 0; });
        table.sorted = true;
    }
    return table.records;
}

int32_t CodeIndexOf(const char* name)
{
    const std::vector<CompiledFunctionRecord>& records = FunctionTable();
    // The search relies on the table's strcmp order. It stops at the first name not below the one
    // sought, so a missing name lands on its successor or the end, and the equality test turns
    // that into -1.
    auto at = std::lower_bound(records.begin(), records.end(), name,
                               [](const CompiledFunctionRecord& r, const char* n) { return strcmp(r.name, n) < 0; });
    return at != records.end() && strcmp(at->name, name) == 0 ? static_cast<int32_t>(at - records.begin()) : -1;
}

Value ScriptArgs::operator[](int32_t n) const
{
    if (n < 0 || n >= count_ || !values_ || !values_[n]) return Value();
    return Value::Copy(values_[n]);
}

void ScriptArgs::Return(const Value& value) const
{
    if (result_) Value_Assign(result_, value.Raw());
}

Value CallScript(ScriptEntry script, int32_t line, int32_t argc, ScriptValue** args)
{
    AtLine(line);
    Value result(0.0);
    // Self and other are read at the call, so a script called inside a with-block gets that
    // block's instances.
    script(g_Game.context.self, g_Game.context.other, result.Raw(), argc, args);
    return result;
}

} // namespace kit
