// Game functions that register themselves where they are defined, under the names the runner binds:
//
//   SCRIPT(scr_Parser) { ... RETURN(v); }            rux_Script_scr_Parser
//   EVENT(obj_Logs, Create, 0) { ... }               rux_Object_obj_Logs_Create_0
//   MOMENT(tl_Intro, 30) { ... }                     Timeline_tl_Intro_30
//   ROOM_CREATE(rm_Menu) { ... }                     rux_Room_rm_Menu_Create
//   INSTANCE_CREATE(rm_Menu, 100012) { ... }         rux_RoomCC_rm_Menu_100012_Create
//
// Each links its stack-trace frame and makes its self and other current for the kit. An empty body is
// still a registered function, so an empty event counts as a handler (and replaces an inherited one).
#pragma once
#include <cstdint>
#include <vector>

#include "game/kit/CallForms.h"
#include "game/kit/Context.h"
#include "game/kit/Value.h"
#include "runner/shell/CompiledGameLink.h"

class CInstance;

namespace kit {

// Adds a function to the table; the table is put in its fixed order when it is first read.
struct Registered {
    Registered(const char* name, CompiledFunction function);
};

// Every registered function, sorted by name (byte order): position is the code index the game's data
// file gives. The data builder sorts the same names the same way.
const std::vector<CompiledFunctionRecord>& FunctionTable();
// The code index of a function name, or -1.
int32_t CodeIndexOf(const char* name);

// A script's arguments and its result, as the runner passes them.
class ScriptArgs {
public:
    ScriptArgs(ScriptValue* result, int32_t count, ScriptValue** values) : result_(result), count_(count), values_(values) {}
    int32_t Count() const { return count_; }
    // Argument n; one the caller did not pass reads as undefined.
    Value operator[](int32_t n) const;
    void Return(const Value& value) const;

private:
    ScriptValue* result_;
    int32_t count_;
    ScriptValue** values_;
};

using ScriptEntry = void (*)(CInstance* self, CInstance* other, ScriptValue* result, int32_t argc, ScriptValue** args);

// Calls a script directly with the running function's self and other; its result (real 0 when it
// returns none).
Value CallScript(ScriptEntry script, int32_t line, int32_t argc, ScriptValue** args);

struct Script : CallForms<Script> {
    ScriptEntry entry;
    constexpr explicit Script(ScriptEntry e) : entry(e) {}
    Value Call(int32_t line, int32_t argc, ScriptValue** args) const { return CallScript(entry, line, argc, args); }
};

} // namespace kit

// Declares a script for direct calls: `scr_Parser()` calls rux_Script_scr_Parser.
#define DECLARE_SCRIPT(name)                                                                                    \
    void rux_Script_##name(CInstance* self, CInstance* other, ScriptValue* result, int32_t argc, ScriptValue** args); \
    namespace kit::scripts {                                                                                    \
    inline constexpr ::kit::Script name{&rux_Script_##name};                                                    \
    }

#define KIT_REGISTER(symbol) \
    static const ::kit::Registered kit_registered_##symbol(#symbol, reinterpret_cast<CompiledFunction>(&symbol))

#define SCRIPT(name)                                                                                            \
    static void kit_body_rux_Script_##name(const ::kit::ScriptArgs& argument);                                 \
    void rux_Script_##name(CInstance* self, CInstance* other, ScriptValue* result, int32_t argc, ScriptValue** args) \
    {                                                                                                           \
        ::kit::FunctionScope scope("rux_Script_" #name, self, other);                                          \
        kit_body_rux_Script_##name(::kit::ScriptArgs(result, argc, args));                                     \
    }                                                                                                           \
    KIT_REGISTER(rux_Script_##name);                                                                            \
    static void kit_body_rux_Script_##name([[maybe_unused]] const ::kit::ScriptArgs& argument)

// Ends a script with a result.
#define RETURN(value) return argument.Return(value)

#define KIT_CODE(symbol)                                                                                        \
    static void kit_body_##symbol();                                                                            \
    void symbol(CInstance* self, CInstance* other)                                                              \
    {                                                                                                           \
        ::kit::FunctionScope scope(#symbol, self, other);                                                      \
        kit_body_##symbol();                                                                                    \
    }                                                                                                           \
    KIT_REGISTER(symbol);                                                                                       \
    static void kit_body_##symbol()

#define EVENT(object, event, number) KIT_CODE(rux_Object_##object##_##event##_##number)
#define MOMENT(timeline, moment) KIT_CODE(Timeline_##timeline##_##moment)
#define ROOM_CREATE(room) KIT_CODE(rux_Room_##room##_Create)
#define INSTANCE_CREATE(room, id) KIT_CODE(rux_RoomCC_##room##_##id##_Create)
