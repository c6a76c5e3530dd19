// Background and sprite element built-ins: finding, making, destroying, and their fields.
#include "runner/rooms/layers/ElementBuiltinTable.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"

namespace {

using Args = ScriptValue*;
using E = CLayerElement;
// Gives scripts functions to find, create, test, destroy, read and change background and sprite
// elements on room layers. Single-field reads and writes are rows in two tables, each pairing a
// script name and an element kind with a small lambda. Work that needs a layer look-up or a new
// element is done by full functions, which store a default result, check the argument count and
// only then touch the room. One call at the end registers both tables and the function list.
constexpr int32_t BG = LAYER_BACKGROUND, SP = LAYER_SPRITE;

double Flag(bool on) { return on ? 1.0 : 0.0; }

// Background rows read the nested background struct, sprite rows the element's own fields, so the
// kind in a row has to agree with the fields its lambda touches. A background blend goes through
// uint32_t first: a stored -1 reads back as 4294967295, not -1.
constexpr ElementGetter kGetters[] = {
    {"layer_background_get_visible", BG, -1, 1, [](const E& e) { return Flag(e.background.visible); }},
    {"layer_background_get_sprite", BG, -1, -1, [](const E& e) { return double(e.background.sprite); }},
    {"layer_background_get_htiled", BG, -1, 0, [](const E& e) { return Flag(e.background.htiled); }},
    {"layer_background_get_vtiled", BG, -1, 0, [](const E& e) { return Flag(e.background.vtiled); }},
    {"layer_background_get_xscale", BG, -1, 1, [](const E& e) { return double(e.background.xscale); }},
    {"layer_background_get_yscale", BG, -1, 1, [](const E& e) { return double(e.background.yscale); }},
    {"layer_background_get_blend", BG, -1, 0, [](const E& e) { return double(uint32_t(e.background.blend)); }},
    {"layer_background_get_alpha", BG, -1, 0, [](const E& e) { return double(e.background.alpha); }},
    {"layer_background_get_index", BG, -1, -1, [](const E& e) { return double(e.background.imageIndex); }},
    {"layer_background_get_speed", BG, -1, 0, [](const E& e) { return double(e.background.imageSpeed); }},
    {"layer_sprite_get_sprite", SP, -1, -1, [](const E& e) { return double(e.sprite); }},
    {"layer_sprite_get_index", SP, -1, -1, [](const E& e) { return double(e.imageIndex); }},
    {"layer_sprite_get_speed", SP, -1, 0, [](const E& e) { return double(e.imageSpeed); }},
    {"layer_sprite_get_angle", SP, -1, 0, [](const E& e) { return double(e.angle); }},
    {"layer_sprite_get_alpha", SP, -1, 0, [](const E& e) { return double(e.alpha); }},
    {"layer_sprite_get_x", SP, -1, 0, [](const E& e) { return double(e.x); }},
    {"layer_sprite_get_y", SP, -1, 0, [](const E& e) { return double(e.y); }},
    {"layer_sprite_get_xscale", SP, -1, 1, [](const E& e) { return double(e.xscale); }},
    {"layer_sprite_get_yscale", SP, -1, 1, [](const E& e) { return double(e.yscale); }},
    {"layer_sprite_get_blend", SP, -1, 0, [](const E& e) { return double(e.blend); }},
};

// A lambda takes the new value from argument 1 and writes it straight into the element. Both
// blends are read as a signed 32-bit integer; the sprite one is then cast to uint32_t, so -1 is
// stored as 4294967295.
constexpr ElementSetter kSetters[] = {
    {"layer_background_visible", BG, 2, [](E& e, Args a) { e.background.visible = Arg_GetBool(a, 1); }},
    {"layer_background_htiled", BG, 2, [](E& e, Args a) { e.background.htiled = Arg_GetBool(a, 1); }},
    {"layer_background_vtiled", BG, 2, [](E& e, Args a) { e.background.vtiled = Arg_GetBool(a, 1); }},
    {"layer_background_change", BG, 2, [](E& e, Args a) { e.background.sprite = Arg_GetInt32(a, 1); }},
    {"layer_background_xscale", BG, 2, [](E& e, Args a) { e.background.xscale = Arg_GetFloat(a, 1); }},
    {"layer_background_yscale", BG, 2, [](E& e, Args a) { e.background.yscale = Arg_GetFloat(a, 1); }},
    {"layer_background_alpha", BG, 2, [](E& e, Args a) { e.background.alpha = Arg_GetFloat(a, 1); }},
    {"layer_background_index", BG, 2, [](E& e, Args a) { e.background.imageIndex = Arg_GetFloat(a, 1); }},
    {"layer_background_speed", BG, 2, [](E& e, Args a) { e.background.imageSpeed = Arg_GetFloat(a, 1); }},
    {"layer_background_blend", BG, 2, [](E& e, Args a) { e.background.blend = Arg_GetInt32(a, 1); }},
    {"layer_sprite_change", SP, 2, [](E& e, Args a) { e.sprite = Arg_GetInt32(a, 1); }},
    {"layer_sprite_index", SP, 2, [](E& e, Args a) { e.imageIndex = Arg_GetFloat(a, 1); }},
    {"layer_sprite_speed", SP, 2, [](E& e, Args a) { e.imageSpeed = Arg_GetFloat(a, 1); }},
    {"layer_sprite_xscale", SP, 2, [](E& e, Args a) { e.xscale = Arg_GetFloat(a, 1); }},
    {"layer_sprite_yscale", SP, 2, [](E& e, Args a) { e.yscale = Arg_GetFloat(a, 1); }},
    {"layer_sprite_angle", SP, 2, [](E& e, Args a) { e.angle = Arg_GetFloat(a, 1); }},
    {"layer_sprite_alpha", SP, 2, [](E& e, Args a) { e.alpha = Arg_GetFloat(a, 1); }},
    {"layer_sprite_x", SP, 2, [](E& e, Args a) { e.x = Arg_GetFloat(a, 1); }},
    {"layer_sprite_y", SP, 2, [](E& e, Args a) { e.y = Arg_GetFloat(a, 1); }},
    {"layer_sprite_blend", SP, 2, [](E& e, Args a) { e.blend = uint32_t(Arg_GetInt32(a, 1)); }},
};

// The element of a layer's first element named like the layer / like argument 1, of the kind.
void FindNamed(ScriptValue& result, int argc, Args args, int count, const char* name, int32_t kind)
{
    // Set before anything can return, so a wrong argument count, an unknown layer or no match all
    // give -1.
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, count, name)) return;
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (!layer) return;
    // With one argument the layer's own name is the search key; a nameless layer passes null,
    // which finds nothing. With two, argument 1 is the key.
    CLayerElement* e = count == 1 ? Layer_FindElementByName(layer, layer->hasName ? layer->name.c_str() : nullptr)
                                  : Layer_FindElementByName(layer, Arg_GetString(args, 1));
    // The kind is tested after the search, on the first name match alone.
    if (e && e->kind == kind) Value_SetReal(&result, e->id);
}

