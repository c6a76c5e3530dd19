// Matrix builders, the view area with its view and cull rectangles, projections and the world stack as
// they reach the device's transforms.
#include "GfxFixture.h"

#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/transform/Matrix.h"

#include <cmath>

namespace {

using GfxTransform = GfxTest;

// Matrix_TransformPoint rewrites its three values in place, so the input is copied to out first
// and the caller's numbers stay as they were.
void Transform(const float* m, float x, float y, float z, float out[3])
{
    out[0] = x, out[1] = y, out[2] = z;
    Matrix_TransformPoint(m, &out[0], &out[1], &out[2]);
}

// The tolerance is absolute because the sine and cosine of 90 degrees leave tiny residues where 0
// is expected, and a relative float comparison would refuse those. At 16000 neighbouring floats
// are about 0.001 apart, so there 1e-5 demands an exact match.
void ExpectPoint(const float* m, float x, float y, float z, float ex, float ey, float ez)
{
    float p[3];
    Transform(m, x, y, z, p);
    EXPECT_NEAR(p[0], ex, 1e-5);
    EXPECT_NEAR(p[1], ey, 1e-5);
    EXPECT_NEAR(p[2], ez, 1e-5);
}

TEST(GfxMatrix, Builders)
{
    float m[16], id[16];
    Matrix_Identity(id);
    Matrix_BuildRotationZ(m, 90);
    ExpectPoint(m, 1, 0, 0, 0, -1, 0);
    Matrix_BuildRotationX(m, 90);
    ExpectPoint(m, 0, 1, 0, 0, 0, -1);
    Matrix_BuildRotationY(m, 90);
    ExpectPoint(m, 0, 0, 1, -1, 0, 0);

    Vec3 axis{0, 0, 2};
    Matrix_BuildRotationAxis(m, &axis, 90);
    EXPECT_FLOAT_EQ(axis.z, 1.0f);  // normalised in the caller's vector
    // Opposite in sense to Matrix_BuildRotationZ: 90 degrees about +z takes (1, 0, 0) to (0, 1, 0)
    // here and to (0, -1, 0) there.
    ExpectPoint(m, 1, 0, 0, 0, 1, 0);

    // Looking along +z with +y up is the identity, so view space has z growing away from the eye.
    // The second case shows it: an eye at z -10 sees z 0 at view depth +10.
    Matrix_BuildLookAt(m, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], id[i]) << i;
    Matrix_BuildLookAt(m, {5, 6, -10}, {5, 6, 0}, {0, 1, 0});
    ExpectPoint(m, 5, 6, 0, 0, 0, 10);

    // One signature serves three builders: a and b are width and height for the first two, field
    // of view and aspect for the last.
    struct Projection {
        const char* name;
        void (*build)(float*, float, float, float, float);
        float a, b, n, f;
    };
    // Each row would make a divisor zero (width, far - near, or the tangent of half the angle).
    // The builders must answer with the identity, not with infinities.
    const Projection identities[] = {
        {"ortho width 0", Matrix_BuildOrtho, 0, 10, 1, 100},
        {"ortho near = far", Matrix_BuildOrtho, 10, 10, 5, 5},
        {"perspective near = far", Matrix_BuildPerspective, 10, 10, 5, 5},
        {"fov 0", Matrix_BuildPerspectiveFOV, 0, 1, 1, 100},
    };
    for (const Projection& p : identities) {
        p.build(m, p.a, p.b, p.n, p.f);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], id[i]) << p.name << " " << i;
    }
    // 2 / 200, 2 / 100, 1 / (11 - 1) and -1 / (11 - 1): depth 1 maps to 0 and depth 11 to 1.
    Matrix_BuildOrtho(m, 200, 100, 1, 11);
    EXPECT_FLOAT_EQ(m[0], 0.01f);
    EXPECT_FLOAT_EQ(m[5], 0.02f);
    EXPECT_FLOAT_EQ(m[10], 0.1f);
    EXPECT_FLOAT_EQ(m[14], -0.1f);
    // 2 x 1 / 2, 2 x 1 / 4, 3 / (3 - 1) and -1 x 3 / (3 - 1). Element 11 copies the view depth
    // into w, so z 1 gives 0 and z 3 gives (4.5 - 1.5) / 3 = 1.
    Matrix_BuildPerspective(m, 2, 4, 1, 3);
    EXPECT_FLOAT_EQ(m[0], 1.0f);
    EXPECT_FLOAT_EQ(m[5], 0.5f);
    EXPECT_FLOAT_EQ(m[10], 1.5f);
    EXPECT_FLOAT_EQ(m[11], 1.0f);
    EXPECT_FLOAT_EQ(m[14], -1.5f);
    EXPECT_FLOAT_EQ(m[15], 0.0f);

    float t[16], s[16], ts[16], inv[16];
    Matrix_BuildTranslation(t, 1, 2, 3);
    Matrix_BuildScaling(s, 2, 2, 2);
    Matrix_Multiply(ts, t, s);  // translate first, then scale
    ExpectPoint(ts, 0, 0, 0, 2, 4, 6);
    Matrix_Multiply(m, id, ts);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], ts[i]);
    ASSERT_TRUE(Matrix_Inverse(ts, inv));
    ExpectPoint(inv, 2, 4, 6, 0, 0, 0);
    float zero[16] = {};
    float keep[16];
    // Starts as the identity so that a failed inverse writing to its output would show.
    Matrix_Identity(keep);
    EXPECT_FALSE(Matrix_Inverse(zero, keep));
    EXPECT_FLOAT_EQ(keep[0], 1.0f);  // unchanged
    ASSERT_TRUE(Matrix_Inverse(ts, ts));  // in place
    ExpectPoint(ts, 2, 4, 6, 0, 0, 0);
}

