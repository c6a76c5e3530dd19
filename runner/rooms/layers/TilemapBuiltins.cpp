// Tile-map built-ins: making and finding tile maps, their fields and masks, cells by cell and by pixel,
// drawing a tile map or one tile now.
#include "runner/rooms/layers/ElementBuiltinTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/instance/Instance.h"
#include "runner/rooms/layers/TilemapDraw.h"
#include "runner/rooms/layers/TileSet.h"

namespace {

using Args = ScriptValue*;
using E = CLayerElement;
// Gives scripts their tile-map functions. Most calls follow one path: check the argument count,
// find the element through Tilemap, turn a cell or pixel position into a checked cell, then read
// or write the word through Cell. Plain fields are served by the getter and setter tables.
// Creating a map takes an element from the pool and adds it to a layer; drawing is handed to the
// tile-map drawing functions. Results are set to a default before any check, so a failed call
// still returns a value.
constexpr int32_t TM = LAYER_TILEMAP;
// The index bits of a tile word; the bits above them are flags and are ignored when an index is
// checked.
constexpr uint32_t kIndex = 0x7FFFF;

// Looks the tile set up on each call, so a changed tileset takes effect at once. A missing one
// gives -1 and an error that names the calling built-in.
double TileSize(const E& e, bool width)
{
    TileSetInfo set;
    if (!TileSet_Get(e.tileset, &set)) {
        LayerBuiltin_Error(width ? "tilemap_get_tile_width() - could not find tileset for this map"
                                 : "tilemap_get_tile_height() - could not find tileset for this map");
        return -1;
    }
    return width ? set.tileWidth : set.tileHeight;
}

// The mask is returned as an unsigned number, which a double holds exactly.
constexpr ElementGetter kGetters[] = {
    {"tilemap_get_tileset", TM, -1, -1, [](const E& e) { return double(e.tileset); }},
    {"tilemap_get_width", TM, -1, -1, [](const E& e) { return double(e.width); }},
    {"tilemap_get_height", TM, -1, -1, [](const E& e) { return double(e.height); }},
    {"tilemap_get_x", TM, -1, -1, [](const E& e) { return double(e.x); }},
    {"tilemap_get_y", TM, -1, -1, [](const E& e) { return double(e.y); }},
    {"tilemap_get_tile_width", TM, -1, -1, [](const E& e) { return TileSize(e, true); }},
    {"tilemap_get_tile_height", TM, -1, -1, [](const E& e) { return TileSize(e, false); }},
    {"tilemap_get_mask", TM, -1, -1, [](const E& e) { return double(e.mask); }},
};

// The new tileset is stored without a lookup; a bad index shows up when a later call needs the
// tile set.
constexpr ElementSetter kSetters[] = {
    {"tilemap_tileset", TM, 2, [](E& e, Args a) { e.tileset = Arg_GetInt32(a, 1); }},
    {"tilemap_x", TM, 2, [](E& e, Args a) { e.x = Arg_GetFloat(a, 1); }},
    {"tilemap_y", TM, 2, [](E& e, Args a) { e.y = Arg_GetFloat(a, 1); }},
};

// The tile map of argument 0, with "<name>() - couldn't find specified tilemap" on the console when not
// found and "<name>() - tilemap element corrupted" when it has no cells.
E* Tilemap(const char* name, Args args, bool needCells = true)
{
    // Restricted to the tile-map kind, so the id of another element is treated as not found.
    E* e = LayerBuiltin_Element(LayerBuiltin_Room(), args, 0, TM);
    if (!e) {
        Console_Output("%s() - couldn't find specified tilemap\n", name);
        return nullptr;
    }
    // A map made with a zero, negative or oversized size has no cells. Functions that touch cells
    // stop here, while those for the frame and mask pass needCells as false.
    if (needCells && e->cells.empty()) {
        LayerBuiltin_Error((std::string(name) + "() - tilemap element corrupted").c_str());
        return nullptr;
    }
    return e;
}

// Checks a cell in the order the messages go: x below 0, x past the width, then y.
bool CellIn(const char* name, const E& e, int32_t x, int32_t y)
{
    // The first failing test picks the message, so a position wrong in both directions reports x.
    // In a map 10 wide, x may be 0 to 9.
    const char* what = x < 0 ? "x coordinate smaller than 0" : x >= e.width ? "x coordinate larger than tilemap width"
                       : y < 0 ? "y coordinate smaller than 0" : y >= e.height ? "y coordinate larger than tilemap height"
                                                                                : nullptr;
    if (what) Console_Output("%s() - %s\n", name, what);
    return !what;
}

// Keeps indices beyond the tile set out of the map, looking at the index bits alone.
bool IndexFits(const char* name, const E& e, uint32_t word)
{
    TileSetInfo set;
    // A missing tile set lets any word through, as there is no count to compare with. With 100
    // tiles, index 99 passes and 100 is refused. The max turns a negative count into 0 instead of
    // a huge unsigned number.
    if (!TileSet_Get(e.tileset, &set) || (word & kIndex) < uint32_t(std::max(0, set.tileCount))) return true;
    Console_Output("%s() - tile index outside tile set count\n", name);
    return false;
}

// Pixel to cell; false (silently) outside the map, or with the message when the tile set is missing.
bool CellAt(const char* name, const E& e, float px, float py, int32_t* cx, int32_t* cy)
{
    TileSetInfo set;
    if (!TileSet_Get(e.tileset, &set)) {
        LayerBuiltin_Error((std::string(name) + "() - could not find tileset for this map").c_str());
        return false;
    }
    // Guards the divisions below and the layer offset; a map that is not on a layer has no
    // position.
    if (set.tileWidth <= 0 || set.tileHeight <= 0 || !e.layer) return false;
    // The map's origin is the layer's offset plus its own, so a scrolled layer moves its cells
    // too. With the layer at 100, the map at 20 and px 170, rx is 50, which is cell 3 for tiles 16
    // wide.
    const float rx = px - (e.layer->x + e.x), ry = py - (e.layer->y + e.y);
    // The right and bottom edges are outside: 10 cells of 16 pixels accept 0 up to, but not
    // including, 160.
    if (rx < 0 || ry < 0 || rx >= float(set.tileWidth) * float(e.width) || ry >= float(set.tileHeight) * float(e.height))
        return false;
    *cx = int32_t(std::floor(rx * (1.0f / float(set.tileWidth))));
    *cy = int32_t(std::floor(ry * (1.0f / float(set.tileHeight))));
    return true;
}

// Returns a reference, so the same function serves reading and writing. The map must have cells;
// callers get that from Tilemap.
uint32_t& Cell(E& e, int32_t x, int32_t y)
{
    // A pixel position that rounding pushed up to the width still lands in the last column. Cells
    // lie row by row: in a map 10 wide, x 3, y 2 is cell 23.
    x = std::clamp(x, 0, e.width - 1), y = std::clamp(y, 0, e.height - 1);
    return e.cells[size_t(y) * size_t(e.width) + size_t(x)];
}

// Unlike the tile functions, these name self, because the drawing ones take their depth from it.
#define TILEMAP_BUILTIN(fn) void fn(ScriptValue& result, CInstance* self, CInstance*, int argc, Args args)
// Returns the id of the new map, with all cells 0, or -1 when the count or the layer is wrong.
TILEMAP_BUILTIN(Create)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 6, "layer_tilemap_create")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return Console_Output("layer_tilemap_create() - could not find specified layer in current room\n");
    E* e = Layer_TakeElement(TM);
    e->x = Arg_GetFloat(args, 1), e->y = Arg_GetFloat(args, 2), e->tileset = Arg_GetInt32(args, 3);
    e->width = Arg_GetInt32(args, 4), e->height = Arg_GetInt32(args, 5);
    // A negative or oversized size makes a map without cells (its cell built-ins report it corrupted).
    uint64_t cells = e->width > 0 && e->height > 0 ? uint64_t(e->width) * uint64_t(e->height) : 0;
    // The limit is 67108864 cells, as in an 8192 x 8192 map. The product is taken in 64 bits, so
    // it cannot wrap round to a small number and pass.
    if (cells <= (uint64_t(1) << 26)) e->cells.assign(size_t(cells), 0);
    Value_SetReal(&result, Layer_AddElement(room, layer, e, LayerBuiltin_IsRunning(room)));
}
TILEMAP_BUILTIN(Destroy)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (LayerBuiltin_Count(argc, 1, "layer_tilemap_destroy")) LayerBuiltin_DestroyElement(LayerBuiltin_Room(), Arg_GetInt32(args, 0));
}
// Finds the map by the layer's own name, which the room loader gives to its tile maps. Maps made
// by layer_tilemap_create are not given a name there.
TILEMAP_BUILTIN(GetId)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 1, "layer_tilemap_get_id")) return;
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (!layer) return Console_Output("layer_tilemap_get_id() - specified tilemap not found\n");
    // A nameless layer passes null rather than an empty name.
    E* e = Layer_FindElementByName(layer, layer->hasName ? layer->name.c_str() : nullptr);
    if (e && e->kind == TM) Value_SetReal(&result, e->id);
}
// Needs both the layer and the element id, and answers 1 when that layer holds the id as a tile
// map.
TILEMAP_BUILTIN(Exists)
{
    (void)self;
    Value_SetReal(&result, 0);
    if (!LayerBuiltin_Count(argc, 2, "layer_tilemap_exists")) return;
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (!layer) return Console_Output("layer_tilemap_exists() - specified tilemap not found\n");
    E* e = Layer_FindElementInLayer(layer, Arg_GetInt32(args, 1));
    if (e && e->kind == TM) Value_SetReal(&result, 1);
}
// Reads the animation frame that Room_AdvanceLayers last worked out; it does not advance it.
TILEMAP_BUILTIN(GetFrame)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 1, "tilemap_get_frame")) return;
    if (E* e = Tilemap("tilemap_get_frame", args, false)) Value_SetReal(&result, e->frame);
}
// Success also returns -1, as in the other functions here that store a value, so the result does
// not tell a script whether the call worked.
TILEMAP_BUILTIN(SetMask)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, "tilemap_set_mask")) return;
    if (E* e = Tilemap("tilemap_set_mask", args, false)) e->mask = Arg_GetUInt32(args, 1);
}
// Kept in the process-wide layer state, not in a room, and returned to its default by
// Layer_ResetPass.
TILEMAP_BUILTIN(SetGlobalMask)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (LayerBuiltin_Count(argc, 1, "tilemap_set_global_mask")) g_Rooms.layers.globalTileMask = Arg_GetUInt32(args, 0);
}
TILEMAP_BUILTIN(GetGlobalMask)
{
    (void)self, (void)argc, (void)args;
    Value_SetReal(&result, g_Rooms.layers.globalTileMask);
}
// Writes a whole word, flags included, after checking first the cell and then the index.
TILEMAP_BUILTIN(Set)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (argc != 4) return LayerBuiltin_Error("tilemap_set() - wrong number of arguments\n");
    E* e = Tilemap("tilemap_set", args);
    if (!e) return;
    const uint32_t word = Arg_GetUInt32(args, 1);
    const int32_t x = Arg_GetInt32(args, 2), y = Arg_GetInt32(args, 3);
    if (CellIn("tilemap_set", *e, x, y) && IndexFits("tilemap_set", *e, word)) Cell(*e, x, y) = word;
}
// The word comes back as an unsigned number, so bit 31 does not make it negative; -1 therefore
// means failure and not a cell's contents.
TILEMAP_BUILTIN(Get)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 3, "tilemap_get")) return;
    E* e = Tilemap("tilemap_get", args);
    const int32_t x = Arg_GetInt32(args, 1), y = Arg_GetInt32(args, 2);
    if (e && CellIn("tilemap_get", *e, x, y)) Value_SetReal(&result, Cell(*e, x, y));
}
TILEMAP_BUILTIN(SetAtPixel)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 4, "tilemap_set_at_pixel")) return;
    E* e = Tilemap("tilemap_set_at_pixel", args);
    int32_t x, y;
    const uint32_t word = Arg_GetUInt32(args, 1);
    // x and y are set when CellAt succeeds, so it has to stay ahead of the write. A pixel outside
    // the map changes nothing and prints nothing.
    if (e && CellAt("tilemap_set_at_pixel", *e, Arg_GetFloat(args, 2), Arg_GetFloat(args, 3), &x, &y) &&
        IndexFits("tilemap_set_at_pixel", *e, word))
        Cell(*e, x, y) = word;
}
// tilemap_get_at_pixel (what 0), tilemap_get_cell_x_at_pixel (1) and tilemap_get_cell_y_at_pixel (2).
void AtPixel(ScriptValue& result, int argc, Args args, const char* name, int what)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 3, name)) return;
    E* e = Tilemap(name, args);
    int32_t x, y;
    if (!e || !CellAt(name, *e, Arg_GetFloat(args, 1), Arg_GetFloat(args, 2), &x, &y)) return;
    // The three built-ins share the lookup and differ in this choice alone: the word, the column
    // or the row.
    Value_SetReal(&result, what == 0 ? double(Cell(*e, x, y)) : what == 1 ? x : y);
}
TILEMAP_BUILTIN(GetAtPixel) { (void)self, AtPixel(result, argc, args, "tilemap_get_at_pixel", 0); }
TILEMAP_BUILTIN(CellX) { (void)self, AtPixel(result, argc, args, "tilemap_get_cell_x_at_pixel", 1); }
TILEMAP_BUILTIN(CellY) { (void)self, AtPixel(result, argc, args, "tilemap_get_cell_y_at_pixel", 2); }
TILEMAP_BUILTIN(Clear)
{
    (void)self;
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, "tilemap_clear")) return;
    E* e = Tilemap("tilemap_clear", args);
    // Fills all cells with one word, without the index check that tilemap_set makes. A map that is
    // not on a layer is left as it is.
    if (e && e->layer) std::fill(e->cells.begin(), e->cells.end(), Arg_GetUInt32(args, 1));
}
// Draws the map at once at the given position, for the current view's rectangle.
TILEMAP_BUILTIN(Draw)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 3, "tilemap_draw")) return;
    E* e = Tilemap("tilemap_draw", args);
    const ViewState& view = g_Graphics.view;
    const ViewRect rect{view.viewLeft, view.viewTop, view.viewRight, view.viewBottom};
    // Without a calling instance the depth is 0.
    if (e) Tilemap_Draw(rect, nullptr, e, Arg_GetFloat(args, 1), Arg_GetFloat(args, 2), self ? self->depth : 0.0f);
}
// Draws from a tile set directly, so it needs no map or room; argument 0 is the tile set, then the
// word, the frame and the position.
TILEMAP_BUILTIN(DrawTile)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 5, "draw_tile")) return;
    TileSetInfo set;
    if (!TileSet_Get(Arg_GetInt32(args, 0), &set)) return Console_Output("draw_tile() - couldn't find specified tilemap\n");
    // A false result is reported to the script's author as an index outside the set; the missing
    // tile set was ruled out above.
    if (!Tileset_DrawTileData(Arg_GetInt32(args, 0), Arg_GetUInt32(args, 1), Arg_GetInt32(args, 2), Arg_GetFloat(args, 3),
                              Arg_GetFloat(args, 4), self ? self->depth : 0.0f))
        Console_Output("draw_tile() - tile index outside tile set count\n");
}

