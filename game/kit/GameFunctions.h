// Game functions that register themselves where they are defined, under the names the runner binds:
//
//   SCRIPT(scr_Parser) { ... RETURN(v); }            rux_Script_scr_Parser
//   EVENT(obj_Logs, Create) { ... }                  rux_Object_obj_Logs_Create_0
//   EVENT(obj_Logs, Alarm, 3) { ... }                rux_Object_obj_Logs_Alarm_3
//   EVENT(obj_Logs, User, 2) { ... }                 rux_Object_obj_Logs_Other_12
//   EVENT(obj_Logs, Collision, obj_Player) { ... }   rux_Object_obj_Logs_Collision_<obj_Player's index>
//   EVENT(obj_Logs, KeyPress, vk_f1) { ... }         rux_Object_obj_Logs_KeyPress_112
//   EVENT(obj_Logs, Other, 58) { ... }               the kind's word and the number as they stand
//   MOMENT(tl_Intro, 2) { ... }                      Timeline_tl_Intro_2 (the third moment, whatever its time)
//   ROOM_CREATE(rm_Menu) { ... }                     rux_Room_rm_Menu_Create
//   INSTANCE_CREATE(rm_Menu, 100012) { ... }         rux_RoomCC_rm_Menu_100012_Create
//
// The named events without a number (EVENT(obj, Animation_End)) are listed in game/kit/EventShortNames.h.
//
// Each links its stack-trace frame and makes its self and other current for the kit. An empty body is
// still a registered function, so an empty event counts as a handler (and replaces an inherited one).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/kit/CallForms.h"
#include "game/kit/Context.h"
#include "game/kit/EventLoop.h"
#include "game/kit/EventShortNames.h"
#include "game/kit/ForEach.h"
#include "game/kit/Value.h"
#include "runner/gamefile/CompiledGameLink.h"

class CInstance;

