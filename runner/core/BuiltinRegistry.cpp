// Built-in function registry: the growable table, lookup by name, resolution at load and the call gate.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/profiler/Profiler.h"

#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/RuntimeError.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

const BuiltinFunctionEntry* g_RunningBuiltin = nullptr; // kept: held only while a built-in runs

namespace {
constexpr const char* kRegistrySource = "Files/Code/Code_Function";
constexpr int kRegistryLine = 71;
constexpr uint32_t kStackArguments = 16; // arguments copied on the stack; more take a heap block

int32_t MissingNumber(size_t k) { return -2 - static_cast<int32_t>(k); }

// The gate's answer to a number outside the table.
[[gnu::noinline, gnu::cold]] ScriptValue& CallUnknown(ScriptValue& result, int32_t number)
{
    Value_Free(&result);
    int64_t k = -2 - static_cast<int64_t>(number);
    if (number <= -2 && k < static_cast<int64_t>(g_Core.functions.missingNames.size()))
        Code_RuntimeError("call to unknown built-in function %s", g_Core.functions.missingNames[static_cast<size_t>(k)].c_str());
    else
        Code_RuntimeError("call to unknown built-in function number %d", number);
    return result;
}

// A number from the extension base up goes to the extension layer; anything else names nothing.
[[gnu::noinline, gnu::cold]] ScriptValue& CallExtensionOrUnknown(ScriptValue& result, int32_t number, int32_t argc,
                                                                  ScriptValue** args)
{
    if (number < CALLABLE_EXTENSION_BASE || !g_CoreUpCalls.extensionCall) return CallUnknown(result, number);
    std::vector<ScriptValue> copied(static_cast<size_t>(argc > 0 ? argc : 0));
    for (int32_t i = 0; i < argc; ++i) memcpy(&copied[static_cast<size_t>(i)], args[i], sizeof(ScriptValue));
    Value_Free(&result);
    ScriptValue value = Value_MakeReal(0.0);
    if (!Code_CallExtension(number, argc, copied.data(), &value)) return CallUnknown(result, number);
    result = value;
    return result;
}

// The gate's last step: a fresh result, the entry recorded as running around the call.
inline ScriptValue& CallEntry(const BuiltinFunctionEntry* entry, CInstance* self, CInstance* other,
                              ScriptValue& result, int32_t argc, ScriptValue* copied)
{
    Value_Free(&result);
    const BuiltinFunctionEntry* previous = g_RunningBuiltin;
    g_RunningBuiltin = entry;
    if (g_Process.profilerFrameSampling) [[unlikely]] {
        ProfileScope sample(PROFILE_BUILTIN, uint32_t(entry - g_Core.functions.entries.get()));
        entry->function(result, self, other, argc, copied);
    } else {
        entry->function(result, self, other, argc, copied);
    }
    g_RunningBuiltin = previous;
    return result;
}

// CallEntry kept out of line, so the gate's common path makes no call before the built-in's.
[[gnu::noinline]] ScriptValue& CallEntryReleasing(const BuiltinFunctionEntry* entry, CInstance* self, CInstance* other,
                                                  ScriptValue& result, int32_t argc, ScriptValue* copied)
{
    return CallEntry(entry, self, other, result, argc, copied);
}

// Argument slots past the ones given, up to the registered count: a built-in reading them finds unset values.
inline void FillMissingArguments(ScriptValue* copied, int32_t argc, int32_t slots)
{
    for (int32_t i = argc; i < slots; ++i) {
        copied[i].i64 = 0;
        copied[i].flags = 0;
        copied[i].kind = VALUE_UNSET;
    }
}

// The gate for more argument slots than it keeps on its stack (a negative count is taken as none).
[[gnu::noinline]] ScriptValue& CallWithHeapArguments(CInstance* self, CInstance* other, ScriptValue& result,
                                                     int32_t argc, int32_t number, ScriptValue** args)
{
    const BuiltinFunctionEntry* entry = &g_Core.functions.entries[number];
    if (argc < 0) argc = 0;
    int32_t slots = entry->argumentCount > argc ? entry->argumentCount : argc;
    if (slots == 0) {
        ScriptValue none[1];
        return CallEntry(entry, self, other, result, 0, none);
    }
    auto* copied = static_cast<ScriptValue*>(MEMORY_ALLOC(sizeof(ScriptValue) * static_cast<size_t>(slots), false));
    if (!copied) {
        Code_RuntimeError("%s: out of memory for %d arguments", entry->name, slots);
        Value_Free(&result);
        return result;
    }
    for (int32_t i = 0; i < argc; ++i) memcpy(&copied[i], args[i], sizeof(ScriptValue));
    FillMissingArguments(copied, argc, slots);
    CallEntry(entry, self, other, result, argc, copied);
    MemoryManager_Free(copied);
    return result;
}

int32_t InlineCount() { return g_Process.profilerFrameSampling || g_Process.memoryLogging ? 0 : g_Core.functions.count; }

// What the inline gate calls for a call it cannot hand to the function itself: the whole gate, given the
// entry's number. With arguments, the inline gate has recorded the entry as running; without, the
// arguments are the entry's own unset values.
template <int32_t Given>
void CallThroughWholeGate(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    const BuiltinFunctionEntry* entry =
        Given == 0 ? reinterpret_cast<const BuiltinFunctionEntry*>(reinterpret_cast<const char*>(args) -
                                                                   offsetof(BuiltinFunctionEntry, noArguments))
                   : g_RunningBuiltin;
    ScriptValue* given[Given > 0 ? Given : 1];
    for (int32_t i = 0; i < Given; ++i) given[i] = &args[i];
    Code_CallBuiltinGate(self, other, result, Given, static_cast<int32_t>(entry - g_Core.functions.entries.get()), given);
}

constexpr BuiltinFunction kThroughWholeGate[BUILTIN_INLINE_ARGUMENTS + 1] = {
    CallThroughWholeGate<0>, CallThroughWholeGate<1>, CallThroughWholeGate<2>, CallThroughWholeGate<3>,
    CallThroughWholeGate<4>};

// A call given k arguments reaches the function itself when no slot up to the registered count is missing.
// A replaced function may be one body for many names that asks for its own (a spy, a trace), so a call of
// it without arguments, which the inline gate does not record, takes the whole gate.
void DecideInlineCalls(BuiltinFunctionEntry& entry)
{
    for (int32_t k = 0; k <= BUILTIN_INLINE_ARGUMENTS; ++k) {
        bool direct = k >= entry.argumentCount && !(k == 0 && entry.replaced);
        entry.inlineCalls[k] = direct ? entry.function : kThroughWholeGate[k];
    }
}
}

