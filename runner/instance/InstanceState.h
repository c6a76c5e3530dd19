// The instance library's state in one record, `g_Instance`: a pass part, a load part, and what every walk sets.
//
// The pass part `InstancePass` holds what a pass makes: the built-in variables (`builtins`,
// builtinvars/BuiltinVariableState.h), the with-list, the instances with their id map, last id and step change
// lists (`room`, RoomInstances.cpp), the objects (`objects`, ObjectTable.cpp), the global object (`globals`,
// Variables.cpp), the name tables with the local names (`names`, VariableNames.cpp), the variable layouts (`layouts`,
// VariableLayout.cpp), the script-object table and pool (`scriptObjects`, ObjectBase.cpp), the request list
// (AsyncRequests.cpp), the counters, the planner settings, the collision tree (`tree`, CollisionTreeMode.cpp),
// the event lists with the collision pairs (`eventLists`, EventLists.cpp), the grid search's queue and the
// motion grids (`grids`, MotionGrid.cpp). Instance_ResetPass (the library table's "instance" row) assigns it
// fresh; each owning field lets go of what it held as the fresh one is moved over it (the captions are held
// values). Before it the instances leave the with-list and the collision tree's lists; across it the
// running room's header pointer (the rooms' own) is kept and the tree's generation moves on (it only grows, so
// an entry of an older tree never looks held); after it the captions are made again.
//
// The load part `InstanceLoad` (the paths, the scripts and the time lines) is assigned fresh by the same
// row's load reset before every walk, after it empties the objects; the start-up column empties the paths.
// The shut-down steps free the motion grids, the paths, the event lists, the scripts with the global-init
// list and the time lines; every pass ends with the shut-down.
//
// Set on every walk, kept by the resets: the compiled game's script entries, bound before the load reset;
// the slot count, which the code chunk sets and tests set before their fixtures; and `options`, which the
// chunk loader fills.
//
// What stays outside the record, and why:
// - The up-call table (`g_InstanceHooks`, InstanceHooks.h): the wiring step fills it after the reset.
// - The running code's argument_relative, which the actions and relative blocks set and every event's code
//   runs with clear: the core's (`g_Core.argumentRelative`, core/CoreState.h), so that the game kit's event
//   headers, which read it inline, need none of this record's tables.
// - The input state (input/IOState.h): the input's own.
// - Kept by the process: the handlers' generation (`g_HandlersGeneration`, which only grows: a cache entry
//   of an older generation must never look current), the next key of a variable layout's view
//   (`g_NextViewKey`, VariableLayout.cpp: only grows, so that a place the kit noted for a key of a layout
//   that has gone never matches another array), the spare variable cells (`g_Cells`, ObjectVarMap.cpp) and
//   the collision passes' arrays (`g_PassArrays`, CollisionPass.cpp: kept for the next pass, in use only
//   while a pass runs).
// - Test seams: the event ranges' checks and their count of misses (EventRange.cpp).
// - Constant: the empty event list handed out for an event out of range (`g_EmptyList`).
// - Held only while a call runs, so never left to a next pass: the running event (`g_CurrentEvent`), the
//   running script's arguments (`g_ScriptArguments`), `async_load` (`g_AsyncLoad`), a collision pass's move
//   watch (`g_MoveWatch`), the variable lookup's not-found flag (`g_NotFound`), the event-name buffers
//   (`g_NameBuffer`, `g_KeyBuffer`), the activation region (`g_ActivationRegion`) and the room of the slot
//   the pool handed out last, until its instance's constructor takes it (`g_TakenSpace`, InstancePool.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runner/instance/EventLists.h"
#include "runner/instance/FlatIdMap.h"
#include "runner/instance/MotionPlan.h"
#include "runner/instance/MoveNotes.h"
#include "runner/instance/RoomLists.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

class CGrid;
class CObject;
class CPath;
class CScript;
class CTimeLine;
class RTree;
struct CompiledScriptEntry;
struct HTTP_REQ_CONTEXT;
struct QZObjectBase;
struct VariableLayout;

struct PathEntry {
    std::unique_ptr<CPath> path;
    std::string name;
};

// The scripts by index, which the table owns, and the code run to set the globals up.
// (Their names by name are the core's callable names, NameRegistry.h, which the table gives it as it changes.)
struct ScriptTable {
    std::vector<std::unique_ptr<CScript>> scripts;
    std::vector<int32_t> globalInit;
};

