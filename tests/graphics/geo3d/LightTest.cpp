// The light set and the device's fixed-function lighting, read back from drawn pixels.
#include "Geo3DFixture.h"

#include "runner/graphics/model/LightSet.h"

#include <cstdlib>

namespace {

class LightTest : public Geo3DTest {
protected:
    void TearDown() override
    {
        Lights_Reset();
        GraphicsFlush();
        Geo3DTest::TearDown();
    }
    // A quad facing the viewer (normal towards -z) in its own colour, over the whole target by default.
    // Lighting is worked out at the corners.
    void DrawLitQuad(uint32_t colour, float x0 = 0, float y0 = 0, float x1 = kWidth, float y1 = kHeight)
    {
        GR_PrimitiveBegin3D(PR_TRIANGLEFAN, -1);
        GR_Vertex3DNormalColour(x0, y0, 0, 0, 0, -1, colour, 1);
        GR_Vertex3DNormalColour(x1, y0, 0, 0, 0, -1, colour, 1);
        GR_Vertex3DNormalColour(x1, y1, 0, 0, 0, -1, colour, 1);
        GR_Vertex3DNormalColour(x0, y1, 0, 0, 0, -1, colour, 1);
        GR_PrimitiveEnd3D();
        GraphicsFlush();
    }
};

bool Near(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1) return false;
    return true;
}

TEST_F(LightTest, StartValuesAndWhatTheDefinitionsStore)
{
    EXPECT_EQ(g_Graphics.lights.ambient, 0xFFFFFFFFu);
    EXPECT_EQ(g_Graphics.lights.lighting, 0);
    Lights_DefineDirectional(2, 0, 0, 2, 0x0000FF);
    const LightRecord& d = g_Graphics.lights.lights[2];
    EXPECT_EQ(d.kind, Light_Directional);
    EXPECT_FLOAT_EQ(d.direction[2], -1);
    EXPECT_FLOAT_EQ(d.direction[3], 1);
    EXPECT_FLOAT_EQ(d.colour[0], 1);
    EXPECT_FLOAT_EQ(d.colour[2], 0);
    DevLight device;
    Device_GetLight(2, &device);
    EXPECT_EQ(device.type, DevLight_Directional);
    EXPECT_FLOAT_EQ(device.direction[2], 1);
    EXPECT_FLOAT_EQ(device.diffuse[0], 1);
    EXPECT_FLOAT_EQ(device.diffuse[3], 0);
    // Normalised by the reciprocal of the length (3 / L would give 0.209529087); a zero direction stays zero.
    Lights_DefineDirectional(4, 3, 14, 0, 0xFFFFFF);
    EXPECT_EQ(g_Graphics.lights.lights[4].direction[0], -0.209529072f);
    Lights_DefineDirectional(4, 0, 0, 0, 0xFFFFFF);
    EXPECT_EQ(g_Graphics.lights.lights[4].direction[2], 0.0f);
    EXPECT_EQ(g_Graphics.lights.lights[4].direction[3], 1.0f);

    Lights_DefinePoint(3, 10, 20, 30, 0, 0xFFFFFF);
    Device_GetLight(3, &device);
    EXPECT_EQ(device.type, DevLight_Point);
    EXPECT_FLOAT_EQ(device.attenuation0, 1);
    EXPECT_FLOAT_EQ(device.attenuation1, 0);
    Lights_DefinePoint(3, 10, 20, 30, 100, 0xFFFFFF);
    Device_GetLight(3, &device);
    EXPECT_FLOAT_EQ(device.attenuation1, 0.01f);
    EXPECT_FLOAT_EQ(g_Graphics.lights.lights[3].positionRange[3], 100);

    Lights_SetAmbient(0x00FF0000);  // blue as a script colour
    EXPECT_EQ(Device_GetAmbient(), 0x000000FFu);
    Lights_Enable(3, true);
    EXPECT_TRUE(Device_LightEnabled(3));
    EXPECT_FLOAT_EQ(g_Graphics.lights.lights[3].enabled, 1);
}

TEST_F(LightTest, DirectionalLightOnAQuadGivesItsColourAndNothingOnceDisabled)
{
    const uint32_t colour = 0x2080C0;
    Lights_SetAmbient(0x000000);
    Lights_DefineDirectional(0, 0, 0, 1, 0xFFFFFF);  // pointing into the screen, at the quad's face
    Lights_Enable(0, true);
    Lights_SetLighting(true);
    DrawLitQuad(colour);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), GR_Vertex3DOwnColour(colour, 1)))
        << std::hex << PixelAt(kWidth / 2, kHeight / 2);

    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    Lights_DefineDirectional(0, 0, 0, 1, 0x0000FF);  // a red light leaves only the red channel
    DrawLitQuad(0xFFFFFF);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), 0xFFFF0000u)) << std::hex << PixelAt(kWidth / 2, kHeight / 2);

    GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 7);
    Lights_Enable(0, false);
    DrawLitQuad(colour);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), 0xFF000000u);

    // A light from behind lights nothing; with lighting off the vertex colour is drawn as it is.
    Lights_DefineDirectional(0, 0, 0, -1, 0xFFFFFF);
    Lights_Enable(0, true);
    DrawLitQuad(colour);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), 0xFF000000u);
    Lights_SetLighting(false);
    DrawLitQuad(colour);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), GR_Vertex3DOwnColour(colour, 1));
}

TEST_F(LightTest, PointLightReachesOnlyItsRangeAndAmbientAddsToEveryVertex)
{
    Lights_SetAmbient(0x000000);
    Lights_SetLighting(true);
    // A point light 10 in front of a small quad's centre reaches its corners; a far quad stays dark.
    Lights_DefinePoint(1, 10, 10, -10, 12, 0xFFFFFF);
    Lights_Enable(1, true);
    DrawLitQuad(0xFFFFFF, 8, 8, 12, 12);
    DrawLitQuad(0xFFFFFF, 40, 30, 44, 34);
    EXPECT_GT(PixelAt(10, 10) & 0xFF, 0u);
    EXPECT_EQ(PixelAt(42, 32), 0xFF000000u);
    Lights_Enable(1, false);
    Lights_SetAmbient(0x404040);
    DrawLitQuad(0xFFFFFF);
    EXPECT_TRUE(Near(PixelAt(1, 1), 0xFF404040u)) << std::hex << PixelAt(1, 1);
}

} // namespace
