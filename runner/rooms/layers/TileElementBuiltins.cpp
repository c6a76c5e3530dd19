// Tile words and single tiles: the index and flag bits of a tile word, and the tile elements cut from a
// sprite and placed on a layer.
#include "runner/rooms/layers/ElementBuiltinTable.h"

#include <cmath>

#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"

namespace {

using Args = ScriptValue*;
using E = CLayerElement;
// Registers two groups of script functions. The first works on bare tile words: kWords pairs names
// with small functions, and the Word template turns each row into a built-in of its own. The
// second works on tile elements in a room: the getter and setter tables go through
// RegisterElementFamily, while creating, destroying, testing and reading a region have their own
// functions. Those find the room, layer or element through the LayerBuiltin helpers and set the
// default result first, so an early return still answers the script.
constexpr int32_t TL = LAYER_TILE;
// The two masks split the 32 bits without overlap: the low 19 hold the index, up to 524287, and
// the upper 13 hold the flags.
constexpr uint32_t kIndex = 0x7FFFF, kFlags = 0xFFF80000;

// A row of the word table; its position is also the template argument that selects it in Word.
struct WordBuiltin {
    const char* name;
    const char* countName; // the name the count message gives
    int count;
    // Gets argument 0 already converted to a word; the argument list is passed along for functions
    // that read a second value.
    uint32_t (*apply)(uint32_t word, Args);
};

// Anything above 0.5 sets the bit and the rest clears it, leaving the other bits alone: word 5
// with bit 0x10000000 becomes 0x10000005, and back to 5 when cleared.
uint32_t WithBit(uint32_t word, uint32_t bit, Args a) { return Arg_GetFloat(a, 1) > 0.5f ? word | bit : word & ~bit; }

// An index of 0 means an empty tile whatever its flags are, so tile_set_empty keeps the flags. The
// table is constexpr because AddWords and Word index it at compile time.
constexpr WordBuiltin kWords[] = {
    {"tile_get_index", "tilemap_tile_get_index", 1, [](uint32_t w, Args) { return w & kIndex; }},
    {"tile_get_empty", "tilemap_tile_get_empty", 1, [](uint32_t w, Args) { return (w & kIndex) == 0 ? 1u : 0u; }},
    {"tile_get_mirror", "tilemap_tile_get_mirror", 1, [](uint32_t w, Args) { return w >> 28 & 1u; }},
    {"tile_get_flip", "tilemap_tile_get_flip", 1, [](uint32_t w, Args) { return w >> 29 & 1u; }},
    {"tile_get_rotate", "tilemap_tile_get_rotate", 1, [](uint32_t w, Args) { return w >> 30 & 1u; }},
    {"tile_set_index", "tile_set_index", 2, [](uint32_t w, Args a) { return (w & kFlags) | uint32_t(Arg_GetInt32(a, 1)); }},
    {"tile_set_empty", "tile_set_empty", 1, [](uint32_t w, Args) { return w & kFlags; }},
    {"tile_set_mirror", "tile_set_mirror", 2, [](uint32_t w, Args a) { return WithBit(w, 0x10000000, a); }},
    {"tile_set_flip", "tile_set_flip", 2, [](uint32_t w, Args a) { return WithBit(w, 0x20000000, a); }},
    {"tile_set_rotate", "tile_set_rotate", 2, [](uint32_t w, Args a) { return WithBit(w, 0x40000000, a); }},
};

template <size_t I>
void Word(ScriptValue& result, CInstance*, CInstance*, int argc, Args args)
{
    const WordBuiltin& w = kWords[I];
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, w.count, w.countName)) return;
    // The word goes back as a signed number, so one with bit 31 set reaches the script as
    // negative.
    Value_SetReal(&result, double(int32_t(w.apply(uint32_t(Arg_GetInt32(args, 0)), args))));
}

// Expands to one push_back per index, in table order.
template <size_t... I>
void AddWords(std::index_sequence<I...>, std::vector<BuiltinRegistration>& out)
{
    (out.push_back({kWords[I].name, Word<I>, kWords[I].count, 1}), ...);
}

// Values are widened to double, the number type of script results; visible becomes 1 or 0.
constexpr ElementGetter kGetters[] = {
    {"layer_tile_get_sprite", TL, -1, -1, [](const E& e) { return double(e.sprite); }, true},
    {"layer_tile_get_x", TL, -1, 0, [](const E& e) { return double(e.x); }, true},
    {"layer_tile_get_y", TL, -1, 0, [](const E& e) { return double(e.y); }, true},
    {"layer_tile_get_alpha", TL, -1, 0, [](const E& e) { return double(e.alpha); }, true},
    {"layer_tile_get_xscale", TL, -1, 1, [](const E& e) { return double(e.xscale); }, true},
    {"layer_tile_get_yscale", TL, -1, 1, [](const E& e) { return double(e.yscale); }, true},
    {"layer_tile_get_blend", TL, -1, 0, [](const E& e) { return double(e.blend); }, true},
    {"layer_tile_get_visible", TL, -1, 0, [](const E& e) { return e.visible ? 1.0 : 0.0; }, true},
};

