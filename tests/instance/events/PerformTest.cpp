// Performing events: the parent chain, event_inherited, the current event, nesting, the room-change filter
// and the per-event object lists.
#include "tests/instance/events/EventTestSupport.h"

#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "tests/core/ValueTestSupport.h"

namespace {

using Perform = EventWorld;

// Object 1 has no handler of its own, so its instance runs the one from object 0, and the log
// shows the current event naming the object that owns the handler (0), not the instance's own
// object (1).
TEST_F(Perform, FindsHandlerThroughParentAndInheritedRunsParent)
{
    CObject* base = AddObject(0);
    AddObject(1, 0);
    CObject* child = AddObject(2, 1);
    std::vector<std::string> log;
    On(base, EVENT_STEP, 0, [&](CInstance*, CInstance*) {
        log.push_back("base object=" + std::to_string(g_CurrentEvent.object));
    });
    On(child, EVENT_STEP, 0, [&](CInstance* self, CInstance* other) {
        log.push_back("child object=" + std::to_string(g_CurrentEvent.object));
        // No event is passed here, so the parent's handler has to be found from the current event:
        // object 2 leads past the empty object 1 to object 0. The line logged after it checks that
        // the current object is 2 again once the parent's handler returns.
        Event_Inherited(self, other);
        log.push_back("after object=" + std::to_string(g_CurrentEvent.object));
    });
    CInstance* middle = Create(1);
    CInstance* leaf = Create(2);

    int32_t owner = -1;
    EXPECT_NE(Event_FindHandler(1, EVENT_STEP, 0, &owner), nullptr);
    // The owner reported is the object where the search up the chain ended, not the object asked
    // about.
    EXPECT_EQ(owner, 0);
    EXPECT_EQ(Event_FindHandler(1, EVENT_STEP, 1, &owner), nullptr);
    // No object 77 was added, and the lookup answers null for it just as it does for an event
    // without a handler.
    EXPECT_EQ(Event_FindHandler(77, EVENT_STEP, 0, &owner), nullptr);

    PerformEvent(middle, middle, EVENT_STEP, 0);
    PerformEvent(leaf, leaf, EVENT_STEP, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"base object=0", "child object=2", "base object=0", "after object=2"}));
    // With no event running, the current object rests at -1 and the depth at 0, so each perform
    // has to undo what it set.
    EXPECT_EQ(g_CurrentEvent.object, -1);
    EXPECT_EQ(g_CurrentEvent.depth, 0);
}

// The handler found for an object is kept between performs: an event its parent gains later, or one it
// gains itself, is found by the next perform.
TEST_F(Perform, HandlerAddedAfterAPerformIsFoundByTheNext)
{
    CObject* base = AddObject(0);
    CObject* child = AddObject(1, 0);
    CInstance* leaf = Create(1);
    std::vector<std::string> log;
    // No handler exists yet, so this perform logs nothing. If that empty answer were kept past the
    // next line, the second perform would miss the base handler.
    PerformEvent(leaf, leaf, EVENT_OTHER, 10);
    On(base, EVENT_OTHER, 10, [&](CInstance*, CInstance*) { log.push_back("base"); });
    PerformEvent(leaf, leaf, EVENT_OTHER, 10);
    // From here the child's own handler hides the base one. The last perform adds "child" alone,
    // because this handler does not call Event_Inherited.
    On(child, EVENT_OTHER, 10, [&](CInstance*, CInstance*) { log.push_back("child"); });
    PerformEvent(leaf, leaf, EVENT_OTHER, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"base", "child"}));
}

TEST_F(Perform, SavesAndRestoresCurrentEventAroundNestedPerform)
{
    CObject* a = AddObject(0);
    CObject* b = AddObject(1);
    CInstance* ia = Create(0);
    CInstance* ib = Create(1);
    std::vector<std::array<int32_t, 3>> seen;
    // Reads the global when called, so the three calls show the event before, inside and after the
    // nested perform.
    auto record = [&] { seen.push_back({g_CurrentEvent.object, g_CurrentEvent.type, g_CurrentEvent.number}); };
    On(b, EVENT_OTHER, 12, [&](CInstance*, CInstance*) { record(); });
    On(a, EVENT_ALARM, 3, [&](CInstance*, CInstance*) {
        record();
        // The nested perform changes instance, event type and number all at once, so a field that
        // was not put back would show up in the third record.
        PerformEvent(ib, ia, EVENT_OTHER, 12);
        record();
    });
    PerformEvent(ia, ia, EVENT_ALARM, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::array<int32_t, 3>{0, EVENT_ALARM, 3}));
    EXPECT_EQ(seen[1], (std::array<int32_t, 3>{1, EVENT_OTHER, 12}));
    EXPECT_EQ(seen[2], seen[0]);
    EXPECT_EQ(g_Core.execution.eventType, -1);
}

