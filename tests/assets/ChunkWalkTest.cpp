// SPRT and BGND read by the chunk dispatcher's walk of a whole file: the tables fill, the frames draw from
// the pages TXTR made, and the room draw pass and the instances reach their shapes in the shape table.
#include "AssetTestSupport.h"

#include "runner/assets/AssetDraw.h"
#include "runner/assets/Sprite.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shapes/PreciseCollision.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shell/Wiring.h"
#include "runner/shell/draw/DrawPass.h"
#include "runner/shell/gameload/GameRun.h"

using namespace assettest;

namespace {

class AssetWalk : public AssetDrawTest {
protected:
    void TearDown() override
    {
        g_InstanceHooks = InstanceHooks{};
        AssetDrawTest::TearDown();
    }
};

TEST_F(AssetWalk, DispatcherLoadsAndHooksDraw)
{
    TexturePage_Reset();
    Runner_WireUpCalls(); // sprites and backgrounds for instances
    std::vector<uint8_t> file = DrawingFile();
    ASSERT_TRUE(Runner_ProcessChunks(file.data(), file.size()));
    ASSERT_EQ(Sprite_Count(), 3);
    EXPECT_EQ(Sprite_Find("spr_Box"), 0);
    EXPECT_EQ(Background_Find("bg_Red"), 0);
    SpriteInfo info;
    ASSERT_TRUE(Sprite_GetInfo(0, &info));
    EXPECT_EQ(info.frameCount, 2);
    EXPECT_EQ(info.xorigin, 8);
    EXPECT_TRUE(Sprite_Exists(0));
    EXPECT_FALSE(Sprite_Exists(2));
    Sprite_DrawIndexed(0, 1, 20, 20, 1, 1, 0, 0xFFFFFF, 1);
    Background_DrawPartIndexed(0, 0, 0, 8, 8, 40, 30, 1, 1, 0xFFFFFF, 1);
    Sprite_DrawIndexed(7, 0, 20, 20, 1, 1, 0, 0xFFFFFF, 1); // no such sprite: nothing
    GraphicsFlush();
    EXPECT_EQ(PixelAt(20, 20), kBlue);
    // background_width and background_height (and the stretch of room slots) read the loaded sizes.
    int32_t width = 0, height = 0;
    EXPECT_TRUE(Shapes_BackgroundSize(0, &width, &height));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    EXPECT_FALSE(Shapes_BackgroundSize(7, &width, &height));
    EXPECT_FALSE(Shapes_BackgroundSize(-1, &width, &height));
    EXPECT_EQ(PixelAt(44, 34), kGreen);
    // A second walk empties the tables first.
    ASSERT_TRUE(Runner_ProcessChunks(file.data(), file.size()));
    EXPECT_EQ(Sprite_Count(), 3);
}

} // namespace
