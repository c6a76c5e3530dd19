// The sprite table and its name map; SPRT loading and the run-time sprite back-ends.
#include "runner/assets/SpriteTable.h"

#include "runner/shapes/ShapeTable.h"

#include "runner/assets/AssetFiles.h"
#include "runner/assets/AssetsState.h"
#include "runner/assets/NameMap.h"
#include "runner/assets/Sprite.h"
#include "runner/core/Console.h"
#include "runner/graphics/bitmap/ImageDecode.h"

#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

// kept: the up-call, constant in practice: the wiring step sets it alike every pass
bool (*g_AssetUrlGet)(const char* url, SpriteUrlRequest* request, bool background) = nullptr;

namespace {

// The sign is tested first, since the cast would turn -1 into a huge size_t. A true result says
// only that the slot is there; it may hold no sprite.
bool InRange(int32_t index) { return index >= 0 && size_t(index) < g_Assets.sprites.sprites.size(); }

// Needs an index in range. The text belongs to the names table and stays put when that vector
// grows, because the strings are held by pointer; it dies when the slot's name is reset.
const char* SlotName(int32_t index) { return g_Assets.sprites.names[size_t(index)] ? g_Assets.sprites.names[size_t(index)]->c_str() : nullptr; }

// Appends a slot named "__newsprite%d" holding a new empty sprite; the new index.
int32_t NewSlot()
{
    int32_t index = int32_t(g_Assets.sprites.sprites.size());
    // The name must be in place first, as SlotName reads it for both the sprite and the map.
    g_Assets.sprites.names.push_back(std::make_unique<std::string>("__newsprite" + std::to_string(index)));
    g_Assets.sprites.sprites.push_back(std::make_unique<CSprite>(index));
    g_Assets.sprites.sprites.back()->name = SlotName(index);
    g_Assets.sprites.byName.Insert(SlotName(index), index);
    return index;
}

// Gives back the last slot after a failed add, so the next add takes the same index and name.
void DropLastSlot()
{
    int32_t index = int32_t(g_Assets.sprites.sprites.size()) - 1;
    if (index < 0) return;
    // The map entry is removed while the name's text is still alive.
    if (const char* name = SlotName(index)) g_Assets.sprites.byName.Remove(name);
    g_Assets.sprites.sprites.pop_back();
    g_Assets.sprites.names.pop_back();
    Shapes_RemoveSprite(index);
}

// Needs an index in range. A slot emptied by Sprite_Delete gets a new sprite here but no name, so
// its SlotName stays null.
CSprite* SlotSprite(int32_t index)
{
    auto& slot = g_Assets.sprites.sprites[size_t(index)];
    if (!slot) slot = std::make_unique<CSprite>(index);
    return slot.get();
}

SpriteImageOptions Options(int32_t frames, bool precise, bool removeBackground, bool smooth, int32_t xOrigin, int32_t yOrigin,
                           bool keepAlpha)
{
    SpriteImageOptions o;
    o.frames = frames;
    o.precise = precise;
    o.removeBackground = removeBackground;
    o.smooth = smooth;
    o.xOrigin = xOrigin;
    o.yOrigin = yOrigin;
    o.keepAlpha = keepAlpha;
    return o;
}

// Packs the options into a request that outlives the call; precise and smooth alone give 1 | 4 =
// 5. Once g_AssetUrlGet returns true the request is left to the HTTP layer, to be let go through
// Sprite_AddUrlFree; otherwise it is deleted here.
bool StartDownload(const char* url, int32_t index, int32_t frames, bool precise, bool removeBackground, bool smooth,
                   bool preload, int32_t xOrigin, int32_t yOrigin)
{
    auto* request = new SpriteUrlRequest{index, frames, xOrigin, yOrigin,
                                         int32_t(precise) | int32_t(removeBackground) << 1 | int32_t(smooth) << 2 |
                                             int32_t(preload) << 3};
    if (g_AssetUrlGet && g_AssetUrlGet(url, request, false)) return true;
    delete request;
    return false;
}

// Loads an image file into a slot's sprite; the sprite's name field points at the slot's name again.
bool LoadSlot(int32_t index, const char* path, const SpriteImageOptions& options)
{
    CSprite* sprite = SlotSprite(index);
    bool ok = sprite->LoadFromFile(path, options);
    sprite->name = SlotName(index);
    return ok;
}

} // namespace

