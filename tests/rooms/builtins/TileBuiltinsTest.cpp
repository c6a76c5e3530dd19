// Legacy tile built-ins through the call gate, on the tiles of a running room: ids, getters and setters, the
// missing-tile reports, the id arrays and the layer operations with their exclusive right and bottom edges.
#include "tests/rooms/RoomTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/rooms/builtins/TileBuiltins.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drives the legacy tile functions by their script names and checks their answers, the stored
// tiles and the error text. Calls go through one helper that registers the functions on first use;
// two more helpers turn the result into a number or a list of ids. The fixture loads and enters
// one room, empties the background table and adds one background, and sets the last tile id, so
// every test starts with known ids. Error text is shared global state, which Reported reads and
// then clears.
ScriptValue TileCallValue(const char* name, std::vector<ScriptValue> args)
{
    // A function-local static is initialised once, so registration happens on the first call and
    // is not repeated by later tests.
    static bool registered = [] {
        Tile_RegisterBuiltins();
        return true;
    }();
    (void)registered;
    return CallBuiltinByName(name, std::move(args));
}

double TileCall(const char* name, std::vector<ScriptValue> args)
{
    return RealResult(TileCallValue(name, std::move(args)));
}

// An id array result; `undefined` is set when the result stayed undefined.
std::vector<double> Ids(const char* name, std::vector<ScriptValue> args, bool* undefined = nullptr)
{
    // The answer may be an array or undefined, and an empty list alone would not tell which, hence
    // the separate flag.
    ScriptValue r = TileCallValue(name, std::move(args));
    if (undefined) *undefined = r.Kind() == VALUE_UNDEFINED;
    std::vector<double> out;
    // Ids are read from the first row only.
    if (r.Kind() == VALUE_ARRAY && r.arr && r.arr->rowCount > 0)
        for (int i = 0; i < r.arr->rows[0].length; ++i) out.push_back(r.arr->rows[0].items[i].real);
    // The numbers are copied out by now, so the result can be released.
    Value_Free(&r);
    return out;
}

class TileBuiltins : public RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        ASSERT_TRUE(Load({Def("rm_Tiles")}));
        Enter(0);
        Background_DeleteAll();
        background_ = Background_AddEmpty();
        // New ids count on from this value: the first tile of a test is 10000001, the second
        // 10000002.
        Room_SetLastTileID(10000000);
        g_Process.headless = true;
        // Text left by an earlier test must not satisfy a Reported check in this one.
        g_Core.errorDisplay.lastError.clear();
    }
    void TearDown() override
    {
        Background_DeleteAll();
        RoomWorld::TearDown();
    }
    // A tile of the background: region 0, 0, w, h at (x, y) and the depth.
    double Add(double x, double y, double w, double h, double depth)
    {
        // After the background come left and top, width and height, then the position and the
        // depth.
        return TileCall("tile_add", {N(background_), N(0), N(0), N(w), N(h), N(x), N(y), N(depth)});
    }
    bool Reported(const char* message)
    {
        bool found = g_Core.errorDisplay.lastError.find(message) != std::string::npos;
        // Clearing after the search means that each check covers only the calls made since the
        // previous one.
        g_Core.errorDisplay.lastError.clear();
        return found;
    }
    int32_t background_ = -1;
};

