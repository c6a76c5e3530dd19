// The sprite table's run-time rules: names and the name map across replace and delete, downloads that
// complete later, and assignment between slots.
#include "AssetTestSupport.h"
#include "tests/support/LooseSprite.h"

#include "runner/assets/Sprite.h"

using namespace assettest;
using namespace datafile;

namespace {

struct Download {
    std::string url;
    SpriteUrlRequest* request = nullptr;
};
Download g_LastDownload;

bool FakeGet(const char* url, SpriteUrlRequest* request, bool)
{
    g_LastDownload = {url, request};
    return true;
}

class SpriteTableRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureDevice());
        Sprite_FreeAll();
        g_AssetUrlGet = FakeGet;
    }
    void TearDown() override
    {
        g_AssetUrlGet = nullptr;
        Sprite_AddUrlFree(g_LastDownload.request);
        g_LastDownload = {};
        Sprite_FreeAll();
        TexturePage_Reset();
    }
};

TEST_F(SpriteTableRules, DownloadsReturnAtOnceAndDecodeLater)
{
    int32_t index = Sprite_Add("https://example.invalid/a.png", 2, true, false, false, true, 3, 4);
    ASSERT_EQ(index, 0);
    ASSERT_NE(g_LastDownload.request, nullptr);
    EXPECT_EQ(g_LastDownload.url, "https://example.invalid/a.png");
    EXPECT_EQ(g_LastDownload.request->frames, 2);
    EXPECT_EQ(g_LastDownload.request->flags, 1 | 8); // precise, preload
    EXPECT_EQ(Sprite_Get(index)->Shape().frameCount, 0);     // empty until the download completes
    // A failed download still gives its event values.
    AssetUrlResult result;
    EXPECT_EQ(Sprite_AddUrlDone(*g_LastDownload.request, g_LastDownload.url.c_str(), 404, nullptr, 0, &result), 60);
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.httpStatus, 404);
    EXPECT_EQ(Sprite_Get(index)->Shape().frameCount, 0);
    // A good one decodes the bytes into the slot with the request's frames and origin.
    auto png = EncodePng(8, 2, std::vector<uint8_t>(64, 200), PNG_FORMAT_RGBA);
    EXPECT_EQ(Sprite_AddUrlDone(*g_LastDownload.request, g_LastDownload.url.c_str(), 200, png.data(), png.size(), &result), 60);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.id, index);
    CSprite* s = Sprite_Get(index);
    EXPECT_EQ(s->Shape().frameCount, 2);
    EXPECT_EQ(s->Shape().width, 4);
    EXPECT_EQ(s->Shape().xOrigin, 3);
    EXPECT_STREQ(s->name, "__newsprite0");
    // Undecodable bytes are logged with the address.
    ConsoleCapture console;
    const uint8_t junk[] = {1, 2, 3};
    Sprite_AddUrlDone(*g_LastDownload.request, "http://x/y", 200, junk, sizeof junk, &result);
    EXPECT_NE(console.text.find("Failed to decode data in Sprite_Add http://x/y\n"), std::string::npos);
    // Replacing from an address returns false at once.
    Sprite_AddUrlFree(g_LastDownload.request);
    g_LastDownload = {};
    EXPECT_FALSE(Sprite_Replace(index, "http://x/z.png", 1, false, false, false, true, 0, 0));
    EXPECT_NE(g_LastDownload.request, nullptr);
}

TEST_F(SpriteTableRules, NamesFollowReplaceDeleteAndAssign)
{
    std::vector<uint8_t> file = DrawingFile();
    ASSERT_TRUE(LoadAssetChunks(file));
    // Replacing from a missing file fails and keeps the sprite; assigning copies it under the slot's own name.
    EXPECT_FALSE(Sprite_Replace(0, "missing.png", 1, false, false, false, true, 0, 0));
    EXPECT_FALSE(Sprite_Replace(99, "missing.png", 1, false, false, false, true, 0, 0));
    int32_t empty = Sprite_AddEmpty();
    EXPECT_EQ(empty, 3);
    EXPECT_EQ(Sprite_Find("__newsprite3"), 3);
    ASSERT_TRUE(Sprite_Assign(empty, 0));
    CSprite* copy = Sprite_Get(empty);
    EXPECT_STREQ(copy->name, "__newsprite3");
    EXPECT_EQ(copy->Shape().frameCount, 2);
    EXPECT_TRUE(copy->SharesEntries());
    EXPECT_EQ(copy->GetTexture(1), Sprite_Get(0)->GetTexture(1));
    // Assigning into the empty data-file slot makes a sprite there.
    ASSERT_TRUE(Sprite_Assign(2, 1));
    EXPECT_TRUE(Sprite_Exists(2));
    // Deleting takes the name out of the map; the slot stays and is never reused.
    EXPECT_TRUE(Sprite_Delete(1));
    EXPECT_EQ(Sprite_Find("spr_NoPage"), -1);
    EXPECT_STREQ(Sprite_GetName(1), "<undefined>");
    EXPECT_EQ(Sprite_AddEmpty(), 4);
    EXPECT_EQ(Sprite_Find("spr_Box"), 0);
}

TEST_F(SpriteTableRules, MergeAndAlphaNeedBitmaps)
{
    std::vector<uint8_t> file = DrawingFile();
    ASSERT_TRUE(LoadAssetChunks(file));
    CSprite* dataSprite = Sprite_Get(0);
    LooseSprite run;
    std::vector<uint32_t> pixels(16, 0xFF123456u);
    SpriteImageOptions o;
    run.LoadFromPixels(pixels.data(), 4, 4, o);
    // Both report non-fatal runtime errors and change nothing.
    run.Merge(*dataSprite);
    EXPECT_EQ(run.Shape().frameCount, 1);
    dataSprite->SetAlphaFromSprite(run);
    EXPECT_EQ(dataSprite->Shape().frameCount, 2);
    // Between run-time sprites the alpha comes from the other's grey level.
    LooseSprite mask;
    std::vector<uint32_t> grey(16, 0xFF404040u);
    mask.LoadFromPixels(grey.data(), 4, 4, o);
    run.SetAlphaFromSprite(mask);
    EXPECT_EQ(run.bitmaps[0]->Pixel(2, 2), 0x40123456u);
}

} // namespace
