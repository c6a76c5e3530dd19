// The shape table follows the asset tables: every sprite and background stands in it by its index from the
// load or the built-in that makes it until it is deleted, replaced or the tables are emptied, so the
// instances never read a shape that has gone.
#include "AssetTestSupport.h"

#include "runner/assets/Background.h"
#include "runner/assets/Sprite.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/shapes/BackgroundShape.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

using namespace assettest;

namespace {

using ShapeTable = LoadedAssetsTest;

// The shape a sprite or background reaches by its index, or null for none.
const SpriteShape* ShapeOf(const CSprite* sprite) { return sprite ? &sprite->Shape() : nullptr; }
const BackgroundShape* ShapeOf(const CBackground* background) { return background ? &background->Shape() : nullptr; }

TEST_F(ShapeTable, TheLoadedSpritesAndBackgroundsStandByTheirIndices)
{
    EXPECT_EQ(Shapes_Sprite(0), ShapeOf(Sprite_Get(0)));
    EXPECT_EQ(Shapes_Sprite(1), ShapeOf(Sprite_Get(1)));
    EXPECT_EQ(Shapes_Sprite(2), nullptr) << "the file's empty slot";
    EXPECT_EQ(Shapes_Sprite(3), nullptr);
    EXPECT_EQ(Shapes_Sprite(-1), nullptr);
    SpriteInfo info;
    ASSERT_TRUE(Sprite_GetInfo(0, &info));
    EXPECT_EQ(info.width, 16);
    EXPECT_EQ(info.xorigin, 8);
    EXPECT_EQ(info.frameCount, 2);
    EXPECT_FALSE(Sprite_GetInfo(2, &info));
    EXPECT_EQ(info.width, 0) << "cleared";

    EXPECT_EQ(Shapes_Background(0), ShapeOf(Background_Get(0)));
    int32_t w = 0, h = 0;
    ASSERT_TRUE(Shapes_BackgroundSize(0, &w, &h));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    EXPECT_FALSE(Shapes_BackgroundSize(5, &w, &h));
}

TEST_F(ShapeTable, MadeCopiedAssignedAndDeletedSpritesComeAndGo)
{
    int32_t copy = Sprite_Duplicate(0);
    ASSERT_GE(copy, 3);
    EXPECT_EQ(Shapes_Sprite(copy), ShapeOf(Sprite_Get(copy)));
    EXPECT_NE(Shapes_Sprite(copy), Shapes_Sprite(0));
    int32_t empty = Sprite_AddEmpty();
    EXPECT_EQ(Shapes_Sprite(empty), ShapeOf(Sprite_Get(empty)));

    // Assigned in place: the instances read the new box through the same shape.
    Sprite_Get(copy)->Shape().xOrigin = 3;
    ASSERT_TRUE(Sprite_Assign(0, copy));
    SpriteInfo info;
    ASSERT_TRUE(Sprite_GetInfo(0, &info));
    EXPECT_EQ(info.xorigin, 3);

    ASSERT_TRUE(Sprite_Delete(copy));
    EXPECT_EQ(Shapes_Sprite(copy), nullptr);
    EXPECT_FALSE(Sprite_GetInfo(copy, &info));
    EXPECT_EQ(Shapes_Sprite(0), ShapeOf(Sprite_Get(0))) << "the others stay";

    Sprite_FreeAll();
    for (int32_t i = 0; i <= empty; ++i) EXPECT_EQ(Shapes_Sprite(i), nullptr) << i;
    // A second load enters its sprites again.
    ASSERT_TRUE(LoadAssetChunks(file_));
    EXPECT_EQ(Shapes_Sprite(0), ShapeOf(Sprite_Get(0)));
    EXPECT_NE(Shapes_Sprite(0), nullptr);
}

TEST_F(ShapeTable, BackgroundsLeaveAsTheyAreDeleted)
{
    int32_t copy = Background_Duplicate(0);
    ASSERT_GE(copy, 2);
    int32_t w = 0, h = 0;
    ASSERT_TRUE(Shapes_BackgroundSize(copy, &w, &h));
    EXPECT_EQ(w, 16);
    ASSERT_TRUE(Background_Delete(copy));
    EXPECT_FALSE(Shapes_BackgroundSize(copy, &w, &h));
    EXPECT_EQ(Shapes_Background(0), ShapeOf(Background_Get(0)));
    Background_DeleteAll();
    EXPECT_EQ(Shapes_Background(0), nullptr);
    EXPECT_EQ(Shapes_Background(1), nullptr);
}

} // namespace