TEST_F(TileBuiltins, AddGivesConsecutiveIdsAndTheDefaults)
{
    // Declarators in one declaration are evaluated from left to right, so a is certain to be added
    // first and to get the lower id.
    double a = Add(10, 20, 16, 8, 100), b = Add(0, 0, 4, 4, 50);
    EXPECT_EQ(a, 10000001);
    EXPECT_EQ(b, 10000002);
    EXPECT_EQ(TileCall("tile_get_count", {}), 2);
    struct Case {
        const char* getter;
        double want;
    };
    // Scale, blend, alpha and visibility are not arguments of tile_add, so their rows check the
    // defaults; the other rows check what was passed for a.
    const Case cases[] = {{"tile_get_x", 10},      {"tile_get_y", 20},      {"tile_get_width", 16},
                          {"tile_get_height", 8},  {"tile_get_depth", 100}, {"tile_get_xscale", 1},
                          {"tile_get_yscale", 1},  {"tile_get_blend", 16777215}, {"tile_get_alpha", 1},
                          {"tile_get_visible", 1}, {"tile_get_left", 0},    {"tile_get_background", double(background_)}};
    for (const Case& c : cases) EXPECT_EQ(TileCall(c.getter, {N(a)}), c.want) << c.getter;
    // Positions count from zero: with two tiles, 1 is the second one, while 2 and -1 are out of
    // range and give -1.
    EXPECT_EQ(TileCall("tile_get_id", {N(1)}), b);
    EXPECT_EQ(TileCall("tile_get_id", {N(2)}), -1);
    EXPECT_EQ(TileCall("tile_get_id", {N(-1)}), -1);

    // No background 99 exists, so the call gives -1 and reports it, and the count below stays at
    // 2.
    EXPECT_EQ(TileCall("tile_add", {N(99), N(0), N(0), N(1), N(1), N(0), N(0), N(0)}), -1);
    EXPECT_TRUE(Reported("Background does not exist."));
    EXPECT_EQ(TileCall("tile_get_count", {}), 2);
}

TEST_F(TileBuiltins, SettersAndMissingTiles)
{
    double id = Add(0, 0, 8, 8, 10);
    TileCall("tile_set_position", {N(3), N(1), N(1)});  // an id that names no tile
    EXPECT_TRUE(Reported("Tile does not exist."));
    // Fractions and negative values are legal positions and are kept as given.
    TileCall("tile_set_position", {N(id), N(3.5), N(-2)});
    TileCall("tile_set_scale", {N(id), N(2), N(-1)});
    TileCall("tile_set_region", {N(id), N(1), N(2), N(3), N(4)});
    TileCall("tile_set_blend", {N(id), N(255)});
    TileCall("tile_set_alpha", {N(id), N(1.5)});  // not clamped
    TileCall("tile_set_visible", {N(id), N(0)});
    // Unlike tile_add, the setter does not turn away a background number that names nothing: 77 is
    // stored and read back.
    TileCall("tile_set_background", {N(id), N(77)});
    EXPECT_EQ(TileCall("tile_get_x", {N(id)}), 3.5);
    EXPECT_EQ(TileCall("tile_get_yscale", {N(id)}), -1);
    EXPECT_EQ(TileCall("tile_get_height", {N(id)}), 4);
    EXPECT_EQ(TileCall("tile_get_blend", {N(id)}), 255);
    EXPECT_EQ(TileCall("tile_get_alpha", {N(id)}), 1.5);
    EXPECT_EQ(TileCall("tile_get_visible", {N(id)}), 0);
    EXPECT_EQ(TileCall("tile_get_background", {N(id)}), 77);
    // The earlier report was cleared by its own check, so this covers all the setters and getters
    // on the valid id.
    EXPECT_FALSE(Reported("Tile does not exist."));

    TileCall("tile_delete", {N(id)});
    EXPECT_EQ(TileCall("tile_exists", {N(id)}), 0);
    // A getter on a missing tile answers 0, which is also a valid position, so only the report
    // tells the two apart.
    EXPECT_EQ(TileCall("tile_get_x", {N(id)}), 0);
    EXPECT_TRUE(Reported("Tile does not exist."));
    // Deleting the same id twice is reported and does no more.
    TileCall("tile_delete", {N(id)});
    EXPECT_TRUE(Reported("Tile does not exist."));
}

