// The physics particle system on its own Box2D world: motion under gravity and damping, contacts with
// fixtures, groups (filling, automatic destruction, joins), region deletion and the particle limits.
#include "platform/physicsparticles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using physp::ParticleDef;
using physp::ParticleSystem;

// Particles are driven in fixed steps and their state is read back by index. Most tests share a
// fixture that owns one Box2D world and one particle system, new for each test, so settings and
// indices never carry over. The world supplies gravity and fixtures, and the system is handed the
// world on each step. Because indices shift when particles are removed or groups joined, tests
// identify particles by user data, or groups by id, wherever order matters.
constexpr float kDt = 1.0f / 60.0f;

ParticleDef At(float x, float y, int32_t user = 0, b2Vec2 velocity = {0, 0})
{
    ParticleDef def;
    def.position.Set(x, y);
    def.velocity = velocity;
    def.userData = user;
    return def;
}

class Particles : public ::testing::Test {
protected:
    // Moves the world first and the particles second, so particles meet the bodies where this step
    // left them. With kDt at 1/60, Run(60) is one simulated second.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            world_.Step(kDt, 8, 3);
            system_.Step(world_, kDt);
        }
    }
    // A static box of half extents (hx, hy) centred at (x, y).
    b2Body* StaticBox(float x, float y, float hx, float hy)
    {
        // A default b2BodyDef is static, so the box stays put and zero density is enough. Box2D
        // clones the shape, which lets the local one go out of scope.
        b2BodyDef def;
        def.position.Set(x, y);
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(hx, hy);
        body->CreateFixture(&box, 0);
        return body;
    }
    // Gravity points towards positive y, so a larger y is lower down and a box's top surface is
    // its centre y minus its half height.
    b2World world_{b2Vec2(0, 10)};
    ParticleSystem system_;
};
}

TEST_F(Particles, FallWithGravityTimesTheGravityScaleAndDampingSlowsThem)
{
    struct Case {
        float scale, damping;
    } cases[] = {{1, 0}, {0.5f, 0}, {-1, 0}, {1, 2}};
    for (const Case& c : cases) {
        ParticleSystem system;
        system.SetGravityScale(c.scale);
        system.SetDamping(c.damping);
        system.CreateParticle(At(0, 0));
        float v = 0, y = 0;
        for (int i = 0; i < 60; ++i) {
            // The world itself is not stepped here; it only supplies the gravity.
            system.Step(world_, kDt);
            // The expected damping is implicit: gravity is added first, then the sum is divided.
            // With scale 1 and damping 2 the first step gives (0 + 0.1667) / 1.0333 = 0.1613, and
            // the speed levels off towards 10 / 2 = 5.
            v = (v + kDt * 10 * c.scale) / (1 + kDt * c.damping);
            // Position advances with the velocity already updated. At scale 1 without damping, 60
            // steps therefore cover about 5.08, not the 5 of the exact formula, and the system
            // must use the same order to match.
            y += kDt * v;
        }
        EXPECT_NEAR(system.Velocity(0).y, v, 1e-4) << c.scale << " " << c.damping;
        EXPECT_NEAR(system.Position(0).y, y, 1e-4);
        EXPECT_EQ(system.Position(0).x, 0);
        if (c.damping == 0) EXPECT_NEAR(v, 10 * c.scale, 1e-4);
        else EXPECT_LT(v, 10 * c.scale * 0.7f);
    }
}

TEST_F(Particles, NoneCrossesAStaticBoxAndTheySettleOnIt)
{
    StaticBox(0, 10, 20, 0.05f); // top surface at y = 9.95
    for (int i = 0; i < 20; ++i) system_.CreateParticle(At(-10 + float(i), float(i % 5)));
    // 2000 / 60 is about 33 units a step, while the box is 0.1 thick and 10 away. A check of end
    // positions alone would miss the contact, so the path between them has to be tested.
    system_.CreateParticle(At(3.5f, 0, 0, {0, 2000})); // fast enough to jump the box in one step
    Run(300);
    for (int32_t i = 0; i < system_.Count(); ++i) {
        EXPECT_LE(system_.Position(i).y, 9.95f) << i;
        EXPECT_GT(system_.Position(i).y, 9.9f) << i;
        EXPECT_NEAR(system_.Velocity(i).y, 0, 1e-3) << i;
    }
    // Outside the box's width they keep falling.
    system_.CreateParticle(At(30, 9));
    // x = 30 lies beyond the box's right end at 20. One second of free fall from 9 reaches about
    // 14.1, well past 12.
    Run(60);
    EXPECT_GT(system_.Position(system_.Count() - 1).y, 12);
}

