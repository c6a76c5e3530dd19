// The layer and tile built-ins through the call gate: layer look-ups, instances on layers, elements, the
// count message, the target room, tile words and tile-map cells.
#include "runner/gamefile/GeneralInfo.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/LayerBuiltinSupport.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "tests/instance/builtins/GameBuiltinTestSupport.h"

namespace {

// Drives the layer, element and tile built-ins by name and compares their answers with the room's
// own layer data. The functions are registered once for the suite, while the rooms are rebuilt for
// each test: a new empty room becomes both running room 0 and the current room. Built-ins work on
// that room unless a test sets a target room, and the tests then look into it through room_ and
// the Layer functions. Real gives a call's result as a number and Call gives the whole value.
class LayerBuiltins : public GameBuiltins {
protected:
    static void SetUpTestSuite()
    {
        GameBuiltins::SetUpTestSuite();
        InitLayerFunctions();
    }
    void SetUp() override
    {
        GameBuiltins::SetUp();
        Room_FreeAll();
        Layer_ResetPass();
        // The running table gets its size before slot 0 is filled.
        Room_SetRunningCount(2);
        room_ = new CRoom();
        Room_SetRunning(0, room_);
        Room_SetCurrent(0, room_);
        // Gives Create(0) an object to make instances of.
        AddObject(0);
    }
    void TearDown() override
    {
        Room_FreeAll();
        Layer_ResetPass();
        GameBuiltins::TearDown();
    }
    // Looks the layer up through the built-in itself, so the name matching is tested as well.
    int32_t Id(const char* name) { return int32_t(Real("layer_get_id", nullptr, {Str(name)})); }
    // Replaced by every SetUp; it must not be used once TearDown has emptied the room tables.
    CRoom* room_ = nullptr;
};

TEST_F(LayerBuiltins, LayersByNameAndIdInDepthOrder)
{
    // The two names differ only in letter case, and depth -5 comes before 10, so a look-up in any
    // case has to find this one.
    double near = Real("layer_create", nullptr, {Num(-5), Str("Stage")});
    Real("layer_create", nullptr, {Num(10), Str("stage")});
    double nameless = Real("layer_create", nullptr, {Num(3)});
    EXPECT_EQ(Id("STAGE"), near); // letter case ignored; the first in depth order
    // A layer made without a name answers with an empty string, not with undefined.
    EXPECT_EQ(Call("layer_get_name", nullptr, {Num(nameless)}).Kind(), VALUE_STRING);
    EXPECT_STREQ(Value_GetStringText(&Call("layer_get_name", nullptr, {Num(nameless)})), "");
    Layer_CreateDynamic(room_, 0);
    ScriptValue& all = Call("layer_get_all", nullptr, {});
    ASSERT_EQ(all.Kind(), VALUE_ARRAY);
    EXPECT_EQ(all.arr->rows[0].length, 3); // the dynamic layer is left out

    // Forcing a draw depth leaves the layer's own depth alone: it still reads -5, not 50.
    Call("layer_force_draw_depth", nullptr, {Num(1), Num(50)});
    EXPECT_EQ(Real("layer_get_depth", nullptr, {Num(near)}), -5);
    EXPECT_EQ(Real("layer_is_draw_depth_forced", nullptr, {}), 1);
}

TEST_F(LayerBuiltins, InstancesOnLayersAndLayerDepth)
{
    int32_t a = int32_t(Real("layer_create", nullptr, {Num(0), Str("A")}));
    int32_t b = int32_t(Real("layer_create", nullptr, {Num(0), Str("B")}));
    CInstance* instance = Create(0);
    Real("layer_add_instance", nullptr, {Num(a), Num(instance->id)});
    EXPECT_EQ(Real("layer_has_instance", nullptr, {Num(a), Num(instance->id)}), 1);
    EXPECT_EQ(Real("layer_has_instance", nullptr, {Num(b), Num(instance->id)}), -1); // not 0
    // The layer may be given by name as well as by id, and adding the instance to a second layer
    // changes its layerId to that one.
    Real("layer_add_instance", nullptr, {Str("b"), Num(instance->id)});
    EXPECT_EQ(instance->layerId, b);
    // A new layer depth is passed on to the instances on the layer. It also sorts the list again:
    // -40 is lower than A's 0, so B becomes the head.
    Real("layer_depth", nullptr, {Num(b), Num(-40)});
    EXPECT_EQ(instance->depth, -40.0f);
    EXPECT_EQ(Layer_GetByID(room_, b), room_->layers->head);
}

TEST_F(LayerBuiltins, ElementsAndTheirDefaults)
{
    int32_t layer = int32_t(Real("layer_create", nullptr, {Num(0), Str("Things")}));
    double sprite = Real("layer_sprite_create", nullptr, {Num(layer), Num(4), Num(5), Num(2)});
    EXPECT_EQ(Real("layer_sprite_get_x", nullptr, {Num(sprite)}), 4);
    EXPECT_EQ(Real("layer_background_get_visible", nullptr, {Num(sprite)}), 1); // not a background: the default
    EXPECT_EQ(Real("layer_get_element_type", nullptr, {Num(sprite)}), LAYER_SPRITE);
    Real("layer_background_destroy", nullptr, {Num(sprite)}); // removes it whatever its kind
    EXPECT_EQ(Real("layer_sprite_exists", nullptr, {Num(layer), Num(sprite)}), 0);
    // The element is gone from the layer's count, while the layer itself is still found by its id.
    EXPECT_EQ(Layer_GetByID(room_, layer)->count, 0);
}

TEST_F(LayerBuiltins, WrongCountsShowTheirMessageAndGoOn)
{
    ErrorCapture errors;
    struct Case {
        const char* name;
        std::vector<ScriptValue> args;
        double result;
        const char* message;
    };
    // The texts and results are not uniform and are pinned as they are: layer_get_x returns 0
    // where the others return -1, layer_tile_x puts its name in quotes, and tile_get_index reports
    // under a longer name.
    const Case cases[] = {
        {"layer_x", {Num(1)}, -1, "layer_x() - wrong number of arguments"},
        {"layer_get_x", {}, 0, "layer_get_x() - wrong number of arguments"},
        {"layer_tile_x", {Num(1)}, -1, "\"layer_tile_x\"() - wrong number of arguments"},
        {"tile_get_index", {}, -1, "tilemap_tile_get_index() - wrong number of arguments"},
        {"layer_get_all", {Num(1)}, -1, "layer_get_all() - doesn't take any arguments"},
    };
    for (const Case& c : cases) {
        errors.reset();
        ScriptValue r = CallBuiltinByName(c.name, c.args, nullptr, nullptr);
        EXPECT_EQ(r.real, c.result) << c.name;
        EXPECT_NE(errors.text().find(c.message), std::string::npos) << c.name << ": " << errors.text();
    }
}

TEST_F(LayerBuiltins, ATargetRoomsElementReachesItsNextRunningCopy)
{
    int32_t index = Room_Add();
    CRoom* loaded = Room_Data(index);
    ASSERT_NE(loaded, nullptr);
    CLayer* layer = Layer_Create(loaded, 0, "Decor");
    Call("layer_set_target_room", nullptr, {Num(index)});
    // The name is looked up in the target room. The current room has no such layer, so the call
    // depends on the target set just before.
    double id = Real("layer_sprite_create", nullptr, {Str("decor"), Num(1), Num(2), Num(3)});
    Call("layer_reset_target_room", nullptr, {});
    // The element belongs to the loaded room alone; the room that is already running does not get
    // it, and in the loaded room it stays unbound.
    EXPECT_EQ(Layer_FindElement(room_, int32_t(id), nullptr), nullptr);
    EXPECT_FALSE(Layer_FindElementInLayer(layer, int32_t(id))->bound);
    CRoom running;
    // The copy keeps the element's id, so the id returned by the built-in also finds it in the new
    // running room.
    running.CopyFrom(loaded, true);
    CLayerElement* copy = Layer_FindElement(&running, int32_t(id), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprite, 3);
}

TEST_F(LayerBuiltins, TileWords)
{
    struct Case {
        const char* name;
        double word, value;
        double expected;
    };
    // Mirror is bit 28 and flip is bit 29. A flag counts as true only above 0.5, so 0.5 leaves the
    // word at 0 and 0.51 sets the bit. Setting an index replaces the old one and keeps the flip
    // bit: 0x20000000 with index 5 gives 0x20000005.
    const Case cases[] = {
        {"tile_set_mirror", 0, 0.5, 0},
        {"tile_set_mirror", 0, 0.51, double(0x10000000)},
        {"tile_set_flip", 0, 1, double(0x20000000)},
        {"tile_set_index", double(0x20000000), 5, double(0x20000005)},
        {"tile_set_index", 7, 0x80000, double(0x80000)}, // the index spills into the flag bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real(c.name, nullptr, {Num(c.word), Num(c.value)}), c.expected) << c.name << " " << c.value;
    // The getter answers 1 for a set flag, not the value of the bit.
    EXPECT_EQ(Real("tile_get_flip", nullptr, {Num(double(0x20000005))}), 1);
    EXPECT_EQ(Real("tile_get_index", nullptr, {Num(double(0x20000005))}), 5);
}

TEST_F(LayerBuiltins, TilemapCellsAreCheckedXFirst)
{
    int32_t layer = int32_t(Real("layer_create", nullptr, {Num(0), Str("Tiles")}));
    double map = Real("layer_tilemap_create", nullptr, {Num(layer), Num(0), Num(0), Num(-1), Num(4), Num(3)});
    EXPECT_EQ(Real("layer_tilemap_get_id", nullptr, {Num(layer)}), -1); // it has no name
    ErrorCapture errors;
    // Both coordinates are out of range here. The exact comparison shows that x is reported alone
    // and y is not mentioned.
    Real("tilemap_set", nullptr, {Num(map), Num(2), Num(-1), Num(-1)});
    EXPECT_EQ(errors.text(), "tilemap_set() - x coordinate smaller than 0\n");
    errors.reset();
    // The map is 4 cells wide, so x runs from 0 to 3 and 4 is the first value refused.
    Real("tilemap_set", nullptr, {Num(map), Num(2), Num(4), Num(0)});
    EXPECT_EQ(errors.text(), "tilemap_set() - x coordinate larger than tilemap width\n");
    // Cell (3, 2) is the last one of the 4 by 3 map, and it accepts a tile; a cell never written
    // reads as 0.
    Real("tilemap_set", nullptr, {Num(map), Num(9), Num(3), Num(2)});
    EXPECT_EQ(Real("tilemap_get", nullptr, {Num(map), Num(3), Num(2)}), 9);
    EXPECT_EQ(Real("tilemap_get", nullptr, {Num(map), Num(0), Num(0)}), 0);
}

} // namespace
