// The event passes walk an object's instances as they were listed when the walk began, though the
// handlers change the list meanwhile: deactivating, reactivating and creating instances, nested passes
// over the same list, and the object deleted in the middle of its own walk.
#include "tests/instance/events/EventTestSupport.h"

#include <cstring>
#include <functional>

#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/instance/InstanceState.h"
#include "tests/core/ValueTestSupport.h"

namespace {

class ListWalkTest : public EventWorld {
protected:
    std::vector<CInstance*> seen;
};

TEST_F(ListWalkTest, ChangesDuringTheWalkDoNotChangeWhoIsVisited)
{
    CObject* object = AddObject(0);
    CInstance *p = nullptr, *q = nullptr, *r = nullptr, *s = nullptr, *asleep = nullptr;
    On(object, EVENT_STEP, STEP_NORMAL, [&](CInstance* self, CInstance*) {
        seen.push_back(self);
        if (self != p) return;
        RoomList_SetActive(r, false);     // unlinked: not visited
        RoomList_SetActive(asleep, true); // linked again at the tail: was not listed when the walk began
        Create(0, 5, 5);                  // newer than the pass
        RoomList_SetActive(q, false);     // a second change in the same walk
        RoomList_SetActive(q, true);      // back, but after the walk began: the walk still has it
    });
    Object_BuildEventLists();
    asleep = Create(0);
    RoomList_SetActive(asleep, false);
    p = Create(0), q = Create(0), r = Create(0), s = Create(0);
    HandleStep(STEP_NORMAL);
    EXPECT_EQ(seen, (std::vector<CInstance*>{p, q, s}));

    seen.clear(); // the next pass sees the list as it is now
    HandleStep(STEP_NORMAL);
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(ListWalkTest, NestedWalksOverOneListEachKeepTheirOwnRest)
{
    CObject* object = AddObject(0);
    std::vector<std::string> log;
    CInstance *p = nullptr, *q = nullptr, *r = nullptr;
    int nested = 0;
    On(object, EVENT_STEP, STEP_BEGIN, [&](CInstance* self, CInstance*) {
        log.push_back("b" + std::to_string(self == p ? 0 : self == q ? 1 : 2));
        if (self == q) RoomList_SetActive(r, false);
    });
    On(object, EVENT_STEP, STEP_NORMAL, [&](CInstance* self, CInstance*) {
        log.push_back("n" + std::to_string(self == p ? 0 : self == q ? 1 : 2));
        if (self == p && nested++ == 0) HandleStep(STEP_BEGIN); // an inner walk of the same list
    });
    Object_BuildEventLists();
    p = Create(0), q = Create(0), r = Create(0);
    HandleStep(STEP_NORMAL);
    // The inner walk unlinks r while the outer one waits at q: neither visits it afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"n0", "b0", "b1", "n1"}));
}

TEST_F(ListWalkTest, DeletingTheObjectInItsOwnWalkIsSafe)
{
    CObject* object = AddObject(0);
    AddObject(1);
    int calls = 0;
    On(object, EVENT_STEP, STEP_NORMAL, [&](CInstance*, CInstance*) {
        if (++calls == 1) Object_Delete(0); // the walk's list goes with the object
    });
    Object_BuildEventLists();
    CInstance* a = Create(0);
    Create(0);
    Create(0);
    HandleStep(STEP_NORMAL);
    EXPECT_EQ(calls, 1); // the others are visited, but their object has no handler any more
    EXPECT_EQ(a->object, nullptr);
}

// The Step pass looks a handler up once per object, yet a parent changed by a handler in the middle of
// the walk gives the instances after it the new parent's handler.
TEST_F(ListWalkTest, AParentChangedDuringTheWalkGivesTheRestTheNewHandler)
{
    CObject* base = AddObject(0);
    CObject* other = AddObject(1);
    CObject* child = AddObject(2, 0);
    std::vector<std::string> log;
    CInstance* first = nullptr;
    On(base, EVENT_STEP, STEP_NORMAL, [&](CInstance* self, CInstance*) {
        log.push_back("base");
        if (self != first) return;
        child->parentIndex = 1;
        Object_NoteHandlersChanged();
    });
    On(other, EVENT_STEP, STEP_NORMAL, [&](CInstance*, CInstance*) { log.push_back("other"); });
    Object_BuildEventLists();
    first = Create(2);
    Create(2);
    Create(2);
    HandleStep(STEP_NORMAL);
    EXPECT_EQ(log, (std::vector<std::string>{"base", "other", "other"}));
}

// The walk sets the current event for every handler and puts the outer one back when the object's walk
// ends, though a handler performs another event or leaves the current event changed.
TEST_F(ListWalkTest, EachHandlerSeesItsOwnEventAndTheOuterOneComesBack)
{
    CObject* base = AddObject(0);
    CObject* own = AddObject(1);
    AddObject(2, 0); // inherits base's Step
    std::vector<std::string> log;
    auto note = [&](const char* who) {
        log.push_back(std::string(who) + " " + std::to_string(g_CurrentEvent.object) + "/" +
                      std::to_string(g_CurrentEvent.type) + "/" + std::to_string(g_CurrentEvent.number) + " " +
                      std::to_string(g_Core.execution.objectIndex) + "/" + std::to_string(g_Core.execution.eventType) + "/" +
                      std::to_string(g_Core.execution.eventNumber));
    };
    CInstance *a = nullptr, *b = nullptr;
    On(base, EVENT_STEP, STEP_NORMAL, [&](CInstance* self, CInstance*) {
        note("step");
        if (self == a) PerformEvent(self, self, EVENT_OTHER, 10);
        if (self == b) g_CurrentEvent.object = 99, g_Core.execution.eventType = 99;
    });
    On(base, EVENT_OTHER, 10, [&](CInstance*, CInstance*) { note("other"); });
    On(own, EVENT_STEP, STEP_NORMAL, [&](CInstance*, CInstance*) { note("own"); });
    Object_BuildEventLists();
    a = Create(2), b = Create(2);
    Create(2);
    Create(1);
    g_CurrentEvent.object = g_Core.execution.objectIndex = 7;
    g_CurrentEvent.type = g_Core.execution.eventType = EVENT_DRAW;
    g_CurrentEvent.number = g_Core.execution.eventNumber = 0;
    HandleStep(STEP_NORMAL);
    const std::string step = "0/3/0 0/3/0";
    EXPECT_EQ(log, (std::vector<std::string>{"own 1/3/0 1/3/0", "step " + step, "other 0/7/10 0/7/10", "step " + step,
                                             "step " + step}));
    EXPECT_EQ(g_CurrentEvent.object, 7);
    EXPECT_EQ(g_CurrentEvent.type, EVENT_DRAW);
    EXPECT_EQ(g_Core.execution.objectIndex, 7);
    EXPECT_EQ(g_Core.execution.eventType, EVENT_DRAW);
    EXPECT_EQ(g_CurrentEvent.depth, 0);
}

// A nesting error met in the middle of a walk is reported for the event outside the walk, as before
// any handler ran.
TEST_F(ListWalkTest, ANestingErrorInTheWalkNamesTheOuterEvent)
{
    ErrorCapture capture;
    CObject* walked = AddObject(0);
    walked->SetName("obj_walked");
    AddObject(1)->SetName("obj_outer");
    int runs = 0;
    On(walked, EVENT_STEP, STEP_NORMAL, [&](CInstance*, CInstance*) {
        ++runs;
        g_CurrentEvent.depth = EVENT_MAX_DEPTH + 1; // the next instance goes one level too deep
    });
    Object_BuildEventLists();
    Create(0), Create(0);
    g_CurrentEvent.object = g_Core.execution.objectIndex = 1;
    g_CurrentEvent.type = g_Core.execution.eventType = EVENT_OTHER;
    g_CurrentEvent.number = g_Core.execution.eventNumber = 10;
    HandleStep(STEP_NORMAL);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(capture.text().find("PerformEvent recursion depth failure"), std::string::npos);
    EXPECT_NE(capture.text().find("of Other Event: User Defined 0\nfor object obj_outer"), std::string::npos);
    EXPECT_EQ(g_CurrentEvent.object, 1);
    EXPECT_EQ(g_CurrentEvent.type, EVENT_OTHER);
    g_CurrentEvent.depth = 0;
}

} // namespace

namespace {

// Every word of the state a range sets once moves the event epoch at each write, whatever its form: a
// writer that left it out would leave the rest of a range running under a stale state.
TEST(EventEpoch, EveryWriteOfTheRangesStateMovesIt)
{
    const struct {
        const char* what;
        std::function<void()> write;
    } writes[] = {
        {"the current event's object", [] { g_CurrentEvent.object = 3; }},
        {"its type", [] { g_CurrentEvent.type = 3; }},
        {"its number", [] { g_CurrentEvent.number = 3; }},
        {"the nesting depth, up", [] { ++g_CurrentEvent.depth; }},
        {"the nesting depth, down", [] { g_CurrentEvent.depth--; }},
        {"the whole current event", [] { g_CurrentEvent = CurrentEvent{}; }},
        {"the report's object", [] { g_Core.execution.objectIndex = 3; }},
        {"the report's type", [] { g_Core.execution.eventType = 3; }},
        {"the report's number", [] { g_Core.execution.eventNumber = 3; }},
        {"the code name", [] { g_Core.execution.codeName = "rux_Object_obj_A_Step_0"; }},
        {"the whole report's view", [] { g_Core.execution = ExecutionContext{}; }},
        {"argument_relative", [] { g_Core.argumentRelative = true; }},
        {"the error flag", [] { g_Core.runtimeErrors.occurred = true; }},
        {"the whole error state", [] { g_Core.runtimeErrors = RuntimeErrorState{}; }},
        {"the waiting room change", [] { g_Core.pendingRoom = ROOM_NONE; }},
        {"the handler generation", [] { Object_NoteHandlersChanged(); }},
        {"the profiler's sampling", [] { g_Process.profilerFrameSampling = false; }},
    };
    for (const auto& w : writes) {
        const uint64_t before = g_EventEpoch;
        w.write();
        EXPECT_GT(g_EventEpoch, before) << w.what;
    }
    g_CurrentEvent = CurrentEvent{};
    g_Core.execution = ExecutionContext{};
    g_Core.argumentRelative = false;
    g_Core.runtimeErrors = RuntimeErrorState{};
}

// With the range checks on, a handler after which the state is not the range's though the epoch stayed (a
// raw write here) is counted, one that wrote through the state's words is not; the range runs as it would
// without them (the stray type stays until a write moves the epoch).
TEST_F(ListWalkTest, TheRangeChecksCatchAStateChangedWithoutTheEpoch)
{
    CObject* object = AddObject(0);
    std::vector<int32_t> types;
    int calls = 0;
    On(object, EVENT_STEP, STEP_NORMAL, [&](CInstance*, CInstance*) {
        types.push_back(g_CurrentEvent.type);
        if (++calls == 1) {
            const int32_t stray = 99;
            std::memcpy(static_cast<void*>(&g_CurrentEvent.type), &stray, sizeof stray); // past the epoch
        }
        if (calls == 2) g_CurrentEvent.type = 99; // through the word
    });
    Object_BuildEventLists();
    for (int i = 0; i < 4; ++i) Create(0);
    EventRange_SetChecksTestSeam(true);
    const uint64_t misses = EventRange_CheckMisses();
    HandleStep(STEP_NORMAL);
    EventRange_SetChecksTestSeam(false);
    EXPECT_EQ(EventRange_CheckMisses() - misses, 1u);
    EXPECT_EQ(types, (std::vector<int32_t>{EVENT_STEP, 99, EVENT_STEP, EVENT_STEP}));
}

} // namespace
