// The registered game functions in their fixed order, script arguments and direct script calls.
#include "game/kit/Functions.h"

#include <algorithm>
#include <cstring>

namespace kit {

namespace {
struct Table {
    std::vector<CompiledFunctionRecord> records;
    bool sorted = false;
};
// A function-local static is built on first use, so registrations run by static initializers in
// other source files find a live table whatever order those files initialize in.
Table& TheTable()
{
    static Table table;
    return table;
}
} // namespace

Registered::Registered(const char* name, CompiledFunction function)
{
    Table& table = TheTable();
    table.records.push_back({name, function});
    // A name added after a read forces a new sort, which can shift code indices already handed
    // out.
    table.sorted = false;
}

const std::vector<CompiledFunctionRecord>& FunctionTable()
{
    Table& table = TheTable();
    if (!table.sorted) {
        // CodeIndexOf's binary search relies on this same strcmp order.
        std::sort(table.records.begin(), table.records.end(),
                  [](const CompiledFunctionRecord& a, const CompiledFunctionRecord& b) { return strcmp(a.name, b.name) < 0; });
        table.sorted = true;
    }
    return table.records;
}

int32_t CodeIndexOf(const char* name)
{
    const std::vector<CompiledFunctionRecord>& records = FunctionTable();
    auto at = std::lower_bound(records.begin(), records.end(), name,
                               [](const CompiledFunctionRecord& r, const char* n) { return strcmp(r.name, n) < 0; });
    // The search stops at the first name not below the wanted one: with "a" and "c" stored, "b"
    // lands on "c" at 1, so the equality test turns it into -1.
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
    // Real 0 stays the result when the script never reaches RETURN.
    Value result(0.0);
    script(g_Context.self, g_Context.other, result.Raw(), argc, args);
    return result;
}

} // namespace kit
