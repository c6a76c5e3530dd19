// Layered rooms through the draw pass, read back: layers from the highest depth down, background fills, a
// tile map whose cells are mirrored, flipped and rotated, the masks, one tile of a tile set, the layers'
// begin and end scripts, a forced draw depth against the depth buffer, a layer's own shader, and layers advancing
// with the room step.
#include "tests/graphics/drawpass/DrawPassSupport.h"
#include "runner/core/CoreState.h"

#include <algorithm>
#include <string>

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/Timing.h"
#include "runner/core/ValueConversion.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/instance/Script.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/shell/draw/LayerDraw.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "tests/graphics/shader/ShaderFixture.h"
#include "runner/shell/ShellState.h"

namespace {

constexpr uint32_t kMirror = 0x10000000, kFlip = 0x20000000, kRotate = 0x40000000;
constexpr uint32_t kTileRed = 0xFFFF0000, kTileGreen = 0xFF00FF00; // device colours of the tile image

class LayerDraw : public DrawPassWorld {
protected:
    void SetUp() override
    {
        DrawPassWorld::SetUp();
        Layer_ResetPass();
        // A tile set of two 8 x 8 tiles side by side; tile image 1 is green with a red top-left quarter.
        tileset_ = Background_AddEmpty();
        CBackground* bg = Background_Get(tileset_);
        std::vector<uint32_t> pixels(16 * 8, 0xFF000000u);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x) pixels[size_t(y) * 16 + x] = (x < 12 && y < 4) ? kTileRed : kTileGreen;
        ASSERT_TRUE(bg->LoadFromPixels(pixels.data(), 16, 8, false, false, false, true));
        bg->CreateTexture();
        frames_ = {0, 1, 1, 1}; // two tiles, two frames each
        bg->tileWidth = bg->tileHeight = 8;
        bg->tileWords[0] = 2, bg->tileWords[1] = 2, bg->tileWords[2] = 2;
        bg->tileData = reinterpret_cast<const uint8_t*>(frames_.data());
        bg->tileDataSize = frames_.size() * 4;

        datafile::RoomDef def;
        def.name = "rm_Layers";
        def.width = kWindowWidth, def.height = kWindowHeight;
        def.colour = 0x000000;
        room_ = Enter({def});
    }
    void TearDown() override
    {
        Room_UnbindLayers(room_);
        g_Core.game.frameClockOn = false;
        g_Core.game.frameClockOn = false;
        g_States.SetRenderState(GPURS_ZEnable, 0);
        Timing_SetClockTestSeam(nullptr);
        Layer_ResetPass();
        DrawPassWorld::TearDown();
        Background_DeleteAll();
    }
    CLayerElement* Fill(int32_t depth, uint32_t colour)
    {
        CLayerElement* e = Layer_TakeElement(LAYER_BACKGROUND);
        e->hasBackground = true;
        e->background.visible = true, e->background.sprite = -1;
        e->background.blend = int32_t(colour), e->background.alpha = 1;
        Layer_AddElement(room_, Layer_Create(room_, depth, nullptr), e, true);
        return e;
    }
    CLayerElement* Map(int32_t depth, std::vector<uint32_t> cells, int32_t width)
    {
        CLayerElement* e = Layer_TakeElement(LAYER_TILEMAP);
        e->tileset = tileset_;
        e->width = width, e->height = int32_t(cells.size()) / width;
        e->cells = std::move(cells);
        Layer_AddElement(room_, Layer_Create(room_, depth, "Tiles"), e, true);
        return e;
    }
    // The room started in the newer format, with the layer clocks at the test clock.
    void StartRoom()
    {
        Timing_SetClockTestSeam([] { return Now(); });
        g_Core.game.frameClockOn = true;
        Room_PrepareLayers(room_);
    }
    static int64_t& Now()
    {
        static int64_t now = 0;
        return now;
    }
    // Which quarter of the 8 x 8 cell at (cx, cy) is red: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    static int RedQuarter(const Picture& p, int cx, int cy)
    {
        const int xs[4] = {2, 6, 2, 6}, ys[4] = {2, 2, 6, 6};
        int found = -1;
        for (int q = 0; q < 4; ++q)
            if (p.At(cx * 8 + xs[q], cy * 8 + ys[q]) == 0xFF0000u) found = found == -1 ? q : 9;
        return found;
    }

