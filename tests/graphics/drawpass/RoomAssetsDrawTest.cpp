// A room with backgrounds, a foreground and sprite instances, loaded from a data file with a PNG texture
// page and drawn by the room draw pass through a scaling view, against its reference picture.
#include "tests/graphics/drawpass/DrawPassSupport.h"

#include "tests/assets/AssetTestSupport.h"

namespace {

class RoomAssets : public DrawPassWorld {
protected:
    void SetUp() override
    {
        DrawPassWorld::SetUp();
        assets_ = assettest::DrawingFile();  // spr_Box (origin 8,8; frames red/green, blue) and bg_Red
        ASSERT_TRUE(assettest::LoadAssetChunks(assets_));
    }
    void TearDown() override
    {
        DrawPassWorld::TearDown();
        Sprite_FreeAll();
        Background_DeleteAll();
        TexturePage_Reset();
    }
    std::vector<uint8_t> assets_;
};

datafile::RoomBackgroundDef BackgroundAt(int32_t x, int32_t y, bool htiled, bool foreground)
{
    datafile::RoomBackgroundDef slot;
    slot.visible = true;
    slot.foreground = foreground;
    slot.index = 0;
    slot.x = x, slot.y = y;
    slot.htiled = htiled;
    slot.vtiled = false;
    return slot;
}

TEST_F(RoomAssets, BackgroundsForegroundAndSpritesDrawAsTheReference)
{
    AddObject(0, -1, 0, 0);
    datafile::RoomDef def;
    def.name = "rm_Assets";
    def.width = 200, def.height = 150;
    def.colour = 0x402010;
    def.flags = 1;  // views on
    def.views[0] = {true, 8, 8, 160, 120, 0, 0, kWindowWidth, kWindowHeight};
    def.backgrounds[0] = BackgroundAt(16, 16, false, false);
    def.backgrounds[1] = BackgroundAt(0, 104, true, false);  // a strip along the bottom
    def.backgrounds[2] = BackgroundAt(120, 16, false, true); // a foreground over the last instance
    datafile::RoomInstanceDef plain{60, 40, 0, 100001};
    datafile::RoomInstanceDef turned{100, 48, 0, 100002};
    turned.xscale = 2;
    turned.rotation = 90;
    datafile::RoomInstanceDef tinted{60, 80, 0, 100003};
    tinted.colour = 0xFF00FF00;  // green blend, opaque
    datafile::RoomInstanceDef faded{100, 88, 0, 100004};
    faded.colour = 0x80FFFFFF;  // half alpha
    datafile::RoomInstanceDef second{136, 60, 0, 100005};
    datafile::RoomInstanceDef hidden{128, 24, 0, 100006};
    def.instances = {plain, turned, tinted, faded, second, hidden};
    CRoom* room = Enter({def});
    for (CInstance* i = room->Active().head; i; i = i->next)
        if (i->id == 100005) i->image_index = 1;

    Picture picture = DrawFrame();
    // Room point (x, y) is window pixel (2 (x - 8), 2 (y - 8)).
    auto at = [&](int x, int y) { return picture.At(2 * (x - 8) + 1, 2 * (y - 8) + 1); };
    EXPECT_EQ(at(10, 10), 0x102040u);   // the room colour
    EXPECT_EQ(at(18, 18), 0x00FF00u);   // background 0: its green corner at 16,16
    EXPECT_EQ(at(30, 30), 0xFF0000u);
    EXPECT_EQ(at(33, 20), 0x102040u);   // not tiled
    EXPECT_EQ(at(17, 106), 0x00FF00u);  // the strip tiles across
    EXPECT_EQ(at(154, 118), 0xFF0000u);
    EXPECT_EQ(at(53, 33), 0x00FF00u);   // the plain instance about its origin
    EXPECT_EQ(at(66, 46), 0xFF0000u);
    EXPECT_EQ(at(62, 78), 0x000000u);   // green blend: the red part turns black...
    EXPECT_EQ(at(66, 86), 0x000000u);
    EXPECT_EQ(at(53, 73), 0x00FF00u);   // ...and the green corner stays
    EXPECT_EQ(at(137, 61), 0x0000FFu);  // frame 1
    EXPECT_EQ(at(124, 20), 0x00FF00u);  // the foreground covers the instance beneath
    ExpectMatchesReference(picture, "room_assets.png");
}

} // namespace
