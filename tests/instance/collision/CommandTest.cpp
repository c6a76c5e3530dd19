// Instance commands: creation order with Create events, destruction at most once, object and sprite changes,
// bad arguments, snapping, wrapping and heading for a point.
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/events/EventTestSupport.h"

#include "runner/instance/CommandInstance.h"

namespace {

// Issues instance commands one at a time and checks what they do to the instance, the active list
// and the order of events. Handlers add to one shared log. A test that needs events registers its
// handlers first, then calls Object_BuildEventLists, then runs the command and compares the log.
class Commands : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        // g_Instance is global, so a count left by an earlier test would upset the exact
        // comparison with 1 in the destroy test.
        g_Instance.destroyedCount = 0;
    }
    std::vector<std::string> log;
    void Log(CObject* object, int32_t type, const std::string& what)
    {
        // The handler runs long after Log has returned, so the text is captured by value.
        On(object, type, 0, [this, what](CInstance* self, CInstance*) { log.push_back(what + " " + std::to_string(self->id)); });
    }
};

TEST_F(Commands, CreateInsideCreateRunsNestedAndBothAreMarkedCreated)
{
    CObject* a = AddObject(0);
    CObject* b = AddObject(1);
    CInstance* inner = nullptr;
    On(a, EVENT_CREATE, 0, [&](CInstance* self, CInstance* other) {
        EXPECT_EQ(self, other);
        // The flag is still false while the Create event runs and is true once the command has
        // returned.
        EXPECT_FALSE(self->createPerformed);
        log.push_back("a begin");
        inner = Command_CreateInstance(1, 5, 6);
        log.push_back("a end");
    });
    Log(b, EVENT_CREATE, "b");
    Object_BuildEventLists();
    CInstance* outer = Command_CreateInstance(0, 1, 2);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a begin", "b " + std::to_string(inner->id), "a end"}));
    // The outer instance takes its id before its Create event runs, so the one made inside that
    // event gets the next id.
    EXPECT_EQ(inner->id, outer->id + 1);
    EXPECT_TRUE(outer->createPerformed);
    EXPECT_TRUE(inner->createPerformed);
    EXPECT_EQ(inner->x, 5);
}

TEST_F(Commands, BadObjectOrSpriteIsReportedAndChangesNothing)
{
    AddObject(0);
    CInstance* inst = Create(0);
    ErrorCapture errors;
    EXPECT_EQ(Command_CreateInstance(999, 0, 0), nullptr);
    EXPECT_NE(errors.text().find("Creating instance for non-existing object: 999"), std::string::npos);
    EXPECT_EQ(RoomList_Active().count, 1);
    errors.reset();
    Command_ChangeInstance(inst, -5, true);
    EXPECT_NE(errors.text().find("Asking to change into non-existing object: -5"), std::string::npos);
    errors.reset();
    Command_SetSprite(inst, 7);
    EXPECT_NE(errors.text().find("Setting instance to non-existing sprite: 7"), std::string::npos);
    EXPECT_EQ(inst->object_index, 0);
    // The object was added without a sprite: -1 is the value from creation, kept because sprite 7
    // was refused.
    EXPECT_EQ(inst->sprite_index, -1);
}

TEST_F(Commands, DestroyTwiceRunsDestroyOnceAndCountsOnce)
{
    CObject* a = AddObject(0);
    int destroys = 0;
    On(a, EVENT_DESTROY, 0, [&](CInstance* self, CInstance*) {
        ++destroys;
        // The instance is not yet marked during its own Destroy event, so the nested call below
        // cannot be stopped by this flag alone. Without another guard it would run the event again
        // without end.
        EXPECT_FALSE(self->marked);
        Command_DestroyInstance(self); // from inside its own Destroy event
    });
    Object_BuildEventLists();
    CInstance* inst = Create(0);
    Command_DestroyInstance(inst);
    Command_DestroyInstance(inst);
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(inst->marked);
    EXPECT_EQ(g_Instance.destroyedCount, 1);
    EXPECT_EQ(RoomList_Active().count, 1); // stays listed until the purge
}

