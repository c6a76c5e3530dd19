// Particle creation: birth values, bursts in emitter regions, the console lines for bad indices and the
// cap on counts that game code asks for.
#include "tests/effects/ParticleTestSupport.h"

#include <array>
#include <cmath>

namespace {
using namespace parttest;

// Makes particles directly and through emitter bursts, then checks what they are born with, where
// they land and when a request is refused. Each test gets its own system, type and emitter. A
// system's particle list keeps growing from call to call, so tests that try several settings clear
// it between them. Birth values are drawn at random, so the checks use ranges and tolerances where
// a setting leaves room for chance.
class CreationTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        system_ = ParticleSystem_Create();
        type_ = ParticleType_Create();
        // The emitter lives inside the system, so the system must be made first.
        emitter_ = ParticleEmitter_Create(system_);
    }
    int32_t system_ = -1, type_ = -1, emitter_ = -1;
};

TEST_F(CreationTest, BirthValuesComeFromTheTypeRanges)
{
    ParticleType_SetLife(type_, 5, 9);
    ParticleType_SetSize(type_, 0.4f, 0.3f, 0, 0); // a minimum above the maximum always gives the minimum
    ParticleType_SetSpeed(type_, 2, 3, 0, 0);
    // Only the first of the three alphas matters at birth; the others come into play as the
    // particle ages.
    ParticleType_SetAlpha3(type_, 0.25f, 1, 1);
    ParticleSystem_CreateParticles(system_, 7, 8, type_, 200);
    ASSERT_EQ(ParticleSystem_ParticleCount(system_), 200);
    for (const Particle& p : ParticleSystem_Get(system_)->particles) {
        EXPECT_TRUE(p.life >= 5 && p.life <= 8) << p.life; // truncated, so the maximum itself never comes
        EXPECT_FLOAT_EQ(p.size, 0.4f);
        EXPECT_TRUE(p.speed >= 2 && p.speed < 3);
        EXPECT_EQ(p.alpha, 0.25f);
        EXPECT_TRUE(p.seed >= 0 && p.seed < 100000);
        EXPECT_EQ(p.x, 7);
        EXPECT_EQ(p.colour, 0xFFFFFFu);
    }
    // Zero and negative counts make nothing here. A burst differs: it reads a negative count as a
    // chance of one in n.
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 0);
    ParticleSystem_CreateParticles(system_, 0, 0, type_, -3);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 200);
}

TEST_F(CreationTest, EllipseAndDiamondBurstsMakeExactlyTheCountInside)
{
    struct Case {
        int32_t shape;
        bool (*inside)(double u, double v);
    };
    // Both tests work on the region scaled to a unit square with its centre at 0.5. For the region
    // used below, the point (300, 100) becomes (1, 0.5), which lies on the edge of both shapes,
    // while the corner (300, 150) becomes (1, 1) and is outside both. The 1e-6 allows for float
    // rounding.
    const Case cases[] = {
        {1, [](double u, double v) { return (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) <= 0.25 + 1e-6; }},
        {2, [](double u, double v) { return std::fabs(u - 0.5) + std::fabs(v - 0.5) <= 0.5 + 1e-6; }},
    };
    for (const Case& c : cases) {
        for (int32_t distribution : {0, 1, 2}) {
            ParticleSystem_ClearParticles(system_);
            ParticleEmitter_SetRegion(system_, emitter_, 100, 300, 50, 150, c.shape, distribution);
            ParticleEmitter_Burst(system_, emitter_, type_, 1000);
            // The full 1000 must be there: a position that falls outside the shape may not cost
            // the burst a particle.
            ASSERT_EQ(ParticleSystem_ParticleCount(system_), 1000) << c.shape << " " << distribution;
            for (const Particle& p : ParticleSystem_Get(system_)->particles) {
                ASSERT_TRUE(c.inside((p.x - 100) / 200.0, (p.y - 50) / 100.0)) << p.x << "," << p.y;
            }
        }
    }
}

