// The ready-made effects: the time factor, the recipes' types and particles, the two systems and their
// clearing at room start.
#include "tests/effects/ParticleTestSupport.h"

#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/effects/ParticleEffects.h"
#include "runner/gamefile/ChunkBody.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/RoomTable.h"
#include "runner/rooms/RoomsState.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"

#include <cstring>

namespace {
using namespace parttest;

// Runs the ready-made effects against a room the test controls. SetUp points the built-in
// variables at a local set of room fields, so speed, frame rate and width can be chosen, and
// TearDown puts the old pointer and rate back. Effect_Create then makes its types and its two
// systems when they are missing and puts the particles in the one above or below. The last test
// loads real rooms instead, to see what a room change clears.
class EffectsTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        saved_ = g_Instance.builtins.room;
        savedFps_ = g_Instance.builtins.fps;
        g_Instance.builtins.room = &room_;
    }
    void TearDown() override
    {
        // The pointer must leave room_ before the fixture is destroyed, or it would point at freed
        // memory.
        g_Instance.builtins.room = saved_;
        g_Instance.builtins.fps = savedFps_;
        ParticleTest::TearDown();
    }
    void Rate(int32_t speed, int32_t fps)
    {
        room_.speed = speed;
        g_Instance.builtins.fps = fps;
    }
    RoomVariableFields room_;
    RoomVariableFields* saved_ = nullptr;
    int32_t savedFps_ = 0;
};

TEST_F(EffectsTest, TimeFactorFollowsTheRoomSpeedOrTheMeasuredRate)
{
    struct Case {
        int32_t speed, fps;
        double factor;
    };
    // The factor is 30 divided by a rate, and never above 1. The rate is the room speed while the
    // game keeps up, even roughly: 60 at 50 fps gives 30 / 60 = 0.5. When it falls further behind,
    // the measured rate counts: 60 at 40 fps gives 30 / 40 = 0.75. A slow room at 20 would give
    // 1.5 and is held at 1.
    const Case cases[] = {{30, 60, 1}, {60, 30, 1}, {20, 20, 1}, {60, 60, 0.5}, {60, 50, 0.5}, {60, 40, 0.75}, {90, 100, 1.0 / 3}};
    for (const Case& c : cases) {
        Rate(c.speed, c.fps);
        EXPECT_DOUBLE_EQ(Effect_TimeFactor(), c.factor) << c.speed << " " << c.fps;
    }
}

TEST_F(EffectsTest, ASmallExplosionAtSixtyStepsMovesAtOneAndLivesTwentyToThirty)
{
    Rate(60, 60);
    Effect_Create(false, 0, 100, 50, 0, 0x00FFFF);
    int32_t above = g_Effects.effectAbove;
    // The recipe makes 20 particles in the given colour and one dark one after them.
    ASSERT_EQ(ParticleSystem_ParticleCount(above), 21);
    for (int i = 0; i < 20; ++i) {
        const Particle& p = Nth(above, size_t(i));
        EXPECT_FLOAT_EQ(p.speed, 1);
        EXPECT_TRUE(p.life >= 20 && p.life < 30) << p.life;
        EXPECT_EQ(p.colour, 0x00FFFFu);
    }
    EXPECT_EQ(Nth(above, 20).colour, 0u);  // the dark second type
    EXPECT_EQ(Nth(above, 20).life, 30);
    // The depth walk goes from high to low, so the system at 100000 is drawn early, beneath the
    // game, and the one at -100000 late, on top of it.
    EXPECT_EQ(ParticleSystem_Get(above)->depth, -100000);
    EXPECT_EQ(ParticleSystem_Get(g_Effects.effectBelow)->depth, 100000);
}

