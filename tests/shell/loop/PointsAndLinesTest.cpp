// Points, lines and outline rectangles drawn in a run land on the pixels their coordinates name, on the back
// buffer (the Draw GUI event) as on a surface (the Draw event, into the application surface): the primitive
// offset of one pixel and the projection's half-pixel shift put their vertices on pixel edges, and each
// lights the pixel above and to the left of its vertex, so an outline rectangle is the border of the filled
// one.
#include "tests/shell/loop/LoopGame.h"

#include "runner/graphics/GraphicsDevice.h"
#include "tests/core/CallByName.h"

#include <set>

namespace {

constexpr int32_t kDraw = 8, kDrawGui = 64;
constexpr int kWidth = 64, kHeight = 48;

using Pixels = std::set<std::pair<int, int>>;

// The lit pixels of the bound target (anything not black).
Pixels LitPixels()
{
    std::vector<uint32_t> picture(size_t(kWidth) * kHeight);
    EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, picture.data()));
    Pixels lit;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (picture[size_t(y) * kWidth + x] & 0xFFFFFFu) lit.insert({x, y});
    return lit;
}

Pixels Rectangle(int x1, int y1, int x2, int y2, bool outline)
{
    Pixels pixels;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (!outline || x == x1 || x == x2 || y == y1 || y == y2) pixels.insert({x, y});
    return pixels;
}

// Clears the target, draws each shape alone in white and notes the pixels it lit.
void DrawEach(CInstance* self, std::vector<Pixels>* out)
{
    const std::vector<std::pair<const char*, std::vector<double>>> shapes = {
        {"draw_point", {5, 7}},
        {"draw_rectangle", {10, 10, 20, 16, 1}},
        {"draw_rectangle", {30, 10, 40, 16, 0}},
        {"draw_line", {10, 30, 20, 30}},
        {"draw_line", {40, 25, 40, 35}},
    };
    RealResult(CallBuiltinByName("draw_set_colour", {N(0xFFFFFF)}, self));
    for (const auto& [name, args] : shapes) {
        RealResult(CallBuiltinByName("draw_clear", {N(0)}, self));
        std::vector<ScriptValue> values;
        for (double a : args) values.push_back(N(a));
        RealResult(CallBuiltinByName(name, std::move(values), self));
        out->push_back(LitPixels());
    }
}

TEST_F(LoopGame, PointsLinesAndOutlinesLightTheirOwnPixelsOnTheBackBufferAsOnASurface)
{
    windowed = true;
    general.width = kWidth;
    general.height = kHeight;
    loopgame::RunState::frameLimit = 1;
    std::vector<Pixels> onSurface, onBackBuffer;
    int32_t draw = Code([&](CInstance* self, CInstance*) {
        if (onSurface.empty()) DrawEach(self, &onSurface);
    });
    int32_t gui = Code([&](CInstance* self, CInstance*) {
        if (onBackBuffer.empty()) DrawEach(self, &onBackBuffer);
    });
    datafile::RoomDef room;
    room.name = "rm";
    room.width = kWidth;
    room.height = kHeight;
    room.colour = 0;
    room.instances = {Placed(AddObject("obj_Painter", {{kDraw, 0, draw}, {kDraw, kDrawGui, gui}}), 100001)};
    rooms = {room};
    general.roomOrder = {0};
    EXPECT_EQ(Run(), 0);

    Pixels line, column;
    for (int x = 11; x <= 20; ++x) line.insert({x, 30});   // from the pixel after the first to the last
    for (int y = 26; y <= 35; ++y) column.insert({40, y});
    const std::vector<Pixels> expected = {
        {{5, 7}},
        Rectangle(10, 10, 20, 16, true),
        Rectangle(30, 10, 40, 16, false),
        line,
        column,
    };
    const char* names[] = {"point", "outline", "filled", "line", "column"};
    for (const auto* target : {&onSurface, &onBackBuffer}) {
        SCOPED_TRACE(target == &onSurface ? "surface" : "back buffer");
        ASSERT_EQ(target->size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ((*target)[i], expected[i]) << names[i];
    }
}

} // namespace