TEST_F(Perform, ThirtyThirdNestedPerformIsFatal)
{
    ErrorCapture capture;
    CObject* a = AddObject(0);
    a->SetName("obj_loop");
    CInstance* self = Create(0);
    int runs = 0;
    On(a, EVENT_OTHER, 10, [&](CInstance* s, CInstance* o) {
        ++runs;
        // Nothing in the handler ends the recursion; only the depth limit does.
        Event_PerformCore(s, o, 0, EVENT_OTHER, 10);
    });
    Event_PerformCore(self, self, 0, EVENT_OTHER, 10);
    // The limit is checked before the handler runs: calls 1 to 32 each count once, and the 33rd
    // reports the error without reaching the counter.
    EXPECT_EQ(runs, 32);
    EXPECT_EQ(g_CurrentEvent.depth, 0);
    EXPECT_NE(capture.text().find("PerformEvent recursion depth failure - check for infinite loops, check objects for "
                                  "parenting"),
              std::string::npos);
    // The report names the event in words, with number 10 of the other events shown as "User
    // Defined 0", and the object by the name set above.
    EXPECT_NE(capture.text().find("FATAL ERROR in\naction number 1\nof Other Event: User Defined 0\nfor object obj_loop"),
              std::string::npos);
    // The fatal error does not leave through the nested handlers. They return normally, which
    // brings the depth back to 0, and the game's end is requested through the pending room.
    EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
}

TEST_F(Perform, PendingRoomChangeLetsOnlyAllowedEventsRun)
{
    CObject* a = AddObject(0);
    std::vector<int32_t> ran;
    for (int32_t type : {EVENT_CREATE, EVENT_DESTROY, EVENT_ALARM, EVENT_STEP, EVENT_OTHER, EVENT_DRAW, EVENT_KEYPRESS})
        On(a, type, 0, [&ran, type](CInstance*, CInstance*) { ran.push_back(type); });
    CInstance* plain = Create(0);
    CInstance* kept = Create(0);
    kept->persistent = true;
    // Clears the record first and returns a copy, so each result holds just the types that ran for
    // this instance, in the order they were performed.
    auto performAll = [&](CInstance* self) {
        ran.clear();
        for (int32_t type : {EVENT_CREATE, EVENT_DESTROY, EVENT_ALARM, EVENT_STEP, EVENT_OTHER, EVENT_DRAW, EVENT_KEYPRESS})
            PerformEvent(self, self, type, 0);
        return ran;
    };
    // The numbers are the event types in the order of the loop above. Those allowed are create,
    // destroy, alarm and other; step, draw and key press are held back.
    const std::vector<int32_t> all{0, 1, 2, 3, 7, 8, 9}, allowed{0, 1, 2, 7};
    EXPECT_EQ(performAll(plain), all);
    g_Core.pendingRoom = 3;
    // While a room change is pending, an instance that is not persistent, in a room that is not
    // persistent, runs nothing, not even the allowed types.
    EXPECT_EQ(performAll(plain), std::vector<int32_t>{});
    EXPECT_EQ(performAll(kept), allowed);
    TestRoom().persistent = true;
    // A persistent room has the same effect as a persistent instance: the allowed types run, and
    // the rest stay blocked.
    EXPECT_EQ(performAll(plain), allowed);
    // Event_PerformObject filters too; the core does not.
    TestRoom().persistent = false;
    ran.clear();
    // The other event is an allowed type, yet it is dropped here because neither the instance nor
    // the room is persistent. The step event after it runs only because the core applies no
    // filter.
    Event_PerformObject(plain, plain, 0, EVENT_OTHER, 0);
    Event_PerformCore(plain, plain, 0, EVENT_STEP, 0);
    EXPECT_EQ(ran, (std::vector<int32_t>{EVENT_STEP}));
}