int32_t Code_Function_Add(const char* name, BuiltinFunction function, int32_t argumentCount, uint8_t flag)
{
    size_t length = name ? strnlen(name, BUILTIN_NAME_SIZE) : 0;
    if (length == 0 || length >= BUILTIN_NAME_SIZE || !function) {
        Console_Output("Built-in function not registered (bad name or function): %.63s\n", name ? name : "<null>");
        return g_Core.functions.count;
    }
    if (g_Core.functions.count >= g_Core.functions.capacity) {
        int32_t capacity = g_Core.functions.capacity + BUILTIN_TABLE_GROWTH;
        void* block = MemoryManager_Realloc(g_Core.functions.entries.get(), sizeof(BuiltinFunctionEntry) * capacity, kRegistrySource,
                                            kRegistryLine);
        if (!block) {
            Console_Output("Built-in function not registered (out of memory): %s\n", name);
            return g_Core.functions.count;
        }
        g_Core.functions.entries.release(); // moved into the new block
        g_Core.functions.entries.reset(static_cast<BuiltinFunctionEntry*>(block));
        g_Core.functions.capacity = capacity;
    }
    BuiltinFunctionEntry& entry = g_Core.functions.entries[g_Core.functions.count];
    memset(&entry, 0, sizeof entry);
    memcpy(entry.name, name, length + 1);
    entry.function = function;
    entry.argumentCount = argumentCount;
    entry.flag = flag;
    entry.reserved = -1;
    for (ScriptValue& unset : entry.noArguments) unset.kind = VALUE_UNSET;
    DecideInlineCalls(entry);
    ++g_Core.functions.count;
    g_Core.functions.inlineCount = InlineCount();
    return g_Core.functions.count;
}

int32_t Code_Function_AddTable(const BuiltinRegistration* table, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        Code_Function_Add(table[i].name, table[i].function, table[i].argumentCount, table[i].flag);
    return g_Core.functions.count;
}

void Code_Function_Replace(const char* name, BuiltinFunction function)
{
    if (!name || !function) return;
    for (int32_t i = 0; i < g_Core.functions.count; ++i) {
        if (strcmp(g_Core.functions.entries[i].name, name) == 0) {
            g_Core.functions.entries[i].function = function;
            g_Core.functions.entries[i].replaced = true;
            DecideInlineCalls(g_Core.functions.entries[i]);
            return;
        }
    }
}

namespace {

// The built-ins by name, for resolving many names at once; the first of two entries of one name wins, as
// in the table's own walk.
using BuiltinIndex = std::unordered_map<std::string_view, int32_t>;

bool FindNamed(const char* name, int32_t* number, const BuiltinIndex* index)
{
    *number = -1;
    if (!name || !*name) return false;
    if (int32_t script = Names_FindScript(name); script >= 0) {
        *number = CALLABLE_SCRIPT_BASE + script;
        return true;
    }
    if (int32_t id = Names_FindExtensionFunction(name); id >= 0) {
        *number = CALLABLE_EXTENSION_BASE + id;
        return true;
    }
    if (!Code_GetGameInfo().compiled && strcmp(name, "script_execute") == 0) {
        *number = CALLABLE_SCRIPT_EXECUTE;
        return true;
    }
    if (index) {
        auto found = index->find(name);
        if (found == index->end()) return false;
        *number = found->second;
        return true;
    }
    for (int32_t i = 0; i < g_Core.functions.count; ++i) {
        if (strcmp(g_Core.functions.entries[i].name, name) == 0) {
            *number = i;
            return true;
        }
    }
    return false;
}

} // namespace