// The compiled game's script entries, by code index (none for a game of code objects).
struct CompiledScripts {
    const CompiledScriptEntry* entries = nullptr;
    int32_t count = 0;
};

struct TimeLineSlot {
    std::unique_ptr<CTimeLine> timeline;
    std::string name;
};

// The running room's instances: the instance hash by id, which owns them, the active and inactive lists, the
// last instance id, and the change lists of the current step. A fresh record assigned over it ends the
// instances it held, while the lists still hold them and every other table of the record stands
// (RoomInstances.cpp); at the program's exit the instances left are not ended, since the tables they leave
// may be gone by then.
struct RoomInstanceState {
    RoomInstanceState() = default;
    RoomInstanceState(const RoomInstanceState&) = delete;
    RoomInstanceState& operator=(const RoomInstanceState&) = delete;
    RoomInstanceState& operator=(RoomInstanceState&& other) noexcept;
    FlatIdMap<CInstance> byId{512};
    InstanceList active;
    InstanceList inactive;
    int32_t lastId = INSTANCE_ID_BASE;
    StepChangeLists changes;
};

// The objects by index, and how many there are. Made and destroyed where the objects' type is known
// (ObjectTable.cpp). A fresh table assigned over it frees the objects it held, in place, and moves the
// handlers' generation on; at the program's exit the objects left stay, as the instances do.
struct ObjectTableState {
    ObjectTableState();
    ObjectTableState(const ObjectTableState&) = delete;
    ObjectTableState& operator=(const ObjectTableState&) = delete;
    ObjectTableState& operator=(ObjectTableState&& other) noexcept;
    ~ObjectTableState();
    std::unique_ptr<FlatIdMap<CObject>> table;
    int32_t count = 0;
};

// The script objects by table index and the pool of freed ones.
// The registry's reference to a layout, given back when the entry goes (VariableLayout.cpp): the layout is
// freed once no instance holds it either.
struct VariableLayoutRelease {
    void operator()(VariableLayout* layout) const;
};
using VariableLayoutRef = std::unique_ptr<VariableLayout, VariableLayoutRelease>;

// The table holds no object (each leaves it as it goes); the pool owns the freed ones. A fresh table assigned
// over it deletes the pooled objects (ObjectBase.cpp); at the program's exit they stay.
struct ScriptObjectTable {
    ScriptObjectTable() = default;
    ScriptObjectTable(const ScriptObjectTable&) = delete;
    ScriptObjectTable& operator=(const ScriptObjectTable&) = delete;
    ScriptObjectTable& operator=(ScriptObjectTable&& other) noexcept;
    std::vector<QZObjectBase*> entries = std::vector<QZObjectBase*>(128, nullptr);
    int32_t count = 0;
    int32_t lastUsed = 0;
    QZObjectBase* pool = nullptr;
};

// The global object and the marks of the variables it has set. A fresh record assigned over it frees the
// global object through the object model, into the script objects' pool (Variables.cpp); at the program's
// exit it stays, since the values it holds may point into tables that are gone.
struct GlobalObjectState {
    GlobalObjectState() = default;
    GlobalObjectState(const GlobalObjectState&) = delete;
    GlobalObjectState& operator=(const GlobalObjectState&) = delete;
    GlobalObjectState& operator=(GlobalObjectState&& other) noexcept;
    QZObjectBase* global = nullptr;
    std::vector<uint8_t> marks;
};

// One code entry's local variables, by their number (the function chunk's local-name part).
struct LocalNameRecord {
    std::string codeName;
    std::vector<std::string> names;
};

// The variable names: the user table and its index, the global and the instance slots' names, and the local
// names of each code entry.
struct NameTables {
    std::vector<std::string> user;
    std::unordered_map<std::string, int32_t> userIndex; // the user table's non-empty names, by position
    std::vector<std::string> global;   // by slot; empty entries skipped by searches
    std::vector<std::string> instance; // by slot
    std::vector<LocalNameRecord> locals;
    int32_t formatVersion = 15;
};

// The sentinel of the circular with-list; the list is only non-empty inside a collection.
struct WithList {
    CInstance* first = nullptr;
    CInstance* last = nullptr;
    int32_t count = 0;
};

