// Built-in function registry and the call gate of compiled code.
//
// Families register their built-ins at start-up (Code_Function_Add, or a table through
// Code_Function_AddTable); an entry's number is its position and stays fixed while the table grows.
// At load, each built-in name the compiled game uses is resolved to a number (Code_Function_ResolveNames)
// and compiled code calls through Code_CallBuiltin with that number (game code, which makes its own values
// of a call's arguments, through Code_CallBuiltinInPlace). The gate records the running built-in, whose name
// the argument errors print.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/CoreState.h"
#include "runner/core/ScriptValue.h"

class CInstance;

// A built-in: result (arrives released and undefined), self, other, argument count, arguments (bit copies
// holding no references: read them, never release them).
using BuiltinFunction = void (*)(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);

constexpr size_t BUILTIN_NAME_SIZE = 64; // 63 characters and the terminator
constexpr int32_t BUILTIN_VARIABLE_ARGS = -1;
constexpr int32_t BUILTIN_TABLE_GROWTH = 500;

constexpr int32_t BUILTIN_INLINE_ARGUMENTS = 4; // the most arguments the inline gate takes

struct BuiltinFunctionEntry {
    char name[BUILTIN_NAME_SIZE];
    BuiltinFunction function;
    int32_t argumentCount; // -1: variable; such built-ins check the count themselves
    uint8_t flag;          // given at registration, reported by Code_Function_GetInfo
    int32_t reserved;      // -1
    // Decided when the entry is added or replaced, for the inline gate: what a call given k arguments calls.
    // That is the function itself when no slot up to the registered count is missing (and, for k = 0, the
    // function was not replaced); otherwise a step into the whole gate, which fills the missing slots.
    BuiltinFunction inlineCalls[BUILTIN_INLINE_ARGUMENTS + 1];
    // Unset values: the arguments the inline gate hands a call without any; the whole gate's step finds the
    // entry from them.
    ScriptValue noArguments[BUILTIN_INLINE_ARGUMENTS];
    bool replaced; // Code_Function_Replace gave it another function
};

// One line of a family's registration table.
struct BuiltinRegistration {
    const char* name;
    BuiltinFunction function;
    int32_t argumentCount;
    uint8_t flag;
};

// Appends an entry and returns the new count. Duplicates are not looked for (a later one is never found).
// A null or empty name, a name of 64 characters or more, or a null function is refused: the console gets
// a line and the count stays.
int32_t Code_Function_Add(const char* name, BuiltinFunction function, int32_t argumentCount, uint8_t flag);
// Registers every line of a family's table in order; returns the new count.
int32_t Code_Function_AddTable(const BuiltinRegistration* table, size_t count);
template <size_t N>
int32_t Code_Function_AddTable(const BuiltinRegistration (&table)[N]) { return Code_Function_AddTable(table, N); }
// The first entry with exactly that name gets the new function; nothing when there is none.
void Code_Function_Replace(const char* name, BuiltinFunction function);

// Callable-name numbers.
constexpr int32_t CALLABLE_SCRIPT_BASE = 100000;
constexpr int32_t CALLABLE_SCRIPT_EXECUTE = 499999; // interpreted games only
constexpr int32_t CALLABLE_EXTENSION_BASE = 500000; // extension functions: 500,000 + id
// Calls the extension function of a callable number from CALLABLE_EXTENSION_BASE up (the interpreter's as
// the gate's); false when the number routes nowhere.
bool Code_CallExtension(int32_t number, int32_t argc, const ScriptValue* args, ScriptValue* result);

// The number a name calls: a script (100,000 + index), an extension function (500,000 + id; both by the
// names their tables gave the core, NameRegistry.h), in an interpreted game "script_execute"
// (499,999), else the first built-in of that exact name; -1 and false when nothing has the name. A number
// from 500,000 up given to Code_CallBuiltin calls the extension function.
bool Code_Function_Find(const char* name, int32_t* number);
// Fills the outputs for 0 <= number < count (any output may be null); otherwise leaves them untouched.
bool Code_Function_GetInfo(int32_t number, const char** name, BuiltinFunction* function, int32_t* argumentCount,
                           uint8_t* flag);
const BuiltinFunctionEntry* Code_Function_Entry(int32_t number); // null outside the table
int32_t Code_Function_Count();
int32_t Code_Function_Capacity();
// Frees the table (count and capacity 0) and forgets the unresolved names; the restart loop fills it again.
void Code_Function_Free();

// One line of the compiled game's built-in-name table; the loader fills `number`.
struct BuiltinNameRecord {
    const char* name;
    int32_t number;
};
// Resolves every record with Code_Function_Find. A name that nothing has gets a number of its own that
// the gate answers with a runtime error naming it, so a call never reaches a missing entry.
void Code_Function_ResolveNames(BuiltinNameRecord* records, size_t count);