TEST_F(Perform, PerformAllSkipsDeadInstancesAndNeedsARoom)
{
    CObject* a = AddObject(0);
    std::vector<int32_t> ids;
    On(a, EVENT_OTHER, 4, [&](CInstance* self, CInstance*) { ids.push_back(self->id); });
    CInstance* first = Create(0);
    CInstance* destroyed = Create(0);
    CInstance* inactive = Create(0);
    CInstance* last = Create(0);
    // The instance is only marked, so it may still be met while walking the room's instances and
    // has to be skipped there.
    destroyed->marked = true;
    RoomList_SetActive(inactive, false);
    Event_PerformAll(EVENT_OTHER, 4);
    EXPECT_EQ(ids, (std::vector<int32_t>{first->id, last->id}));
    ids.clear();
    g_Core.pendingRoom = 2;
    Event_PerformAll(EVENT_OTHER, 4);
    // Lifting the pending change leaves the missing room as the only reason for the next call to
    // run nothing.
    g_Core.pendingRoom = ROOM_NONE;
    g_Instance.builtins.room = nullptr; // no room running
    Event_PerformAll(EVENT_OTHER, 4);
    EXPECT_TRUE(ids.empty());
}

TEST_F(Perform, LivesAndHealthPerformTheirOtherEventOnceOnReachingZero)
{
    Variable_FreeBuiltinTable();
    InitBuiltinVariables();
    Variable_ResetBuiltinState();
    CObject* a = AddObject(0);
    std::vector<int32_t> performed;
    On(a, EVENT_OTHER, OTHER_NO_MORE_LIVES, [&](CInstance*, CInstance*) { performed.push_back(OTHER_NO_MORE_LIVES); });
    On(a, EVENT_OTHER, OTHER_NO_MORE_HEALTH, [&](CInstance*, CInstance*) { performed.push_back(OTHER_NO_MORE_HEALTH); });
    CInstance* self = Create(0);
    auto set = [self](const char* name, double d) {
        ScriptValue v = Value_MakeReal(d);
        Variable_SetBuiltin(self, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &v);
    };
    // The event fires on the step from above zero to zero or below: 3 to 0 performs it, while 0 to
    // 0 and 0 to -1 do not.
    for (double lives : {3.0, 0.0, 0.0, -1.0}) set("lives", lives);
    EXPECT_EQ(performed, (std::vector<int32_t>{OTHER_NO_MORE_LIVES}));
    for (double health : {0.5, 0.0, -5.0}) set("health", health);
    // The record is not cleared between the two loops, so the lives entry still comes first.
    // Health fires once, on the step from 0.5 to 0.
    EXPECT_EQ(performed, (std::vector<int32_t>{OTHER_NO_MORE_LIVES, OTHER_NO_MORE_HEALTH}));
    Variable_ResetBuiltinState();
    Variable_FreeBuiltinTable();
}

