// Texture residency of sprites and backgrounds: prefetch makes the textures behind every frame resident
// now, flush releases a sprite's device textures. Background flush prefetches like background prefetch.
#include "runner/assets/builtins/ResourceBuiltins.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/Console.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"

namespace {

// The device texture behind a frame's or background's handle: a page entry's page, else an own texture
// id; null when the handle names no texture.
DeviceTexture* Resolve(int64_t handle)
{
    if (handle < 0) return nullptr;
    const TexturePageEntry* entry = TexturePage_FromHandle(handle);
    int64_t id = entry ? entry->texture : handle;
    if (id < 0 || id >= TexturePage_HandleBase) return nullptr;
    return Texture_GetDeviceTexture(int(id));
}

enum class Action { Prefetch, Flush };

// One sprite; false (after the message) for a sprite that is not a bitmap sprite.
bool Sprite(const char* name, int32_t index, Action action)
{
    const CSprite* s = Sprite_Get(index);
    if (!s) {
        Console_Output("%s: Sprite id %d not found\n", name, index);
        return true;
    }
    if (s->Shape().kind != SpriteKind_Bitmap) {
        Console_Output("%s: not supported for vector sprites (sprite id %d)\n", name, index);
        return false;
    }
    for (int32_t frame = 0; frame < s->Shape().frameCount; ++frame)
        if (DeviceTexture* texture = Resolve(s->GetTexture(frame))) {
            if (action == Action::Prefetch) GR_D3D_PrefetchTexture(texture);
            else GR_D3D_UnloadTexture(texture);
        }
    return true;
}

void Background(const char* name, int32_t index)
{
    const CBackground* b = Background_Get(index);
    if (!b) {
        Console_Output("%s: Background id %d not found\n", name, index);
        return;
    }
    if (DeviceTexture* texture = Resolve(b->GetTexture())) GR_D3D_PrefetchTexture(texture);
}

// The one-row array argument of the multi forms, or null after the message.
const RefArrayRow* RowArg(const char* name, const ScriptValue& value)
{
    if (value.Kind() != VALUE_ARRAY || !value.arr) {
        Console_Output("%s: parameter should be array of sprite indices\n", name);
        return nullptr;
    }
    if (value.arr->rowCount != 1) {
        Console_Output("%s: array parameter invalid\n", name);
        return nullptr;
    }
    return &value.arr->rows[0];
}

ASSET_BUILTIN(F_SpritePrefetch) { result = Value_MakeReal(Sprite("sprite_prefetch", Arg_GetInt32(args, 0), Action::Prefetch) ? 0 : -1); }
ASSET_BUILTIN(F_SpriteFlush) { result = Value_MakeReal(Sprite("sprite_flush", Arg_GetInt32(args, 0), Action::Flush) ? 0 : -1); }

// Runs each index of the array argument through one (false stops the walk), skipping entries that are
// not numbers with a console line; 0 when the walk went through, -1 otherwise.
template <typename Each>
ScriptValue ForEachIndex(const char* name, const ScriptValue& array, Each one)
{
    const RefArrayRow* row = RowArg(name, array);
    if (!row) return Value_MakeReal(-1);
    for (int32_t i = 0; i < row->length; ++i) {
        if (row->items[i].Kind() != VALUE_REAL) {
            Console_Output("%s: array entry %d has wrong type\n", name, i);
            continue;
        }
        if (!one(int32_t(row->items[i].real))) return Value_MakeReal(-1);
    }
    return Value_MakeReal(0);
}

template <Action A>
ASSET_BUILTIN(F_SpriteMulti)
{
    const char* name = A == Action::Prefetch ? "sprite_prefetch_multi" : "sprite_flush_multi";
    result = ForEachIndex(name, args[0], [name](int32_t index) { return Sprite(name, index, A); });
}

ASSET_BUILTIN(F_BackgroundPrefetch)
{
    Background("background_prefetch", Arg_GetInt32(args, 0));
    result = Value_MakeReal(0);
}

ASSET_BUILTIN(F_BackgroundMulti)
{
    const char* name = "background_prefetch_multi";
    result = ForEachIndex(name, args[0], [name](int32_t index) {
        Background(name, index);
        return true;
    });
}

const BuiltinRegistration kFunctions[] = {
    {"sprite_prefetch", F_SpritePrefetch, 1, 1},
    {"sprite_flush", F_SpriteFlush, 1, 1},
    {"sprite_prefetch_multi", F_SpriteMulti<Action::Prefetch>, 1, 1},
    {"sprite_flush_multi", F_SpriteMulti<Action::Flush>, 1, 1},
    {"background_prefetch", F_BackgroundPrefetch, 1, 1},
    {"background_flush", F_BackgroundPrefetch, 1, 1},
    {"background_prefetch_multi", F_BackgroundMulti, 1, 1},
    {"background_flush_multi", F_BackgroundMulti, 1, 1},
};

} // namespace

void InitResidencyFunctions() { Code_Function_AddTable(kFunctions); }
