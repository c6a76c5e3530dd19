// The device's end leaves the device layer's record as fresh as a process's start, and a device made again
// after it draws as the first did.
#include "GraphicsFixture.h"

#include "platform/device/DeviceState.h"

TEST(DeviceEnd, LeavesEveryPartOfTheDeviceRecordFreshAndTheNextDeviceDraws)
{
    ASSERT_TRUE(EnsureDevice());
    // Something in every part the device keeps: textures and a render target it owns, a frame drawn into
    // the window, the fixed-function program built, the draw counters moved.
    DevTexture* texture = Device_CreateTexture(8, 8, 1, DevFormat::ARGB8, DevPool::Managed, false);
    DevTexture* target = Device_CreateTexture(8, 8, 1, DevFormat::ARGB8, DevPool::Default, true);
    ASSERT_TRUE(texture && target);
    ASSERT_TRUE(Start_Frame());
    SetPixelProjection(kWidth, kHeight);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    DrawQuad(g_GraphicsDevice.whiteTexture, 4, 4, 12, 12, 0xFF00FF00u);
    GraphicsFlush();
    ASSERT_EQ(PixelAt(8, 8), 0xFF00FF00u);
    End_Frame(false);
    ASSERT_NE(g_Device.gl, nullptr);
    ASSERT_GE(g_Device.textures.size(), 2u);
    ASSERT_NE(g_Device.shader.variants[0][2][0][0][0].program, 0u);

    Graphics_Shutdown(); // the device's end with the window's, as a game's end has them
    EXPECT_EQ(g_Device.gl, nullptr);
    EXPECT_EQ(g_Device.window, nullptr);
    EXPECT_TRUE(g_Device.textures.empty()); // the two above freed with the record (the leak check sees it)
    EXPECT_EQ(g_Device.target, nullptr);
    EXPECT_EQ(g_Device.drawCalls, 0);
    EXPECT_EQ(g_Device.vao, 0u);
    EXPECT_EQ(g_Device.shader.variants[0][2][0][0][0].program, 0u);
    EXPECT_EQ(g_Device.shader.matricesSerial, DevShaderPrograms{}.matricesSerial);
    EXPECT_EQ(g_Device.copy.program, 0u);
    EXPECT_TRUE(g_Device.programs.live.empty());
    EXPECT_EQ(g_Device.programs.current, nullptr);
    EXPECT_EQ(g_Device.programs.blocks[0], 0u);
    EXPECT_EQ(g_Device.declarations.selected, nullptr);
    EXPECT_EQ(g_Device.frame.count, 0);
    EXPECT_FALSE(g_Device.frame.shownValid);
    EXPECT_EQ(g_Device.held.state, DevHeld::None);
    EXPECT_TRUE(g_Device.held.pixels.empty());

    // The next game's device: made in a new window, drawing as before (the rest of the program uses it).
    ASSERT_TRUE(Graphics_Init(kWidth, kHeight, 0));
    ASSERT_TRUE(Start_Frame());
    SetPixelProjection(kWidth, kHeight);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    DrawQuad(g_GraphicsDevice.whiteTexture, 4, 4, 12, 12, 0xFF00FF00u);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(8, 8), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(20, 20), 0xFF000000u);
    End_Frame(false);
}
