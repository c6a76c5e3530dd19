// The background table: BGND loading, lookup, and adding, replacing, copying and deleting backgrounds.
#include "runner/assets/BackgroundTable.h"

#include "runner/shapes/ShapeTable.h"

#include "runner/assets/AssetFiles.h"
#include "runner/assets/AssetsState.h"
#include "runner/assets/Background.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/Console.h"
#include "runner/graphics/bitmap/ImageDecode.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps backgrounds and their names in two parallel vectors of g_Assets.backgrounds, while the
// shape table holds each one's size at the same index. Indices are handed out by appending and
// stay stable: deleting leaves a null slot, so later indices do not move. Adding or replacing from
// a file loads at once; a URL only prepares the slot, and Background_AddUrlDone fills it when the
// bytes arrive. Code that goes through the table must therefore expect null slots and backgrounds
// with no image yet.
bool InRange(int32_t index) { return index >= 0 && size_t(index) < g_Assets.backgrounds.backgrounds.size(); }

// Appends to both vectors together so that they keep the same length. With three slots in the
// table, the new one gets index 3 and the name "__newbackground3". Null slots left by
// Background_Delete are not reused.
int32_t NewSlot()
{
    int32_t index = int32_t(g_Assets.backgrounds.backgrounds.size());
    g_Assets.backgrounds.names.push_back(std::make_unique<std::string>("__newbackground" + std::to_string(index)));
    g_Assets.backgrounds.backgrounds.push_back(std::make_unique<CBackground>(index));
    return index;
}

// Gives an emptied slot a new background, whose constructor also makes its shape. The name is not
// restored, so Background_GetName still answers "<undefined>" for it. The caller must have checked
// the index with InRange.
CBackground* SlotBackground(int32_t index)
{
    auto& slot = g_Assets.backgrounds.backgrounds[size_t(index)];
    if (!slot) slot = std::make_unique<CBackground>(index);
    return slot.get();
}

void StartDownload(const char* url, int32_t index, bool removeBackground, bool smooth, bool preload)
{
    // The three options travel as bits until completion: remove and preload without smooth gives 1
    // | 0 | 4 = 5.
    auto* request = new SpriteUrlRequest{index, 1, 0, 0, int32_t(removeBackground) | int32_t(smooth) << 1 | int32_t(preload) << 2};
    // A started download keeps the request, which is freed later through Background_AddUrlFree. If
    // there is no download hook or it refuses, nobody else holds the request, so it is deleted
    // here.
    if (!g_AssetUrlGet || !g_AssetUrlGet(url, request, true)) delete request;
}

} // namespace

bool Background_Load(const BackgroundChunk& chunk)
{
    Background_DeleteAll();
    std::vector<uint32_t> offsets;
    if (!AssetChunk_RecordOffsets(chunk, &offsets)) return false;
    g_Assets.backgrounds.backgrounds.resize(offsets.size());
    g_Assets.backgrounds.names.resize(offsets.size());
    for (uint32_t i = 0; i < offsets.size(); ++i) {
        uint32_t offset = offsets[i];
        // A zero offset marks an index without a background; the slot stays null so that the
        // following records keep their own indices.
        if (offset == 0) continue;
        // The constructor makes the shape at index i, so Load can reach it through Shape() before
        // the background is in the table.
        auto background = std::make_unique<CBackground>(int32_t(i));
        const char* text = AssetChunk_RecordName(chunk, offset);
        if (!background->Load({chunk.file, chunk.fileSize, offset, chunk.newerFormat}) || !text) {
            Console_Output("Background %u: record lies outside the data file\n", i);
            Shapes_RemoveBackground(int32_t(i)); // no background there, so no shape
            // Backgrounds loaded before the bad record stay in the table; the slots from i on are
            // null.
            return false;
        }
        g_Assets.backgrounds.names[i] = std::make_unique<std::string>(text);
        g_Assets.backgrounds.backgrounds[i] = std::move(background);
    }
    return true;
}

void Background_InitTextures()
{
    for (auto& b : g_Assets.backgrounds.backgrounds)
        if (b) b->CreateTexture();
}

void Background_Shutdown()
{
    g_Assets.backgrounds.names.clear();
    for (auto& b : g_Assets.backgrounds.backgrounds)
        if (b) b->FreeTexture();
    g_Assets.backgrounds.backgrounds.clear();
    Shapes_RemoveBackgrounds();
}

void Background_DeleteAll()
{
    // Assigning a fresh table destroys each CBackground, and its destructor releases its own image
    // and texture. The shapes belong to the shape table and need the separate call.
    g_Assets.backgrounds = BackgroundTable{};
    Shapes_RemoveBackgrounds();
}

// Counts null slots too, so a loop up to this number must still test each index.
int32_t Background_Count() { return int32_t(g_Assets.backgrounds.backgrounds.size()); }
bool Background_Exists(int32_t index) { return InRange(index) && g_Assets.backgrounds.backgrounds[size_t(index)]; }
CBackground* Background_Get(int32_t index) { return InRange(index) ? g_Assets.backgrounds.backgrounds[size_t(index)].get() : nullptr; }

// The pointer stays valid while the table grows, because the string lives in its own allocation;
// deleting the background or emptying the table ends it.
const char* Background_GetName(int32_t index)
{
    if (!Background_Exists(index) || !g_Assets.backgrounds.names[size_t(index)]) return "<undefined>";
    return g_Assets.backgrounds.names[size_t(index)]->c_str();
}

