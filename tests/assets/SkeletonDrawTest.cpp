// Skeleton sprites on the offscreen device: the scrambled SPRT record read into a skeleton, a record that
// does not read, the posed attachments drawn with position and scale, skins and attachments changing the
// pixels, and bone state set before a draw.
#include "tests/assets/SkeletonFixture.h"
#include "tests/support/LooseSprite.h"
#include "tests/core/CallByName.h"

#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/assets/SkeletonText.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/builtins/SkeletonBuiltins.h"
#include "runner/assets/builtins/SpriteDrawBuiltins.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/shapes/PreciseCollision.h"
#include "runner/shapes/SkeletonInstance.h"

using namespace assettest;
using namespace skeletontest;

namespace {

class SkeletonDrawing : public AssetDrawTest {
protected:
    void SetUp() override
    {
        AssetDrawTest::SetUp();
        skel::SetHostHooks(Skeleton_HostHooks()); // as the wiring step does
        ConsoleCapture console;
        file_ = SkeletonFile();
        ASSERT_TRUE(LoadAssetChunks(file_));
        console_ = console.text;
        sprite_ = Sprite_Get(0);
        ASSERT_NE(sprite_, nullptr);
        ASSERT_NE(sprite_->skeleton, nullptr);
    }
    void TearDown() override
    {
        DS_ResetAll();
        AssetDrawTest::TearDown();
    }
    static void Expect(std::initializer_list<std::pair<std::pair<int, int>, uint32_t>> probes, const char* what)
    {
        GraphicsFlush();
        for (const auto& [at, argb] : probes)
            EXPECT_EQ(PixelAt(at.first, at.second), argb) << what << " at " << at.first << "," << at.second;
    }
    void Clear() { GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7); }
    std::vector<uint8_t> file_;
    std::string console_;
    CSprite* sprite_ = nullptr;
};

TEST(SkeletonText, ScramblesEveryByteAndRoundTrips)
{
    std::string plain(600, 'a'), text = plain;
    SkeletonText_Scramble(reinterpret_cast<uint8_t*>(text.data()), text.size());
    // The key steps through all 256 values, so a run of one letter never shows through.
    EXPECT_EQ(text.find("aa"), std::string::npos);
    SkeletonText_Unscramble(reinterpret_cast<uint8_t*>(text.data()), text.size());
    EXPECT_EQ(text, plain);
}

TEST_F(SkeletonDrawing, RecordsReadAndBadDataLeavesNoSkeleton)
{
    const skel::SkeletonData& data = *sprite_->skeleton->data;
    EXPECT_EQ(sprite_->Shape().kind, SpriteKind_Skeleton);
    EXPECT_EQ(data.slots.size(), 3u);
    EXPECT_EQ(data.animations.front()->name, "walk");
    // The JSON that does not read: a console line, a skeleton sprite with no skeleton, and drawing it is safe.
    CSprite* bad = Sprite_Get(1);
    EXPECT_EQ(bad->Shape().kind, SpriteKind_Skeleton);
    EXPECT_EQ(bad->skeleton, nullptr);
    EXPECT_NE(console_.find("Error: "), std::string::npos) << console_;
    SpriteDraw(bad, 0, 20, 20, 1, 1, 0, 0xFFFFFF, 1);
}

TEST_F(SkeletonDrawing, PosedRegionAtPositionAndScale)
{
    // The 8 x 8 body is centred on the root: 16..23 at (20, 20).
    sprite_->skeleton->Draw(nullptr, nullptr, 0, 20, 20, 1, 1, 0, 0xFFFFFF, 1, nullptr);
    Expect({{{16, 16}, kRed}, {{23, 23}, kRed}, {{15, 20}, kBlack}, {{24, 20}, kBlack}}, "scale 1");
    Clear();
    // Scale 2 doubles it about the position; the colour multiplies (blue removed: red stays red, green off).
    sprite_->skeleton->Draw("walk", nullptr, 0, 40, 24, 2, 2, 0, 0x0000FF, 1, nullptr);
    Expect({{{33, 17}, kRed}, {{46, 30}, kRed}, {{31, 24}, kBlack}, {{48, 24}, kBlack}}, "scale 2");
    Clear();
    // A colour without red leaves the red region black.
    sprite_->skeleton->Draw(nullptr, nullptr, 0, 20, 20, 1, 1, 0, 0x00FF00, 1, nullptr);
    Expect({{{20, 20}, kBlack}}, "no red");
}

TEST_F(SkeletonDrawing, SkinsAndAttachmentsChangeWhatIsDrawn)
{
    CSkeletonInstance state(sprite_->skeleton->data);
    auto draw = [&] {
        Clear();
        state.Pose(0, 20, 20, 1, 1, 0);
        state.skeleton->UpdateWorldTransform();
        CSkeletonSprite::DrawSkeleton(*state.skeleton, 0xFFFFFF, 1);
    };
    state.SetSkin("alt");
    draw();
    Expect({{{20, 20}, kGreen}}, "skin alt");
    EXPECT_EQ(state.GetSkinName(), "alt");
    state.SetAttachment("body", nullptr);
    draw();
    Expect({{{20, 20}, kBlack}}, "no attachment");
    EXPECT_EQ(state.GetAttachmentName("body"), "");
    // From the bitmap sprite at half scale: its 16 x 16 frame drawn 8 x 8, green top-left quarter 16..19.
    Skeleton_AttachSprite(state, "box", Sprite_Get(2), 0, 0, 0, 0.5f, 0.5f, 0);
    state.SetAttachment("body", "box");
    EXPECT_EQ(state.GetAttachmentName("body"), "box");
    draw();
    Expect({{{17, 17}, kGreen}, {{22, 22}, kRed}, {{25, 20}, kBlack}}, "sprite attachment");
    // A sprite without pages is refused with its message.
    ConsoleCapture console;
    LooseSprite pageless;
    pageless.name = "spr_None";
    Skeleton_AttachSprite(state, "none", &pageless, 0, 0, 0, 1, 1, 0);
    EXPECT_NE(console.text.find("ERROR: Sprite 'spr_None' is not valid for use as an attachment"), std::string::npos);
}