TEST_F(GfxTransform, ViewRectangleFromTheViewArea)
{
    struct Case {
        float x, y, w, h, angle;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {10.5f, 20.5f, 100, 50, 0, 9, 19, 111, 71},
        {10.5f, 20.5f, 100, 50, 0.0005f, 9, 19, 111, 71},  // below 0.001 degrees: no rotation
        {0, 0, 100, 50, 30, -5, -21, 105, 71},              // turned: the bounds of the rotated area
    };
    for (const Case& c : cases) {
        GR_SetViewArea(c.x, c.y, c.w, c.h, c.angle);
        EXPECT_EQ(g_Graphics.view.viewLeft, c.left) << c.angle;
        EXPECT_EQ(g_Graphics.view.viewTop, c.top) << c.angle;
        EXPECT_EQ(g_Graphics.view.viewRight, c.right) << c.angle;
        EXPECT_EQ(g_Graphics.view.viewBottom, c.bottom) << c.angle;
    }
}

TEST_F(GfxTransform, ViewAreaSetsTheDeviceMatrices)
{
    GR_SetViewport(0, 0, kWidth, kHeight);
    GR_SetViewArea(100, 50, 64, 48, 0);
    const GraphicsDevice& d = g_GraphicsDevice;
    // View: the area's centre at the origin, 16000 in front of the eye.
    ExpectPoint(d.view, 132, 74, 0, 0, 0, 16000);
    // Projection: orthographic of width w and height -h (y down), then the half-pixel shift.
    EXPECT_FLOAT_EQ(d.projection[0], 2.0f / 64);
    EXPECT_FLOAT_EQ(d.projection[5], -2.0f / 48);
    // Clip space is 2 units across 64 pixels, so half a pixel is 1 / 64 to the left, and likewise
    // 1 / 48 up.
    EXPECT_FLOAT_EQ(d.projection[12], -1.0f / 64);
    EXPECT_FLOAT_EQ(d.projection[13], 1.0f / 48);
    EXPECT_TRUE(g_Graphics.stateFlags.orthographic);
    EXPECT_FLOAT_EQ(g_Graphics.stateFlags.nearPlane, 1.0f);
    EXPECT_FLOAT_EQ(g_Graphics.stateFlags.farPlane, 32000.0f);

    // A quad in room coordinates lands on the screen relative to the area.
    GR_SetColour(0x00FF00);
    // Less the area's corner (100, 50) this covers pixels 10 to 13; the far corner is included,
    // and 14 is the first pixel outside.
    GR_DrawRectangle(110, 60, 113, 63, false);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(10, 10), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(13, 13), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(14, 14), 0xFF000000u);

    // 3D with perspective: look from -w, perspective of 1 by h/w.
    GR_Set3DMode(true);
    GR_SetViewArea(0, 0, 64, 48, 0);
    ExpectPoint(d.view, 32, 24, 0, 0, 0, 64);
    EXPECT_FALSE(g_Graphics.stateFlags.orthographic);
    EXPECT_FLOAT_EQ(d.projection[0], 2.0f);
    // The projection is 1 wide and 48 / 64 = 0.75 high. Unlike the orthographic one its y scale is
    // positive.
    EXPECT_FLOAT_EQ(d.projection[5], 2.0f / (48.0f / 64.0f));
    GR_Set3DMode(false);
}

TEST_F(GfxTransform, ProjectionBuiltinsBackEnds)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    GR_SetProjectionOrtho(0, 0, 64, 48, 0);
    EXPECT_TRUE(g_Graphics.view.orthoView);
    ExpectPoint(d.view, 32, 24, 0, 0, 0, 16000);
    GR_SetProjectionPerspective(0, 0, 64, 48, 0);
    EXPECT_FALSE(g_Graphics.view.orthoView);
    ExpectPoint(d.view, 32, 24, 0, 0, 0, 64);
    GR_SetProjectionOrtho(0, 0, 64, 48, 180);  // upside down: up is (0, -1)
    // One unit right of the centre (32, 24) lands one unit left of it, as a half turn requires.
    ExpectPoint(d.view, 33, 24, 0, -1, 0, 16000);
    GR_SetProjectionExt(0, 0, -10, 0, 0, 0, 0, 1, 0, 90, 1, 1, 100);
    EXPECT_FALSE(g_Graphics.view.orthoView);
    EXPECT_FALSE(g_Graphics.stateFlags.orthographic);
    // With a 90 degree field of view and aspect 1 the scale is 1 / tan(45) = 1. The tolerance
    // allows for the tangent's rounding.
    EXPECT_NEAR(d.projection[0], 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(d.projection[11], 1.0f);
}