// Reads the records in list order and stops at the first bad one, returning false with the sprites
// before it still in the table. Names are copied, so the table does not lean on the chunk's text.
bool Sprite_Load(const SpriteChunk& chunk)
{
    Sprite_FreeAll();
    std::vector<uint32_t> offsets;
    if (!AssetChunk_RecordOffsets(chunk, &offsets)) return false;
    // Both vectors take their full size at once, so indexes match the record list even where a
    // zero offset leaves a hole.
    g_Assets.sprites.sprites.resize(offsets.size());
    g_Assets.sprites.names.resize(offsets.size());
    for (uint32_t i = 0; i < offsets.size(); ++i) {
        uint32_t offset = offsets[i];
        if (offset == 0) continue;
        auto sprite = std::make_unique<CSprite>(int32_t(i));
        // A record that does not load leaves no sprite, and so no shape, at its index.
        const char* text = nullptr;
        if (offset >= chunk.fileSize || !sprite->Load({chunk.file, chunk.fileSize, offset, chunk.newerFormat}))
            Console_Output("Sprite %u: record lies outside the data file\n", i);
        else if (!(text = AssetChunk_RecordName(chunk, offset)))
            Console_Output("Sprite %u: name lies outside the data file\n", i);
        if (!text) {
            Shapes_RemoveSprite(int32_t(i));
            return false;
        }
        g_Assets.sprites.names[i] = std::make_unique<std::string>(text);
        g_Assets.sprites.byName.Insert(SlotName(int32_t(i)), int32_t(i));
        sprite->name = SlotName(int32_t(i));
        g_Assets.sprites.sprites[i] = std::move(sprite);
    }
    return true;
}

void Sprite_FreeAll()
{
    g_Assets.sprites = SpriteTable{};
    Shapes_RemoveSprites();
}

void Sprite_Shutdown()
{
    // Textures go first, while the sprites that hold them still exist.
    for (auto& s : g_Assets.sprites.sprites)
        if (s) s->FreeTextures();
    Sprite_FreeAll();
}

void Sprite_InitTextures()
{
    for (auto& s : g_Assets.sprites.sprites)
        if (s && s->HasBitmaps() && !s->SharesEntries()) {
            s->CreateTextures();
            s->MakeFrameEntries();
        }
}

int32_t Sprite_Count() { return int32_t(g_Assets.sprites.sprites.size()); }
bool Sprite_Exists(int32_t index) { return InRange(index) && g_Assets.sprites.sprites[size_t(index)]; }
CSprite* Sprite_Get(int32_t index) { return InRange(index) ? g_Assets.sprites.sprites[size_t(index)].get() : nullptr; }

const char* Sprite_GetName(int32_t index)
{
    const char* name = Sprite_Exists(index) ? SlotName(index) : nullptr;
    return name ? name : "<undefined>";
}

int32_t Sprite_Find(const char* name)
{
    if (!name) return -1;
    // Sprite_Exists also turns away a map result that is negative or points at an emptied slot.
    int32_t index = g_Assets.sprites.byName.Find(name);
    return Sprite_Exists(index) ? index : -1;
}

// Takes a new slot before reading, since loading works on a sprite in the table. A file that is
// missing or does not load gives the slot back and returns -1.
int32_t Sprite_Add(const char* path, int32_t frames, bool precise, bool removeBackground, bool smooth, bool preload,
                   int32_t xOrigin, int32_t yOrigin)
{
    if (!path) return -1;
    int32_t index = NewSlot();
    if (Asset_IsUrl(path)) {
        // The index is returned at once, with an empty sprite in the slot until Sprite_AddUrlDone
        // fills it; it stays empty when no download starts.
        StartDownload(path, index, frames, precise, removeBackground, smooth, preload, xOrigin, yOrigin);
        return index;
    }
    // Vector sprite files (".qzs") are read by the vector-sprite layer, from the save area or the program folder.
    size_t length = std::strlen(path);
    // The length must be more than four, so a bare ".qzs" is not taken; "a.QZS" is, as case is
    // ignored.
    if (length > 4 && strcasecmp(path + length - 4, ".qzs") == 0) {
        if (!SlotSprite(index)->LoadVectorFile(path, xOrigin, yOrigin)) {
            DropLastSlot();
            return -1;
        }
        SlotSprite(index)->name = SlotName(index);
        return index;
    }
    if (!Asset_FileExists(path) ||
        !LoadSlot(index, path, Options(frames, precise, removeBackground, smooth, xOrigin, yOrigin, !removeBackground))) {
        DropLastSlot();
        return -1;
    }
    return index;
}

// Differs from Sprite_Add in its options: background removal and kept alpha are both on, smoothing
// is off, and the preload argument is ignored. The file is checked before a slot is taken, so a
// missing one needs no undoing.
int32_t Sprite_AddAlpha(const char* path, int32_t frames, bool precise, bool, int32_t xOrigin, int32_t yOrigin)
{
    if (!Asset_FileExists(path)) return -1;
    int32_t index = NewSlot();
    if (!LoadSlot(index, path, Options(frames, precise, true, false, xOrigin, yOrigin, true))) {
        DropLastSlot();
        return -1;
    }
    return index;
}

