// The per-frame passes: the event-pass number rule, alarms, timelines, other events, keyboard and
// asynchronous delivery.
#include "tests/instance/events/EventTestSupport.h"

#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"

namespace {

using Passes = EventWorld;

TEST_F(Passes, InstanceCreatedInStepWaitsForEndStepAndDeadAreSkipped)
{
    CObject* a = AddObject(0);
    std::vector<std::string> log;
    CInstance* spawned = nullptr;
    On(a, EVENT_STEP, STEP_NORMAL, [&](CInstance* self, CInstance*) {
        log.push_back("step " + std::to_string(self->id));
        // Only the first Step creates an instance, so the log has a single newcomer to follow.
        if (!spawned) spawned = Create(0);
    });
    On(a, EVENT_STEP, STEP_END, [&](CInstance* self, CInstance*) { log.push_back("end " + std::to_string(self->id)); });
    CInstance* first = Create(0);
    CInstance* destroyed = Create(0);
    CInstance* inactive = Create(0);
    // The mark is set directly, so the instance is still in the room's list and the pass itself
    // has to skip it. The inactive one is out of the list instead.
    destroyed->marked = true;
    RoomList_SetActive(inactive, false);
    Object_BuildEventLists();

    HandleStep(STEP_NORMAL);
    RoomList_ApplyStepChanges();
    HandleStep(STEP_END);
    ASSERT_NE(spawned, nullptr);
    const std::string f = std::to_string(first->id), s = std::to_string(spawned->id);
    // The new instance has no "step" entry because it is newer than the pass that created it, but
    // it takes part in End Step, which is a later pass. The marked and the inactive instance
    // appear in neither.
    EXPECT_EQ(log, (std::vector<std::string>{"step " + f, "end " + f, "end " + s}));
}

TEST_F(Passes, AlarmsCountDownFireAndReArm)
{
    CObject* a = AddObject(0);
    AddObject(1); // no alarm handler: its alarms are not counted down
    int fired = 0;
    On(a, EVENT_ALARM, 0, [&](CInstance* self, CInstance*) {
        // The value set here must survive the end of the event: if the pass wrote -1 after the
        // handler, the second firing would never come.
        if (++fired == 1) self->alarm[0] = 2;
    });
    CInstance* timer = Create(0);
    CInstance* zero = Create(0);
    CInstance* idle = Create(1);
    timer->alarm[0] = 3;
    zero->alarm[0] = 0;
    idle->alarm[0] = 5;
    Object_BuildEventLists();

    std::vector<int> firedAfter;
    for (int pass = 1; pass <= 6; ++pass) {
        HandleAlarm();
        firedAfter.push_back(fired);
    }
    // Fires at pass 3; re-armed to 2 inside its event, fires again at pass 5.
    EXPECT_EQ(firedAfter, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    // An alarm that has run out rests at -1. The one that started at 0 gets there without firing,
    // since both firings counted above belong to the timer.
    EXPECT_EQ(timer->alarm[0], -1);
    EXPECT_EQ(zero->alarm[0], -1);
    EXPECT_EQ(idle->alarm[0], 5);
}

class Timelines : public EventWorld {
protected:
    // A timeline with moments at the given times, each logging "time@step".
    int32_t MakeTimeline(std::vector<int32_t> times)
    {
        int32_t index = TimeLine_Add();
        for (int32_t t : times) {
            auto* event = new CEvent();
            // The time is captured by value because each moment's handler outlives the loop, while
            // step is read through the fixture when the moment runs.
            event->LoadFromChunk(Bind([this, t](CInstance*, CInstance*) {
                log.push_back(std::to_string(t) + "@" + std::to_string(step));
                EXPECT_EQ(g_CurrentEvent.type, EVENT_TIMELINE_MOMENT);
                EXPECT_EQ(g_CurrentEvent.number, t);
            }));
            // Moments are appended, so the times must be given in ascending order.
            TimeLine_Data(index)->AppendMomentEvent(t, event);
        }
        return index;
    }
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            // Counted before the pass, so the first pass logs as step 1.
            ++step;
            Event_HandleTimelines();
        }
    }
    std::vector<std::string> log;
    int step = 0;
};

