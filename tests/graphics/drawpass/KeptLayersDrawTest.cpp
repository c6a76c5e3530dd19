// A room's unmoving layers (its clear, backgrounds behind and the tiles deeper than everything else) kept as a
// picture and put back, and its opaque backgrounds and tiles drawn without blending: the frames of a room
// drawn both ways, every pixel the same, through views that stay, move by whole pixels, by parts of one and
// by half a pixel, tiles and backgrounds changed, an instance moving over them all the while.
#include "tests/graphics/drawpass/DrawPassSupport.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/graphics/surface/KeptPicture.h"
#include "runner/graphics/texture/OpaqueDraw.h"
#include "runner/graphics/texture/TexturePage.h"
#include "tests/assets/AssetTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// A 64 x 48 page: an opaque 16 x 16 backdrop at (1, 1) with a ring of its own edge texels around it, a 32 x 16
// tile set at (20, 1) whose left cell is opaque and right cell has clear and translucent texels, and a
// translucent backdrop at (1, 24).
std::vector<uint8_t> LayersPage()
{
    const int w = 64, h = 48;
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 0);
    auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = &rgba[(size_t(y) * w + size_t(x)) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    };
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const int tx = std::clamp(x - 1, 0, 15), ty = std::clamp(y - 1, 0, 15);
            put(x, y, uint8_t(tx * 16), uint8_t(ty * 16), uint8_t(90 + (tx ^ ty) * 8), 255);
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool left = x < 16;
            put(20 + x, 1 + y, uint8_t(200 - x * 4), uint8_t(40 + y * 9), uint8_t(x * 7), left ? 255 : uint8_t((x + y) % 3 * 120));
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) put(1 + x, 24 + y, uint8_t(x * 12), 200, uint8_t(y * 12), 128);
    return datafile::EncodePng(w, h, rgba, PNG_FORMAT_RGBA);
}

std::vector<uint8_t> LayersFile()
{
    datafile::DataFileWriter w;
    datafile::BackgroundDef stars, walls, glass;
    stars.name = "bg_Stars", walls.name = "bg_Walls", glass.name = "bg_Glass";
    auto& bgnd = w.chunk("BGND");
    std::vector<datafile::Label> pages = datafile::writeTexturePageChunk(
        w, {{1, 1, 16, 16, 0, 0, 16, 16, 16, 16, 0}, {20, 1, 32, 16, 0, 0, 32, 16, 32, 16, 0}, {1, 24, 16, 16, 0, 0, 16, 16, 16, 16, 0}});
    datafile::writeTextureChunk(w, {{0, LayersPage()}});
    stars.page = datafile::FrameRef::to(pages[0]);
    walls.page = datafile::FrameRef::to(pages[1]);
    glass.page = datafile::FrameRef::to(pages[2]);
    datafile::fillBackgroundChunk(bgnd, {stars, walls, glass});
    return w.build();
}

class KeptLayers : public DrawPassWorld {
protected:
    void SetUp() override
    {
        DrawPassWorld::SetUp();
        assets_ = LayersFile();
        ASSERT_TRUE(assettest::LoadAssetChunks(assets_));
    }
    void TearDown() override
    {
        g_KeptPictureTestSeam = KeptPictureTestSeam{};
        g_OpaqueDrawTestSeam = OpaqueDrawTestSeam{};
        DrawPassWorld::TearDown();
        Background_DeleteAll();
        TexturePage_Reset();
    }

    // The room: 400 x 300, view 0 through (8, 8) at the given size onto the whole window; tiles of both cells
    // of the tile set at depth 5000 (one stretched), the moving instance in front of them at depth 0.
    datafile::RoomDef Room(bool clear, int backdrop, int viewWidth, int viewHeight)
    {
        datafile::RoomDef def;
        def.name = "rm_Layers";
        def.width = 400, def.height = 300;
        def.colour = 0x203040;
        def.showColour = clear;
        def.flags = 1;  // views on
        def.views[0] = {true, 8, 8, viewWidth, viewHeight, 0, 0, kWindowWidth, kWindowHeight};
        def.backgrounds[0].visible = backdrop >= 0;
        def.backgrounds[0].index = backdrop;
        def.backgrounds[0].x = 3, def.backgrounds[0].y = 5;
        for (int i = 0; i < 6; ++i) {
            datafile::RoomTileDef tile;
            tile.x = 20 + i * 24, tile.y = 30 + (i % 2) * 20, tile.background = 1, tile.left = (i % 2) * 16;
            tile.depth = 5000, tile.id = 10000001 + i;
            if (i == 5) tile.xscale = 1.5f, tile.yscale = 2.25f;
            def.tiles.push_back(tile);
        }
        CObject* mover = AddObject(0, -1, 0, -1);
        DrawsRectangle(mover, 12, 10, kYellow);
        def.instances = {{40, 40, 0, 100001}};
        return def;
    }

