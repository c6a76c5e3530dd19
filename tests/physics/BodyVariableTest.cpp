// phy_* variables: units, the static-to-kinematic rule, teleporting static bodies, values that are no number.
#include "tests/physics/PhysicsTestSupport.h"

#include <cmath>
#include <limits>

using BodyVariables = PhysicsWorldTest;

// Speeds are pixels per step and linear velocities pixels per second, while the body stores metres
// per second. With 0.05 metres per pixel and 30 steps a second, a speed of 3 is 3 * 30 * 0.05 =
// 4.5, and a velocity of 20 is 20 * 0.05 = 1.
TEST_F(BodyVariables, SpeedAndVelocityConvertPixelsFramesAndMetres)
{
    NewWorld(0.05f, 30);
    PhysicsObject(0, 2, Square(8), 1);
    CInstance* crate = Body(0, 0, 0);
    ASSERT_TRUE(Physics_SetVariable(crate, PHY_SPEED_X, world_.get(), 30, 3));
    EXPECT_FLOAT_EQ(BodyOf(crate)->GetLinearVelocity().x, 4.5f);
    ASSERT_TRUE(Physics_SetVariable(crate, PHY_LINEAR_VELOCITY_Y, world_.get(), 30, 20));
    EXPECT_FLOAT_EQ(BodyOf(crate)->GetLinearVelocity().y, 1.0f);
    EXPECT_FLOAT_EQ(BodyOf(crate)->GetLinearVelocity().x, 4.5f) << "the other component stays";

    struct Read {
        PhysicsVariable which;
        double expected;
    } reads[] = {
        {PHY_SPEED_X, 3}, {PHY_SPEED_Y, 20.0 / 30}, {PHY_LINEAR_VELOCITY_X, 90}, {PHY_LINEAR_VELOCITY_Y, 20},
        {PHY_SPEED, std::hypot(3.0, 20.0 / 30)}, {PHY_DYNAMIC, 1}, {PHY_KINEMATIC, 0}, {PHY_POSITION_X, 0},
    };
    for (const Read& r : reads) {
        // No expected value is -1, so a getter that reports success without writing its result is
        // caught.
        double v = -1;
        ASSERT_TRUE(Physics_GetVariable(crate, r.which, world_.get(), 30, &v)) << r.which;
        EXPECT_NEAR(v, r.expected, 1e-4) << r.which;
    }
}

// The world supplies the scale, so a position cannot be read without it, whereas mass needs no
// conversion and still works.
TEST_F(BodyVariables, FailWithoutBodyOrForScaledOnesWithoutWorld)
{
    AddObject(0, -1, 0, kSprite);
    CInstance* plain = Body(0, 0, 0);
    double v;
    EXPECT_FALSE(Physics_GetVariable(plain, PHY_ROTATION, world_.get(), 60, &v));
    EXPECT_FALSE(Physics_SetVariable(plain, PHY_ROTATION, world_.get(), 60, 1));
    PhysicsObject(1, 2, Square(8), 1);
    CInstance* crate = Body(1, 0, 0);
    EXPECT_FALSE(Physics_GetVariable(crate, PHY_POSITION_X, nullptr, 60, &v));
    EXPECT_TRUE(Physics_GetVariable(crate, PHY_MASS, nullptr, 60, &v));
    EXPECT_FALSE(Physics_GetVariable(crate, PHY_COLLISION_POINTS, world_.get(), 60, &v)) << "contact rows are not bodies'";
}

// The zero write must come before the write of 10, because that one changes the body type and
// would hide whether zero does. The library ignores spin on a static body, so the angular velocity
// stays 0 too.
TEST_F(BodyVariables, VelocityTurnsStaticBodyKinematicButSpinDoesNot)
{
    PhysicsObject(0, 2, Square(8), 0);
    CInstance* block = Body(0, 0, 0);
    Physics_SetVariable(block, PHY_ANGULAR_VELOCITY, world_.get(), 60, 90);
    EXPECT_EQ(BodyOf(block)->GetType(), b2_staticBody);
    EXPECT_EQ(BodyOf(block)->GetAngularVelocity(), 0);
    Physics_SetVariable(block, PHY_LINEAR_VELOCITY_X, world_.get(), 60, 0);
    EXPECT_EQ(BodyOf(block)->GetType(), b2_staticBody) << "a zero velocity keeps it static";
    Physics_SetVariable(block, PHY_LINEAR_VELOCITY_X, world_.get(), 60, 10);
    EXPECT_EQ(BodyOf(block)->GetType(), b2_kinematicBody);
    // 10 pixels per second * 0.1 metres per pixel.
    EXPECT_FLOAT_EQ(BodyOf(block)->GetLinearVelocity().x, 1.0f);
}