TEST_F(Timelines, MomentsRunOnTheirStepsForwardLoopingAndBackward)
{
    AddObject(0);
    int32_t tl = MakeTimeline({0, 10, 20});
    CInstance* runner = Create(0);
    runner->timeline_index = tl;
    runner->timeline_running = true;
    runner->timeline_loop = true;
    Run(22);
    // A step runs the moment at the position it starts from and then advances by 1, so time 10
    // falls on step 11. Step 21 runs the last moment and wraps the position to 0, and step 22 runs
    // time 0 again and leaves the position at 1.
    EXPECT_EQ(log, (std::vector<std::string>{"0@1", "10@11", "20@21", "0@22"}));
    EXPECT_EQ(runner->timeline_position, 1.0f);

    log.clear();
    step = 0;
    runner->timeline_loop = false;
    runner->timeline_position = 20;
    runner->timeline_speed = -1;
    Run(21);
    // Backward, the walk begins on the moment at 20 in step 1, reaches 10 ten steps later and 0 in
    // step 21. Both ends are included, and the current event is cleared afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"20@1", "10@11", "0@21"}));
    EXPECT_EQ(g_CurrentEvent.type, -1);
}

TEST_F(Timelines, MomentThatSetsPositionKeepsItAndZeroSpeedCatchesUp)
{
    AddObject(0);
    int32_t tl = MakeTimeline({0, 3, 5});
    CInstance* runner = Create(0);
    runner->timeline_index = tl;
    runner->timeline_running = true;
    // The argument is a time and not an index: this removes the moment at 0 and leaves 3 and 5.
    TimeLine_Data(tl)->ClearMoment(0);
    auto* jump = new CEvent();
    jump->LoadFromChunk(Bind([&](CInstance* self, CInstance*) {
        log.push_back("jump@" + std::to_string(step));
        self->timeline_position = 3;
    }));
    TimeLine_Data(tl)->AppendMomentEvent(7, jump); // times 3, 5, 7
    runner->timeline_position = 7;
    Run(1);
    // A position set by the moment is kept as it is: the usual advance would have made it 4.
    EXPECT_EQ(runner->timeline_position, 3.0f);
    // Speed 0: the moments from the previous position (7) to the current one run; none here.
    runner->timeline_speed = 0;
    runner->timeline_position = 6;
    // The pair 2 and 6 stands for a position moved by hand while the speed is 0. The pass runs
    // what lies between them, the moments at 3 and 5, and leaves out the one at 7.
    runner->timelinePrevious = 2;
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"jump@1", "3@2", "5@2"}));
}

