// Drawing physics particles with a sprite frame: which particles match, the one textured list they share,
// the corners of both forms (the extended one turned by its formula), and pixels read back.
#include "tests/physics/particleworld/ParticleWorldSupport.h"

#include <cmath>

using namespace pwtest;

namespace {
class ParticleDraw : public ParticleWorldTest {
protected:
    void SetUp() override
    {
        ParticleWorldTest::SetUp();
        sprite_ = EntrySprite();
    }
    void Add(double flags, double x, double y, double category, double alpha = 0.5)
    {
        Call("physics_particle_create", {flags, x, y, 0, 0, 0x332211, alpha, category});
    }
    int32_t sprite_ = -1;
};

constexpr float kU0 = 8 / 64.0f, kV0 = 4 / 64.0f, kU1 = 20 / 64.0f, kV1 = 14 / 64.0f;
}

TEST_F(ParticleDraw, MatchingParticlesShareOneListOfQuadsAtTheFramesCorners)
{
    Add(4, 100, 50, 1), Add(0, 200, 50, 1), Add(2, 300, 50, 1), Add(5, 400, 50, 2);
    std::vector<Vertex24> v = Drawn([&] { Call("physics_particle_draw", {4, 0, double(sprite_), 0}); });
    ASSERT_EQ(v.size(), 18u) << "flags 4, 0 (always) and 5";
    // Corners x0 = x + (target x - origin x) = x - 3, y0 = y + (3 - 6); x1 = x0 + 12, y1 = y0 + 10.
    const float xs[6] = {97, 109, 109, 109, 97, 97}, ys[6] = {47, 47, 57, 57, 57, 47};
    const float us[6] = {kU0, kU1, kU1, kU1, kU0, kU0}, vs[6] = {kV0, kV0, kV1, kV1, kV1, kV0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(v[size_t(i)].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(v[size_t(i)].y, ys[i]) << i;
        EXPECT_FLOAT_EQ(v[size_t(i)].u, us[i]) << i;
        EXPECT_FLOAT_EQ(v[size_t(i)].v, vs[i]) << i;
        EXPECT_EQ(v[size_t(i)].colour, 0x7F112233u) << "the particle's own colour and alpha";
    }
    EXPECT_FLOAT_EQ(v[6].x, 197) << "the flags-0 particle";
    EXPECT_FLOAT_EQ(v[12].x, 397);

    EXPECT_EQ(Drawn([&] { Call("physics_particle_draw", {4, 2, double(sprite_), 0}); }).size(), 6u) << "category 2";
    EXPECT_EQ(Drawn([&] { Call("physics_particle_draw", {8, 1, double(sprite_), 0}); }).size(), 6u) << "flags 0 only";
    EXPECT_EQ(Drawn([&] { Call("physics_particle_draw", {4, 3, double(sprite_), 0}); }).size(), 0u);
    EXPECT_EQ(Drawn([&] { Call("physics_particle_draw", {4, 0, 999, 0}); }).size(), 0u) << "no sprite";
    EXPECT_EQ(Error(), "");
}

TEST_F(ParticleDraw, TheExtendedFormScalesTurnsAndColoursEveryQuad)
{
    Add(1, 100, 50, 0);
    // left = -(5 - 2) x 2, top = -(6 - 3) x 1, right = left + 12 x 2, bottom = top + 10 x 1.
    const float left = -6, top = -3, right = 18, bottom = 7;
    struct Case {
        double degrees;
        float dx[4], dy[4]; // offsets of top-left, top-right, bottom-right, bottom-left
    } cases[] = {
        {0, {left, right, right, left}, {top, top, bottom, bottom}},
        // (dx, dy) -> (dx cos a + dy sin a, dy cos a - dx sin a) with a = 90 degrees: (dy, -dx).
        {90, {top, top, bottom, bottom}, {-left, -right, -right, -left}},
    };
    const int order[6] = {0, 1, 2, 2, 3, 0};
    for (const Case& c : cases) {
        std::vector<Vertex24> v = Drawn([&] {
            Call("physics_particle_draw_ext", {1, 0, double(sprite_), 0, 2, 1, c.degrees, 0x0000FF, 0.5});
        });
        ASSERT_EQ(v.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(v[size_t(i)].x, 100 + c.dx[order[i]], 1e-4) << c.degrees << " " << i;
            EXPECT_NEAR(v[size_t(i)].y, 50 + c.dy[order[i]], 1e-4) << c.degrees << " " << i;
            EXPECT_EQ(v[size_t(i)].colour, 0x7FFF0000u);
        }
    }
    std::vector<Vertex24> v = Drawn([&] { Call("physics_particle_draw_ext", {1, 0, double(sprite_), 0, 1, 1, 0, 0xFFFFFF, 7}); });
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].colour >> 24, 255u) << "alpha limited to 255";
}

TEST_F(ParticleDraw, ParticlesReachTheScreen)
{
    Add(0, 30, 20, 0, 1); // quad (27, 17) to (39, 27)
    Call("physics_particle_draw", {0, 0, double(sprite_), 0});
    GraphicsFlush();
    EXPECT_EQ(PixelAt(33, 22), 0xFF112233u);
    EXPECT_EQ(PixelAt(45, 22), 0xFF000000u);
}