    int32_t tileset_ = -1;
    std::vector<uint32_t> frames_;
    CRoom* room_ = nullptr;
};

TEST_F(LayerDraw, LayersDrawFromTheHighestDepthDown)
{
    Fill(20, kGreen);
    Fill(10, kBlue); // over the green
    CLayerElement* hidden = Fill(-5, kRed);
    hidden->layer->visible = false;
    Map(0, {1}, 1);
    Picture picture = DrawFrame();
    EXPECT_EQ(picture.At(100, 100), ToPixel(kBlue));
    EXPECT_EQ(RedQuarter(picture, 0, 0), 0); // the map over the fills
}

TEST_F(LayerDraw, CellsAreMirroredFlippedAndRotated)
{
    Map(0, {1, 1 | kMirror, 1 | kFlip, 1 | kRotate, 1 | kMirror | kFlip, 0, 2, 0x7FFFF}, 8);
    Picture picture = DrawFrame();
    struct Case {
        int cell, quarter;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 3}};
    for (const Case& c : cases) EXPECT_EQ(RedQuarter(picture, c.cell, 0), c.quarter) << "cell " << c.cell;
    EXPECT_EQ(picture.At(5 * 8 + 4, 4), 0u); // index 0: empty
    EXPECT_EQ(picture.At(6 * 8 + 4, 4), 0u); // at or past the tile count: nothing, and no read past the table
    EXPECT_EQ(picture.At(7 * 8 + 4, 4), 0u);
    ExpectMatchesReference(picture, "layer_tilemap.png");
}

TEST_F(LayerDraw, MasksHideTheBitsTheyClear)
{
    CLayerElement* map = Map(0, {1 | kMirror, 1 | kFlip}, 2);
    g_Rooms.layers.globalTileMask = 0x7FFFF; // flags gone: both plain
    Picture plain = DrawFrame();
    EXPECT_EQ(RedQuarter(plain, 0, 0), 0);
    EXPECT_EQ(RedQuarter(plain, 1, 0), 0);
    map->mask = 0;
    Picture none = DrawFrame();
    EXPECT_EQ(none.At(4, 4), 0u);
}

TEST_F(LayerDraw, TileSetsThatTheirDataDoesNotHoldDrawNothing)
{
    Map(0, {1}, 1);
    CBackground* bg = Background_Get(tileset_);
    ASSERT_EQ(RedQuarter(DrawFrame(), 0, 0), 0);
    struct Case {
        const char* what;
        int32_t columns, tiles, tileWidth;
    };
    const Case cases[] = {
        {"a frame table longer than its data", 2, 3, 8},
        {"no columns", 0, 2, 8},
        {"tiles of no width", 2, 2, 0},
    };
    for (const Case& c : cases) {
        bg->tileWords[0] = c.columns, bg->tileWords[2] = c.tiles, bg->tileWidth = c.tileWidth;
        EXPECT_EQ(DrawFrame().At(4, 4), 0u) << c.what;
    }
}

TEST_F(LayerDraw, OneTileTakesItsFrameModuloTheFrames)
{
    // Tile 1 frame 1 is image 1; frame 0 of tile 0 is image 0 (nothing). Frame 7 of 2 frames is frame 1.
    frames_[2] = 0;                                   // tile 1, frame 0: nothing
    Picture picture;
    picture.width = g_GraphicsDevice.backWidth, picture.height = g_GraphicsDevice.backHeight;
    picture.pixels.assign(size_t(picture.width) * picture.height, 0);
    ASSERT_TRUE(Start_Frame());
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
    GR_SetViewArea(0, 0, float(kWindowWidth), float(kWindowHeight), 0);
    EXPECT_TRUE(Tileset_DrawTileData(tileset_, 1, 7, 16, 16, 0));
    EXPECT_TRUE(Tileset_DrawTileData(tileset_, 1, 6, 40, 16, 0));
    EXPECT_FALSE(Tileset_DrawTileData(tileset_, 2, 0, 60, 16, 0));
    GraphicsFlush();
    ASSERT_TRUE(GR_D3D_ReadScreenRect(0, 0, picture.width, picture.height, picture.pixels.data()));
    End_Frame(false);
    EXPECT_EQ(RedQuarter(picture, 2, 2), 0);
    EXPECT_EQ(picture.At(44, 20), 0u);
}