TEST_F(Particles, SensorsLetParticlesThroughAndEdgesStopThem)
{
    b2BodyDef def;
    b2Body* body = world_.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(20, 1, b2Vec2(0, 5), 0);
    b2FixtureDef sensor;
    sensor.shape = &box;
    sensor.isSensor = true;
    body->CreateFixture(&sensor);
    b2EdgeShape floor;
    // Two-sided, so the edge stops particles whichever way its vertices run; a one-sided Box2D
    // edge collides from one side only.
    floor.SetTwoSided(b2Vec2(-20, 10), b2Vec2(20, 10));
    body->CreateFixture(&floor, 0);
    system_.CreateParticle(At(0, 0));
    Run(240);
    EXPECT_NEAR(system_.Position(0).y, 10, 0.01f) << "through the sensor, stopped by the edge";
}

TEST_F(Particles, AGroupFillsItsShapeWithContiguousParticles)
{
    // A loose particle takes index 0, so the group has to start at 1 and a range wrongly counted
    // from 0 would show.
    system_.CreateParticle(At(100, 100, 7));
    b2CircleShape circle;
    circle.m_radius = 5;
    physp::GroupDef def;
    def.shape = &circle;
    def.position.Set(20, 0);
    def.userData = 3;
    def.flags = 0x40;
    def.colour = {1, 2, 3, 4};
    def.linearVelocity.Set(1, 0);
    const physp::GroupId id = system_.CreateGroup(def);
    const physp::Group* g = system_.FindGroup(id);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->first, 1);
    // The disc's area is about 78.5, so more than 20 particles means less than 4 square units for
    // each.
    EXPECT_GT(g->count, 20);
    EXPECT_EQ(system_.Count(), 1 + g->count);
    for (int32_t i = g->first; i < g->first + g->count; ++i) {
        EXPECT_LE((system_.Position(i) - b2Vec2(20, 0)).Length(), 5.0f) << i;
        EXPECT_EQ(system_.UserData(i), 3);
        EXPECT_EQ(system_.Flags(i), 0x40u);
        EXPECT_EQ(system_.ColourOf(i).a, 4);
        EXPECT_EQ(system_.Velocity(i).x, 1);
    }
    EXPECT_NEAR(system_.GroupCentre(id).x, 20, 0.5f);
    EXPECT_FLOAT_EQ(system_.GroupMass(id), system_.ParticleMass() * float(g->count));
    EXPECT_NEAR(system_.GroupLinearVelocity(id).x, 1, 1e-5);
    EXPECT_NEAR(system_.GroupAngularVelocity(id), 0, 1e-5);

    // A polygon of fewer than 3 vertices, an edge or no shape hold nothing.
    b2PolygonShape empty;
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(0, 0), b2Vec2(1, 1));
    for (const b2Shape* shape : {static_cast<const b2Shape*>(&empty), static_cast<const b2Shape*>(&edge),
                                 static_cast<const b2Shape*>(nullptr)}) {
        def.shape = shape;
        // Such a group is still created and can be found, with a count of 0. Being empty at
        // creation does not destroy it, though the definition leaves automatic destruction at its
        // default.
        const physp::GroupId none = system_.CreateGroup(def);
        ASSERT_NE(system_.FindGroup(none), nullptr);
        EXPECT_EQ(system_.FindGroup(none)->count, 0);
    }
}

TEST_F(Particles, AGroupGoesWithItsLastParticleUnlessKept)
{
    b2PolygonShape box;
    box.SetAsBox(2, 2);
    physp::GroupDef def;
    def.shape = &box;
    const physp::GroupId automatic = system_.CreateGroup(def);
    def.destroyAutomatically = false;
    def.position.Set(10, 0);
    const physp::GroupId kept = system_.CreateGroup(def);
    const int32_t n = system_.FindGroup(automatic)->count;
    ASSERT_GT(n, 1);
    // Index 0 is destroyed repeatedly because the later particles move down each time. After n - 1
    // calls one particle of the first group is left, and the kept group's start has gone from n to
    // 1.
    for (int32_t i = 0; i < n - 1; ++i) system_.DestroyParticle(0);
    ASSERT_NE(system_.FindGroup(automatic), nullptr);
    EXPECT_EQ(system_.FindGroup(automatic)->count, 1);
    EXPECT_EQ(system_.FindGroup(kept)->first, 1) << "the later group's range follows the renumbering";
    system_.DestroyParticle(0);
    EXPECT_EQ(system_.FindGroup(automatic), nullptr);
    // The id of a destroyed group is still accepted and yields a mass of 0.
    EXPECT_EQ(system_.GroupMass(automatic), 0);

    b2CircleShape region;
    region.m_radius = 100;
    system_.DestroyParticlesInShape(region, b2Transform(b2Vec2(0, 0), b2Rot(0)));
    ASSERT_NE(system_.FindGroup(kept), nullptr);
    EXPECT_EQ(system_.FindGroup(kept)->count, 0);
    EXPECT_EQ(system_.Count(), 0);
}