// Answers 1 only if the element is on the given layer and has the asked kind; an id that lives on
// another layer gives 0.
void Exists(ScriptValue& result, int argc, Args args, const char* name, int32_t kind)
{
    Value_SetReal(&result, 0);
    if (!LayerBuiltin_Count(argc, 2, name)) return;
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    // No null test on the layer is needed: the look-up returns null for a null layer.
    CLayerElement* e = Layer_FindElementInLayer(layer, Arg_GetInt32(args, 1));
    if (e && e->kind == kind) Value_SetReal(&result, 1);
}

// Shared by both destroy built-ins. The element is picked by id, with no layer argument, and the
// script gets -1 whether or not one was destroyed.
void DestroyAny(ScriptValue& result, int argc, Args args, const char* name)
{
    Value_SetReal(&result, -1);
    if (LayerBuiltin_Count(argc, 1, name)) LayerBuiltin_DestroyElement(LayerBuiltin_Room(), Arg_GetInt32(args, 0));
}

#define ELEMENT_BUILTIN(fn) void fn(ScriptValue& result, CInstance*, CInstance*, int argc, Args args)
ELEMENT_BUILTIN(BackgroundGetId) { FindNamed(result, argc, args, 1, "layer_background_get_id", BG); }
ELEMENT_BUILTIN(SpriteGetId) { FindNamed(result, argc, args, 2, "layer_sprite_get_id", SP); }
ELEMENT_BUILTIN(BackgroundExists) { Exists(result, argc, args, "layer_background_exists", BG); }
ELEMENT_BUILTIN(SpriteExists) { Exists(result, argc, args, "layer_sprite_exists", SP); }
ELEMENT_BUILTIN(BackgroundDestroy) { DestroyAny(result, argc, args, "layer_background_destroy"); }
ELEMENT_BUILTIN(SpriteDestroy) { DestroyAny(result, argc, args, "layer_sprite_destroy"); }