// Exact, case-sensitive match; when names repeat, the lowest index wins.
int32_t Background_Find(const char* name)
{
    if (!name) return -1;
    for (size_t i = 0; i < g_Assets.backgrounds.backgrounds.size(); ++i)
        if (g_Assets.backgrounds.backgrounds[i] && g_Assets.backgrounds.names[i] && *g_Assets.backgrounds.names[i] == name) return int32_t(i);
    return -1;
}

int32_t Background_Add(const char* path, bool removeBackground, bool smooth, bool preload)
{
    if (!path) return -1;
    if (Asset_IsUrl(path)) {
        // The slot must exist before the download starts, since the request carries its index and
        // Background_AddUrlDone ignores an index without a background.
        int32_t index = NewSlot();
        StartDownload(path, index, removeBackground, smooth, preload);
        return index;
    }
    // Checked before NewSlot, so a missing file does not grow the table.
    if (!Asset_FileExists(path)) return -1;
    int32_t index = NewSlot();
    g_Assets.backgrounds.backgrounds[size_t(index)]->LoadFromFile(path, removeBackground, smooth, preload, !removeBackground);
    return index;
}

int32_t Background_AddAlpha(const char* path, bool preload)
{
    if (!Asset_FileExists(path)) return -1;
    int32_t index = NewSlot();
    // Passes both removeBackground and keepAlpha as true, a pair Background_Add does not produce
    // because it sets keepAlpha to the opposite of removeBackground.
    g_Assets.backgrounds.backgrounds[size_t(index)]->LoadFromFile(path, true, false, preload, true);
    return index;
}

bool Background_Replace(int32_t index, const char* path, bool removeBackground, bool smooth, bool preload)
{
    if (!InRange(index) || !path) return false;
    if (Asset_IsUrl(path)) {
        SlotBackground(index);
        StartDownload(path, index, removeBackground, smooth, preload);
        // False here means that nothing has been replaced yet, even when the download has started.
        return false;
    }
    if (!Asset_FileExists(path)) return false;
    SlotBackground(index)->LoadFromFile(path, removeBackground, smooth, preload, !removeBackground);
    return true;
}

bool Background_ReplaceAlpha(int32_t index, const char* path, bool preload)
{
    if (!InRange(index) || !Asset_FileExists(path)) return false;
    SlotBackground(index)->LoadFromFile(path, true, false, preload, true);
    return true;
}

int32_t Background_AddEmpty() { return NewSlot(); }

int32_t Background_Duplicate(int32_t index)
{
    if (!Background_Exists(index)) return -1;
    int32_t copy = NewSlot();
    // Fetched after NewSlot because growing the vector can move its elements; the CBackground
    // objects themselves stay where they are.
    CBackground* target = g_Assets.backgrounds.backgrounds[size_t(copy)].get();
    target->Assign(*g_Assets.backgrounds.backgrounds[size_t(index)]);
    target->CopyPageToBitmap();
    return copy;
}

// The source must hold a background, but the destination may be an emptied slot, which is
// refilled. The destination keeps its own name entry.
bool Background_Assign(int32_t destination, int32_t source)
{
    if (!Background_Exists(source) || !InRange(destination)) return false;
    if (destination == source) return true;
    SlotBackground(destination)->Assign(*g_Assets.backgrounds.backgrounds[size_t(source)]);
    return true;
}

bool Background_Delete(int32_t index)
{
    if (!Background_Exists(index)) return false;
    // The shape goes last: CBackground::Shape() dereferences the shape table's entry, so it has to
    // outlive the object.
    g_Assets.backgrounds.backgrounds[size_t(index)]->Clear();
    g_Assets.backgrounds.backgrounds[size_t(index)].reset();
    g_Assets.backgrounds.names[size_t(index)].reset();
    Shapes_RemoveBackground(index);
    return true;
}

// Fills the result before any check, so the event has its data on failure too, and returns 60 on
// each path. A 404 reply with a body gives status 0 and httpStatus 404, and the image is left
// alone.
int32_t Background_AddUrlDone(const SpriteUrlRequest& request, const char* url, int32_t httpStatus, const uint8_t* bytes,
                              size_t size, AssetUrlResult* out)
{
    out->id = request.index;
    out->httpStatus = httpStatus;
    out->status = size > 0 ? 0 : -1;
    // The background may have been deleted while the download ran, so the index is looked up
    // again.
    if (httpStatus != 200 || size == 0 || !Background_Exists(request.index)) return 60;
    CBackground* b = g_Assets.backgrounds.backgrounds[size_t(request.index)].get();
    bool remove = request.flags & 1, smooth = request.flags & 2, preload = request.flags & 4;
    // The format is chosen from the bytes, not from the URL's extension, and each loader runs only
    // after its own test accepts them.
    bool ok = (Image_IsJPEG(bytes, size) && b->LoadJPEG(bytes, size, remove, smooth, preload, !remove)) ||
              (Image_IsGIF(bytes, size) && b->LoadGIF(bytes, size, remove, smooth, preload, !remove)) ||
              (Image_IsPNG(bytes, size) && b->LoadPNG(bytes, size, remove, smooth, preload, !remove));
    if (!ok) Console_Output("Failed to decode data in Sprite_Add %s\n", url ? url : "");
    return 60;
}

void Background_AddUrlFree(SpriteUrlRequest* request) { delete request; }