TEST_F(Passes, OutsideRoomOnceAndBoundaryEveryStep)
{
    CObject* a = AddObject(0);
    std::vector<std::string> log;
    On(a, EVENT_OTHER, 0, [&](CInstance*, CInstance*) { log.push_back("outside"); });
    On(a, EVENT_OTHER, 1, [&](CInstance*, CInstance*) { log.push_back("boundary"); });
    CInstance* mover = Create(0, 100, 100);
    Object_BuildEventLists();
    // Returns a copy of the log, so each call yields just the events of its own frame.
    auto frame = [&](float x) {
        mover->x = x;
        log.clear();
        HandleOther();
        return log;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(frame(100), L{});
    // The room is 640 wide, so -5 and 700 are both outside. Leaving it gives "outside" once, and
    // at -6 the instance is still out and only "boundary" repeats. The frame at 50 is back inside,
    // which lets "outside" come again at 700.
    EXPECT_EQ(frame(-5), (L{"outside", "boundary"}));
    EXPECT_EQ(frame(-6), L{"boundary"});
    EXPECT_EQ(frame(50), L{});
    EXPECT_EQ(frame(700), (L{"outside", "boundary"}));
}

// A finished request (linked at the tail) whose completion makes a map with its own id and answers HTTP.
struct TestRequest : HTTP_REQ_CONTEXT {
    // The request is already finished when constructed, so the next Event_HandleAsync delivers it.
    // The counter passed in must outlive the request, because the destructor writes to it.
    explicit TestRequest(int* deleted, const char* url = nullptr)
        : HTTP_REQ_CONTEXT(url, 0, Complete, nullptr, nullptr, true), deleted_(deleted)
    {
        state = ASYNC_FINISHED;
    }
    // Hands the new map back through load and returns the subtype of the Other event to perform,
    // 62. The map gets no "status" key, so a status seen by a handler was not set here.
    static int32_t Complete(HTTP_REQ_CONTEXT* r, void*, int32_t* load)
    {
        *load = DS_CreateMap();
        DS_MapAddReal(*load, "id", r->requestId);
        return int32_t{62};
    }
    ~TestRequest() override { ++*deleted_; }
    int* deleted_;
};

TEST_F(Passes, EachAsyncResultHasItsOwnMapDestroyedAfterItsEvent)
{
    CObject* a = AddObject(0);
    struct Seen {
        int32_t map;
        double id, status; // -1 when the map or the key is missing
    };
    std::vector<Seen> seen;
    // Finding the key does not take it over, so the lookup releases its own string before it
    // returns.
    auto entry = [](int32_t map, const char* key) {
        CDS_Map* m = DS_GetMap(map);
        if (!m) return -1.0;
        ScriptValue k;
        Value_InitString(&k, key);
        MapEntry* e = m->Find(&k);
        Value_Release(&k);
        return e ? e->value.real : -1.0;
    };
    On(a, EVENT_OTHER, 62, [&](CInstance*, CInstance*) {
        seen.push_back({g_AsyncLoad, entry(g_AsyncLoad, "id"), entry(g_AsyncLoad, "status")});
    });
    Create(0);
    Object_BuildEventLists();
    int deleted = 0;
    // Nothing here deletes the finished requests: the delivery does, and the counter of 2 below
    // confirms it.
    new TestRequest(&deleted);
    new TestRequest(&deleted);
    auto* progress = new TestRequest(&deleted, "http://127.0.0.1/x");
    progress->state = ASYNC_IN_PROGRESS;

    Event_HandleAsync();
    // Each event reads its own request's map (the progress map with status 1); none outlives its event.
    ASSERT_EQ(seen.size(), 3u);
    // Ids start at 0 because the fixture reset the requests, and they follow creation order. The
    // -1 entries are finished requests whose maps have no status.
    const double wantId[] = {0, 1, 2}, wantStatus[] = {-1, -1, 1};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].map, 0);
        EXPECT_EQ(seen[i].id, wantId[i]) << i;
        EXPECT_EQ(seen[i].status, wantStatus[i]) << i;
        // The map was readable inside the handler, so its absence here shows that it was destroyed
        // after the event and not before.
        EXPECT_EQ(DS_GetMap(seen[i].map), nullptr);
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(g_AsyncLoad, -1);
    EXPECT_EQ(Async_FirstRequest(), progress);

    // In progress: delivered every frame while active, with status 1; an inactive request is passed over.
    seen.clear();
    Event_HandleAsync();
    progress->active = false;
    Event_HandleAsync();
    // The list was emptied before these two frames: the first delivers the progress once, and the
    // second, with the request inactive, adds nothing.
    EXPECT_EQ(seen.size(), 1u);

    // The request still listed goes with the reset, here, while the count it writes to still stands.
    Async_ResetRequests();
    EXPECT_EQ(deleted, 3);
}

TEST_F(Passes, PerformOtherAllAcceptsOnlyAsyncSubtypes)
{
    CObject* a = AddObject(0);
    int runs = 0;
    On(a, EVENT_OTHER, 68, [&](CInstance*, CInstance*) { ++runs; });
    On(a, EVENT_OTHER, 63, [&](CInstance*, CInstance*) { ++runs; });
    Create(0);
    Object_BuildEventLists();
    uint64_t before = g_Instance.passNumber;
    Event_PerformOtherAll(68);
    // Subtype 68 has a handler and a live instance, yet it is refused before a pass begins, so the
    // pass number does not move. Only the call with 63 reaches its handler, which makes runs 1.
    EXPECT_EQ(g_Instance.passNumber, before);
    Event_PerformOtherAll(63);
    EXPECT_EQ(runs, 1);
}

} // namespace