TEST_F(GfxTransform, WorldTransformsAndTheirStack)
{
    const float* world = g_GraphicsDevice.world;
    GR_TransformSetTranslation(5, 0, 0);
    // The order decides the result: (1 + 5) x 2 = 12, while scaling first would give 1 x 2 + 5 =
    // 7.
    GR_TransformAddScaling(2, 2, 2);  // after the translation
    float x = 1, y = 0, z = 0;
    GR_TransformVertex(&x, &y, &z);
    EXPECT_FLOAT_EQ(x, 12);
    // The setter's sense differs from Matrix_BuildRotationAxis, which turns the other way for the
    // same axis and angle.
    GR_TransformSetRotationAxis(0, 0, 1, 90);  // the same turn as the z rotation
    float axis[16];
    std::memcpy(axis, world, sizeof axis);
    GR_TransformSetRotationZ(90);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(axis[i], world[i], 1e-6) << i;

    GR_TransformStackClear();
    EXPECT_TRUE(GR_TransformStackEmpty());
    EXPECT_FALSE(GR_TransformStackPop());
    // The -1 is left from the 90 degree z rotation set above.
    EXPECT_FLOAT_EQ(world[1], -1.0f);  // an empty pop leaves the world as it is
    GR_TransformSetTranslation(7, 0, 0);
    // The stack holds 51 matrices, and the next push is refused.
    for (int i = 0; i < 51; ++i) ASSERT_TRUE(GR_TransformStackPush()) << i;
    EXPECT_FALSE(GR_TransformStackPush());
    // The world is reset before Top, and again before Pop, so a 7 in the x translation can only
    // have come from the stack.
    GR_TransformSetIdentity();
    EXPECT_TRUE(GR_TransformStackTop());
    EXPECT_FLOAT_EQ(world[12], 7);
    EXPECT_TRUE(GR_TransformStackDiscard());
    GR_TransformSetIdentity();
    EXPECT_TRUE(GR_TransformStackPop());
    EXPECT_FLOAT_EQ(world[12], 7);
    GR_TransformStackClear();
    GR_TransformSetIdentity();
}

TEST_F(GfxTransform, CullRectangleFollowsTheWorld)
{
    GR_SetViewArea(0, 0, 100, 50, 0);  // view rectangle (-0, -0, 100, 50) after truncation
    GR_TransformSetTranslation(10, 20, 0);
    GR_UpdateViewCullRect();
    // The cull rectangle is the view taken back through the world transform: 0 - 10 and 100 - 10
    // across, 0 - 20 and 50 - 20 down. Changing the world marks it dirty until
    // GR_UpdateViewCullRect works it out again.
    EXPECT_EQ(g_Graphics.view.cullMinX, -10);
    EXPECT_EQ(g_Graphics.view.cullMinY, -20);
    EXPECT_EQ(g_Graphics.view.cullMaxX, 90);
    EXPECT_EQ(g_Graphics.view.cullMaxY, 30);
    EXPECT_FALSE(g_Graphics.view.cullDirty);
    GR_TransformSetIdentity();
    EXPECT_TRUE(g_Graphics.view.cullDirty);
}

TEST_F(GfxTransform, ModeAndDepth)
{
    GR_SetDepth(20000);
    EXPECT_FLOAT_EQ(g_Graphics.view.depth, 0);  // 2D with the older format: flat
    GR_Set3DMode(true);
    EXPECT_TRUE(g_Graphics.stateFlags.perspective);
    EXPECT_EQ(g_States.GetRenderState(GPURS_ZEnable), 1);
    GR_SetDepth(20000);
    // In 3D mode depth is held to -16000 to 16000.
    EXPECT_FLOAT_EQ(g_Graphics.view.depth, 16000);
    GR_SetDepth(-20000);
    EXPECT_FLOAT_EQ(g_Graphics.view.depth, -16000);
    // Anything pending is drawn before the count is taken, so it cannot be mistaken for a flush by
    // the repeated mode call.
    GraphicsFlush();
    int calls = Device_DrawCalls();
    GR_Set3DMode(true);  // unchanged: no flush, nothing else
    EXPECT_EQ(Device_DrawCalls(), calls);
    GR_Set3DMode(false);
    EXPECT_EQ(g_States.GetRenderState(GPURS_ZEnable), 0);
    GR_SetDepth(0);
}

} // namespace