TEST_F(Particles, JoiningPutsTheSecondGroupsParticlesAfterTheFirsts)
{
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    physp::GroupDef def;
    def.shape = &box;
    def.userData = 1;
    const physp::GroupId a = system_.CreateGroup(def);
    // Sits between the two groups: a holds 0 to na - 1, this one na, and b starts at na + 1.
    // Joining must move it to na + nb to make a's range contiguous.
    system_.CreateParticle(At(50, 50, 9));
    def.userData = 2;
    def.position.Set(10, 0);
    const physp::GroupId b = system_.CreateGroup(def);
    const int32_t na = system_.FindGroup(a)->count, nb = system_.FindGroup(b)->count;
    EXPECT_TRUE(system_.JoinGroups(a, b));
    EXPECT_FALSE(system_.JoinGroups(a, b)) << "b is gone";
    EXPECT_EQ(system_.FindGroup(b), nullptr);
    const physp::Group* g = system_.FindGroup(a);
    EXPECT_EQ(g->first, 0);
    EXPECT_EQ(g->count, na + nb);
    for (int32_t i = 0; i < na; ++i) EXPECT_EQ(system_.UserData(i), 1);
    for (int32_t i = na; i < na + nb; ++i) EXPECT_EQ(system_.UserData(i), 2);
    EXPECT_EQ(system_.UserData(na + nb), 9) << "the loose particle moved behind the joined group";
    system_.DestroyGroup(a);
    EXPECT_EQ(system_.Count(), 1);
    EXPECT_EQ(system_.UserData(0), 9);
}

TEST_F(Particles, RegionDeletionRemovesExactlyThoseInside)
{
    // User data encodes the grid cell as y * 10 + x, so a survivor's position can be recovered
    // after renumbering: 47 is (7.3, 4.3), 2.4 from the centre and therefore removed. With the 0.3
    // offset no squared distance is exactly 9, so it doesn't matter whether the circle's border
    // counts as inside.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) system_.CreateParticle(At(float(x) + 0.3f, float(y) + 0.3f, y * 10 + x));
    b2CircleShape circle;
    circle.m_radius = 3;
    const b2Vec2 centre(5, 5);
    int expectedGone = 0;
    for (int i = 0; i < 100; ++i)
        if ((b2Vec2(float(i % 10) + 0.3f, float(i / 10) + 0.3f) - centre).Length() <= 3) ++expectedGone;
    EXPECT_EQ(system_.DestroyParticlesInShape(circle, b2Transform(centre, b2Rot(0))), expectedGone);
    EXPECT_EQ(system_.Count(), 100 - expectedGone);
    for (int32_t i = 0; i < system_.Count(); ++i) {
        const int id = system_.UserData(i);
        EXPECT_GT((b2Vec2(float(id % 10) + 0.3f, float(id / 10) + 0.3f) - centre).Length(), 3) << id;
        if (i > 0) {
            EXPECT_GT(id, system_.UserData(i - 1)) << "order is kept";
        }
    }
}

TEST_F(Particles, CountsStopAtTheMaximumAndTheLimit)
{
    system_.SetMaxCount(2);
    EXPECT_EQ(system_.CreateParticle(At(0, 0)), 0);
    EXPECT_EQ(system_.CreateParticle(At(0, 0)), 1);
    EXPECT_EQ(system_.CreateParticle(At(0, 0)), -1);
    // A maximum above kCountLimit is clamped to it rather than refused.
    system_.SetMaxCount(ParticleSystem::kCountLimit * 4);
    EXPECT_EQ(system_.MaxCount(), ParticleSystem::kCountLimit);

    b2CircleShape huge;
    huge.m_radius = 100000;
    physp::GroupDef def;
    def.shape = &huge;
    // A shape this large would need billions of particles at the default radius. The request is
    // refused as a whole: the id is 0 and no partial group is left behind.
    EXPECT_EQ(system_.CreateGroup(def), 0);
    EXPECT_EQ(system_.Count(), 2);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each rejected value must leave the default in place. NaN needs care in the setters, since
    // every ordered comparison with it is false and a plain "reject if <= 0" would let it in.
    for (float bad : {0.0f, -1.0f, nan, INFINITY}) system_.SetRadius(bad);
    system_.SetDensity(nan), system_.SetDamping(INFINITY), system_.SetGravityScale(nan);
    EXPECT_EQ(system_.Radius(), 1.0f);
    EXPECT_EQ(system_.Density(), 1.0f);
    EXPECT_EQ(system_.Damping(), 0.0f);
    EXPECT_EQ(system_.GravityScale(), 1.0f);
}
