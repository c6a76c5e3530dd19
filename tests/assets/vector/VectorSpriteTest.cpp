// Vector sprites: loading blocks (and refusing damaged ones), gradients, and drawing frames with fills,
// fringes and stencil clips, read back from the offscreen device.
#include "VectorBlockWriter.h"
#include "tests/support/LooseSprite.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/vector/VectorData.h"
#include "runner/graphics/builtins/DrawStateBuiltins.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "tests/graphics/GraphicsFixture.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
uint32_t Red(uint32_t argb) { return (argb >> 16) & 0xFF; }
uint32_t Green(uint32_t argb) { return (argb >> 8) & 0xFF; }

class VectorSpriteTest : public GraphicsTest {
protected:
    // Made once the fixture's pass reset has emptied the shape table, and gone before the device.
    void SetUp() override
    {
        GraphicsTest::SetUp();
        sprite = std::make_unique<LooseSprite>();
    }
    void TearDown() override
    {
        sprite.reset();
        g_Graphics.vectorSpriteAA = {};
        GraphicsTest::TearDown();
    }
    // Loads the block into the sprite and draws `frame` at the origin.
    void Draw(const VectorBlockWriter& w, int frame = 0)
    {
        std::vector<uint8_t> bytes = w.Bytes();
        ASSERT_TRUE(sprite->LoadVector(bytes.data(), bytes.size(), 0, 0));
        ASSERT_NE(sprite->vector, nullptr);
        sprite->DrawVector(frame, 0, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 1);
        GraphicsFlush();
    }
    std::unique_ptr<LooseSprite> sprite;
};

VectorBlockWriter::Fill Solid(uint32_t rgba)
{
    VectorBlockWriter::Fill f;
    f.rgba = rgba;
    return f;
}

} // namespace

TEST_F(VectorSpriteTest, LoadSetsFramesSizeAndBox)
{
    VectorBlockWriter w(4);
    w.Square(1, 0, 0, 10, 10, Solid(0xFF0000FFu));
    w.Frame({{0}});
    w.Frame({{0}});
    std::vector<uint8_t> bytes = w.Bytes(30, 20);
    ASSERT_TRUE(sprite->LoadVector(bytes.data(), bytes.size(), 3, 4));
    EXPECT_EQ(sprite->Shape().kind, SpriteKind_Vector);
    EXPECT_EQ(sprite->Shape().frameCount, 2);
    EXPECT_EQ(sprite->Shape().width, 30);
    EXPECT_EQ(sprite->Shape().height, 20);
    EXPECT_EQ(sprite->Shape().bboxRight, 30);
    EXPECT_EQ(sprite->Shape().xOrigin, 3);
    EXPECT_EQ(sprite->cullRadius, 31);   // from (3, 4) to the far corner (30, 20): 31.4, truncated
    EXPECT_FALSE(sprite->LoadVector(nullptr, 0, 0, 0));
}

TEST_F(VectorSpriteTest, DamagedBlocksLoadNothingAndBadIndicesDropTheirMesh)
{
    VectorBlockWriter w(5);
    w.Square(1, 0, 0, 10, 10, Solid(0xFF0000FFu));
    w.Frame({{0}});
    std::vector<uint8_t> good = w.Bytes();
    // Every shorter block is refused as a whole, and nothing reads past its end.
    for (size_t cut = 1; cut < good.size(); cut += 7) {
        std::vector<uint8_t> part(good.begin(), good.begin() + long(cut));
        EXPECT_TRUE(sprite->LoadVector(part.data(), part.size(), 0, 0));
        EXPECT_EQ(sprite->vector, nullptr) << cut;
    }
    // A count that claims more than the block holds.
    std::vector<uint8_t> huge = good;
    huge[8] = 0xFF, huge[9] = 0xFF, huge[10] = 0xFF, huge[11] = 0x7F;   // the object count
    sprite->LoadVector(huge.data(), huge.size(), 0, 0);
    EXPECT_EQ(sprite->vector, nullptr);
    // A triangle index at the vertex count: the block loads, that mesh draws nothing.
    std::vector<uint8_t> bad = good;
    // Block head, kind and id, four shape words, counts, the fill, the mesh head, then the vertices.
    size_t firstIndex = 12 + 8 + 16 + 16 + 8 + 40 + 32;
    bad[firstIndex] = 4;
    ASSERT_TRUE(sprite->LoadVector(bad.data(), bad.size(), 0, 0));
    ASSERT_NE(sprite->vector, nullptr);
    EXPECT_TRUE(sprite->vector->objects[0].subshapes[0].meshes[0].fillTriangles.empty());
    sprite->DrawVector(0, 0, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(5, 5), kBlack);
}

TEST_F(VectorSpriteTest, SolidFillDrawsAndFrameIndexWraps)
{
    VectorBlockWriter w(4);
    w.Square(1, 0, 0, 10, 10, Solid(0xFF0000FFu));   // red
    w.Square(2, 0, 0, 10, 10, Solid(0xFF00FF00u));   // green
    w.Frame({{0}});
    w.Frame({{0}});
    w.Frame({{1}});
    Draw(w, 5);   // frame 5 of 3 is frame 2
    uint32_t p = PixelAt(5, 5);
    EXPECT_GT(Green(p), 200u) << std::hex << p;
    EXPECT_EQ(Red(p), 0u);
    EXPECT_EQ(PixelAt(12, 5), kBlack);
}