bool Code_Function_Find(const char* name, int32_t* number) { return FindNamed(name, number, nullptr); }

bool Code_Function_GetInfo(int32_t number, const char** name, BuiltinFunction* function, int32_t* argumentCount,
                           uint8_t* flag)
{
    const BuiltinFunctionEntry* entry = Code_Function_Entry(number);
    if (!entry) return false;
    if (name) *name = entry->name;
    if (function) *function = entry->function;
    if (argumentCount) *argumentCount = entry->argumentCount;
    if (flag) *flag = entry->flag;
    return true;
}

const BuiltinFunctionEntry* Code_Function_Entry(int32_t number)
{
    return number >= 0 && number < g_Core.functions.count ? &g_Core.functions.entries[number] : nullptr;
}

int32_t Code_Function_Count() { return g_Core.functions.count; }

void Code_Function_SetSampling(bool sampling)
{
    g_Core.functions.inlineCount = sampling || g_Process.memoryLogging ? 0 : g_Core.functions.count;
}

void Code_Function_SetMemoryLogging(bool logging)
{
    g_Process.memoryLogging = logging;
    g_Core.functions.inlineCount = InlineCount();
}
int32_t Code_Function_Capacity() { return g_Core.functions.capacity; }

void BuiltinEntriesFree::operator()(BuiltinFunctionEntry* entries) const { MemoryManager_Free(entries); }

void Code_Function_Free()
{
    g_Core.functions = BuiltinTable{};
    g_RunningBuiltin = nullptr;
}

void Code_Function_ResolveNames(BuiltinNameRecord* records, size_t count)
{
    BuiltinIndex index;
    index.reserve(size_t(g_Core.functions.count));
    for (int32_t i = 0; i < g_Core.functions.count; ++i) index.emplace(g_Core.functions.entries[i].name, i);
    for (size_t i = 0; i < count; ++i) {
        if (FindNamed(records[i].name, &records[i].number, &index)) continue;
        const char* name = records[i].name ? records[i].name : "";
        size_t k = 0;
        while (k < g_Core.functions.missingNames.size() && g_Core.functions.missingNames[k] != name) ++k;
        if (k == g_Core.functions.missingNames.size()) g_Core.functions.missingNames.emplace_back(name);
        records[i].number = MissingNumber(k);
    }
}

ScriptValue& Code_CallBuiltinGate(CInstance* self, CInstance* other, ScriptValue& result, int32_t argc, int32_t number,
                                  ScriptValue** args)
{
    if (static_cast<uint32_t>(number) >= static_cast<uint32_t>(g_Core.functions.count)) [[unlikely]]
        return CallExtensionOrUnknown(result, number, argc, args);
    const BuiltinFunctionEntry* entry = &g_Core.functions.entries[number];
    // Many arguments, a negative count, or a registered count past the stack's slots.
    if (static_cast<uint32_t>(argc) > kStackArguments || entry->argumentCount > static_cast<int32_t>(kStackArguments))
        [[unlikely]] return CallWithHeapArguments(self, other, result, argc, number, args);

    ScriptValue copied[kStackArguments];
    for (int32_t i = 0; i < argc; ++i) memcpy(&copied[i], args[i], sizeof(ScriptValue));
    FillMissingArguments(copied, argc, entry->argumentCount);
    if (((result.kind - 1) & KIND_MASK) < 3) [[unlikely]] // a result still holding a string or array
        return CallEntryReleasing(entry, self, other, result, argc, copied);
    result.i64 = 0;
    result.flags = 0;
    result.kind = VALUE_UNDEFINED;
    const BuiltinFunctionEntry* previous = g_RunningBuiltin;
    g_RunningBuiltin = entry;
    if (g_Process.profilerFrameSampling) [[unlikely]] {
        ProfileScope sample(PROFILE_BUILTIN, uint32_t(number));
        entry->function(result, self, other, argc, copied);
    } else {
        entry->function(result, self, other, argc, copied);
    }
    g_RunningBuiltin = previous;
    return result;
}

ScriptValue& Code_CallBuiltinGateInPlace(CInstance* self, CInstance* other, ScriptValue& result, int32_t argc,
                                         int32_t number, ScriptValue* args)
{
    if (argc <= static_cast<int32_t>(kStackArguments)) {
        ScriptValue* given[kStackArguments];
        for (int32_t i = 0; i < argc; ++i) given[i] = &args[i];
        return Code_CallBuiltinGate(self, other, result, argc, number, given);
    }
    std::vector<ScriptValue*> given(static_cast<size_t>(argc));
    for (int32_t i = 0; i < argc; ++i) given[static_cast<size_t>(i)] = &args[i];
    return Code_CallBuiltinGate(self, other, result, argc, number, given.data());
}

const char* Code_RunningBuiltinName() { return g_RunningBuiltin ? g_RunningBuiltin->name : "<unknown>"; }

bool Code_CallExtension(int32_t number, int32_t argc, const ScriptValue* args, ScriptValue* result)
{
    return number >= CALLABLE_EXTENSION_BASE && g_CoreUpCalls.extensionCall &&
           g_CoreUpCalls.extensionCall(number, argc, args, result);
}