// The first number is the argument count, matching the check inside the function, so both have to
// change together.
const BuiltinRegistration kOwn[] = {
    {"layer_tilemap_create", Create, 6, 1},         {"layer_tilemap_destroy", Destroy, 1, 1},
    {"layer_tilemap_get_id", GetId, 1, 1},          {"layer_tilemap_exists", Exists, 2, 1},
    {"tilemap_get_frame", GetFrame, 1, 1},          {"tilemap_set_mask", SetMask, 2, 1},
    {"tilemap_set_global_mask", SetGlobalMask, 1, 1}, {"tilemap_get_global_mask", GetGlobalMask, 0, 1},
    {"tilemap_set", Set, 4, 1},                     {"tilemap_get", Get, 3, 1},
    {"tilemap_set_at_pixel", SetAtPixel, 4, 1},     {"tilemap_get_at_pixel", GetAtPixel, 3, 1},
    {"tilemap_get_cell_x_at_pixel", CellX, 3, 1},   {"tilemap_get_cell_y_at_pixel", CellY, 3, 1},
    {"tilemap_clear", Clear, 2, 1},                 {"tilemap_draw", Draw, 3, 1},
    {"draw_tile", DrawTile, 5, 1},
};

} // namespace

// The getter and setter tables are template arguments, which is why they are constexpr at
// namespace level; kOwn is passed as an ordinary array.
void Layer_RegisterTilemapBuiltins() { RegisterElementFamily<kGetters, kSetters>(kOwn, std::size(kOwn)); }