TEST_F(CreationTest, InverseGaussianCrowdsBothEdgesAndGaussianTheMiddle)
{
    auto histogram = [&](int32_t distribution, int32_t shape) {
        ParticleSystem_ClearParticles(system_);
        ParticleEmitter_SetRegion(system_, emitter_, 0, 100, 0, 100, shape, distribution);
        ParticleEmitter_Burst(system_, emitter_, type_, 20000);
        std::array<int, 10> bins{};
        for (const Particle& p : ParticleSystem_Get(system_)->particles) {
            // A particle exactly on the right edge, x = 100, would give bin 10, so it is counted
            // in bin 9.
            ++bins[size_t(std::min(9, int(p.x / 10)))];
            if (shape == 3) {
                EXPECT_FLOAT_EQ(p.x, p.y); // a line takes both from one draw
            }
        }
        return bins;
    };
    // On a rectangle, half the particles keep an inverse-gaussian x: the outer bins beat the middle ones.
    std::array<int, 10> inverse = histogram(2, 0);
    EXPECT_GT(inverse[0], 2 * inverse[5]);
    EXPECT_GT(inverse[9], 2 * inverse[4]);
    // On a line each particle keeps its inverse-gaussian x, not just half of them, so the edges
    // must win by a factor of 4 instead of 2.
    std::array<int, 10> line = histogram(2, 3);
    EXPECT_GT(line[0], 4 * line[5]);
    EXPECT_GT(line[9], 4 * line[4]);
    std::array<int, 10> gaussian = histogram(1, 0);
    EXPECT_GT(gaussian[5], 4 * gaussian[0]);
    std::array<int, 10> linear = histogram(0, 0);
    // An even spread puts 20000 / 10 = 2000 in each bin. The standard deviation is about 42, so a
    // margin of 250 practically never fails by chance.
    for (int n : linear) EXPECT_NEAR(n, 2000, 250);
}

TEST_F(CreationTest, BadIndicesPrintTheirLines)
{
    ConsoleCapture console;
    ParticleEmitter_Burst(system_, emitter_, 42, 7);
    // A missing type is reported once for each of the 7 particles, while the missing system below
    // is reported once for the whole call of 3.
    EXPECT_EQ(console.Count("part_particles_create :: particle type does not exist!"), 7);
    ParticleSystem_CreateParticles(9, 0, 0, type_, 3);
    EXPECT_EQ(console.Count("part_particles_create :: particle system does not exist!"), 1);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 0);
    // Bursts check their own indices in silence.
    std::string before = console.text;
    ParticleEmitter_Burst(system_, 5, type_, 3);
    ParticleEmitter_Burst(9, 0, type_, 3);
    // The index was valid until now; a burst from a deleted emitter must be as silent as one from
    // an index that never existed.
    ParticleEmitter_Delete(system_, emitter_);
    ParticleEmitter_Burst(system_, emitter_, type_, 3);
    EXPECT_EQ(console.text, before);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 0);
}

TEST_F(CreationTest, CountsAboveTheCapAreRefusedWithARuntimeError)
{
    ConsoleCapture console;
    ParticleSystem_CreateParticles(system_, 0, 0, type_, PT_MAX_CREATE_COUNT + 1);
    ParticleSystem_CreateParticlesColour(system_, 0, 0, type_, 0xFF, INT32_MAX);
    ParticleEmitter_Burst(system_, emitter_, type_, INT32_MAX);
    EXPECT_EQ(console.Count("particles asked for, more than the limit of 1000000"), 3);
    EXPECT_EQ(console.Count("ERROR!!!"), 3);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 0);
    // A capacity of 0 shows that the refusal comes before memory is reserved, not just before the
    // particles are added.
    EXPECT_EQ(ParticleSystem_Get(system_)->particles.capacity(), 0u);
    // A death count as large is refused at each death, and the game goes on.
    ParticleType_SetLife(type_, 1, 1);
    ParticleType_SetDeath(type_, INT32_MAX, ParticleType_Create());
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 2);
    // With a life of 1 both particles die in this update, so the refusal is printed twice and
    // neither leaves anything behind.
    ParticleSystem_Update(system_);
    EXPECT_EQ(console.Count("part_type_death :: 2147483647 particles asked for"), 2);
    EXPECT_EQ(ParticleSystem_ParticleCount(system_), 0);
    // A negative count of the lowest value is a one-in-n chance, not an overflow.
    ParticleEmitter_Burst(system_, emitter_, type_, INT32_MIN);
    // One particle may appear, since the chance is small but not zero. The count needs care
    // because 2147483648, its positive form, does not fit in an int32_t.
    EXPECT_LE(ParticleSystem_ParticleCount(system_), 1);
}

TEST_F(CreationTest, ColourCreationSetsOnlyTheNewParticles)
{
    ParticleSystem_CreateParticles(system_, 0, 0, type_, 2);
    ParticleSystem_CreateParticlesColour(system_, 0, 0, type_, 0x123456, 3);
    // Places 0 and 1 belong to the first call and stay white; the coloured call fills 2 to 4.
    EXPECT_EQ(Nth(system_, 1).colour, 0xFFFFFFu);
    EXPECT_EQ(Nth(system_, 2).colour, 0x123456u);
    EXPECT_EQ(Nth(system_, 4).colour, 0x123456u);
}

} // namespace