// The crate must be asleep first: the library does not simulate sleeping bodies, so without an
// explicit wake it would hang in the air once the floor has gone.
TEST_F(BodyVariables, PositionWriteMovesStaticBodyAndWakesWhatRestsOnIt)
{
    PhysicsObject(0, 2, {{-50, -5}, {50, -5}, {50, 5}, {-50, 5}}, 0);
    PhysicsObject(1, 2, Square(8), 1);
    Pair(Object_Get(1), 0);
    BuildPairs();
    CInstance* floor = Body(0, 0, 20);
    CInstance* crate = Body(1, 0, 6);
    // Allows at most 600 steps, ten seconds at 60 a second, and stops as soon as the crate sleeps.
    for (int i = 0; i < 600 && BodyOf(crate)->IsAwake(); ++i) world_->Update(60, false);
    ASSERT_FALSE(BodyOf(crate)->IsAwake()) << "the crate came to rest";
    const float restingY = crate->y;

    ASSERT_TRUE(Physics_SetVariable(floor, PHY_POSITION_Y, world_.get(), 60, 60));
    // Checked before any further update, so the move cannot be the work of a simulation step. 60
    // pixels are 6 metres.
    EXPECT_FLOAT_EQ(BodyOf(floor)->GetPosition().y, 6.0f) << "moved at once";
    EXPECT_TRUE(BodyOf(crate)->IsAwake());
    for (int i = 0; i < 120; ++i) world_->Update(60, false);
    // The floor dropped 40 pixels and y grows downward, so a gain of more than 30 shows that the
    // crate followed it.
    EXPECT_GT(crate->y, restingY + 30) << "fell onto the moved floor";
}

// A single NaN or infinity in a body would spread through the simulation to every value computed
// from it. All thirty writes happen before the checks, so any one that got through shows up there
// or in the update at the end.
TEST_F(BodyVariables, ValuesThatAreNoNumberChangeNothing)
{
    PhysicsObject(0, 2, Square(8), 1);
    CInstance* crate = Body(0, 30, 40);
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    const PhysicsVariable writable[] = {PHY_POSITION_X, PHY_POSITION_Y, PHY_ROTATION, PHY_ANGULAR_VELOCITY,
                                        PHY_LINEAR_VELOCITY_X, PHY_LINEAR_VELOCITY_Y, PHY_SPEED_X, PHY_SPEED_Y,
                                        PHY_LINEAR_DAMPING, PHY_ANGULAR_DAMPING};
    b2Body* body = BodyOf(crate);
    const b2Transform before = body->GetTransform();
    for (PhysicsVariable which : writable)
        for (double value : bad) Physics_SetVariable(crate, which, world_.get(), 60, value);
    EXPECT_EQ(body->GetTransform().p.x, before.p.x);
    EXPECT_EQ(body->GetTransform().p.y, before.p.y);
    EXPECT_EQ(body->GetAngle(), 0);
    EXPECT_EQ(body->GetLinearVelocity().x, 0);
    EXPECT_EQ(body->GetAngularVelocity(), 0);
    EXPECT_EQ(body->GetLinearDamping(), 0);
    world_->Update(60, false);
    // Gravity may move the crate in this step, so only finiteness is checked, not the position.
    EXPECT_TRUE(std::isfinite(crate->x) && std::isfinite(crate->y));
}

// A 1 metre square of mass 1 has inertia (1 + 1) / 12 = 1/6 about its own centre. Moving the axis
// 1.5 metres to the body origin adds 1 * 1.5 * 1.5, about 2.4167 in all.
TEST_F(BodyVariables, InertiaIsAboutTheBodyOrigin)
{
    PhysicsObject(0, 2, {{10, -5}, {20, -5}, {20, 5}, {10, 5}}, 1); // 1 m x 1 m, centre 1.5 m to the right
    CInstance* crate = Body(0, 0, 0);
    double mass = 0, inertia = 0, comX = 0;
    Physics_GetVariable(crate, PHY_MASS, world_.get(), 60, &mass);
    Physics_GetVariable(crate, PHY_INERTIA, world_.get(), 60, &inertia);
    Physics_GetVariable(crate, PHY_COM_X, world_.get(), 60, &comX);
    EXPECT_NEAR(mass, 1.0, 1e-5);
    EXPECT_NEAR(inertia, 1.0 / 6 + 1.5 * 1.5, 1e-4);
    // The centre of mass is reported in pixels: 1.5 metres / 0.1 = 15, with the body at x = 0.
    EXPECT_NEAR(comX, 15, 1e-4);
}