TEST_F(Commands, ChangeRunsOldDestroyThenNewCreateUnlessSameObject)
{
    CObject* a = AddObject(0);
    CObject* b = AddObject(1);
    Log(a, EVENT_DESTROY, "a destroy");
    Log(b, EVENT_CREATE, "b create");
    Object_BuildEventLists();
    CInstance* inst = Create(0);
    const std::string id = std::to_string(inst->id);
    // Same object: neither event runs, though events are asked for.
    Command_ChangeInstance(inst, 0, true);
    EXPECT_TRUE(log.empty());
    Command_ChangeInstance(inst, 1, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a destroy " + id, "b create " + id}));
    EXPECT_EQ(inst->object_index, 1);
    // The old object's Destroy event ran, yet the instance lives on under the new object.
    EXPECT_FALSE(inst->marked);
    log.clear();
    Command_ChangeInstance(inst, 0, false);
    EXPECT_TRUE(log.empty());
}

TEST_F(Commands, SnapRoundsHalvesToEven)
{
    AddObject(0);
    CInstance* inst = Create(0);
    // 25 / 10 = 2.5 goes to 2, giving 20, while 35 / 10 = 3.5 goes to 4, giving 40. Negative
    // values follow the same rule: -1.5 goes to -2, giving -20. A step of zero or less leaves its
    // axis alone.
    struct Case {
        float x, y, h, v, wantX, wantY;
    } cases[] = {{25, 7, 10, 0, 20, 7}, {35, 7, 10, -1, 40, 7}, {3, 13, 0, 4, 3, 12}, {-15, 9, 10, 6, -20, 12}};
    for (const Case& c : cases) {
        inst->SetPosition(c.x, c.y);
        Command_MoveSnap(inst, c.h, c.v);
        EXPECT_EQ(inst->x, c.wantX) << c.x;
        EXPECT_EQ(inst->y, c.wantY) << c.y;
    }
}

TEST_F(Commands, WrapUsesTheRoomAndTheScaledSprite)
{
    TestSprites()[3] = MakeSprite(16, 8, 0, 0);
    AddObject(0, -1, 0, 3);
    CInstance* inst = Create(0);
    inst->image_xscale = 2;
    inst->SetPosition(-4, 500);
    inst->hspeed = -1;
    inst->vspeed = 1;
    Command_WrapAction(inst, true, false);
    // The shift is the room width plus the scaled sprite width, 16 * 2 = 32, so -4 becomes 668.
    // The vertical axis was not asked for and stays at 500.
    EXPECT_EQ(inst->x, 640 - 4 + 32);
    EXPECT_EQ(inst->y, 500);
    Command_WrapAction(inst, false, true);
    // Height is not scaled: 500 - (480 + 8) = 12.
    EXPECT_EQ(inst->y, 500 - 480 - 8);
}

TEST_F(Commands, MoveTowardsPointSetsDirectionAndSpeed)
{
    AddObject(0);
    CInstance* inst = Create(0, 10, 10);
    Command_MoveTowardsPoint(inst, 10, 0, 3);
    // y grows downward, so a point straight above lies at 90 degrees and gives a negative vspeed.
    EXPECT_FLOAT_EQ(inst->direction, 90);
    EXPECT_FLOAT_EQ(inst->speed, 3);
    EXPECT_NEAR(inst->vspeed, -3, 1e-5);
    EXPECT_NEAR(inst->hspeed, 0, 1e-5);
}

TEST(CommandMessage, TextFollowedByNumber)
{
    EXPECT_STREQ(Command_FormatMessageNumber("n: ", -42), "n: -42");
    // Null text counts as empty: only the number remains.
    EXPECT_STREQ(Command_FormatMessageNumber(nullptr, 7), "7");
}

} // namespace
