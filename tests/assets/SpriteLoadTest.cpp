// SPRT loading: record fields and layout, frames without pages, masks, the extended forms, names, and
// records that do not fit the file.
#include "AssetTestSupport.h"

#include "runner/assets/NameMap.h"
#include "runner/assets/Sprite.h"
#include "runner/shapes/ShapeTable.h"

using namespace assettest;
using namespace datafile;

namespace {

class SpriteLoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnsureDevice()); }
    void TearDown() override
    {
        Sprite_FreeAll();
        TexturePage_Reset();
    }
};

SpriteDef Square(const std::string& name, int32_t size, int32_t origin)
{
    SpriteDef d;
    d.name = name;
    d.width = d.height = size;
    d.bboxLeft = 0, d.bboxTop = 0, d.bboxRight = size - 1, d.bboxBottom = size - 1;
    d.xOrigin = d.yOrigin = origin;
    return d;
}

TEST_F(SpriteLoad, FieldsFramesAndCullingRadius)
{
    std::vector<uint8_t> file = DrawingFile();
    ASSERT_TRUE(LoadAssetChunks(file));
    ASSERT_EQ(Sprite_Count(), 3);
    CSprite* box = Sprite_Get(0);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->name, "spr_Box");
    EXPECT_EQ(box->Shape().frameCount, 2);
    EXPECT_EQ(box->Shape().width, 16);
    EXPECT_EQ(box->Shape().xOrigin, 8);
    EXPECT_EQ(box->Shape().bboxRight, 15);
    EXPECT_EQ(box->cullRadius, 12); // ceil(sqrt(8^2 + 8^2)) = ceil(11.31)
    EXPECT_EQ(box->Shape().kind, SpriteKind_Bitmap);
    // Frames draw from the page entries, which after TXTR name the page's texture.
    ASSERT_NE(box->GetFrameEntry(1), nullptr);
    EXPECT_EQ(box->GetFrameEntry(1)->sourceX, 16);
    EXPECT_EQ(box->GetFrameEntry(-1), box->GetFrameEntry(1));
    EXPECT_EQ(box->GetTexture(3), box->GetTexture(1));
    EXPECT_NE(box->GetTexture(0), box->GetTexture(1));
    // A frame without a page is a null entry, not a pointer to the start of the file.
    CSprite* noPage = Sprite_Get(1);
    EXPECT_EQ(noPage->Shape().frameCount, 1);
    EXPECT_EQ(noPage->GetFrameEntry(0), nullptr);
    EXPECT_EQ(noPage->GetTexture(0), -1);
    // The empty slot.
    EXPECT_FALSE(Sprite_Exists(2));
    EXPECT_EQ(Sprite_Get(2), nullptr);
    EXPECT_EQ(Sprite_Get(3), nullptr);
    EXPECT_STREQ(Sprite_GetName(2), "<undefined>");
    EXPECT_EQ(Sprite_Find("spr_NoPage"), 1);
    EXPECT_EQ(Sprite_Find("spr_nopage"), -1);
}

TEST_F(SpriteLoad, RadiusByOriginAndRecordPadding)
{
    DataFileWriter w;
    SpriteDef centred = Square("spr_Ai_Defend_Point", 32, 16);
    centred.frames = {FrameRef::none()};
    centred.masks = {std::vector<uint8_t>(32 * 32, 1)};
    SpriteDef corner = Square("corner", 32, 0);
    SpriteDef strip = Square("strip", 1, 0);
    strip.width = 10, strip.height = 3; // 64 + 4 + 3 x 2 = 74 bytes, padded to 76
    strip.frames = {FrameRef::none()};
    strip.masks = {std::vector<uint8_t>(30, 0)};
    ChunkWriter& c = writeSpriteChunk(w, {centred, strip, corner});
    (void)c;
    std::vector<uint8_t> file = w.build();
    ASSERT_TRUE(LoadAssetChunks(file));
    EXPECT_EQ(Sprite_Get(0)->cullRadius, 23);
    EXPECT_EQ(Sprite_Get(2)->cullRadius, 46);
    size_t at, size;
    ASSERT_TRUE(locateChunk(file, "SPRT", &at, &size));
    auto word = [&](size_t p) { return uint32_t(file[p]) | uint32_t(file[p + 1]) << 8 | uint32_t(file[p + 2]) << 16 | uint32_t(file[p + 3]) << 24; };
    EXPECT_EQ(word(at + 8) - word(at + 4), 196u); // 64 + 4 + 32 x 4
    EXPECT_EQ(word(at + 12) - word(at + 8), 76u);
}

TEST_F(SpriteLoad, StoredMasksUnpackOnDemandAndServeEveryFrame)
{
    DataFileWriter w;
    SpriteDef d = Square("masked", 10, 0);
    d.height = 2;
    d.frames.assign(6, FrameRef::none());
    std::vector<uint8_t> mask(20, 0);
    mask[9] = 1;      // last pixel of the first row: in the row's second byte
    mask[10 + 0] = 1; // first pixel of the second row: the top bit
    d.masks = {mask};
    writeSpriteChunk(w, {d});
    std::vector<uint8_t> file = w.build();
    ASSERT_TRUE(LoadAssetChunks(file));
    CSprite* s = Sprite_Get(0);
    EXPECT_EQ(s->Shape().storedMaskCount, 1);
    EXPECT_FALSE(s->Shape().masksUnpacked);
    s->Shape().UnpackMasks();
    ASSERT_TRUE(s->Shape().masksUnpacked);
    const uint8_t* m5 = s->Shape().FrameMask(5);
    ASSERT_EQ(m5, s->Shape().FrameMask(-1));
    EXPECT_EQ(m5, s->Shape().FrameMask(0));
    std::vector<uint8_t> got(m5, m5 + 20);
    EXPECT_EQ(got, mask);
}