namespace kit {

// Adds a function to the table; the table is put in its fixed order when it is first read.
class Registered {
public:
    Registered(std::string name, CompiledFunction function, CompiledFunction loop = nullptr,
               const DenseForm* dense = nullptr);
    // The name it is registered under (the frame name of its calls).
    const char* Name() const { return name_; }

private:
    const char* name_;
};

// "rux_Object_<object>_<Event>_<number>" of an event: `kind` is the macro's word (User n is Other 10 + n),
// `subtype` its number, object index or key.
std::string EventName(const char* object, const char* kind, int64_t subtype);

// Two functions registered under one name (two spellings of one event): the names, empty when none.
std::vector<std::string> DuplicateFunctionNames();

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

// Declares a script for direct calls: `scr_Parser()` calls rux_Script_scr_Parser. A declaration may be
// repeated (a header and the file that includes it may both declare one); SCRIPT defines it.
#define DECLARE_SCRIPT(name)                                                                                    \
    void rux_Script_##name(CInstance* self, CInstance* other, ScriptValue* result, int32_t argc, ScriptValue** args); \
    namespace kit::scripts {                                                                                    \
    extern const ::kit::Script name;                                                                            \
    }

#define KIT_REGISTER_AS(symbol, name) \
    static const ::kit::Registered kit_registered_##symbol(name, reinterpret_cast<CompiledFunction>(&symbol))
#define KIT_REGISTER(symbol) KIT_REGISTER_AS(symbol, #symbol)

// The file's own namespace. In a unity batch of the game folder (CMake's UNITY_BUILD_UNIQUE_ID is
// KIT_UNITY_FILE, defined anew before each file) every file of the batch has its own, so that two files'
// declarations do not meet; the functions of EVENT, SCRIPT and the like are defined in it and find their
// own file's names first. Expanded where it is used (the kit is precompiled before any file's id is
// defined); outside a batch the name is kit_file_KIT_UNITY_FILE.
#define KIT_FILE KIT_JOIN(kit_file_, KIT_UNITY_FILE)

// A function's body is defined in its file's code namespace, inside the file's namespace (game/kit/
// Declarations.h): it finds the file's own helpers (FILE_LOCAL_BEGIN) first, then the file's variables.
// The code namespace is the file's alone: the file's variables are also seen from outside, its helpers
// are not.
#define KIT_FILE_CODE KIT_FILE::kit_code
#define KIT_IN_FILE(...)      \
    namespace kit::vars {     \
    namespace {               \
    namespace KIT_FILE_CODE { \
    __VA_ARGS__;              \
    }                         \
    }                         \
    }

#define SCRIPT(name)                                                                                            \
    DECLARE_SCRIPT(name)                                                                                        \
    constinit const ::kit::Script kit::scripts::name{&rux_Script_##name};                                       \
    KIT_IN_FILE(void kit_body_rux_Script_##name(const ::kit::ScriptArgs& argument))                             \
    void rux_Script_##name(CInstance* self, CInstance* other, ScriptValue* result, int32_t argc, ScriptValue** args) \
    {                                                                                                           \
        ::kit::FunctionScope scope("rux_Script_" #name, self, other);                                          \
        ::kit::vars::KIT_FILE_CODE::kit_body_rux_Script_##name(::kit::ScriptArgs(result, argc, args));              \
    }                                                                                                           \
    KIT_REGISTER(rux_Script_##name);                                                                            \
    void ::kit::vars::KIT_FILE_CODE::kit_body_rux_Script_##name([[maybe_unused]] const ::kit::ScriptArgs& argument)

// Ends a script with a result.
#define RETURN(value) return argument.Return(value)

#define KIT_CODE_AS(symbol, name)                                                                               \
    KIT_IN_FILE(void kit_body_##symbol())                                                                       \
    void symbol(CInstance* self, CInstance* other);                                                             \
    KIT_REGISTER_AS(symbol, name);                                                                              \
    void symbol(CInstance* self, CInstance* other)                                                              \
    {                                                                                                           \
        ::kit::FunctionScope scope(kit_registered_##symbol.Name(), self, other);                               \
        ::kit::vars::KIT_FILE_CODE::kit_body_##symbol();                                                             \
    }                                                                                                           \
    void ::kit::vars::KIT_FILE_CODE::kit_body_##symbol()
#define KIT_CODE(symbol) KIT_CODE_AS(symbol, #symbol)

// EVENT(object, Named) or EVENT(object, Kind, subtype).
#define EVENT(object, ...) KIT_EVENT_PICK(__VA_ARGS__, KIT_EVENT_WITH_SUBTYPE, KIT_EVENT_NAMED, )(object, __VA_ARGS__)
#define KIT_EVENT_PICK(a, b, chosen, ...) chosen
#define KIT_EVENT_APPLY(macro, ...) macro(__VA_ARGS__)
#define KIT_EVENT_NAMED(object, named) KIT_EVENT_APPLY(KIT_EVENT_WITH_SUBTYPE, object, KIT_EVENT_##named)
#define KIT_EVENT_WITH_SUBTYPE(object, kind, subtype)                                                          \
    KIT_EVENT_AS(rux_Object_##object##_##kind##_##subtype, ::kit::EventName(#object, #kind, (subtype)))
// An event's code in both forms: the loop over an instance range that an event pass runs, with the body
// inlined into it, and the single call, which is the loop over a range of one (so the body is compiled once).
#define KIT_EVENT_AS(symbol, name)                                                                              \
    KIT_IN_FILE([[gnu::always_inline]] inline void kit_body_##symbol())                                         \
    KIT_EVENT_ENTRIES(symbol, name)                                                                             \
    inline void ::kit::vars::KIT_FILE_CODE::kit_body_##symbol()
// The two entries of an event, registered under its name (with the dense form, when there is one, after
// them): the single call (a range of one) and the loop the pass runs, which runs the body once an instance
// in the range.
#define KIT_EVENT_ENTRIES(symbol, name, ...)                                                                    \
    void symbol(CInstance* self, CInstance* other);                                                             \
    void symbol##_loop(::EventRange& range);                                                                    \
    static const ::kit::Registered kit_registered_##symbol(name, reinterpret_cast<CompiledFunction>(&symbol),  \
                                                           reinterpret_cast<CompiledFunction>(&symbol##_loop)  \
                                                           __VA_OPT__(, ) __VA_ARGS__);                         \
    void symbol(CInstance* self, CInstance* other)                                                              \
    {                                                                                                           \
        ::EventRange one(self, other);                                                                          \
        symbol##_loop(one);                                                                                     \
    }                                                                                                           \
    void symbol##_loop(::EventRange& range)                                                                     \
    {                                                                                                           \
        ::kit::LoopScope scope(kit_registered_##symbol.Name(), range);                                         \
        scope.Run([] { ::kit::vars::KIT_FILE_CODE::kit_body_##symbol(); });                                      \
    }
#define MOMENT(timeline, moment) KIT_CODE(Timeline_##timeline##_##moment)
#define ROOM_CREATE(room) KIT_CODE(rux_Room_##room##_Create)
#define INSTANCE_CREATE(room, id) KIT_CODE(rux_RoomCC_##room##_##id##_Create)
