// The type, system and emitter tables: slot reuse, clearing, the emitter checks and their console lines.
#include "tests/effects/ParticleTestSupport.h"

namespace {
using namespace parttest;

// Exercises the particle type, system and emitter tables through their integer indices, then reads
// the stored records back through the Get calls to see what a setter, a delete or a clear left
// behind. The fixture resets the module before each test, which is why the first index handed out
// is expected to be 0. A freed index goes to a later create, so an index kept past its delete can
// come to name a different record.
TEST_F(ParticleTest, DeletedSlotsAreReusedLowestFirst)
{
    EXPECT_EQ(ParticleType_Create(), 0);
    EXPECT_EQ(ParticleType_Create(), 1);
    ParticleType_Delete(0);
    EXPECT_FALSE(ParticleType_Exists(0));
    EXPECT_EQ(ParticleType_Create(), 0);
    // Index 0 is filled again and 1 was never deleted, so the next free index is 2.
    EXPECT_EQ(ParticleType_Create(), 2);

    EXPECT_EQ(ParticleSystem_Create(), 0);
    EXPECT_EQ(ParticleSystem_Create(), 1);
    ParticleSystem_Delete(0);
    EXPECT_EQ(ParticleSystem_ParticleCount(0), 0);
    EXPECT_EQ(ParticleSystem_Create(), 0);
    // Bad indices are ignored in silence.
    for (int32_t bad : {-1, 3, 1000000}) {
        // With types 0 to 2 alive, 3 is the first index past the end; -1 and 1000000 lie below and
        // far above.
        EXPECT_FALSE(ParticleType_Exists(bad));
        ParticleType_SetSize(bad, 1, 2, 3, 4);
        ParticleSystem_SetDepth(bad, 5);
        EXPECT_EQ(ParticleEmitter_Create(bad), -1);
    }
}

TEST_F(ParticleTest, ClearKeepsTheAdditiveFlagAndColoursFourToSix)
{
    int32_t t = ParticleType_Create();
    // Six different values, so that an entry read after the clear shows whether it was reset or
    // kept.
    const int32_t ranges[6] = {1, 2, 3, 4, 5, 6};
    ParticleType_SetColourRGB(t, ranges);
    ParticleType_SetBlend(t, true);
    ParticleType_SetSize(t, 3, 4, 5, 6);
    ParticleType_SetSprite(t, 7, false, true, true);
    ParticleType_Clear(t);
    const ParticleType& c = *ParticleType_Get(t);
    EXPECT_TRUE(c.additive);
    EXPECT_EQ(c.colourMode, 0);
    EXPECT_EQ(c.colour[0], 0xFFFFFF);
    EXPECT_EQ(c.colour[2], 0xFFFFFF);
    EXPECT_EQ(c.colour[3], 4);
    EXPECT_EQ(c.colour[5], 6);
    EXPECT_EQ(c.sizeMin, 1);
    EXPECT_EQ(c.sprite, -1);
    EXPECT_TRUE(c.animate);
    // A new type starts with those at zero.
    const ParticleType& fresh = *ParticleType_Get(ParticleType_Create());
    // Clearing is therefore not the same as creating: the cleared type above still has additive
    // set and 4 in colour[3].
    EXPECT_FALSE(fresh.additive);
    EXPECT_EQ(fresh.colour[3], 0);
}

TEST_F(ParticleTest, SettersStoreWhatTheyAreGiven)
{
    int32_t t = ParticleType_Create();
    ParticleType_SetAlpha2(t, 1, 0);
    ParticleType_SetColour2(t, 0x11, 0x22);
    ParticleType_SetColour1(t, 0x33); // writes c1 only
    ParticleType_SetSprite(t, 4, true, false, false);
    ParticleType_SetShape(t, 20);     // out of range is stored; the sprite goes
    const ParticleType& c = *ParticleType_Get(t);
    // The middle lies halfway between the two alphas given: (1 + 0) / 2 = 0.5.
    EXPECT_FLOAT_EQ(c.alphaMiddle, 0.5f);
    EXPECT_EQ(c.alphaEnd, 0);
    EXPECT_EQ(c.colourMode, 0);
    EXPECT_EQ(c.colour[0], 0x33);
    EXPECT_EQ(c.colour[1], 0x22);
    EXPECT_EQ(c.shape, 20);
    EXPECT_EQ(c.sprite, -1);
}

TEST_F(ParticleTest, SystemClearRestoresTheSettings)
{
    int32_t s = ParticleSystem_Create();
    int32_t t = ParticleType_Create();
    ParticleSystem_SetAutomaticDraw(s, false);
    ParticleSystem_SetAutomaticUpdate(s, false);
    ParticleSystem_SetDepth(s, 40);
    ParticleSystem_SetPosition(s, 3, 4);
    ParticleSystem_SetDrawOrder(s, false);
    ParticleEmitter_Create(s);
    ParticleSystem_CreateParticles(s, 0, 0, t, 5);
    ParticleSystem_Clear(s);
    const ParticleSystem& c = *ParticleSystem_Get(s);
    EXPECT_TRUE(c.automaticDraw && c.automaticUpdate && c.oldToNew);
    EXPECT_EQ(c.depth, 0);
    EXPECT_EQ(c.xOffset, 0);
    EXPECT_EQ(ParticleSystem_ParticleCount(s), 0);
    EXPECT_FALSE(ParticleEmitter_Exists(s, 0));
    // The system's own index outlives the clear, while its emitter indices start again from 0.
    EXPECT_EQ(ParticleEmitter_Create(s), 0);
}

TEST_F(ParticleTest, EmittersReuseSlotsAndTheStreamSetterReports)
{
    int32_t s = ParticleSystem_Create();
    EXPECT_EQ(ParticleEmitter_Create(s), 0);
    EXPECT_EQ(ParticleEmitter_Create(s), 1);
    // Non-zero region and stream values go in first, so the zeros read from slot 0 below show that
    // reuse resets the slot.
    ParticleEmitter_SetRegion(s, 0, 1, 2, 3, 4, 1, 2);
    ParticleEmitter_SetStream(s, 0, 3, 7);
    ParticleEmitter_Delete(s, 0);
    EXPECT_FALSE(ParticleEmitter_Exists(s, 0));
    EXPECT_EQ(ParticleEmitter_Create(s), 0);
    const ParticleEmitter& e = ParticleSystem_Get(s)->emitters[0];
    EXPECT_EQ(e.xMax, 0);
    EXPECT_EQ(e.shape, 0);
    EXPECT_EQ(e.streamCount, 0);

    ConsoleCapture console;
    ParticleEmitter_SetStream(s, 5, 1, 1);
    ParticleEmitter_SetStream(s, -1, 1, 1);
    // A missing system is reported as such and adds no emitter line, which keeps the counts below
    // at 2 and 1.
    ParticleEmitter_SetStream(9, 0, 1, 1);
    EXPECT_EQ(console.Count("part_emitter_stream :: specified emitter does not exist"), 2);
    EXPECT_EQ(console.Count("part_emitter_stream :: particle system does not exist!"), 1);
    // Setting a stream on index 5 must not grow the table to reach it.
    EXPECT_EQ(ParticleSystem_Get(s)->emitters.size(), 2u);

    ParticleEmitter_DeleteAll(s);
    EXPECT_EQ(ParticleEmitter_Create(s), 0);
}

} // namespace
