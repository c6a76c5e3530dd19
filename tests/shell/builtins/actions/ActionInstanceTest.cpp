// The instance, motion, alarm and timeline actions: the direct-call entry points with and without the
// relative flag, the movement pattern, mirroring, relative alarms and the timeline start modes.
#include "tests/shell/builtins/actions/ActionTestSupport.h"

#include "runner/instance/CommandInstance.h"
#include "runner/instance/RoomInstances.h"

namespace {

// Runs the instance, motion, alarm, timeline and script actions in a small world of two objects
// and one instance at (100, 200), and checks the fields they change. Actions are reached by name
// through Call and Real, or directly through functions such as Builtin_ActionCreateObject. Several
// of them depend on the relative flag, which Action_SetRelative switches and which stays as set
// over later calls, so a test must set it before the action it should affect. Handlers attached
// with On need Object_BuildEventLists before they can run.
class ActionInstances : public ActionWorld {
protected:
    void SetUp() override
    {
        ActionWorld::SetUp();
        // Each object sits at the index it has in the array, so object 1 in a call is objects[1].
        for (int32_t i = 0; i < 2; ++i) objects[i] = AddObject(i);
        self = Create(0, 100, 200);
    }
    // New instances join the active list at its end, so the tail is the one made last.
    CInstance* Newest() const { return RoomList_Active().tail; }
    CObject* objects[2] = {};
    CInstance* self = nullptr;
};

TEST_F(ActionInstances, RegistersEveryActionName)
{
    // An exact count, so adding or dropping an action means changing this number as well.
    EXPECT_EQ(Code_Function_Count(), 136);
    int32_t number = -1;
    for (const char* name : {"action_create_object", "action_draw_health", "action_partemit_burst", "action_cd_present",
                             "action_highscore", "action_webpage"})
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
}

TEST_F(ActionInstances, CreateObjectIsRelativeOnlyWithTheFlagAndRunsTheCreateEvent)
{
    std::vector<std::pair<float, float>> seen;
    On(objects[1], EVENT_CREATE, 0, [&](CInstance* me, CInstance* other) {
        EXPECT_EQ(me, other);
        seen.emplace_back(me->x, me->y);
    });
    Object_BuildEventLists();
    struct Case {
        bool relative;
        float x, y;
    };
    // With the flag on, the position of self is added: 100 + 10 = 110 and 200 + 20 = 220.
    for (const Case& c : {Case{false, 10, 20}, Case{true, 110, 220}}) {
        Action_SetRelative(c.relative);
        Builtin_ActionCreateObject(self, 1, 10, 20);
        CInstance* made = Newest();
        // If nothing had been created, the tail would still be self and the checks below would
        // read the wrong instance.
        ASSERT_NE(made, self);
        EXPECT_EQ(made->object_index, 1);
        EXPECT_FLOAT_EQ(made->x, c.x) << c.relative;
        EXPECT_FLOAT_EQ(made->y, c.y) << c.relative;
        EXPECT_TRUE(made->createPerformed);
        ASSERT_FALSE(seen.empty());
        EXPECT_FLOAT_EQ(seen.back().first, c.x); // the Create event saw the final place
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ActionInstances, CreatingAMissingObjectIsReportedAndMakesNothing)
{
    // Only objects 0 and 1 exist, so 7 and -1 both name a missing one.
    ErrorCapture errors;
    Builtin_ActionCreateObject(self, 7, 0, 0);
    EXPECT_TRUE(Has(errors.text(), "Creating instance for non-existing object: 7"));
    errors.reset();
    Call("action_create_object_motion", self, {Num(-1), Num(0), Num(0), Num(3), Num(90)});
    EXPECT_TRUE(Has(errors.text(), "Creating instance for non-existing object: -1"));
    EXPECT_EQ(RoomList_Active().count, 1);
    // None of the four names an object: nothing, not even a report.
    errors.reset();
    Call("action_create_object_random", self, {Num(5), Num(6), Num(-1), Num(9), Num(0), Num(0)});
    EXPECT_EQ(RoomList_Active().count, 1);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(ActionInstances, MovingCreationSetsSpeedThenDirectionBeforeTheCreateEvent)
{
    float speedSeen = -1, directionSeen = -1;
    // The values are taken inside the Create event, so they show that the motion was set before it
    // ran and not after.
    On(objects[1], EVENT_CREATE, 0, [&](CInstance* me, CInstance*) {
        speedSeen = me->speed;
        directionSeen = me->direction;
    });
    Object_BuildEventLists();
    Call("action_create_object_motion", self, {Num(1), Num(0), Num(0), Num(4), Num(90)});
    EXPECT_FLOAT_EQ(speedSeen, 4);
    EXPECT_FLOAT_EQ(directionSeen, 90);
    // Direction 90 points up while y grows downwards, so speed 4 becomes a vspeed of -4. The
    // tolerance covers the rounding of the angle calculation.
    EXPECT_NEAR(Newest()->vspeed, -4, 1e-5);
}

TEST_F(ActionInstances, KillObjectRunsTheDestroyEventOnce)
{
    int destroyed = 0;
    On(objects[0], EVENT_DESTROY, 0, [&](CInstance* me, CInstance*) {
        ++destroyed;
        Builtin_ActionKillObject(me); // from its own Destroy event: no second event
    });
    Object_BuildEventLists();
    // Zeroed here so that the count of 1 below belongs to this kill alone.
    g_Instance.destroyedCount = 0;
    Call("action_kill_object", self, {});
    EXPECT_EQ(destroyed, 1);
    // The kill only marks the instance, which is why self can still be read here.
    EXPECT_TRUE(self->marked);
    EXPECT_EQ(g_Instance.destroyedCount, 1);
}

TEST_F(ActionInstances, MovePatternPicksOnlyMarkedDirections)
{
    // A pattern is nine characters laid out as on a numeric keypad, starting at the bottom row: 0
    // to 2 are the downward directions, 3 to 5 are left, centre and right, and 6 to 8 the upward
    // ones. "000001000" marks character 5, so the move is to the right, direction 0.
    struct Case {
        const char* pattern;
        float speed, wantSpeed, wantDirection;
    };
    // The speed and direction before each call: 2 and 45.
    const Case cases[] = {
        {"000010000", 5, 0, 0},    // only the centre: stop
        {"000000000", 5, 2, 45},   // nothing marked: nothing changes
        {"000001000", 3, 3, 0},    // right
        {"010000000", 3, 3, 270},  // down
        {"000000001", 1, 1, 45},   // up-right
    };
    for (const Case& c : cases) {
        // Every pattern starts from the same motion, since the stop case leaves both speed and
        // direction at 0 and the moves change them too.
        self->SetDirection(45);
        self->SetSpeed(2);
        Call("action_move", self, {Str(c.pattern), Num(c.speed)});
        EXPECT_FLOAT_EQ(self->speed, c.wantSpeed) << c.pattern;
        EXPECT_FLOAT_EQ(self->direction, c.wantDirection) << c.pattern;
    }
    // Relative: the speed is added to the current one.
    self->SetSpeed(2);
    Action_SetRelative(true);
    // 2 + 3 = 5; without the flag the speed would simply become 3.
    Call("action_move", self, {Str("000001000"), Num(3)});
    EXPECT_FLOAT_EQ(self->speed, 5);
}

TEST_F(ActionInstances, MovePatternsOfAnotherLengthAreReportedAndChangeNothing)
{
    ErrorCapture errors;
    self->SetDirection(45);
    self->SetSpeed(2);
    // One character short, one too many, and a number in place of the text. The speed of 7 passed
    // with them must not be applied.
    for (ScriptValue pattern : {Str("00001000"), Str("0000100000"), Num(5)}) {
        errors.reset();
        Call("action_move", self, {pattern, Num(7)});
        EXPECT_TRUE(Has(errors.text(), "Wrong argument to action_move()."));
        EXPECT_FLOAT_EQ(self->speed, 2);
        EXPECT_FLOAT_EQ(self->direction, 45);
    }
}

TEST_F(ActionInstances, SpriteTransformMirrorsByItsFourthArgument)
{
    struct Case {
        int mirror;
        float xscale, yscale;
    };
    // 1 negates the x scale, 2 the y scale and 3 both. A value outside these, such as 4, mirrors
    // nothing, just like 0.
    for (const Case& c : {Case{0, 2, 3}, Case{1, -2, 3}, Case{2, 2, -3}, Case{3, -2, -3}, Case{4, 2, 3}}) {
        Call("action_sprite_transform", self, {Num(2), Num(3), Num(30), Num(c.mirror)});
        EXPECT_FLOAT_EQ(self->image_xscale, c.xscale) << c.mirror;
        EXPECT_FLOAT_EQ(self->image_yscale, c.yscale) << c.mirror;
        EXPECT_FLOAT_EQ(self->image_angle, 30);
    }
}

TEST_F(ActionInstances, RelativeAlarmsAddOnlyToARunningAlarm)
{
    struct Case {
        bool relative;
        int32_t before, value, after;
    };
    // An alarm at -1 or 0 is not running, so the relative value is taken as it is: 30, not 29 for
    // the one at -1. A running alarm at 5 becomes 5 + 30 = 35.
    const Case cases[] = {{true, -1, 30, 30}, {true, 0, 30, 30}, {true, 5, 30, 35}, {false, 5, 30, 30}};
    for (const Case& c : cases) {
        self->SetAlarm(2, c.before);
        Action_SetRelative(c.relative);
        Call("action_set_alarm", self, {Num(c.value), Num(2)});
        EXPECT_EQ(self->GetAlarm(2), c.after) << c.relative << " " << c.before;
    }
}

TEST_F(ActionInstances, TimelineSetRunsOnlyInStartModeZeroAndLoopsOnlyForOne)
{
    struct Case {
        int startMode, loop;
        bool running, looping;
    };
    // The loop argument must be exactly 1: a 2 does not count as true.
    for (const Case& c : {Case{0, 1, true, true}, Case{1, 0, false, false}, Case{2, 2, false, false}}) {
        // Set to the opposite of the expected result, so the action has to write the field to
        // pass.
        self->timeline_running = !c.running;
        Call("action_timeline_set", self, {Num(3), Num(12), Num(c.startMode), Num(c.loop)});
        EXPECT_EQ(self->timeline_index, 3);
        EXPECT_FLOAT_EQ(self->timeline_position, 12);
        EXPECT_EQ(self->timeline_running, c.running) << c.startMode;
        EXPECT_EQ(self->timeline_loop, c.looping) << c.loop;
    }
    // Stopping also rewinds: the position goes from 12 back to 0.
    Call("action_timeline_stop", self, {});
    EXPECT_FLOAT_EQ(self->timeline_position, 0);
    EXPECT_FALSE(self->timeline_running);
}

TEST_F(ActionInstances, RelativeAmountsAddToSelfsValues)
{
    Action_SetRelative(true);
    self->SetHSpeed(1);
    Call("action_set_hspeed", self, {Num(2)});
    Call("action_move_to", self, {Num(5), Num(-5)});
    // 280 is expected below because the gravity direction of a new instance is 270, to which 10 is
    // added.
    Call("action_set_gravity", self, {Num(10), Num(0.5)});
    EXPECT_FLOAT_EQ(self->hspeed, 3);
    EXPECT_FLOAT_EQ(self->x, 105);
    EXPECT_FLOAT_EQ(self->y, 195);
    EXPECT_FLOAT_EQ(self->gravity_direction, 280);
    EXPECT_FLOAT_EQ(self->gravity, 0.5);
    Action_SetRelative(false);
    // The same arguments without the flag are the target itself, not an offset from (105, 195).
    Call("action_move_to", self, {Num(5), Num(-5)});
    EXPECT_FLOAT_EQ(self->x, 5);
    EXPECT_FLOAT_EQ(self->y, -5);
}

} // namespace

namespace {

// A compiled script is a plain function pointer that cannot capture anything, so it leaves what it
// saw in a global.
std::vector<std::string> g_ScriptSaw;

// Notes the argument count and the id of self in one entry, then each argument as text, with
// numbers cut to whole ones. A null self is noted as -1.
void ScriptWithFiveArguments(CInstance* self, CInstance*, ScriptValue* result, int32_t argc, ScriptValue** argv)
{
    g_ScriptSaw.push_back(std::to_string(argc) + " " + std::to_string(self ? self->id : -1));
    for (int32_t i = 0; i < argc; ++i)
        g_ScriptSaw.push_back(argv[i]->Kind() == VALUE_STRING ? Value_GetStringText(argv[i])
                                                               : std::to_string(int(argv[i]->real)));
    Value_SetReal(result, 42);
}

TEST_F(ActionInstances, ExecuteScriptPassesFiveArgumentsAndAnswersTheResult)
{
    // Static because the script holds only the address of this entry and stays in the script table
    // when the test body returns.
    static const CompiledScriptEntry entry = {"rux_Script_scr_Five", ScriptWithFiveArguments};
    auto* script = new CScript("scr_Five");
    script->compiled = &entry;
    // Index 0 is what the first argument of the action picks below; the other five are passed on
    // to the script.
    Script_Insert(0, script);
    g_ScriptSaw.clear();
    EXPECT_EQ(Real("action_execute_script", self, {Num(0), Str("a"), Num(2), Str("c"), Num(4), Num(5)}), 42);
    const std::vector<std::string> want = {"5 " + std::to_string(self->id), "a", "2", "c", "4", "5"};
    EXPECT_EQ(g_ScriptSaw, want);
    // No script there: nothing runs and the result stays undefined.
    Call("action_execute_script", self, {Num(9), Str("x"), Num(0), Num(0), Num(0), Num(0)});
    EXPECT_EQ(result.Kind(), VALUE_UNDEFINED);
    // The size has not changed, so the call for index 9 did not run the script at index 0 instead.
    EXPECT_EQ(g_ScriptSaw.size(), want.size());
}

} // namespace