ELEMENT_BUILTIN(BackgroundCreate)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, "layer_background_create")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return;
    // Taken only once the layer is known, so the early returns leave no element behind.
    CLayerElement* e = Layer_TakeElement(LAYER_BACKGROUND);
    e->hasBackground = true;
    LayerBackgroundInfo& b = e->background;
    b.visible = true, b.sprite = Arg_GetInt32(args, 1);
    // Starts the background unscaled, opaque and with an image speed of 1. The blend has all 32
    // bits set, which is -1 as int32_t and reads back through the getter as 4294967295.
    b.xscale = b.yscale = 1, b.blend = int32_t(0xFFFFFFFF), b.alpha = 1, b.imageSpeed = 1;
    // The fields are filled in before this call because it links the element into the room; it
    // also assigns the id. Binding happens at once only if the room is running.
    Value_SetReal(&result, Layer_AddElement(room, layer, e, LayerBuiltin_IsRunning(room)));
}

ELEMENT_BUILTIN(SpriteCreate)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 4, "layer_sprite_create")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    // Unlike layer_background_create, a missing layer is reported on the console; the result stays
    // at the -1 set above.
    if (!layer) return Console_Output("layer_sprite_create() - could not find specified layer in current room\n");
    CLayerElement* e = Layer_TakeElement(LAYER_SPRITE);
    e->sprite = Arg_GetInt32(args, 3);
    e->x = Arg_GetFloat(args, 1), e->y = Arg_GetFloat(args, 2);
    Value_SetReal(&result, Layer_AddElement(room, layer, e, LayerBuiltin_IsRunning(room)));
}

// The first number in each row equals the count the function itself checks through
// LayerBuiltin_Count, for example 4 for layer_sprite_create, so change the two together.
const BuiltinRegistration kOwn[] = {
    {"layer_background_get_id", BackgroundGetId, 1, 1}, {"layer_background_exists", BackgroundExists, 2, 1},
    {"layer_background_create", BackgroundCreate, 2, 1}, {"layer_background_destroy", BackgroundDestroy, 1, 1},
    {"layer_sprite_get_id", SpriteGetId, 2, 1},          {"layer_sprite_exists", SpriteExists, 2, 1},
    {"layer_sprite_create", SpriteCreate, 4, 1},         {"layer_sprite_destroy", SpriteDestroy, 1, 1},
};

} // namespace

// The two tables are passed as template arguments, so they must stay objects with static storage;
// the function list goes in as a pointer and a length.
void Layer_RegisterElementBuiltins() { RegisterElementFamily<kGetters, kSetters>(kOwn, std::size(kOwn)); }