TEST_F(Perform, EventListsFollowInheritanceAndKeyLimit)
{
    CObject* base = AddObject(0);
    AddObject(1, 0);
    CObject* loner = AddObject(2);
    On(base, EVENT_STEP, 2, [](CInstance*, CInstance*) {});
    On(loner, EVENT_KEYPRESS, 200, [](CInstance*, CInstance*) {});
    On(loner, EVENT_KEYPRESS, 65, [](CInstance*, CInstance*) {});
    // For collision events the number is the index of the object collided with, so this handler is
    // for object 2 meeting its own kind.
    On(loner, EVENT_COLLISION, 2, [](CInstance*, CInstance*) {});
    On(base, EVENT_COLLISION, 2, [](CInstance*, CInstance*) {});
    Object_BuildEventLists();

    const EventObjectList& step = Event_ObjectList(EVENT_STEP, 2);
    // Only the first count entries belong to the list, so the comparison stops there instead of at
    // the end of the vector.
    EXPECT_EQ(std::vector<int32_t>(step.objects.begin(), step.objects.begin() + step.count),
              (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Event_ObjectList(EVENT_KEYPRESS, 65).count, 1);
    // The handler for key 200 exists but lies past the key limit, so it gets no list entry, unlike
    // key 65.
    EXPECT_EQ(Event_ObjectList(EVENT_KEYPRESS, 200).count, 0);
    // Collision handlers are gathered as pairs and leave the ordinary list for their number empty.
    EXPECT_EQ(Event_ObjectList(EVENT_COLLISION, 2).count, 0);

    // Pairs: (0,2) from the base, (1,2) inherited by the child, (2,2) for itself; each once.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const CollisionPair& p : Event_CollisionPairs()) pairs.emplace_back(p.first, p.second);
    EXPECT_EQ(pairs, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(loner->flags & OBJECT_FLAG_COLLISION_PAIR);

    // A rebuild after a change of parents drops the child.
    Object_Get(1)->parentIndex = -1;
    // Changing the parent index is not enough: the links are renewed first, then the lists are
    // built from them.
    Object_LinkParents();
    Object_BuildEventLists();
    EXPECT_EQ(Event_ObjectList(EVENT_STEP, 2).count, 1);
}

// The lists and pairs are what asking every object for every event gives: on a family tree of objects
// with handlers spread over it (collision handlers naming parents among them), each list holds exactly the
// objects that answer its event, in ascending order, and each pair of objects that collide comes once, in
// the order its first side is met.
TEST_F(Perform, EventListsAndPairsAgreeWithAskingEachObject)
{
    const int32_t count = 20; // three handlers each: the fixture holds 64
    // Each parent has a lower index than its child, so it already exists and no cycle can form.
    // Objects 1 and 2 work out to -1 and are roots too; object 6 gets parent 5, which has parent
    // 2, a chain of three.
    for (int32_t i = 0; i < count; ++i) AddObject(i, i % 4 == 0 ? -1 : i - 1 - (i % 3));
    uint32_t seed = 7;
    // Advances the seed, then returns a number from 0 to 999 taken from its higher bits, since the
    // lowest bits of such a generator repeat quickly. The fixed seed gives the same tree of
    // handlers on each run.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
    const int32_t types[] = {EVENT_STEP, EVENT_ALARM, EVENT_OTHER, EVENT_KEYPRESS, EVENT_COLLISION, EVENT_CREATE, EVENT_DRAW};
    for (int32_t i = 0; i < count; ++i)
        for (int n = 0; n < 3; ++n) {
            int32_t type = types[next() % std::size(types)];
            // Collision numbers must be object indices, create and draw use only 0, and the others
            // stay below 12, the range the check further down walks.
            int32_t subtype = type == EVENT_COLLISION ? int32_t(next() % count) : type == EVENT_CREATE || type == EVENT_DRAW ? 0 : int32_t(next() % 12);
            On(Object_Get(i), type, subtype, [](CInstance*, CInstance*) {});
        }
    Object_BuildEventLists();

    for (int32_t type : {EVENT_STEP, EVENT_ALARM, EVENT_OTHER, EVENT_KEYPRESS, EVENT_CREATE, EVENT_DRAW})
        for (int32_t subtype = 0; subtype < 12; ++subtype) {
            if ((type == EVENT_CREATE || type == EVENT_DRAW) && subtype > 0) break;
            std::vector<int32_t> expected;
            for (int32_t i = 0; i < count; ++i)
                if (Object_Get(i)->FindEventInherited(type, subtype)) expected.push_back(i);
            const EventObjectList& list = Event_ObjectList(type, subtype);
            EXPECT_EQ(std::vector<int32_t>(list.objects.begin(), list.objects.begin() + list.count), expected)
                << "type " << type << " subtype " << subtype;
        }

    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = 0; j < count; ++j) {
            // A handler naming object j counts for j alone; objects descended from j add no pairs
            // here.
            if (!Object_Get(i)->FindEventInherited(EVENT_COLLISION, j)) continue;
            bool listed = std::any_of(expected.begin(), expected.end(), [&](auto p) {
                // Compares the two sides without regard to order, so once (2, 5) is listed, (5, 2)
                // is left out and the first one met keeps its order.
                return std::minmax(p.first, p.second) == std::minmax(i, j);
            });
            if (!listed) expected.emplace_back(i, j);
        }
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const CollisionPair& p : Event_CollisionPairs()) pairs.emplace_back(p.first, p.second);
    // Without this, two empty lists would agree and the comparison would prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(pairs, expected);
}

} // namespace