// The collision tree, the instances moved since its last update and the pairs a pass found.
struct CollisionTreeState {
    struct Candidate {
        CInstance* querying;
        CInstance* found;
    };
    std::unique_ptr<RTree> tree;
    uint32_t generation = 1; // a new tree takes a new generation: entries of an old tree are not held
    CInstance* movedHead = nullptr;
    CInstance* checkHead = nullptr;
    CInstance* checkTail = nullptr;
    std::vector<Candidate> candidates;
    std::vector<CInstance*> scratch;
    int32_t passNumber = 0;
};

// The per-event object lists and the collision pairs.
struct EventListState {
    EventObjectList lists[EVENT_LIST_TYPES][EVENT_LIST_SUBTYPES];
    // Replaced whole by a rebuild, so that a pass walking the old list keeps it while a Collision event
    // rebuilds (object_set_parent, object_event_clear).
    std::shared_ptr<const std::vector<CollisionPair>> pairs = std::make_shared<const std::vector<CollisionPair>>();
    // The handler generation the pairs were built in: while it holds, their object pointers are the table's.
    uint64_t pairsGeneration = 0;
    bool pairsBuilt = false;
    // Built with the pairs, by object index: each object's partners in list order (duplicates kept) and the
    // object its physics collision category is shared under.
    std::vector<std::vector<int32_t>> partners;
    std::vector<int32_t> categoryKeys;
};

// A motion grid search's queue entry: a reached cell and its column.
struct ReachedCell {
    int32_t index, column;
};

// Game options that instances read (options flag 0x4000000: the collision tree, with truncating boxes).
struct InstanceOptions {
    CollisionTreeSwitch collisionTree;
};

// What a pass owns, which Instance_ResetPass assigns fresh. The fields are declared in the order the
// assignment must let them go: the instances end while their objects, the script objects' table, the layouts
// and the collision tree stand; the objects go next, then the global object, which the pool it joins takes
// with it; the grids after the search queue, since a grid that goes still makes its waiting paths.
struct InstancePass {
    BuiltinVariableState builtins;
    WithList with;
    RoomInstanceState room;
    ObjectTableState objects;
    GlobalObjectState globals;
    NameTables names;
    std::vector<VariableLayoutRef> layouts; // by object index + 1 (0: instances of no object)
    ScriptObjectTable scriptObjects;
    // The request list owns its records: assigning a fresh list deletes the old one's, head first
    // (AsyncRequests.cpp).
    struct Requests {
        Requests() = default;
        Requests(const Requests&) = delete;
        Requests& operator=(const Requests&) = delete;
        Requests& operator=(Requests&& other) noexcept;
        ~Requests();
        HTTP_REQ_CONTEXT* head = nullptr;
        int32_t nextId = 0;
    } requests;
    // The event-pass number: every pass takes it and adds 1; an instance keeps the value at its creation.
    uint64_t passNumber = 0;
    // Instances destroyed by the commands since the last purge; the purge reads and clears it.
    int32_t destroyedCount = 0;
    // The potential-field planner's settings (mp_potential_settings).
    PotentialSettings potential;
    CollisionTreeState tree;
    EventListState eventLists;
    // The grid search's queue: each reached cell once, in the order reached, with its column (held only while
    // a search runs). Before the grids: a grid that goes still makes its waiting paths, and a search makes
    // the queue again when it finds none.
    // Never filled in advance: a search writes only the entries it reaches, so the pages of a large grid's
    // queue that no search reaches are never touched (a zeroed queue made a room's first search pay for all).
    std::unique_ptr<ReachedCell[]> reached;
    size_t reachedSize = 0;
    std::vector<std::unique_ptr<CGrid>> grids;
};

// What a load owns, which the load column assigns fresh before every walk and the shut-down frees. A base
// before the pass part, so that at the program's exit it goes after the grids, whose waiting paths are made as
// they go.
struct InstanceLoad {
    std::vector<PathEntry> paths; // also emptied by the start-up column
    ScriptTable scripts;          // with the global-init list
    std::vector<TimeLineSlot> timeLines;
};

struct InstanceState : InstanceLoad, InstancePass {
    CompiledScripts compiledScripts; // bound before every walk, before the load reset: kept by it
    int32_t slotCount = 0;   // variable slots of an instance: set by the code chunk on every load, kept by the reset
    InstanceOptions options; // filled by the chunk loader on every load, kept by the reset
};
extern InstanceState g_Instance;