// Layer scripts: the script log and a rectangle each, drawn in the script colour at x .. x + 19.
std::vector<std::string>& ScriptLog()
{
    static std::vector<std::string> log;
    return log;
}
void LogAndDraw(CInstance* self, const char* what, uint32_t colour, float x)
{
    ScriptValue type = Value_MakeReal(-1), number = Value_MakeReal(-1);
    Variable_GetBuiltin(self, Variable_FindBuiltin("event_type"), ARRAY_INDEX_NONE, &type);
    Variable_GetBuiltin(self, Variable_FindBuiltin("event_number"), ARRAY_INDEX_NONE, &number);
    ScriptLog().push_back(std::string(what) + " " + std::to_string(int(Value_ToReal(&type))) + " " +
                          std::to_string(int(Value_ToReal(&number))));
    if (Value_ToReal(&number) != 0) return; // the draw-event walks run them too; only the layer pass draws
    GR_SetColour(colour);
    GR_DrawRectangle(x, 0, x + 19, 19, false);
}

TEST_F(LayerDraw, BeginAndEndScriptsRunAroundTheElementsWithTheDrawEvent)
{
    static const CompiledScriptEntry scripts[] = {
        {"begin", [](CInstance* self, CInstance*, ScriptValue*, int32_t, ScriptValue**) { LogAndDraw(self, "begin", kGreen, 0); }},
        {"end", [](CInstance* self, CInstance*, ScriptValue*, int32_t, ScriptValue**) { LogAndDraw(self, "end", kRed, 20); }},
    };
    for (int32_t i = 0; i < 2; ++i) {
        auto* script = new CScript(scripts[i].name);
        script->compiled = &scripts[i];
        Script_Insert(i, script);
    }
    if (Variable_FindBuiltin("event_type") < 0) InitBuiltinVariables();
    CLayerElement* fill = Fill(0, kBlue); // over the whole view, between the two scripts' rectangles
    fill->layer->beginScript = 0, fill->layer->endScript = 1;
    StartRoom();
    ScriptLog().clear();
    g_Core.execution.eventType = 3, g_Core.execution.eventNumber = 2;
    Picture picture = DrawFrame();
    EXPECT_EQ(picture.At(10, 10), ToPixel(kBlue)); // the begin script's rectangle lies under the element
    EXPECT_EQ(picture.At(30, 10), ToPixel(kRed));  // the end script's over it
    // The draw pass proper runs them with Draw (8, 0); the draw-event walks with their own event.
    std::vector<std::string> draw;
    for (const std::string& line : ScriptLog())
        if (line.ends_with(" 0")) draw.push_back(line);
    EXPECT_EQ(draw, (std::vector<std::string>{"begin 8 0", "end 8 0"}));
    EXPECT_NE(std::find(ScriptLog().begin(), ScriptLog().end(), "begin 8 73"), ScriptLog().end());
    EXPECT_EQ(g_Core.execution.eventType, 3); // put back after each script
    EXPECT_EQ(g_Core.execution.eventNumber, 2);
}

// In the newer format layers draw at their depths, so against the depth buffer something drawn out of
// layer order (a Draw Begin event at depth 75, before the layer pass) hides the layers behind it and not
// those in front; a forced depth puts every layer on one side of it, and the layers keep their own depths.
TEST_F(LayerDraw, AForcedDepthDrawsEveryLayerThereAndKeepsTheirOwn)
{
    g_Core.game.frameClockOn = true;
    g_States.SetRenderState(GPURS_ZEnable, 1);
    CLayerElement* front = Map(50, {1}, 1);    // the tile at cells (0, 0)
    CLayerElement* back = Map(100, {0, 1}, 2); // and at (1, 0)
    CObject* object = AddObject(0, -1, 0);
    On(object, 8, 72, [](CInstance*, CInstance*) {
        GR_SetDepth(75);
        GR_SetColour(kYellow);
        GR_DrawRectangle(0, 0, 39, 39, false);
    });
    Layer_AddInstance(room_, Layer_Create(room_, 0, "Controller"), Create(0));
    struct Case {
        bool force;
        int32_t depth;
        uint32_t front, back; // a green pixel of each map's tile
    };
    const uint32_t yellow = ToPixel(kYellow), green = kTileGreen & 0xFFFFFF;
    const Case cases[] = {
        {false, 90, green, yellow}, // each layer at its own depth, either side of the square
        {true, 90, yellow, yellow}, // both behind it
        {true, 60, green, green},   // both in front
    };
    for (const Case& c : cases) {
        g_Rooms.layers.forceDepth = c.force, g_Rooms.layers.forcedDepth = c.depth;
        Picture picture = DrawFrame();
        EXPECT_EQ(picture.At(6, 6), c.front) << c.force << " " << c.depth;
        EXPECT_EQ(picture.At(14, 6), c.back) << c.force << " " << c.depth;
        EXPECT_EQ(picture.At(30, 30), yellow);
        EXPECT_EQ(front->layer->depth, 50);
        EXPECT_EQ(back->layer->depth, 100);
        EXPECT_EQ(g_Graphics.view.depth, 0.0f); // the pass ends flat, at depth 0, for the GUI events and after
    }
}