TEST_F(TileBuiltins, IdArrays)
{
    bool undefined = false;
    EXPECT_TRUE(Ids("tile_get_ids", {}, &undefined).empty());
    EXPECT_TRUE(undefined);  // no tiles at all
    Ids("tile_get_ids_at_depth", {N(5)}, &undefined);
    EXPECT_TRUE(undefined);

    // Tiles a and c share depth 10 with b between them, which shows that the depth filter keeps
    // the order of creation.
    double a = Add(0, 0, 8, 8, 10), b = Add(0, 0, 8, 8, 20), c = Add(0, 0, 8, 8, 10);
    EXPECT_EQ(Ids("tile_get_ids", {}), (std::vector<double>{a, b, c}));
    EXPECT_EQ(Ids("tile_get_ids_at_depth", {N(10)}), (std::vector<double>{a, c}));
    EXPECT_EQ(Ids("tile_get_ids_at_depth", {N(30)}), (std::vector<double>{0}));  // tiles, none at that depth
    // tile_get_ids takes no arguments; one too many is reported and leaves the result undefined
    // even though tiles exist.
    Ids("tile_get_ids", {N(1)}, &undefined);
    EXPECT_TRUE(undefined);
    EXPECT_TRUE(Reported("Incorrect argument count"));
}

TEST_F(TileBuiltins, LayerFindDeleteAndEdges)
{
    // On both axes a covers 0 to 10 and b covers 4 to 14, so they overlap from 4 to 10. The third
    // tile covers the same square as a, but at depth 6, so searches at depth 5 must not return it.
    double a = Add(0, 0, 10, 10, 5), b = Add(4, 4, 10, 10, 5), other = Add(0, 0, 10, 10, 6);
    struct Find {
        double x, y, want;
    };
    const Find finds[] = {
        {1, 1, a},    // only a
        {8, 8, b},    // both contain it: b's centre (9, 9) is nearer than a's (5, 5)
        {10, 1, -1},  // a's right edge is outside it
        {1, 10, -1},  // and its bottom edge
        {13.9, 13.9, b},
        {14, 14, -1},
    };
    for (const Find& f : finds) EXPECT_EQ(TileCall("tile_layer_find", {N(5), N(f.x), N(f.y)}), f.want) << f.x << "," << f.y;

    // Every tile at the depth holding the point goes; the other depth's tile stays.
    TileCall("tile_layer_delete_at", {N(5), N(6), N(6)});
    // The point (6, 6) lies in the overlap, so both tiles are deleted, not just the nearest as a
    // find would choose.
    EXPECT_EQ(TileCall("tile_exists", {N(a)}), 0);
    EXPECT_EQ(TileCall("tile_exists", {N(b)}), 0);
    EXPECT_EQ(TileCall("tile_exists", {N(other)}), 1);
}

TEST_F(TileBuiltins, LayerDepthShiftHideAndDelete)
{
    double a = Add(0, 0, 8, 8, 5), b = Add(0, 0, 8, 8, 7);
    TileCall("tile_set_depth", {N(a), N(100)});
    EXPECT_EQ(TileCall("tile_get_id", {N(0)}), a);  // not reordered until the draw pass sorts
    // This moves all of depth 100, here only a, to depth 7, where b already is. The layer calls
    // that follow therefore act on both tiles.
    TileCall("tile_layer_depth", {N(100), N(7)});
    TileCall("tile_layer_hide", {N(7)});
    EXPECT_EQ(TileCall("tile_get_visible", {N(a)}), 0);
    EXPECT_EQ(TileCall("tile_get_visible", {N(b)}), 0);
    TileCall("tile_layer_show", {N(7)});
    EXPECT_EQ(TileCall("tile_get_visible", {N(a)}), 1);
    // The shift is added to each position: from (0, 0) both tiles go to (2.5, -1). One axis is
    // checked on each tile.
    TileCall("tile_layer_shift", {N(7), N(2.5), N(-1)});
    EXPECT_EQ(TileCall("tile_get_x", {N(b)}), 2.5);
    EXPECT_EQ(TileCall("tile_get_y", {N(a)}), -1);
    TileCall("tile_layer_delete", {N(8)});  // no tiles there: nothing happens
    EXPECT_EQ(TileCall("tile_get_count", {}), 2);
    TileCall("tile_layer_delete", {N(7)});
    EXPECT_EQ(TileCall("tile_get_count", {}), 0);
}

} // namespace
