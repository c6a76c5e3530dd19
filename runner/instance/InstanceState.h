// The instance library's state: its pass counters, requests and planner settings, the tables the load column
// empties, and where its other tables are.
//
// Instance_ResetPass (the library table's "instance" row) runs Instance_ResetSubsystem, which deletes the
// requests first, then assigns `g_Instance` fresh but the slot count, the paths, the scripts and the time
// lines. Each of the library's other tables is one struct beside the code that keeps it, put back by that
// reset: the instances with their id map, last id and step change lists (`g_Room`, RoomInstances.cpp), the
// objects (`g_ObjectTable`, ObjectTable.cpp), the script-object table and pool (`g_Objects`, ObjectBase.cpp),
// the global object (`g_Globals`, Variables.cpp), the name tables (`g_Names`, VariableNames.cpp), the
// variable layouts (`g_Layouts`, VariableLayout.cpp), the with-list (`g_With`, With.cpp) and the collision
// tree (`g_Tree`, CollisionTreeMode.cpp; its generation only grows, so an entry of an older tree never looks
// held).
//
// The library's other state, and what puts it back:
// - The same row's pass reset, before and after Instance_ResetSubsystem: the built-in variables
//   (`g_BuiltinState`, builtinvars/), the motion grids (`g_Grids`, MotionGrid.cpp) and the event lists with
//   the collision pairs (`g_Lists`, EventLists.cpp). Another row: the actions' relative flag
//   (`g_ArgumentRelative`, Event.h: set only while an action or a relative block runs; the action built-ins'
//   row clears it). The start-up column empties
//   the paths, which the same row's load reset empties again before every walk, as it does the objects, the
//   scripts and the time lines. The shut-down steps free the motion grids, the paths, the event lists, the
//   scripts with the global-init list and the time lines; every pass ends with the shut-down.
// - Set on every load, kept by the reset: the slot count, which the code chunk sets and tests set before
//   their fixtures, and `g_InstanceOptions`, which the chunk loader fills.
// - The up-call table (`g_InstanceHooks`, InstanceHooks.h): the wiring step fills it after the reset.
// - Kept by the process: the input's first-update mark (`g_FirstUpdate`: only the process's first update
//   copies the frame state over the live state), the handlers' generation (`g_HandlersGeneration`, which only
//   grows: a cache entry of an older generation must never look current), the next key of a variable
//   layout's view (`g_NextViewKey`, VariableLayout.cpp: only grows, so that a place the kit noted for a
//   key of a layout that has gone never matches another array), the spare variable cells
//   (`g_Cells`, ObjectVarMap.cpp) and the collision passes' arrays (`g_PassArrays`, CollisionPass.cpp: kept
//   for the next pass, in use only while a pass runs).
// - Test seams: the event ranges' checks and their count of misses (EventRange.cpp).
// - Constant: the empty event list handed out for an event out of range (`g_EmptyList`).
// - Held only while a call runs, so never left to a next pass: the running event (`g_CurrentEvent`), the
//   running script's arguments (`g_ScriptArguments`), `async_load` (`g_AsyncLoad`), a collision pass's move
//   watch (`g_MoveWatch`), the grid search's reached cells (`g_Reached`, MotionGrid.cpp), the variable
//   lookup's not-found flag (`g_NotFound`), the event-name buffers (`g_NameBuffer`, `g_KeyBuffer`), the
//   activation region (`g_ActivationRegion`) and the room of the slot the pool handed out last, until its
//   instance's constructor takes it (`g_TakenSpace`, InstancePool.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runner/instance/MotionPlan.h"

class CPath;
class CScript;
class CTimeLine;
struct CompiledScriptEntry;
struct HTTP_REQ_CONTEXT;

struct PathEntry {
    std::unique_ptr<CPath> path;
    std::string name;
};

struct ScriptTable {
    std::vector<CScript*> scripts;
    std::vector<int32_t> globalInit;
    const CompiledScriptEntry* compiled = nullptr;
    int32_t compiledCount = 0;
    // Index by name (the last of a name wins, as a search from the end finds it), made on the first look-up
    // after the table changed. Its keys view the scripts' own names.
    std::unordered_map<std::string_view, int32_t> byName;
    bool byNameMade = false;
};

struct TimeLineSlot {
    CTimeLine* timeline = nullptr;
    std::string name;
};

struct InstanceState {
    // The event-pass number: every pass takes it and adds 1; an instance keeps the value at its creation.
    uint64_t passNumber = 0;
    // Instances destroyed by the commands since the last purge; the purge reads and clears it.
    int32_t destroyedCount = 0;
    struct Requests {
        HTTP_REQ_CONTEXT* head = nullptr; // owned: Async_ResetRequests deletes the list
        int32_t nextId = 0;
    } requests;
    // The potential-field planner's settings (mp_potential_settings).
    PotentialSettings potential;

    // Kept by Instance_ResetSubsystem; the load column empties them before every walk and the shut-down
    // frees them.
    int32_t slotCount = 0;         // variable slots of an instance: set by the code chunk on every load
    std::vector<PathEntry> paths;  // also emptied by the start-up column
    ScriptTable scripts;           // with the global-init list
    std::vector<TimeLineSlot> timeLines;
};
extern InstanceState g_Instance;