// Argument 0 names the element, so the new values start at argument 1. The blend passes through a
// float, which is exact up to 0xFFFFFF, and is cut to a whole number before the conversion.
constexpr ElementSetter kSetters[] = {
    {"layer_tile_change", TL, 2, [](E& e, Args a) { e.sprite = Arg_GetInt32(a, 1); }, true},
    {"layer_tile_x", TL, 2, [](E& e, Args a) { e.x = Arg_GetFloat(a, 1); }, true},
    {"layer_tile_y", TL, 2, [](E& e, Args a) { e.y = Arg_GetFloat(a, 1); }, true},
    {"layer_tile_xscale", TL, 2, [](E& e, Args a) { e.xscale = Arg_GetFloat(a, 1); }, true},
    {"layer_tile_yscale", TL, 2, [](E& e, Args a) { e.yscale = Arg_GetFloat(a, 1); }, true},
    {"layer_tile_alpha", TL, 2, [](E& e, Args a) { e.alpha = Arg_GetFloat(a, 1); }, true},
    {"layer_tile_blend", TL, 2, [](E& e, Args a) { e.blend = uint32_t(int64_t(std::trunc(Arg_GetFloat(a, 1)))); }, true},
    {"layer_tile_visible", TL, 2, [](E& e, Args a) { e.visible = Arg_GetFloat(a, 1) != 0.0f; }, true},
    {"layer_tile_region", TL, 5, [](E& e, Args a) {
         // The four values are stored as given, without a check against the sprite's size.
         e.left = Arg_GetInt32(a, 1), e.top = Arg_GetInt32(a, 2), e.width = Arg_GetInt32(a, 3), e.height = Arg_GetInt32(a, 4);
     }},
};

// Gives the functions below the signature the built-in table expects; the two instance parameters
// stay unnamed as they are not used.
#define TILE_ELEMENT_BUILTIN(fn) void fn(ScriptValue& result, CInstance*, CInstance*, int argc, Args args)
// Returns the new element's id, or -1 on a wrong argument count or an unknown layer.
TILE_ELEMENT_BUILTIN(TileCreate)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 8, "layer_tile_create")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return Console_Output("layer_tile_create() - could not find specified layer in current room\n");
    // Taken after the layer is found, so the error path has no element to give back. Scale, alpha,
    // blend and visibility keep the defaults of a fresh pool record.
    CLayerElement* e = Layer_TakeElement(LAYER_TILE);
    e->x = Arg_GetFloat(args, 1), e->y = Arg_GetFloat(args, 2), e->sprite = Arg_GetInt32(args, 3);
    e->left = Arg_GetInt32(args, 4), e->top = Arg_GetInt32(args, 5);
    e->width = Arg_GetInt32(args, 6), e->height = Arg_GetInt32(args, 7);
    // The last argument tells whether the room is the running one; the room loader passes false
    // there.
    Value_SetReal(&result, Layer_AddElement(room, layer, e, LayerBuiltin_IsRunning(room)));
}
TILE_ELEMENT_BUILTIN(TileDestroy)
{
    Value_SetReal(&result, -1);
    if (LayerBuiltin_Count(argc, 1, "layer_tile_destroy")) LayerBuiltin_DestroyElement(LayerBuiltin_Room(), Arg_GetInt32(args, 0));
}
// Answers 0 rather than -1 by default. With one argument it looks through the room for an id; with
// two, the layer comes first and the id second.
TILE_ELEMENT_BUILTIN(TileExists)
{
    Value_SetReal(&result, 0);
    if (argc != 1 && argc != 2) return LayerBuiltin_Error("layer_tile_exists() - takes one or two parameters");
    CRoom* room = LayerBuiltin_Room();
    if (argc == 1) {
        if (Layer_FindElement(room, Arg_GetInt32(args, 0), nullptr)) Value_SetReal(&result, 1);
        return;
    }
    // An element of another kind with this id counts as not found.
    CLayerElement* e = Layer_FindElementInLayer(LayerBuiltin_Layer(room, args, 0), Arg_GetInt32(args, 1));
    if (e && e->kind == LAYER_TILE) Value_SetReal(&result, 1);
}
// Returns left, top, width and height in the order layer_tile_region takes them, or -1 when there
// is no such tile.
TILE_ELEMENT_BUILTIN(TileGetRegion)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 1, "layer_tile_get_region")) return;
    CLayerElement* e = LayerBuiltin_Element(LayerBuiltin_Room(), args, 0, LAYER_TILE);
    if (!e) return;
    const double region[4] = {double(e->left), double(e->top), double(e->width), double(e->height)};
    AssetBuiltin_SetRow(result, region, 4);
}

const BuiltinRegistration kOwn[] = {
    {"layer_tile_create", TileCreate, 8, 1},
    {"layer_tile_destroy", TileDestroy, 1, 1},
    {"layer_tile_exists", TileExists, 2, 1},
    {"layer_tile_get_region", TileGetRegion, 1, 1},
};

} // namespace

// The word functions are added as a table built here, the element functions through the shared
// family helper.
void Layer_RegisterTileBuiltins()
{
    std::vector<BuiltinRegistration> words;
    // The index sequence follows the size of kWords, so a new row there is registered without a
    // change here.
    AddWords(std::make_index_sequence<std::size(kWords)>{}, words);
    Code_Function_AddTable(words.data(), words.size());
    RegisterElementFamily<kGetters, kSetters>(kOwn, std::size(kOwn));
}