// A pair that paints every pixel it covers magenta, whatever the texture.
constexpr const char* kMagentaVertex = R"(
struct VSI { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
struct VSO { float4 pos : POSITION; float4 col : COLOR0; };
uniform float4x4 kv_Matrices[5];
VSO main(VSI i)
{
    VSO o;
    o.pos = mul(kv_Matrices[4], float4(i.pos.xyz, 1.0));
    o.col = i.col;
    return o;
}
)";
constexpr const char* kMagentaFragment = R"(
float4 main(float4 col : COLOR0) : COLOR0
{
    return float4(1.0, 0.0, 1.0, 1.0);
}
)";

TEST_F(LayerDraw, ALayerDrawsUnderItsOwnShaderAndTheNextLayerWithout)
{
    ShaderChunk chunk;
    chunk.Add("sh_magenta", kMagentaVertex, kMagentaFragment);
    chunk.Load();
    ASSERT_TRUE(Shader_Get(0) && !Shader_Get(0)->hasError) << (Shader_Get(0) ? Shader_Get(0)->error : "");
    CLayerElement* shaded = Map(20, {1}, 1);   // drawn first, at cell (0, 0)
    Map(10, {0, 1}, 2);                         // drawn after it, at cell (1, 0)
    shaded->layer->shader = 0;
    Picture picture = DrawFrame();
    EXPECT_EQ(picture.At(6, 6), 0xFF00FFu);
    EXPECT_EQ(picture.At(14, 6), kTileGreen & 0xFFFFFF); // the shader went with its layer
    EXPECT_EQ(RedQuarter(picture, 1, 0), 0);
    Shader_ResetState();
    Shader_FreeAll();
}

TEST_F(LayerDraw, LayersAdvanceWithTheRoomStep)
{
    // Tile 1 shows nothing in frame 0 and image 1 in frame 1, each frame 0.1 s.
    frames_[2] = 0, frames_[3] = 1;
    Background_Get(tileset_)->tileValues[0] = 100000, Background_Get(tileset_)->tileValues[1] = 0;
    CLayerElement* map = Map(0, {1}, 1);
    map->layer->hspeed = 2;
    CLayerElement* sprite = Layer_TakeElement(LAYER_SPRITE);
    sprite->imageSpeed = 10; // frames per second
    Layer_AddElement(room_, map->layer, sprite, true);
    Now() = 5000000;
    StartRoom();
    struct Step {
        float index, x;
        bool shown; // the cell's tile, drawn at the layer's offset
    };
    const Step steps[] = {{0.6f, 2, false}, {1.2f, 4, true}};
    for (const Step& step : steps) {
        Now() += 60000;
        room_->UpdateLayers();
        EXPECT_NEAR(sprite->imageIndex, step.index, 1e-4);
        EXPECT_EQ(map->layer->x, step.x);
        EXPECT_EQ(map->frame, step.shown ? 1 : 0);
        Picture picture = DrawFrame();
        const int x = int(step.x);
        EXPECT_EQ(picture.At(x + 1, 1), step.shown ? 0xFF0000u : 0u);
        EXPECT_EQ(picture.At(x + 6, 6), step.shown ? 0x00FF00u : 0u);
    }
}

} // namespace