TEST_F(SpriteLoad, ExtendedRecordsBothFormats)
{
    // Older format: a kind-0 extended record has no frames; a skeleton record keeps only its record.
    SpriteDef bitmap = Square("ext_bitmap", 4, 0);
    bitmap.extended = true;
    SpriteDef skeleton = Square("ext_skeleton", 4, 0);
    skeleton.extended = true;
    skeleton.kind = 2;
    skeleton.skeletonJson = "{}";
    skeleton.skeletonAtlas = "atlas";
    {
        DataFileWriter w;
        writeSpriteChunk(w, {bitmap, skeleton});
        std::vector<uint8_t> file = w.build();
        ASSERT_TRUE(LoadAssetChunks(file));
        EXPECT_EQ(Sprite_Get(0)->Shape().frameCount, 0);
        EXPECT_EQ(Sprite_Get(1)->Shape().kind, SpriteKind_Skeleton);
        EXPECT_EQ(Sprite_Get(1)->Shape().frameCount, kSkeletonFrameCount);
        EXPECT_EQ(Sprite_Get(1)->GetTexture(0), -1);
        EXPECT_EQ(Sprite_Find("ext_skeleton"), 1);
    }
    // Newer format: the playback speed, then the kind-0 block's own frame count and frames.
    bitmap.playbackSpeed = 12.5f;
    bitmap.frames = {FrameRef::none(), FrameRef::none(), FrameRef::none()};
    DataFileWriter w;
    writeSpriteChunk(w, {bitmap}, true);
    std::vector<uint8_t> file = w.build();
    ASSERT_TRUE(LoadAssetChunks(file, true));
    EXPECT_FLOAT_EQ(Sprite_Get(0)->playbackSpeed, 12.5f);
    EXPECT_EQ(Sprite_Get(0)->Shape().frameCount, 3);
}

// Records are outside input: anything that does not fit the file fails the load instead of being read.
TEST_F(SpriteLoad, RecordsOutsideTheFileFailTheLoad)
{
    DataFileWriter w;
    SpriteDef d = Square("s", 8, 0);
    d.frames = {FrameRef::none()};
    d.masks = {std::vector<uint8_t>(64, 1)};
    writeSpriteChunk(w, {d});
    const std::vector<uint8_t> good = w.build();
    size_t at, size;
    ASSERT_TRUE(locateChunk(good, "SPRT", &at, &size));
    auto put = [](std::vector<uint8_t>& f, size_t p, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[p + i] = uint8_t(v >> (8 * i));
    };
    uint32_t record = uint32_t(good[at + 4]) | uint32_t(good[at + 5]) << 8 | uint32_t(good[at + 6]) << 16;
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"count beyond the body", at, 1000},
        {"record offset past the end", at + 4, uint32_t(good.size() + 10)},
        {"frame count beyond the file", record + 56, 0x10000000},
        {"frame page offset past the end", record + 60, uint32_t(good.size())},
        {"mask count beyond the file", record + 64, 5000},
        {"name offset past the end", record, uint32_t(good.size() + 1)},
        {"negative frame count", record + 56, uint32_t(-7)},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        put(bad, c.at, c.value);
        TexturePage_Reset();
        EXPECT_FALSE(Sprite_Load({bad.data(), bad.size(), at, size, false})) << c.what;
        // No sprite stands there, so no shape does: the instances would collide with what was not loaded.
        EXPECT_EQ(Shapes_Sprite(0), nullptr) << c.what;
    }
    // Mask sizes whose product wraps at 64 bits (2^30 masks of 2^30 rows of 16 bytes) still do not fit.
    std::vector<uint8_t> wraps = good;
    put(wraps, record + 4, 128);
    put(wraps, record + 8, 1u << 30);
    put(wraps, record + 64, 1u << 30);
    TexturePage_Reset();
    EXPECT_FALSE(Sprite_Load({wraps.data(), wraps.size(), at, size, false}));
    TexturePage_Reset();
    EXPECT_TRUE(Sprite_Load({good.data(), good.size(), at, size, false}));
}

TEST(NameMapTest, GrowsAtItsThresholdAndFindsByHash)
{
    CNameMap map(128);
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) names.push_back("spr_" + std::to_string(i));
    std::vector<int> growAt;
    for (int i = 0; i < 1000; ++i) {
        int32_t before = map.Capacity();
        map.Insert(names[size_t(i)].c_str(), i);
        if (map.Capacity() != before) growAt.push_back(i + 1);
    }
    EXPECT_EQ(growAt, (std::vector<int>{104, 206, 411, 821}));
    for (int i = 0; i < 1000; i += 37) EXPECT_EQ(map.Find(names[size_t(i)].c_str()), i);
    EXPECT_EQ(map.Find("missing"), -1);
    // The same key pointer again overwrites in place.
    map.Insert(names[5].c_str(), 5);
    EXPECT_EQ(map.Count(), 1000);
    for (int i = 0; i < 1000; i += 2) map.Remove(names[size_t(i)].c_str());
    EXPECT_EQ(map.Count(), 500);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(map.Find(names[size_t(i)].c_str()), i % 2 ? i : -1) << i;
}

} // namespace