    // The frames of a scenario: before each, the step changes the room (frame number given); the instance
    // moves on every frame.
    using Step = std::function<void(CRoom*, int)>;
    std::vector<Picture> Frames(const datafile::RoomDef& def, int frames, const Step& step, std::vector<bool>* putBack)
    {
        CRoom* room = Enter({def});
        std::vector<Picture> pictures;
        putBack->clear();
        for (int f = 0; f < frames; ++f) {
            step(room, f);
            room->Active().head->x = float(40 + f * 3);
            const int before = KeptPicture_PutBack();
            pictures.push_back(DrawFrame());
            putBack->push_back(KeptPicture_PutBack() != before);
        }
        Room_FreeAll();
        Surface_FreeAll();
        return pictures;
    }

    // The scenario drawn with both cuts and without: every frame's every pixel the same. Which frames the
    // kept picture was put back in.
    std::vector<bool> BothWays(const datafile::RoomDef& def, int frames, const Step& step)
    {
        std::vector<bool> puts, none;
        std::vector<Picture> cut = Frames(def, frames, step, &puts);
        g_KeptPictureTestSeam.off = true;
        g_OpaqueDrawTestSeam.off = true;
        std::vector<Picture> plain = Frames(def, frames, step, &none);
        g_KeptPictureTestSeam.off = false;
        g_OpaqueDrawTestSeam.off = false;
        EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
        for (int f = 0; f < frames; ++f) {
            int differing = 0;
            for (size_t i = 0; i < cut[size_t(f)].pixels.size(); ++i) differing += cut[size_t(f)].pixels[i] != plain[size_t(f)].pixels[i];
            EXPECT_EQ(differing, 0) << "frame " << f;
        }
        return puts;
    }

    // The frames put back, as a string of '.' (drawn) and 'p' (put back).
    static std::string Pattern(const std::vector<bool>& puts)
    {
        std::string s;
        for (bool p : puts) s += p ? 'p' : '.';
        return s;
    }

    std::vector<uint8_t> assets_;
};

// The view at (x, y).
void Look(CRoom* room, float x, float y)
{
    room->views[0].xview = x;
    room->views[0].yview = y;
}

TEST_F(KeptLayers, ARoomThatStaysDrawsTheSameAsItsKeptPicture)
{
    struct Case {
        const char* name;
        bool clear;
        int backdrop;       // background 0, -1 for none
        int viewWidth, viewHeight;
        bool kept;          // a picture stands for the layers while the view stays
    } cases[] = {
        {"cleared, no backdrop, one room pixel a window pixel", true, -1, kWindowWidth, kWindowHeight, true},
        {"an opaque backdrop, no clear", false, 0, kWindowWidth, kWindowHeight, true},
        {"an opaque backdrop through a view scaled twice", false, 0, kWindowWidth / 2, kWindowHeight / 2, true},
        {"a translucent backdrop over the last frame", false, 2, kWindowWidth, kWindowHeight, false},
        {"a translucent backdrop over a clear", true, 2, kWindowWidth, kWindowHeight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<bool> puts = BothWays(Room(c.clear, c.backdrop, c.viewWidth, c.viewHeight), 6, [](CRoom*, int) {});
        // The first frame draws, the second keeps, the rest put back.
        EXPECT_EQ(Pattern(puts), c.kept ? "..pppp" : "......");
    }
}

TEST_F(KeptLayers, AViewThatMovesOrLayersThatChangeAreDrawnAgain)
{
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "cleared" : "an opaque backdrop");
        const std::vector<bool> puts = BothWays(Room(clear, 0, kWindowWidth, kWindowHeight), 22, [](CRoom* room, int f) {
            switch (f) {
            case 3: Look(room, 9, 8); break;        // a whole pixel
            case 6: Look(room, 9.3f, 8.7f); break;  // parts of one
            case 9: Look(room, 9.5f, 8.5f); break;  // half a pixel: a backdrop's tiles meet on pixel centres
            case 12: Look(room, 10, 8), room->tiles[2].alpha = 0.5f; break;
            case 15: room->backgrounds[0].blend = 0x80FFFF; break;
            case 18: room->Active().head->depth = 6000; break;  // behind the tiles, which are then drawn after it
            default: break;
            }
        });
        // After each change a frame draws and keeps, and the next put back; at half a pixel a backdrop's tiles
        // meet on pixel centres, so only a cleared room is kept there.
        EXPECT_EQ(Pattern(puts), clear ? "..p..p..p..p..p..p..pp" : "..p..p..p.....p..p..pp");
    }
}

} // namespace
