// The physics built-ins as game code calls them: targets, the order of checks and their messages.
#include "tests/physics/PhysicsTestSupport.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/physics/PhysicsReset.h"
#include "runner/physics/PhysicsBuiltins.h"
#include "runner/physics/PhysicsJoint.h"
#include "runner/physics/RoomWorld.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// The running room (its header, with the test's world and a speed of 60), or none.
void SetRoom(bool present)
{
    TestRoomHeader().speed = 60;
    g_Instance.builtins.room = present ? &TestRoomHeader() : nullptr;
}

class PhysicsBuiltins : public PhysicsWorldTest {
protected:
    void SetUp() override
    {
        PhysicsWorldTest::SetUp();
        Physics_Reset();
        int32_t n = 0;
        // The table of functions outlives a single test, so they are registered just once, found
        // by asking for one of them.
        if (!Code_Function_Find("physics_world_create", &n)) InitPhysicsFunctions();
        SetRoom(true);
    }
    void TearDown() override
    {
        // The room is taken away before the world it refers to is destroyed.
        SetRoom(false);
        PhysicsWorldTest::TearDown();
        Physics_Reset();
    }
    // Finds a built-in by name in the registry and calls it with real arguments, as game code
    // would, so the registration is tested along with the function.
    double Call(const char* name, CInstance* self, std::vector<double> values)
    {
        int32_t number = -1;
        BuiltinFunction f = nullptr;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        Code_Function_GetInfo(number, nullptr, &f, nullptr, nullptr);
        std::vector<ScriptValue> args;
        for (double v : values) args.push_back(Value_MakeReal(v));
        // No test here expects -99, so a function that leaves its result alone can't pass for one
        // that returned 0 or -1.
        ScriptValue result = Value_MakeReal(-99);
        f(result, self, nullptr, static_cast<int>(args.size()), args.data());
        return result.real;
    }
    // Reads and clears in one go, so a later check doesn't see an error that was already looked
    // at.
    std::string Error()
    {
        std::string e = g_Core.errorDisplay.lastError;
        ClearErrors();
        return e;
    }
};
}

TEST_F(PhysicsBuiltins, BindingTargetsTheRoomAnObjectOrAnInstance)
{
    // The object has no physics of its own, so the instances get their bodies from the binding.
    CObject* plain = AddObject(3, -1, 0, kSprite);
    (void)plain;
    CInstance* a = Create(3, 10, 10);
    CInstance* b = Create(3, 50, 10);
    CInstance* c = Create(3, 90, 10);
    const double fixture = Call("physics_fixture_create", nullptr, {});
    Call("physics_fixture_set_circle_shape", nullptr, {fixture, 4});
    // Target -1 is the calling instance, and the result is the fixture's id on its body.
    EXPECT_EQ(Call("physics_fixture_bind", c, {fixture, -1}), 0); // c's first fixture
    // Target -3 is all instances. The result is the id from the last one bound: c already has
    // fixture 0, so it gives 1, where a and b give 0.
    EXPECT_EQ(Call("physics_fixture_bind", a, {fixture, -3}), 1) << "the last instance in room order is c";
    EXPECT_TRUE(a->physics && b->physics && c->physics);
    EXPECT_EQ(c->physics->fixtures.size(), 2u);

    RoomList_SetActive(a, false), RoomList_SetActive(b, false), RoomList_SetActive(c, false);
    // Object 3 exists but has no active instance left, so there is nothing to bind. That gives -1
    // quietly, while the unknown target below is an error.
    EXPECT_EQ(Call("physics_fixture_bind", nullptr, {fixture, 3}), -1);
    EXPECT_EQ(Error(), "") << "no live instance is no error";
    EXPECT_EQ(Call("physics_fixture_bind", nullptr, {fixture, 123456}), -1);
    EXPECT_NE(Error().find("  is not valid."), std::string::npos);
}