// Loads over the sprite at the index, which keeps its number and name. A missing file changes
// nothing, and a failed load does not drop the slot. A web address returns false even when a
// download started, as the image comes later.
bool Sprite_Replace(int32_t index, const char* path, int32_t frames, bool precise, bool removeBackground, bool smooth,
                    bool preload, int32_t xOrigin, int32_t yOrigin)
{
    if (!InRange(index) || !path) return false;
    if (Asset_IsUrl(path)) {
        // Fills an emptied slot now, because Sprite_AddUrlDone ignores data for an index with no
        // sprite.
        SlotSprite(index);
        StartDownload(path, index, frames, precise, removeBackground, smooth, preload, xOrigin, yOrigin);
        return false;
    }
    if (!Asset_FileExists(path)) return false;
    bool ok = LoadSlot(index, path, Options(frames, precise, removeBackground, smooth, xOrigin, yOrigin, !removeBackground));
    if (const char* name = SlotName(index)) g_Assets.sprites.byName.Insert(name, index);
    return ok;
}

bool Sprite_ReplaceAlpha(int32_t index, const char* path, int32_t frames, bool precise, bool, int32_t xOrigin, int32_t yOrigin)
{
    if (!InRange(index) || !Asset_FileExists(path)) return false;
    return LoadSlot(index, path, Options(frames, precise, true, false, xOrigin, yOrigin, true));
}

int32_t Sprite_AddEmpty() { return NewSlot(); }

// Adds a copy under a new index and a name of its own. When the copy has no bitmaps, its frames
// are turned into bitmaps; if that fails, it stays as Assign left it.
int32_t Sprite_Duplicate(int32_t index)
{
    if (!Sprite_Exists(index)) return -1;
    int32_t copyIndex = NewSlot();
    CSprite* source = g_Assets.sprites.sprites[size_t(index)].get();
    CSprite* copy = g_Assets.sprites.sprites[size_t(copyIndex)].get();
    copy->Assign(*source);
    copy->name = SlotName(copyIndex);
    if (!copy->HasBitmaps() && copy->CopyFramesToBitmaps()) {
        // Now a run-time sprite of its own: its own textures and entries, and masks from its pixels.
        copy->entries.reset();
        copy->CreateTextures();
        copy->MakeFrameEntries();
        copy->MakePreciseMasks();
    }
    return copyIndex;
}

bool Sprite_Assign(int32_t destination, int32_t source)
{
    if (!Sprite_Exists(source) || !InRange(destination)) return false;
    if (destination == source) return true;
    CSprite* target = SlotSprite(destination);
    target->Assign(*g_Assets.sprites.sprites[size_t(source)]);
    target->name = SlotName(destination);
    return true;
}

// Empties the slot without shrinking the table, so other indexes keep their meaning and
// Sprite_Count does not change.
bool Sprite_Delete(int32_t index)
{
    if (!Sprite_Exists(index)) return false;
    g_Assets.sprites.sprites[size_t(index)]->Clear();
    g_Assets.sprites.sprites[size_t(index)].reset();
    Shapes_RemoveSprite(index);
    // Must come before the reset below, which frees the text that name points at.
    if (const char* name = SlotName(index)) g_Assets.sprites.byName.Remove(name);
    g_Assets.sprites.names[size_t(index)].reset();
    return true;
}

int32_t Sprite_AddUrlDone(const SpriteUrlRequest& request, const char* url, int32_t httpStatus, const uint8_t* bytes,
                          size_t size, AssetUrlResult* out)
{
    out->id = request.index;
    out->httpStatus = httpStatus;
    out->status = size > 0 ? 0 : -1;
    // The values in out are filled before this test, so a failed download is reported too. The
    // sprite may have been deleted while the download ran.
    if (httpStatus != 200 || size == 0 || !Sprite_Exists(request.index)) return 60;
    SpriteImageOptions o = Options(request.frames, request.flags & 1, request.flags & 2, request.flags & 4, request.xOrigin,
                                   request.yOrigin, !(request.flags & 2));
    CSprite* sprite = g_Assets.sprites.sprites[size_t(request.index)].get();
    // The format is told from the bytes, not from the address. An attempt that fails lets the
    // following tests run.
    bool ok = (Image_IsJPEG(bytes, size) && sprite->LoadJPEG(bytes, size, o)) ||
              (Image_IsGIF(bytes, size) && sprite->LoadGIF(bytes, size, o)) ||
              (Image_IsPNG(bytes, size) && sprite->LoadPNG(bytes, size, o));
    sprite->name = SlotName(request.index);
    if (!ok) Console_Output("Failed to decode data in Sprite_Add %s\n", url ? url : "");
    return 60;
}

void Sprite_AddUrlFree(SpriteUrlRequest* request) { delete request; }
