// One step of a system: ageing and spawning, motion with gravity, colours and alpha, streams, and the
// order of those within the step.
#include "tests/effects/ParticleTestSupport.h"

#include <cmath>

namespace {
using namespace parttest;

// Sets up one type, makes a few particles and steps the system by hand, then reads single
// particles back by their place in the list. Speed, size and life are held by the particle from
// birth, while an update looks to the type for gravity, increments, colours and spawns. A change
// to the type must therefore come before the creation if it concerns birth values. Particles that
// die leave the list, so places shift.
class SimulationTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        system_ = ParticleSystem_Create();
        type_ = ParticleType_Create();
    }
    int32_t system_ = -1, type_ = -1;
};

TEST_F(SimulationTest, AStepTypeOfItselfReportsOncePerParticleAndSpawnsNothing)
{
    ParticleType_SetStep(type_, 3, type_);
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 4);
    ConsoleCapture console;
    ParticleSystem_Update(system_);
    ParticleSystem_Update(system_);
    // Four particles over two updates give 8 lines: the report comes once per particle and update,
    // not once for each of the 3 spawns asked for.
    EXPECT_EQ(console.Count("Error: a particle cannot spawn another of the same type"), 8);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 4);
    // A step count of 0 never reports, whatever the step type (every new type has step type 0).
    ParticleType_SetStep(type_, 0, type_);
    ParticleSystem_Update(system_);
    // The capture still holds the earlier lines, so an unchanged 8 means that this update printed
    // none.
    EXPECT_EQ(console.Count("cannot spawn"), 8);
}

TEST_F(SimulationTest, GravityThatCancelsTheVelocityKeepsTheDirection)
{
    ParticleType_SetSpeed(type_, 2, 2, 0, 0);
    ParticleType_SetDirection(type_, 90, 90, 0, 0);
    ParticleType_SetGravity(type_, 2, 270);
    ParticleSystem_CreateParticles(system_, 10, 10, type_, 1);
    ParticleSystem_Update(system_);
    // Speed 2 upward and gravity 2 downward add up to nothing. A zero vector has no angle, so the
    // old direction of 90 has to be kept.
    EXPECT_NEAR(Nth(system_, 0).speed, 0, 1e-6);
    EXPECT_FLOAT_EQ(Nth(system_, 0).direction, 90);
    EXPECT_NEAR(Nth(system_, 0).y, 10, 1e-5);
}

TEST_F(SimulationTest, MotionFollowsDirectionIncrementsAndClampsAtZero)
{
    struct Case {
        float speed, direction, speedIncrement, gravity, gravityDirection;
        float speedAfter, directionAfter, dx, dy;
    };
    // Each update changes the speed, adds gravity and then moves with the result. In the fourth
    // row the velocity (1, 0) plus a pull of 1 up the screen gives (1, -1): length 1.414,
    // direction 45, and the particle moves by just that in the same step.
    const Case cases[] = {
        {3, 0, 0, 0, 270, 3, 0, 3, 0},
        {2, 90, -5, 0, 270, 0, 90, 0, 0},      // the speed stops at 0
        {0, 0, 0, 1, 270, 1, 270, 0, 1},       // gravity alone: straight down the screen
        {1, 0, 0, 1, 90, float(std::sqrt(2.0)), 45, 1, -1},
        {1, 180, 0, 1, 270, float(std::sqrt(2.0)), 225, -1, 1},
    };
    for (const Case& c : cases) {
        // Clearing puts the particle of each case at place 0.
        ParticleSystem_ClearParticles(system_);
        ParticleType_SetSpeed(type_, c.speed, c.speed, c.speedIncrement, 0);
        ParticleType_SetDirection(type_, c.direction, c.direction, 0, 0);
        ParticleType_SetGravity(type_, c.gravity, c.gravityDirection);
        ParticleSystem_CreateParticles(system_, 0, 0, type_, 1);
        ParticleSystem_Update(system_);
        const Particle& p = Nth(system_, 0);
        EXPECT_NEAR(p.speed, c.speedAfter, 1e-5) << c.direction;
        EXPECT_NEAR(p.direction, c.directionAfter, 1e-4) << c.direction;
        EXPECT_NEAR(p.x, c.dx, 1e-5) << c.direction;
        EXPECT_NEAR(p.y, c.dy, 1e-5) << c.direction;
    }
    ParticleType_SetSize(type_, 0.05f, 0.05f, -0.1f, 0);
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 1);
    ParticleSystem_Update(system_);
    // 0.05 - 0.1 would be negative, so the size stops at 0. The particle is at place 1 because the
    // last case of the loop left its own at 0.
    EXPECT_EQ(Nth(system_, 1).size, 0);
}

