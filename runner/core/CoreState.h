// The script core's state in one record, and its one reset.
//
// Core_Reset (the library table's "core" row) assigns `g_Core` fresh, which frees all the old record owned
// (the table's code objects, the constants' names and values, the built-in variables' names and the
// built-in functions' block are held by owning types): the code objects and the game's code information
// (`code`, CodeObject.cpp), the constant table (`constants`, Constants.cpp), the built-in variable table
// (`variables`, BuiltinVariables.cpp), the built-in functions and the names nothing had (`functions`,
// BuiltinRegistry.cpp), where the running code is (`execution`, ErrorReport.h), the error flags
// (`runtimeErrors`, RuntimeError.h), the actions' relative flag (`argumentRelative`), the error display
// (`errorDisplay`: an error that ended the last game neither silences nor names this game's errors), the
// random generator (`random`, Random.cpp: seed 0), the running game's facts with the game clock (`game`) and
// the names the tables above give the core (`names`, NameRegistry.h).
//
// The record's fields set by others, each set again after the reset in every pass:
// - The data file's general-information loader (gamefile/GeneralInfo.cpp): the running game's facts (`game`,
//   RunningGame.h), which the data file's row also publishes from the fresh general information.
// - The tables above, as they change (`names`): the object table and the timelines (instance, emptied with
//   them by its resets), the script table (instance) and the extension packages (services).
// - The shell and the data file for every pass: `pendingRoom` and `codeExecutionEnabled` (the shell's row puts them back as
//   well, then the command line, "-oldexec"), `constantsNoDllCalls` and the message boxes' game name
//   (`gameName`, every start-up), `optionConstants` (the options chunk's defaults) and the error display's
//   abort-on-every-error setting (both put back by the load column and set by every walk); the error form
//   (`errorForm`) is made afresh by every start-up.
//
// What stays outside the record, and why:
// - The up-call table (`g_CoreUpCalls`, CoreUpCalls.h): the wiring step fills it after the reset.
// - The list of every live code object (CodeObject.cpp), the events' own among them: each object joins it
//   when made and leaves it when deleted, whoever owns it, so it outlives the record's reset.
// - Kept by the process across passes: the process's record (`g_Process`, ProcessState.h: "-headless",
//   "-noerrors" and whether the running game returns to the game that started it, which the restart loop
//   decides from the way the last game ended; the consoles with their files, head-less mode and the debugger
//   link's listener, which the wiring step sets; the call gate's copy of whether the memory log is open; the
//   profiler), and apart from it, constant-initialised so that they hold whatever order the files' objects
//   are made and destroyed in: the memory manager's lock and total (MemoryManager.cpp), the pools' state and
//   the memory log's (MemoryPools.cpp, MemoryLog.cpp), the quit signal's mark (QuitSignal.cpp: set in signal
//   context), the out-of-memory end's mark that it has begun (FailedAllocation.cpp) and the clock's
//   (Timing.cpp; the main loop sets its sleep margin from each pass's options); the main thread's mark
//   (ThreadMark.cpp), and the text writer's visit counter (ValueText.cpp) and the event epoch (`g_EventEpoch`, EventEpoch.h), which only grow: an array's
//   mark of an older walk, or a range's epoch of an older write, must never look current.
// - Held only while a call runs, so never left to a next pass: the running built-in
//   (`g_RunningBuiltin`), the call stack's frames (`g_StackTraceHead`), and the failed indexed access
//   (`g_ArrayOutOfRange`, cleared before every access that reads it).
// - Test seams: the consoles' listener (Console.h), the process-exit hook (ProcessExit.h), the clock's
//   and the wait's (Timing.h) and the message pump's (MessagePump.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeEntries.h"
#include "runner/core/Constants.h"
#include "runner/core/EventEpoch.h"
#include "runner/core/HeldValue.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/OwnedPtr.h"
#include "runner/core/OwnedText.h"
#include "runner/core/Random.h"
#include "runner/core/RunningGame.h"
#include "runner/core/ScriptValue.h"

class CCode;
struct BuiltinFunctionEntry;

// The built-in function table the call gate reads (the registry's own; nothing else writes it). inlineCount
// is the number of entries the inline gate calls: the count, or 0 while the profiler samples or the memory
// log is open (every call then takes the whole gate), so the inline gate tests one number.
// Frees the table's block (BuiltinRegistry.cpp: the memory manager made it).
struct BuiltinEntriesFree {
    void operator()(BuiltinFunctionEntry* entries) const;
};