TEST_F(SkeletonDrawing, BoneStateSetIsSeenByTheNextDraw)
{
    CSkeletonInstance state(sprite_->skeleton->data);
    state.Pose(0, 20, 20, 1, 1, 0);
    int32_t map = DS_CreateMap();
    DS_MapAddReal(map, "x", 12);
    ASSERT_TRUE(state.SetBoneState("root", map));
    state.skeleton->UpdateWorldTransform();
    CSkeletonSprite::DrawSkeleton(*state.skeleton, 0xFFFFFF, 1);
    // Moved 12 to the right: 28..35.
    Expect({{{30, 20}, kRed}, {{20, 20}, kBlack}}, "moved root");
    EXPECT_FALSE(state.SetBoneState("nobone", map));
    EXPECT_FALSE(state.SetBoneState("root", map + 100));
}

TEST_F(SkeletonDrawing, DrawSelfPosesTheInstanceStateAtItsPlace)
{
    {
        CInstance self(30, 20, 100001, 0, false);
        self.sprite_index = 0;
        self.image_xscale = 2;
        Builtin_DrawSelf(&self);
        // 8 wide at scale 2 about x = 30: 22..37; 8 high about y = 20.
        Expect({{{23, 17}, kRed}, {{36, 23}, kRed}, {{21, 20}, kBlack}, {{38, 20}, kBlack}, {{30, 25}, kBlack}}, "draw_self");
        // The instance's own state is what was drawn: a skin set on it shows in the next draw.
        ASSERT_NE(self.GetSkeletonAnimation(), nullptr);
        self.GetSkeletonAnimation()->SetSkin("alt");
        Clear();
        Builtin_DrawSelf(&self);
        Expect({{{30, 20}, kGreen}}, "its skin");
    }
    g_InstanceHooks = InstanceHooks{};
}

// The draw built-ins that make a state for one draw, through the call gate.
void DrawBuiltin(const char* name, std::vector<ScriptValue> args)
{
    static bool registered = (Skeleton_RegisterBuiltins(), true);
    (void)registered;
    EXPECT_EQ(RealResult(CallBuiltinByName(name, std::move(args))), -1) << name;
}

TEST_F(SkeletonDrawing, DrawAtTimePosesTheAnimationAtThatTime)
{
    // Sprite 3 carries its body on the arm, which idle moves 10 px a second over its 2 s; times past the
    // end wrap into the loop.
    struct Case {
        double time;
        int32_t left; // first red column
    } cases[] = {{0, 16}, {1, 26}, {1.5, 31}, {2.5, 21}};
    for (const Case& c : cases) {
        Clear();
        DrawBuiltin("draw_skeleton_time",
                    {N(3), S("idle"), Value_MakeUndefined(), N(c.time), N(20), N(20), N(1), N(1), N(0), N(0xFFFFFF), N(1)});
        Expect({{{c.left, 20}, kRed}, {{c.left + 7, 20}, kRed}, {{c.left - 1, 20}, kBlack}, {{c.left + 8, 20}, kBlack}},
               ("time " + std::to_string(c.time)).c_str());
    }
    // No animation named: the first one (walk), which only turns the arm; a skin by name.
    Clear();
    DrawBuiltin("draw_skeleton_time",
                {N(3), Value_MakeUndefined(), S("alt"), N(1), N(20), N(20), N(1), N(1), N(0), N(0xFFFFFF), N(1)});
    Expect({{{20, 20}, kGreen}, {{16, 20}, kGreen}, {{26, 20}, kBlack}}, "first animation, skin alt");
    // A bitmap sprite or no sprite draws nothing and answers the same.
    Clear();
    DrawBuiltin("draw_skeleton_time", {N(2), S("idle"), Value_MakeUndefined(), N(1), N(20), N(20), N(1), N(1), N(0),
                                       N(0xFFFFFF), N(1)});
    DrawBuiltin("draw_skeleton_time", {N(40), S("idle"), Value_MakeUndefined(), N(1), N(20), N(20), N(1), N(1), N(0),
                                       N(0xFFFFFF), N(1)});
    Expect({{{20, 20}, kBlack}}, "not a skeleton");
}

TEST_F(SkeletonDrawing, DrawCollisionOutlinesTheBoxAndPolygonsInTheDrawColour)
{
    // The triangle (-10, -10), (10, -10), (-10, 10) at (20, 20), y down: its box is 10..30 and its long side
    // runs from (10, 10) to (30, 30). A horizontal line on a pixel edge may fill the row on either side.
    GR_SetColour(0xFF0000); // blue
    DrawBuiltin("draw_skeleton_collision", {N(0), Value_MakeUndefined(), N(0), N(20), N(20), N(1), N(1), N(0), N(0)});
    Expect({{{10, 20}, kBlue},  // left edge of box and triangle
            {{30, 20}, kBlue},  // right edge of the box
            {{20, 20}, kBlue},  // the long side
            {{14, 25}, kBlack}, // inside the triangle
            {{17, 19}, kBlack}, // inside the body region, which is not drawn
            {{25, 15}, kBlack}, // inside the box only
            {{20, 32}, kBlack}},
           "outlines");
    for (int32_t edge : {10, 30})
        EXPECT_TRUE(PixelAt(20, edge) == kBlue || PixelAt(20, edge + 1) == kBlue) << "horizontal edge at " << edge;
    GR_SetColour(0);
}

} // namespace
