// What one game file names besides the runner's built-ins and the assets: its user variables and the
// scripts it calls, each file on its own, so that adding a variable or a script rebuilds only the files
// that name it.
//
//   VARIABLES(hp, target_List, mission_Keys);   hp (self's), other.hp, self.hp, global.mission_Keys
//   SCRIPTS(scr_Damage, obj_add);               scr_Damage(a, b) calls rux_Script_scr_Damage
//
// Each appears at most once in a file, before the code that uses the names. A file that uses self,
// other or global (even for built-ins only, `other.x`) declares VARIABLES, with an empty list if need be.
// A header declares no variables: it leaves them to the files that include it.
//
// In a unity batch each file's names stay its own inside its registered functions (EVENT, SCRIPT, ...);
// a file's other functions (helpers) see the names of every file of the batch so far, so a name that two
// files of one batch declare is ambiguous there. A file keeps its own helpers in its own namespace, where
// they find its names first and where their names meet no other file's:
//
//   FILE_LOCAL_BEGIN
//   void Toggle() { STATE = STATE == ON ? OFF : ON; }
//   FILE_LOCAL_END
//
// They share the namespace of the file's registered functions, which no other file sees. A function
// declared in a header (shared by several files) is defined outside it; it names the file's own self,
// other, global or variables that other files also declare, and the file's helpers, with
// FILE_NAMES(global, hp) (or only the helpers with FILE_HELPERS) first.
#pragma once
#include "game/kit/ForEach.h"
#include "game/kit/GameFunctions.h"
#include "game/kit/RunnerNames.h"
#include "game/kit/NamedVariables.h"

#define KIT_VARIABLE_NAME(n) ::kit::VariableName kit_name_##n{#n};
#define KIT_VARIABLE_BARE(n) [[maybe_unused]] constexpr ::kit::InstanceVar n{kit_name_##n};
#define KIT_VARIABLE_MEMBER(n) [[maybe_unused]] static constexpr ::kit::InstanceVar n{kit_name_##n, W};
#define KIT_GLOBAL_MEMBER(n) [[maybe_unused]] static constexpr ::kit::GlobalVar n{kit_name_##n};
#define KIT_VARIABLE_HIDDEN(n) [[maybe_unused]] static constexpr ::kit::detail::Hidden n{};

#define VARIABLES(...) KIT_VARIABLES_WITH(KIT_FOR_EACH, __VA_ARGS__)
// The same for a long list written as a list macro, `#define NAMES(X) X(hp) X(target)` and then
// VARIABLE_LIST(NAMES) (the tests' shared list). Its names expand in one step: a list of a thousand
// through VARIABLES' repeated rescans leaves a compiler so many macro locations to keep that a
// precompiled header with it costs every file that includes it seconds.
#define VARIABLE_LIST(list) KIT_VARIABLES_WITH(KIT_FOR_EACH_OF_LIST, list)
#define KIT_FOR_EACH_OF_LIST(macro, list) list(macro)

#define KIT_VARIABLES_WITH(for_each, ...)                                                                       \
    namespace kit::vars {                                                                                       \
    namespace {                                                                                                 \
    namespace KIT_FILE {                                                                                        \
    for_each(KIT_VARIABLE_NAME, __VA_ARGS__)                                                                    \
    for_each(KIT_VARIABLE_BARE, __VA_ARGS__)                                                                    \
    template <::kit::Who W> struct FileVariables : BuiltinMembers<W> {                                          \
        for_each(KIT_VARIABLE_MEMBER, __VA_ARGS__)                                                              \
        ::kit::InstanceVar operator[](const ::kit::InstanceVar& var) const { return ::kit::InstanceVar(var, W); } \
        ::kit::BuiltinVar operator[](const ::kit::BuiltinVar& var) const { return ::kit::BuiltinVar(var, W); }  \
        /* As a value (a with target): -1 for self, -2 for other. */                                           \
        constexpr operator int() const { return W == ::kit::Who::Self ? -1 : -2; }                            \
    };                                                                                                          \
    [[maybe_unused]] constexpr FileVariables<::kit::Who::Self> self;                                            \
    [[maybe_unused]] constexpr FileVariables<::kit::Who::Other> other;                                          \
    struct FileGlobals {                                                                                        \
        for_each(KIT_GLOBAL_MEMBER, __VA_ARGS__)                                                                \
        constexpr operator int() const { return -5; }                                                           \
    };                                                                                                          \
    [[maybe_unused]] constexpr FileGlobals global;                                                              \
    /* The file's names as a dense body sees them: none (game/kit/DenseEvent.h). */                            \
    struct FileNamesHidden {                                                                                    \
        for_each(KIT_VARIABLE_HIDDEN, __VA_ARGS__)                                                              \
        [[maybe_unused]] static constexpr ::kit::detail::Hidden self{}, other{}, global{};                      \
    };                                                                                                          \
    namespace kit_code {} /* the file's code and helpers (KIT_IN_FILE, FILE_LOCAL_BEGIN) */                     \
    }                                                                                                           \
    /* For the file's other functions, and kit::vars::name. */                                                 \
    using namespace KIT_FILE;                                                                                   \
    }                                                                                                           \
    }                                                                                                           \
    static_assert(true)

#define FILE_LOCAL_BEGIN   \
    namespace kit::vars {    \
    namespace {              \
    namespace KIT_FILE_CODE {
#define FILE_LOCAL_END \
    }                  \
    }                  \
    }                  \
    static_assert(true)

// In a function outside the file's namespace: the file's helpers, and (FILE_NAMES) the file's own self,
// other, global or variables that other files of a batch also declare.
#define FILE_HELPERS using namespace ::kit::vars::KIT_FILE_CODE
#define KIT_FILE_NAME(n) using ::kit::vars::KIT_FILE::n;
#define FILE_NAMES(...) FILE_HELPERS; KIT_FOR_EACH(KIT_FILE_NAME, __VA_ARGS__) static_assert(true)

#define KIT_SCRIPT_DECLARATION(n) DECLARE_SCRIPT(n)
#define SCRIPTS(...) KIT_FOR_EACH(KIT_SCRIPT_DECLARATION, __VA_ARGS__) static_assert(true)