TEST_F(PhysicsBuiltins, EachFailureShowsItsMessage)
{
    PhysicsObject(1, 2, Square(8));
    CInstance* body = Body(1, 100, 100);
    const double second = Body(1, 300, 100)->id;
    // An instance without a body, for the checks that ask for one.
    CInstance* none = Create(AddObject(4, -1, 0, kSprite)->index, 0, 0);
    const double bodyId = body->id;
    const double fixture = Call("physics_fixture_create", nullptr, {});
    Call("physics_fixture_set_circle_shape", nullptr, {fixture, 4});
    const double full = Call("physics_fixture_create", nullptr, {}); // a polygon of 8 points takes no 9th
    Call("physics_fixture_set_polygon_shape", nullptr, {full});
    // 0.785398 is 45 degrees in radians, so the eight points go once round a circle of radius 10,
    // clockwise on the screen.
    for (int i = 0; i < 8; ++i)
        Call("physics_fixture_add_point", nullptr, {full, 10 * std::cos(i * 0.785398), 10 * std::sin(i * 0.785398)});
    // One call expected to fail: the function, the calling instance, its arguments, whether a room
    // is present, and a part of the message it must show.
    struct Case {
        const char* name;
        CInstance* self;
        std::vector<double> args;
        bool room;
        const char* text;
    };
    // The rows also fix the order of checks. Without a body and without a room,
    // physics_apply_force reports the body, so that is checked first. The gear row with a missing
    // body names joints 5 and 6, which don't exist, and must still report the body. The inertia
    // row has mass 1 with its centre 10 pixels (1 metre) away, which needs more than 1 * 1 * 1 =
    // 1, so 0.5 is refused.
    const Case cases[] = {
        {"physics_world_create", nullptr, {0.1}, false, "No room is available to create a physics world for"},
        {"physics_world_gravity", nullptr, {0, 10}, false, "No room is available to create a physics world for"},
        {"physics_fixture_set_density", nullptr, {77, 1}, true, "The physics fixture does not exist"},
        {"physics_apply_force", none, {0, 0, 1, 1}, false, "The instance does not have an associated physics representation"},
        {"physics_mass_properties", none, {1, 0, 0, 1}, false, "The instance does not have an associated physics representation"},
        {"physics_apply_impulse", body, {0, 0, 1, 1}, false, "The current room does not have a physics world representation"},
        {"physics_pause_enable", nullptr, {1}, false,
         "physics_pause_enable() The current room does not have a physics world representation"},
        {"physics_test_overlap", body, {0, 0, 0, 123456}, true, "physics_test_overlap:   is not valid."},
        {"physics_remove_fixture", body, {123456, 0}, true, "  is not valid."},
        {"physics_joint_distance_create", body, {123456, -1, 0, 0, 0, 0, 0}, true, "Unable to find instance: 123456"},
        {"physics_joint_revolute_create", none, {-1, double(body->id), 0, 0, 0, 0, 0, 0, 0, 0, 0}, true,
         "physics_joint_revolute_create: An instance does not have an associated physics representation"},
        {"physics_joint_rope_create", none, {-1, double(body->id), 0, 0, 0, 0, 0, 0}, true,
         "physics_rope_distance_create: An instance does not have an associated physics representation"},
        {"physics_joint_gear_create", body, {-1, second, 5, 6, 1}, true, "A joint does not exist"},
        {"physics_joint_set_value", body, {9, 0, 0}, true, "A joint does not exist"},
        {"physics_joint_distance_create", body, {-1, -1, 0, 0, 10, 10, 0}, true, "A joint cannot join an instance to itself"},
        {"physics_mass_properties", body, {1, 10, 0, 0.5}, true, "physics_mass_properties: the inertia must exceed"},
        {"physics_fixture_add_point", nullptr, {full, 0, 0}, true,
         "The fixture must be a polygon shape, convex, ordered clockwise and have no more than 8 points"},
        {"physics_fixture_bind", body, {fixture, -1}, false,
         "Cannot bind a fixture if no physics world exists for the current room"},
        {"physics_joint_distance_create", none, {-1, bodyId, 0, 0, 0, 0, 0}, true,
         "physics_joint_distance_create: An instance does not have an associated physics representation"},
        {"physics_joint_prismatic_create", none, {-1, bodyId, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, true,
         "physics_joint_prismatic_create: An instance does not have an associated physics representation"},
        {"physics_joint_pulley_create", none, {-1, bodyId, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, true,
         "physics_joint_pulley_create: An instance does not have an associated physics representation"},
        {"physics_joint_gear_create", none, {-1, bodyId, 5, 6, 1}, true,
         "physics_joint_gear_create: An instance does not have an associated physics representation"},
    };
    for (const Case& c : cases) {
        SetRoom(c.room);
        // Each row must show its own message, not one left by the row before or by the set-up.
        ClearErrors();
        Call(c.name, c.self, c.args);
        EXPECT_NE(Error().find(c.text), std::string::npos) << c.name << ": " << c.text;
    }
}

TEST_F(PhysicsBuiltins, WorldCreateKeepsTheBodiesAndTorqueNeedsOnlyTheBody)
{
    PhysicsObject(1, 2, Square(8));
    CInstance* box = Body(1, 100, 100);
    // The pointer is compared after the call: a second physics_world_create for the room changes
    // the scale but must not replace the world, or the instance would lose its body.
    b2Body* before = BodyOf(box);
    Call("physics_world_create", nullptr, {0.05});
    EXPECT_EQ(BodyOf(box), before);
    EXPECT_FLOAT_EQ(world_->metresPerPixel, 0.05f);

    // Unlike force and impulse, which turn pixel positions into metres, torque has no position, so
    // it has to work without a room.
    SetRoom(false);
    Call("physics_apply_torque", box, {5});
    EXPECT_EQ(Error(), "");
    world_.reset(); // the world goes and its bodies with it
    TestPhysicsWorld() = nullptr;
    // With the world gone the instance has no body either, so the call must report that instead of
    // reaching freed memory.
    Call("physics_apply_torque", box, {5});
    EXPECT_EQ(Error().find("The instance does not have an associated physics representation") != std::string::npos, true);
}

TEST_F(PhysicsBuiltins, OverlapAtNinetyDegreesTurnsClockwiseOnTheScreen)
{
    // A probe whose shape lies 10 to 30 px to the right of its origin.
    PhysicsObject(1, 2, {{10, -4}, {30, -4}, {30, 4}, {10, 4}}, 0);
    PhysicsObject(2, 2, Square(4), 0);
    CInstance* probe = Body(1, 0, 0);
    CInstance* below = Body(2, 100, 120); // 20 px below (100, 100) on the screen
    CInstance* above = Body(2, 300, 80);  // 20 px above (300, 100)
    // At (100, 100), a turn of 90 moves the shape to between 110 and 130 in y, where the instance
    // at 120 lies.
    EXPECT_EQ(Call("physics_test_overlap", probe, {100, 100, 90, double(below->id)}), 1);
    // The same turn at (300, 100) again reaches down, away from the instance at 80. Turning by -90
    // covers 70 to 90 and finds it.
    EXPECT_EQ(Call("physics_test_overlap", probe, {300, 100, 90, double(above->id)}), 0);
    EXPECT_EQ(Call("physics_test_overlap", probe, {300, 100, -90, double(above->id)}), 1);
    EXPECT_EQ(Call("physics_test_overlap", probe, {100, 100, 90, 2}), 1) << "any instance of the object";
}

TEST_F(PhysicsBuiltins, JointsThroughTheBuiltins)
{
    PhysicsObject(1, 2, Square(8));
    CInstance* a = Body(1, 100, 100);
    CInstance* b = Body(1, 200, 100);
    // The first argument, -1, stands for the calling instance, so a is joined to b.
    const double id = Call("physics_joint_revolute_create", a, {-1, double(b->id), 150, 100, -45, 45, 1, 0, 0, 0, 0});
    EXPECT_EQ(id, 1);
    // Code 19 reads back the lower limit, given as -45 above.
    EXPECT_NEAR(Call("physics_joint_get_value", a, {id, 19}), -45, 1e-4);
    const double d = Call("physics_joint_distance_create", a, {-1, double(b->id), 100, 100, 200, 100, 0});
    // The distance joint can't take part in a gear, and the built-in passes the refusal on as -1.
    EXPECT_EQ(Call("physics_joint_gear_create", a, {-1, double(b->id), id, d, 1}), -1);
    Physics_DestroyInstanceBody(b);
    EXPECT_EQ(PhysicsJoint_Find(static_cast<int32_t>(id)), nullptr);
    // An id whose joint went with b's body reads as 0, so a script may still hold it.
    EXPECT_EQ(Call("physics_joint_get_value", a, {id, 19}), 0);
    int32_t n = 0;
    // Starts at a value other than the expected 0, so the check shows that the call really wrote
    // it.
    uint8_t flag = 9;
    ASSERT_TRUE(Code_Function_Find("physics_joint_friction_create", &n));
    ASSERT_TRUE(Code_Function_GetInfo(n, nullptr, nullptr, nullptr, &flag));
    EXPECT_EQ(flag, 0);
}