TEST_F(EffectsTest, UnknownKindsStillMakeTheSystemsAndTypesOnce)
{
    // No recipe answers to 12, nor to -1 below, but the systems and types are set up before the
    // kind is looked at.
    Effect_Create(true, 12, 0, 0, 1, 0);
    EXPECT_TRUE(ParticleSystem_Exists(g_Effects.effectBelow));
    EXPECT_TRUE(ParticleSystem_Exists(g_Effects.effectAbove));
    EXPECT_EQ(ParticleSystem_ParticleCount(g_Effects.effectBelow), 0);
    EXPECT_EQ(g_Effects.types.size(), size_t(EF_TYPE_COUNT));
    Effect_Create(true, -1, 0, 0, 1, 0);
    // The size has not grown, so a second call does not add the types again.
    EXPECT_EQ(g_Effects.types.size(), size_t(EF_TYPE_COUNT));
    // After every type is deleted they are made again; a deleted effect system is made again.
    ParticleType_DeleteAll();
    ParticleSystem_Delete(g_Effects.effectAbove);
    Effect_Create(false, 6, 0, 0, 0, 0);
    EXPECT_EQ(g_Effects.types.size(), size_t(EF_TYPE_COUNT));
    EXPECT_EQ(ParticleSystem_ParticleCount(g_Effects.effectAbove), 1);
}

TEST_F(EffectsTest, SizesPickTheirRecipesAndRainIgnoresThePosition)
{
    struct Case {
        int32_t kind, size, count;
    };
    // Size 7 gets 150 flares of kind 3, neither the 75 of size 0 nor the 250 of size 2, so a size
    // outside the usual ones still has a recipe.
    const Case cases[] = {{3, 0, 75}, {3, 2, 250}, {3, 7, 150}, {4, -1, 11}, {10, 0, 2}, {10, 3, 5}, {11, 2, 7}, {1, 1, 1}};
    room_.width = 200;
    for (const Case& c : cases) {
        Effect_Clear();
        // The position 5000, 5000 is far from where rain may start, so a recipe that used it would
        // fail the range check below.
        Effect_Create(true, c.kind, 5000, 5000, c.size, 0);
        EXPECT_EQ(ParticleSystem_ParticleCount(g_Effects.effectBelow), c.count) << c.kind << " " << c.size;
        if (c.kind != 10) continue;
        for (const Particle& p : ParticleSystem_Get(g_Effects.effectBelow)->particles) {
            // The drops start above the top edge, and across slightly more than the room's width
            // of 200.
            EXPECT_TRUE(p.x >= 0 && p.x < 240 && p.y >= -30 && p.y < -10) << p.x << "," << p.y;
        }
    }
    // A small star always starts at 0.4.
    Effect_Clear();
    Effect_Create(true, 6, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(Nth(g_Effects.effectBelow, 0).size, 0.4f);
}

TEST_F(EffectsTest, AnEffectMadeBeforeARoomChangeIsGoneInTheNewRoom)
{
    datafile::RoomDef first, second;
    first.name = "rm_First";
    second.name = "rm_Second";
    datafile::DataFileWriter file;
    datafile::writeRoomChunk(file, {first, second});
    std::vector<uint8_t> bytes = file.build();
    ChunkBody body;
    // The body only points into bytes, so that vector must stay alive and unchanged while the
    // chunk is loaded.
    body.file = bytes.data();
    body.fileSize = bytes.size();
    ASSERT_TRUE(datafile::locateChunk(bytes, "ROOM", &body.offset, &body.size));
    std::memcpy(body.tag, "ROOM", 4);
    ASSERT_TRUE(Room_Load(Chunk_ToDataChunk(body)));
    Room_Start(0, false);
    Effect_Create(false, 0, 10, 10, 1, 0xFF);
    Effect_Create(true, 9, 10, 10, 1, 0xFF);
    int32_t game = ParticleSystem_Create(); // game systems keep their particles
    ParticleSystem_CreateParticles(game, 0, 0, ParticleType_Create(), 3);
    // Without particles here, the zero counts after the room change would prove nothing.
    ASSERT_GT(ParticleSystem_ParticleCount(g_Effects.effectAbove), 0);
    Room_End(false);
    Room_Start(1, false);
    EXPECT_EQ(ParticleSystem_ParticleCount(g_Effects.effectAbove), 0);
    EXPECT_EQ(ParticleSystem_ParticleCount(g_Effects.effectBelow), 0);
    EXPECT_EQ(ParticleSystem_ParticleCount(game), 3);
    Rooms_ResetPass();
}

} // namespace