// The entry being executed (innermost), or null outside any built-in. A call without arguments through the
// inline gate leaves it as it was: such a built-in has no argument whose error would name it, and whatever
// else reads the name takes the whole gate (the profiler while it samples, the memory log while it is open,
// a replaced function).
extern const BuiltinFunctionEntry* g_RunningBuiltin;

// The table the gate reads is `g_Core.functions` (CoreState.h); Code_Function_Free assigns it fresh (the
// shut-down's step), as the core's reset does with the whole record.
// The profiler tells the gate when its sampling starts and stops.
void Code_Function_SetSampling(bool sampling);
// The memory log tells the gate when it opens and closes (it names the running built-in of every block).
void Code_Function_SetMemoryLogging(bool logging);

// The whole gate, for every call the inline part below does not take.
ScriptValue& Code_CallBuiltinGate(CInstance* self, CInstance* other, ScriptValue& result, int32_t argc, int32_t number,
                                  ScriptValue** args);
// The whole gate for arguments handed in place (Code_CallBuiltinInPlace).
ScriptValue& Code_CallBuiltinGateInPlace(CInstance* self, CInstance* other, ScriptValue& result, int32_t argc,
                                         int32_t number, ScriptValue* args);

// Whether the inline gate takes a call: an entry of the table given at most four arguments, a result holding
// nothing to release, neither the profiler sampling nor the memory log open.
inline bool Code_InlineGateTakes(int32_t number, int32_t argc, const ScriptValue& result)
{
    return static_cast<uint32_t>(number) < static_cast<uint32_t>(g_Core.functions.inlineCount) &&
           static_cast<uint32_t>(argc) <= static_cast<uint32_t>(BUILTIN_INLINE_ARGUMENTS) &&
           ((result.kind - 1) & KIND_MASK) >= 3;
}

// The inline gate's call of an entry it takes, given the arguments side by side: a fresh result, and the entry
// recorded as running around a call with arguments. What the entry needs for the number of arguments given was
// decided when it was added (inlineCalls), so the call is not tested again.
inline ScriptValue& Code_CallInlineEntry(BuiltinFunctionEntry* entry, CInstance* self, CInstance* other,
                                         ScriptValue& result, int32_t argc, ScriptValue* args)
{
    result.i64 = 0;
    result.flags = 0;
    result.kind = VALUE_UNDEFINED;
    if (argc == 0) {
        entry->inlineCalls[0](result, self, other, 0, entry->noArguments);
        return result;
    }
    const BuiltinFunctionEntry* previous = g_RunningBuiltin;
    g_RunningBuiltin = entry;
    entry->inlineCalls[argc](result, self, other, argc, args);
    g_RunningBuiltin = previous;
    return result;
}

// The gate: copies the arguments (bit for bit), fills the slots past them up to the registered count with
// unset values (the built-in still gets the given count), frees `result`, records the entry as running,
// calls it and restores the previous running built-in. A number that names no entry is a runtime error (naming the
// function when resolution met its name); `result` is then undefined.
// Inline here for the commonest call (Code_InlineGateTakes).
inline ScriptValue& Code_CallBuiltin(CInstance* self, CInstance* other, ScriptValue& result, int32_t argc,
                                     int32_t number, ScriptValue** args)
{
    if (Code_InlineGateTakes(number, argc, result)) [[likely]] {
        ScriptValue copied[BUILTIN_INLINE_ARGUMENTS];
        for (int32_t i = 0; i < argc; ++i) copied[i] = *args[i];
        return Code_CallInlineEntry(&g_Core.functions.entries[number], self, other, result, argc, copied);
    }
    return Code_CallBuiltinGate(self, other, result, argc, number, args);
}

// The gate for arguments handed in place: `args` holds the argc values side by side, in storage that belongs to
// the call and not to the caller's variables (game code's call makes its own values of the arguments). The
// built-in is handed that storage itself, with no copy; it reads the values and never releases them, and the
// call releases them afterwards. Everything else is as Code_CallBuiltin does it: the result, the errors, the
// running built-in, and missing slots filled with unset values (in the whole gate's own copy, so the storage
// holds just the given values).
inline ScriptValue& Code_CallBuiltinInPlace(CInstance* self, CInstance* other, ScriptValue& result, int32_t argc,
                                            int32_t number, ScriptValue* args)
{
    if (Code_InlineGateTakes(number, argc, result)) [[likely]]
        return Code_CallInlineEntry(&g_Core.functions.entries[number], self, other, result, argc, args);
    return Code_CallBuiltinGateInPlace(self, other, result, argc, number, args);
}
// Its name, or "<unknown>" outside any built-in.
const char* Code_RunningBuiltinName();