struct BuiltinTable {
    OwnedPtr<BuiltinFunctionEntry, BuiltinEntriesFree> entries;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t inlineCount = 0;
    // Names the compiled game asked for and nothing had; name k has the number -2 - k.
    std::vector<std::string> missingNames;
};

// The built-in variables: one fixed array of entries and the count in use.
struct BuiltinVariableTable {
    BuiltinVariableEntry entries[BUILTIN_VARIABLE_CAPACITY] = {};
    int32_t count = 0;
};

// The script constants: two parallel arrays (names and values) that grow by one per constant. The names
// are the allocator's own texts, so a name read stays where it is while later constants are added.
struct ConstantTableState {
    std::vector<OwnedText> names;
    std::vector<HeldValue> values;
};

// Deletes a code object of the table (CodeObject.cpp).
struct CodeObjectDelete {
    void operator()(CCode* code) const;
};

// The code objects: the table by code index (its objects first, so a fresh record deletes them before the
// rest goes), the game's code information and the code chunk's entries. The list of every live code object,
// the events' own among them, is not here: each object joins it when made and leaves it when deleted,
// whoever owns it (CodeObject.cpp).
struct CodeState {
    std::vector<OwnedPtr<CCode, CodeObjectDelete>> table;
    CodeGameInfo game;
    std::vector<BytecodeEntry> bytecode;
};

// What is running, as the error report reads it; the event code keeps it current.
struct ExecutionContext {
    EpochWord<int32_t> eventType = 0;
    EpochWord<int32_t> eventNumber = 0;   // or the timeline moment
    EpochWord<int32_t> objectIndex = -1;  // or the timeline index
    int32_t actionNumber = 0;
    const char* shaderName = nullptr;
    bool fragmentShader = false;
    EpochWord<const char*> codeName = nullptr; // the running code object, when one runs
    bool operator==(const ExecutionContext&) const = default;
};

// Settings and state of the error display.
// (The process's "-headless" and "-noerrors" switches are g_Process's, ProcessState.h.)
struct ErrorDisplayState {
    bool abortOnEveryError = false;
    bool ending = false;         // an error ended the game: later errors are ignored
    std::string lastError;
};

// The error dialog's form: its text and whether it offers "Ignore".
struct ErrorForm {
    bool created = false;
    std::string text;
    bool mayContinue = false;
};

// Error suppression (set around a debugger watch evaluation) and the flag a suppressed error sets.
struct RuntimeErrorState {
    bool suppressed = false;
    EpochWord<bool> occurred = false;
    bool operator==(const RuntimeErrorState&) const = default;
};

// The tables come in the order their reset has always freed them: the code objects (the rooms' creation
// codes among them), the constants, the built-in variables, the built-in functions.
struct CoreState {
    CodeState code;
    ConstantTableState constants;
    BuiltinVariableTable variables;
    BuiltinTable functions;
    bool constantsNoDllCalls = false;            // set by every start-up
    std::vector<OptionConstant> optionConstants; // the options chunk's defaults
    bool codeExecutionEnabled = true;            // cleared by "-oldexec"
    ExecutionContext execution;
    // argument_relative: set by the actions "relative" and the game's relative blocks, clear while any
    // event's code runs (each event puts the caller's value back after it).
    EpochWord<bool> argumentRelative = false;
    RuntimeErrorState runtimeErrors;
    ErrorDisplayState errorDisplay;
    ErrorForm errorForm;
    std::string gameName;                        // the message boxes' caption
    // Pending room change: ROOM_NONE, a room index, or one of the codes of GameState.h.
    EpochWord<int32_t> pendingRoom = -1;
    RandomState random = Random_MakeSeeded(0);
    // The running game's facts (RunningGame.h): the general information's switches and the game clock.
    RunningGame game;
    // The names the tables above give the core as they change (NameRegistry.h).
    NameRegistry names;
};
extern CoreState g_Core;

// Assigns the record fresh: the registries, the constants and the code objects emptied (the rooms, whose
// creation codes live there, are reset first), the execution context, the error flags and the error display
// cleared, the random generator seeded with 0, and the fields others set every pass at their start values.
void Core_Reset();