TEST_F(SimulationTest, CreationColourSurvivesOneColourButNotTwoColours)
{
    int32_t two = ParticleType_Create();
    ParticleType_SetColour1(type_, 0x0000FF);
    ParticleType_SetColour2(two, 0x000000, 0xFFFFFF);
    ParticleType_SetLife(two, 10, 10);
    ParticleSystem_CreateParticlesColour(system_, 0, 0, type_, 0x00FF00, 1);
    ParticleSystem_CreateParticlesColour(system_, 0, 0, two, 0x00FF00, 1);
    EXPECT_EQ(Nth(system_, 1).colour, 0x00FF00u);
    ParticleSystem_Update(system_);
    // With one colour the update leaves the particle's colour alone, so the one given at creation
    // stays.
    EXPECT_EQ(Nth(system_, 0).colour, 0x00FF00u);
    // With two colours it is worked out afresh from the age, which overwrites the creation colour:
    // 255 x 1 / 10 = 25.5, rounded to 26 or 0x1A in each channel.
    EXPECT_EQ(Nth(system_, 1).colour, 0x1A1A1Au); // a tenth of the way: round(25.5) to even
}

TEST_F(SimulationTest, ThreeColoursAndAlphaFollowTheAge)
{
    ParticleType_SetColour3(type_, 0x0000FF, 0x00FF00, 0xFF0000);
    ParticleType_SetAlpha3(type_, 1, 0.5f, 0);
    ParticleType_SetLife(type_, 4, 4);
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 1);
    EXPECT_EQ(Nth(system_, 0).colour, 0x0000FFu);
    ParticleSystem_Update(system_);
    ParticleSystem_Update(system_); // age 2 of 4: the middle
    EXPECT_EQ(Nth(system_, 0).colour, 0x00FF00u);
    EXPECT_FLOAT_EQ(Nth(system_, 0).alpha, 0.5f);
    ParticleSystem_Update(system_); // age 3: halfway from the middle to the end
    EXPECT_FLOAT_EQ(Nth(system_, 0).alpha, 0.25f);
    // The fourth update brings the age to 4, equal to the life, and the particle is removed in
    // that update.
    ParticleSystem_Update(system_);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 0);
}

TEST_F(SimulationTest, SpawnsAreAgedInTheSamePassStreamsInTheNext)
{
    // Life 0 dies in its first update, leaving two death particles already aged once.
    int32_t child = ParticleType_Create();
    ParticleType_SetLife(type_, 0, 0);
    ParticleType_SetDeath(type_, 2, child);
    ParticleSystem_CreateParticles(system_, 5, 6, type_, 1);
    ParticleSystem_Update(system_);
    ASSERT_EQ(ParticleSystem_ParticleCount(system_), 2);
    EXPECT_EQ(Nth(system_, 0).type, child);
    // The children join the end of the list while the pass is still running, so it reaches them
    // too.
    EXPECT_EQ(Nth(system_, 0).age, 1);
    EXPECT_EQ(Nth(system_, 1).x, 5);

    ParticleSystem_ClearParticles(system_);
    int32_t emitter = ParticleEmitter_Create(system_);
    ParticleEmitter_SetStream(system_, emitter, child, 3);
    ParticleSystem_Update(system_);
    ASSERT_EQ(ParticleSystem_ParticleCount(system_), 3);
    // Streams run after the ageing pass, so what they release is still at age 0 when the update
    // ends.
    EXPECT_EQ(Nth(system_, 0).age, 0);
    ParticleSystem_Update(system_);
    EXPECT_EQ(Nth(system_, 0).age, 1);
    // The first three have aged to 1, and the second release starts behind them at place 3.
    EXPECT_EQ(Nth(system_, 3).age, 0);
}

TEST_F(SimulationTest, NegativeStreamCountsReleaseOneInN)
{
    int32_t emitter = ParticleEmitter_Create(system_);
    // The life is far longer than the 4000 updates below, so no particle dies and the count equals
    // the number released.
    ParticleType_SetLife(type_, 100000, 100000);
    ParticleEmitter_SetStream(system_, emitter, type_, -4);
    for (int i = 0; i < 4000; ++i) ParticleSystem_Update(system_);
    // A chance of one in 4 over 4000 updates gives 1000 on average with a standard deviation of
    // about 27, so 120 is more than four of them.
    EXPECT_NEAR(ParticleSystem_ParticleCount(system_), 1000, 120);
    ParticleEmitter_SetStream(system_, emitter, type_, 0);
    int32_t before = ParticleSystem_ParticleCount(system_);
    ParticleSystem_Update(system_);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), before);
}

TEST_F(SimulationTest, ParticlesOfADeletedTypeOnlyAgeAndUpdateAllSkipsManualSystems)
{
    ParticleType_SetSpeed(type_, 1, 1, 0, 0);
    ParticleType_SetLife(type_, 3, 3);
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 1);
    // The particle was made first and keeps its own life of 3, but its speed of 1 no longer moves
    // it without the type.
    ParticleType_Delete(type_);
    ParticleSystem_UpdateAll();
    EXPECT_EQ(Nth(system_, 0).x, 0);
    EXPECT_EQ(Nth(system_, 0).age, 1);
    // This switch stops only UpdateAll; the direct calls below still step the system, and two of
    // them take the age from 1 to 3, where the particle dies.
    ParticleSystem_SetAutomaticUpdate(system_, false);
    ParticleSystem_UpdateAll();
    EXPECT_EQ(Nth(system_, 0).age, 1);
    ParticleSystem_Update(system_);
    ParticleSystem_Update(system_);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 0);
}

} // namespace