TEST_F(VectorSpriteTest, FringesOnlyFromBlocksThatCarryThem)
{
    g_Graphics.vectorSpriteAA.enabled = true;
    for (int version : {4, 5}) {
        GR_D3D_Clear(kBlack, 1, 0, 7);
        VectorBlockWriter w(version);
        w.Square(1, 10, 10, 20, 20, Solid(0xFFFFFFFFu));
        w.Frame({{0}});
        Draw(w);
        EXPECT_GT(Red(PixelAt(15, 15)), 200u);
        uint32_t outside = PixelAt(20, 15);   // the first column past the square's right edge
        if (version == 4) EXPECT_EQ(outside, kBlack) << "no fringe in a version-4 block";
        else EXPECT_GT(Red(outside), 0u) << "the fringe fades out past the edge";
    }
}

TEST_F(VectorSpriteTest, GradientsBlendStopsByRatio)
{
    VectorFill g;
    g.kind = VectorFill_Gradient;
    EXPECT_EQ(VectorGradient_ColourAt(g, 10), 0u);
    g.stops = {{0, 0xFF000000u}, {255, 0xFFFFFFFFu}};
    EXPECT_EQ(VectorGradient_ColourAt(g, 128) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(VectorGradient_ColourAt(g, -5), 0xFF000000u);
    EXPECT_EQ(VectorGradient_ColourAt(g, 999), 0xFFFFFFFFu);
    g.stops = {{100, 0xFF0000FFu}, {200, 0xFFFF0000u}};
    EXPECT_EQ(VectorGradient_ColourAt(g, 50), 0xFF0000FFu);   // before the first stop
}

TEST_F(VectorSpriteTest, BitmapFillDrawsItsBitmapAndAnUnknownIdNothing)
{
    for (int id : {7, 8}) {
        GR_D3D_Clear(kBlack, 1, 0, 7);
        VectorBlockWriter w(4);
        w.Bitmap(7, 4, 4, 0xFF00FF00u);   // green
        VectorBlockWriter::Fill f;
        f.kind = 3;
        f.bitmapId = id;
        w.Square(1, 0, 0, 10, 10, f);
        w.Frame({{1}});
        Draw(w);
        if (id == 7) EXPECT_GT(Green(PixelAt(5, 5)), 200u);
        else EXPECT_EQ(PixelAt(5, 5), kBlack);
    }
}

TEST_F(VectorSpriteTest, ClippedItemShowsOnlyInsideItsClip)
{
    VectorBlockWriter w(4);
    w.Square(1, 0, 0, 10, 30, Solid(0xFF00FF00u));    // the clip: the left strip
    w.Square(2, 0, 0, 30, 30, Solid(0xFF0000FFu));    // red, under the clip
    w.Square(3, 0, 20, 30, 30, Solid(0xFFFF0000u));   // blue, past the clip's depth
    w.Frame({{0, 1, 2}, {1, 2, 0}, {2, 3, 0}});
    Draw(w);
    EXPECT_GT(Red(PixelAt(5, 5)), 200u);        // red inside the clip
    EXPECT_EQ(Green(PixelAt(5, 5)), 0u);        // the clip itself draws no colour
    EXPECT_EQ(PixelAt(20, 5), kBlack);          // red is cut away outside it
    EXPECT_GT(PixelAt(20, 25) & 0xFF, 200u);    // the item after the clip's depth is not clipped
    EXPECT_EQ(g_States.GetRenderState(GPURS_StencilEnable), 0);
}

TEST_F(VectorSpriteTest, FilesResolveOnlyInTheSaveAreaAndProgramFolder)
{
    char root[] = "/tmp/vexa_qzs_XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    std::string base = root, save = base + "/save", game = base + "/game";
    ASSERT_EQ(mkdir(save.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
    VectorBlockWriter w(4);
    w.Square(1, 0, 0, 10, 10, Solid(0xFF0000FFu));
    w.Frame({{0}});
    std::vector<uint8_t> bytes = w.Bytes();
    auto put = [&](const std::string& path) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    put(game + "/ship.qzs");
    put(save + "/saved.qzs");
    put(base + "/outside.qzs");
    Files_SetFolders(save.c_str(), game.c_str());
    struct Case {
        std::string name;
        bool loads;
    } cases[] = {
        {"ship.qzs", true}, {"saved.qzs", true}, {game + "/ship.qzs", true}, {"sub/../ship.qzs", true},
        {"../outside.qzs", false}, {base + "/outside.qzs", false}, {"missing.qzs", false},
    };
    for (const Case& c : cases) {
        LooseSprite s;
        EXPECT_EQ(s.LoadVectorFile(c.name.c_str(), 2, 3), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(s.Shape().kind, SpriteKind_Vector);
            EXPECT_FALSE(s.Shape().precise);
            EXPECT_EQ(s.Shape().yOrigin, 3);
        }
    }
    Files_Reset();
    for (const char* name : {"/game/ship.qzs", "/save/saved.qzs", "/outside.qzs", "/save", "/game", ""})
        std::remove((base + name).c_str());
}
