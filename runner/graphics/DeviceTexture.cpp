// Device-texture records: creation (at once or on first use), uploads, binding, unloading and freeing.
#include "runner/graphics/DeviceTexture.h"

#include "platform/device/Device.h"
#include "runner/core/Console.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/texture/PageDecode.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/overlay/DebugOverlay.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

uint64_t s_Serials = 0; // kept: a serial that only grows, so no two states of a texture share one

// The counter grows before it is read, so the first serial handed out is 1 and the 0 of a default
// record never belongs to an initialised one.
void Changed(DeviceTexture* record) { record->serial = ++s_Serials; }

// Textures need the device: a run without one (head-less) says so once, not once per texture.
void SayNoDevice()
{
    if (g_Graphics.saidNoDevice) return;
    g_Graphics.saidNoDevice = true;
    Console_Output("Textures are not made in a head-less run: there is no graphics device\n");
}

// Each field holds its value minus one, which lets 8192 fit in 13 bits and 64 in 6. A 256 x 128
// texture with one level packs as 255 | 127 << 13 | 0. Sizes outside the range are clamped, so 0
// reads back as 1 and the accessors never give a side below 1.
uint32_t PackSize(int width, int height, int levels)
{
    return uint32_t(std::clamp(width, 1, 8192) - 1) | (uint32_t(std::clamp(height, 1, 8192) - 1) << 13) |
           (uint32_t(std::clamp(levels, 1, 64) - 1) << 26);
}

// Every kind but ARGB4 is treated as 32-bit, here and in BytesOfKind; the two must agree, since
// upload pitches are computed from one and storage is made from the other.
DevFormat FormatOfKind(int kind) { return kind == TextureKind_ARGB4 ? DevFormat::ARGB4 : DevFormat::ARGB8; }
int BytesOfKind(int kind) { return kind == TextureKind_ARGB4 ? 2 : 4; }

// A record with neither pool flag counts as default pool.
DevPool PoolOf(const DeviceTexture* record)
{
    return (record->flags & DeviceTexture_PoolManaged) ? DevPool::Managed : DevPool::Default;
}

void SetDefaultPool(DeviceTexture* record) { GR_D3D_SetPoolFlags(record, g_TextureSettings.legacyInterface ? 1 : 0); }

void FreePixels(DeviceTexture* record)
{
    std::free(record->pixelAlloc);
    record->pixelAlloc = record->pixels = nullptr;
}

// Reserves 4 bytes a texel whatever the kind, so a 16-bit texture uses only the first half. The 16
// spare bytes cover the round-up: an allocation ending in 0x8 gives pixels 8 bytes further on.
// Only pixelAlloc may be freed. The buffer starts zeroed, and both pointers are null when the
// allocation fails.
void AllocPixels(DeviceTexture* record)
{
    size_t bytes = size_t(record->Width()) * record->Height() * 4 + 16;
    record->pixelAlloc = static_cast<uint8_t*>(std::calloc(1, bytes));
    auto at = reinterpret_cast<uintptr_t>(record->pixelAlloc);
    record->pixels = record->pixelAlloc ? reinterpret_cast<uint8_t*>((at + 15) & ~uintptr_t(15)) : nullptr;
}

// Copies rows of pixels into the device texture's level 0.
bool SendPixels(DeviceTexture* record, const uint8_t* pixels, int width, int height, int pitch)
{
    // The copy is cut to the size the device reports, so neither a larger image nor storage
    // smaller than the record makes the upload run past the texture.
    int tw = 0, th = 0;
    Device_GetTextureSize(record->texture, &tw, &th);
    return Device_UpdateTexture(record->texture, 0, 0, 0, std::min(width, tw), std::min(height, th), pixels, pitch);
}

// From the image's bytes, or from its decoding already done when given.
bool MakeFromImage(DeviceTexture* record, const uint8_t* data, size_t size, PageDecodeJob* decoded = nullptr)
{
    DecodedImage own;
    const char* reason = nullptr;
    bool ok = decoded ? decoded->ok : TextureImage_Decode(data, size, &own, &reason);
    // Ownership of the storage made ahead moves out of the job here; from now on this function
    // must either put it in the record or drop it, on the failure path too.
    DevTexture* premade = decoded ? std::exchange(decoded->made, nullptr) : nullptr;
    if (decoded) reason = decoded->reason;
    if (!ok) {
        DeviceTexture_DropPageStorage(premade);
        Console_Output("SetupD3DTexture failed - %s\n", reason);
        return false;
    }
    DecodedImage& image = decoded ? decoded->image : own;
    record->kind = image.kind;
    Changed(record);
    if (decoded && decoded->opaqueFound) record->opaque = std::move(decoded->opaque);
    else if (image.kind == TextureKind_ARGB8)
        record->opaque = OpaqueTexels_Of(image.pixels.data(), image.width, image.height, size_t(image.width) * 4);
    // Storage made ahead has the format the header gives, which is the decoding's too; its size must match.
    int madeWidth = 0, madeHeight = 0;
    if (premade) Device_GetTextureSize(premade, &madeWidth, &madeHeight);
    record->texture = premade;
    // The record's size, not the image's, decides: outside on-demand mode a 300 x 200 image has a
    // 512 x 256 record, and the storage must be 512 x 256 as well. The upload below then fills
    // only the 300 x 200 corner at the top left.
    if (!premade || madeWidth != record->Width() || madeHeight != record->Height()) {
        DeviceTexture_DropPageStorage(premade);
        record->texture = Device_CreateTexture(record->Width(), record->Height(), 1, FormatOfKind(image.kind),
                                               PoolOf(record), false);
    }
    if (!record->texture) {
        Console_Output("SetupD3DTexture failed - %08x\n", 0x8876086Cu);
        return false;
    }
    return SendPixels(record, image.pixels.data(), image.width, image.height, image.width * BytesOfKind(image.kind));
}

// The image as the record keeps it: in place, or as a private copy when the caller's memory may go first.
void KeepSource(DeviceTexture* record, const void* data, size_t size, bool imageKept)
{
    if (!imageKept) {
        record->ownedSource = static_cast<uint8_t*>(std::malloc(size));
        // Without memory for the copy the source stays null, so later calls see a record that has
        // no image to be made from.
        if (!record->ownedSource) return;
        std::memcpy(record->ownedSource, data, size);
        data = record->ownedSource;
    }
    record->source = static_cast<const uint8_t*>(data);
    record->sourceSize = size;
}

// Called before the device texture is released or the record deleted, while the pointer handed to
// the batch and the render-target stack is still valid.
void Forget(DeviceTexture* record)
{
    GR_Batch_ForgetTexture(record);
    GR_RenderTargets_Forget(record); // the render-target stack drops it too
}

// The opaque rectangles of 32-bit pixels uploaded whole.
void FindOpaque(DeviceTexture* record, const uint8_t* pixels, int width, int height, size_t pitch)
{
    // The serial changes even when no rectangles are looked for, because 16-bit textures and
    // render targets have new pixels too.
    Changed(record);
    record->opaque = record->kind == TextureKind_ARGB8 && !record->renderTarget
                         ? OpaqueTexels_Of(pixels, width, height, pitch)
                         : OpaqueTexels{};
}

void ReleaseDevice(DeviceTexture* record)
{
    Device_ReleaseTexture(record->texture);
    // A null texture is the mark of "not made": SetupD3DTexture works only on such records, so a
    // stale pointer here would keep the texture from being made again.
    record->texture = nullptr;
}

} // namespace

DeviceTexture* DeviceTexture_List() { return g_Graphics.deviceTextures; }

// For a fresh record only. The assignment overwrites the buffer pointers without freeing them, and
// linking a record already in the list would make the list loop. Flags are cleared as well, so the
// pool is set after this call.
void DeviceTexture_Init(DeviceTexture* record, int width, int height, int levels)
{
    *record = DeviceTexture{};
    Changed(record);
    record->packedSize = PackSize(width, height, levels);
    record->next = g_Graphics.deviceTextures;
    g_Graphics.deviceTextures = record;
}

int GR_D3D_MaxTextureSize()
{
    const DevCaps& caps = Device_GetCaps();
    // With no sizes reported the limit falls back to 8192, the largest side PackSize can hold.
    if (caps.maxTextureWidth == 0 || caps.maxTextureHeight == 0) return 8192;
    return std::min(caps.maxTextureWidth, caps.maxTextureHeight);
}

// Doubles from 1 until the side is covered or the limit is reached: 300 gives 512, 256 stays 256,
// and with a limit of 4096 a side of 5000 gives 4096. Sides of 1 or less give 1.
int DeviceTexture_Side(int side)
{
    int max = GR_D3D_MaxTextureSize(), p = 1;
    while (p < side && p < max) p <<= 1;
    return p;
}

void GR_D3D_SetPoolFlags(DeviceTexture* record, int pool)
{
    if (!record) return;
    // Both bits go first, so a record is never in two pools; a pool other than 0 or 1 leaves
    // neither set.
    record->flags &= ~(DeviceTexture_PoolDefault | DeviceTexture_PoolManaged);
    if (pool == 0) record->flags |= DeviceTexture_PoolDefault;
    if (pool == 1) record->flags |= DeviceTexture_PoolManaged;
}

DeviceTexture* GR_D3D_CreateTexture(int width, int height, int flags, int kind)
{
    bool target = (flags & GR_TextureFlag_RenderTarget) != 0;
    if (width <= 0 || height <= 0) return nullptr;
    // Only textures made at once are rounded up to powers of two. Render targets and on-demand
    // textures keep the size asked for, so callers must read the size from the record.
    if (!target && !g_TextureSettings.onDemand) {
        width = DeviceTexture_Side(width);
        height = DeviceTexture_Side(height);
    }
    auto* record = new DeviceTexture;
    DeviceTexture_Init(record, width, height, 1);
    record->kind = kind;
    record->renderTarget = target;
    if (target)
        GR_D3D_SetPoolFlags(record, 0);
    else
        SetDefaultPool(record);
    // Only on-demand render targets go without a processor-side buffer.
    if (!(target && g_TextureSettings.onDemand)) AllocPixels(record);
    if (!g_TextureSettings.onDemand) {
        record->texture = Device_CreateTexture(width, height, 1, FormatOfKind(kind), PoolOf(record), target);
        if (!record->texture) {
            if (Device_Exists()) Console_Output("CreateTexture failed - %08x\n", 0x8876086Cu);
            else SayNoDevice();
            // The record is already in the list, so it has to go through the full free, which
            // unlinks it, rather than a plain delete.
            GR_D3D_FreeTexture(record);
            return nullptr;
        }
    }
    return record;
}

DeviceTexture* GR_D3D_CreateTextureFromPixels(const uint32_t* pixels, int width, int height, TextureImageInfo* info)
{
    DeviceTexture* record = GR_D3D_CreateTexture(width, height, 0, TextureKind_ARGB8);
    if (!record) return nullptr;
    // The size reported is the caller's, not the record's rounded one: 300 x 200 pixels report 300
    // x 200 though the record may be 512 x 256.
    if (info) *info = TextureImageInfo{width, height, 32, 1, TextureKind_ARGB8, -1, TextureKind_ARGB8};
    // Once on the device the pixels are read from there (and kept through a loss there): nothing writes part
    // of such a texture from the processor's copy, which would only double its memory.
    if (GR_D3D_UploadPixels(record, 0, width, height, pixels) && record->texture) FreePixels(record);
    return record;
}

bool DeviceTexture_DecodesAtCreation() { return Device_Exists() && !g_TextureSettings.onDemand; }

bool DeviceTexture_CanCreate()
{
    if (Device_Exists() || g_TextureSettings.onDemand) return true;
    SayNoDevice();
    return false;
}

DeviceTexture* GR_D3D_CreateTextureFromMemory(const void* data, size_t size, TextureImageInfo* info, int kind,
                                              PageDecodeJob* decoded, bool imageKept)
{
    (void)kind;  // page images carry their own format
    int width = 0, height = 0, imageKind = TextureKind_ARGB8;
    // Reads the size and format without decoding the pixels, which is all that on-demand creation
    // needs.
    if (!TextureImage_GetInfo(data, size, &width, &height, &imageKind)) {
        Console_Output("an error occured\n");
        return nullptr;
    }
    if (info)
        *info = TextureImageInfo{width, height, imageKind == TextureKind_ARGB4 ? 16 : 32, 1, imageKind, -1, imageKind};
    auto* record = new DeviceTexture;
    if (g_TextureSettings.onDemand) {
        // The image stays encoded until the first use.
        DeviceTexture_Init(record, width, height, 1);
        record->kind = imageKind;
        KeepSource(record, data, size, imageKept);
        SetDefaultPool(record);
        return record;
    }
    // The rounded sides and the default pool must match those of DeviceTexture_MakePageStorage, or
    // storage made ahead has the wrong size and is dropped for a new texture.
    DeviceTexture_Init(record, DeviceTexture_Side(width), DeviceTexture_Side(height), 1);
    record->kind = imageKind;
    SetDefaultPool(record);
    if (!Device_Exists()) {
        // No device to make it on: the texture cannot be made, so the image is not decoded for nothing.
        SayNoDevice();
        GR_D3D_FreeTexture(record);
        return nullptr;
    }
    // The image is kept so that a lost texture can be made again.
    KeepSource(record, data, size, imageKept);
    if (!MakeFromImage(record, static_cast<const uint8_t*>(data), size, decoded)) {
        GR_D3D_FreeTexture(record);
        return nullptr;
    }
    return record;
}

DevTexture* DeviceTexture_MakePageStorage(const void* data, size_t size)
{
    int width = 0, height = 0, kind = TextureKind_ARGB8;
    if (!DeviceTexture_DecodesAtCreation() || !TextureImage_GetInfo(data, size, &width, &height, &kind)) return nullptr;
    // The pool a page's record gets (SetDefaultPool).
    DevPool pool = g_TextureSettings.legacyInterface ? DevPool::Managed : DevPool::Default;
    return Device_CreateTexture(DeviceTexture_Side(width), DeviceTexture_Side(height), 1, FormatOfKind(kind), pool, false);
}

void DeviceTexture_DropPageStorage(DevTexture* storage)
{
    if (storage) Device_ReleaseTexture(storage);
}

void DeviceTexture_ForgetSource(DeviceTexture* record)
{
    // A private copy does not depend on the caller's memory, so it stays and can still re-create
    // the texture.
    if (!record || record->ownedSource) return;
    record->source = nullptr;
    record->sourceSize = 0;
}

void DeviceTexture_Changed(DeviceTexture* record)
{
    if (record) Changed(record);
}

// Makes the device texture of a record that has none, from the best thing it holds: the encoded
// image first, then the pixel buffer, else blank storage. Creation on first use, reloading after
// an unload and restoring after a loss all come through here. A repeated call does nothing once
// the texture exists, and after a failure the texture stays null, so the next use tries again.
void SetupD3DTexture(DeviceTexture* record)
{
    if (!record || record->texture || !Device_Exists()) return;
    if (record->source) {
        MakeFromImage(record, record->source, record->sourceSize);
        return;
    }
    record->texture = Device_CreateTexture(record->Width(), record->Height(), record->Levels(),
                                           FormatOfKind(record->kind), PoolOf(record), record->renderTarget);
    if (!record->texture) {
        Console_Output("SetupD3DTexture failed - %08x\n", 0x8876086Cu);
        return;
    }
    if (record->pixels && !record->renderTarget) {
        SendPixels(record, record->pixels, record->Width(), record->Height(), record->Width() * BytesOfKind(record->kind));
        // The 4-byte pitch matters only for 32-bit pixels; FindOpaque does not read the others.
        FindOpaque(record, record->pixels, record->Width(), record->Height(), size_t(record->Width()) * 4);
    }
}

void GR_D3D_EnsureTexture(DeviceTexture* record)
{
    if (record && !record->texture) SetupD3DTexture(record);
}

void GR_D3D_PrefetchTexture(DeviceTexture* record)
{
    // Does nothing outside on-demand mode, where textures are made at creation.
    if (g_TextureSettings.onDemand) GR_D3D_EnsureTexture(record);
}

// Gives up the device storage but keeps the record, so holders of the pointer can go on using it:
// the next bind or ensure makes the texture again. Render targets are not read back, so their
// contents are lost. Outside on-demand mode nothing happens.
void GR_D3D_UnloadTexture(DeviceTexture* record)
{
    if (!record || !g_TextureSettings.onDemand) return;
    Forget(record);
    // A texture whose pixels live only on the device keeps them here until it is made again.
    if (record->texture && !record->pixels && !record->source && !record->renderTarget) {
        // The pixels must be read before the release below. A buffer whose read failed is dropped,
        // so that its zeros are not later sent as if they were the picture.
        AllocPixels(record);
        if (record->pixels &&
            !Device_ReadTexture(record->texture, 0, 0, record->Width(), record->Height(), reinterpret_cast<uint32_t*>(record->pixels)))
            FreePixels(record);
    }
    ReleaseDevice(record);
}

void GR_D3D_UnloadAllTextures()
{
    // Unloading neither unlinks nor deletes a record, so reading next after the call is sound.
    for (DeviceTexture* record = g_Graphics.deviceTextures; record; record = record->next) GR_D3D_UnloadTexture(record);
}

void GR_D3D_FreeTexture(DeviceTexture* record)
{
    if (!record) return;
    Forget(record);
    ReleaseDevice(record);
    // Only the two owned blocks are freed: pixels points inside pixelAlloc, and source may be the
    // caller's memory.
    std::free(record->pixelAlloc);
    std::free(record->ownedSource);
    // Walks the links rather than the records, so the head of the list needs no case of its own.
    for (DeviceTexture** link = &g_Graphics.deviceTextures; *link; link = &(*link)->next)
        if (*link == record) {
            *link = record->next;
            break;
        }
    delete record;
}

// Stores the pixels in the buffer when there is one, refreshes the opaque rectangles and the
// serial, then sends the result to the device. False can also mean that the pixels are only in the
// buffer because no device texture exists yet; SetupD3DTexture sends them later.
bool GR_D3D_UploadPixels(DeviceTexture* record, int level, int width, int height, const void* pixels)
{
    if (!record || !pixels || width <= 0 || height <= 0) return false;
    int tw = record->Width(), th = record->Height();
    const auto* src = static_cast<const uint8_t*>(pixels);
    if (record->pixels) {
        if (record->kind == TextureKind_ARGB4) {
            // Rows of width x 2 bytes, cut to the texture like the 32-bit path.
            for (int y = 0; y < std::min(height, th); ++y)
                std::memcpy(record->pixels + size_t(y) * tw * 2, src + size_t(y) * width * 2, size_t(std::min(width, tw)) * 2);
        } else {
            // Source rows are packed at the caller's width and buffer rows at the texture's. For
            // 300 x 200 pixels in a 512 x 256 texture, 1200 bytes are copied to the start of each
            // 2048-byte row.
            for (int y = 0; y < std::min(height, th); ++y)
                std::memcpy(record->pixels + size_t(y) * tw * 4, src + size_t(y) * width * 4, size_t(std::min(width, tw)) * 4);
        }
    }
    if (level != 0) record->opaque = OpaqueTexels{}, Changed(record);
    else if (record->pixels) FindOpaque(record, record->pixels, tw, th, size_t(tw) * 4);
    else FindOpaque(record, src, std::min(width, tw), std::min(height, th), size_t(width) * 4);
    // Comes after the copy into the buffer, so a texture made here from the buffer already has the
    // new pixels.
    if (g_TextureSettings.onDemand && !record->texture) SetupD3DTexture(record);
    if (!record->texture) return false;
    // Each level halves the sides but never below 1: at level 5 a 256 x 16 texture is 8 x 1.
    int levelW = std::max(1, tw >> level), levelH = std::max(1, th >> level);
    int bytes = BytesOfKind(record->kind);
    const uint8_t* from = record->pixels ? record->pixels : src;
    // The pitch follows the memory read: 2048 bytes from the buffer of a 512-wide 32-bit texture,
    // 1200 straight from a caller's 300-wide rows.
    int pitch = record->pixels ? tw * bytes : width * bytes;
    return Device_UpdateTexture(record->texture, level, 0, 0, std::min(levelW, std::min(width, tw)),
                                std::min(levelH, std::min(height, th)), from, pitch);
}

// Sends a rectangle of the record's own buffer after the caller has written into it. It needs that
// buffer, so it answers false for textures that gave theirs up, as GR_D3D_CreateTextureFromPixels
// makes them do.
bool GR_D3D_UpdatePixelsRect(DeviceTexture* record, int x, int y, int width, int height)
{
    if (!record || !record->pixels) return false;
    record->opaque = OpaqueTexels{};
    Changed(record);
    // Still a success: the whole buffer is sent when the texture is made.
    if (!record->texture) return true;
    int tw = record->Width(), th = record->Height();
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // The far edges come from the uncut x and y, so cutting the near side shrinks the rectangle
    // instead of moving it: x = -4 with width 10 leaves columns 0 to 5.
    int x1 = std::min(tw, x + width), y1 = std::min(th, y + height);
    if (x1 <= x0 || y1 <= y0) return true;
    int bytes = BytesOfKind(record->kind);
    return Device_UpdateTexture(record->texture, 0, x0, y0, x1 - x0, y1 - y0,
                                record->pixels + (size_t(y0) * tw + x0) * bytes, tw * bytes);
}

void GR_D3D_ResolveRenderTarget(DeviceTexture* record)
{
    // Render targets draw straight into their texture (no multisampling): a resolve only clears the mark.
    if (record) record->flags &= ~DeviceTexture_Drawn;
}

void GR_D3D_SetTexture(int stage, DeviceTexture* record)
{
    if (stage < 0 || stage > 8) return;
    if (record) {
        // Binding counts as first use in on-demand mode, so the image may be decoded in this call.
        // If the texture still cannot be made, null is bound.
        if (g_TextureSettings.onDemand && !record->texture) SetupD3DTexture(record);
        if (record->renderTarget && (record->flags & DeviceTexture_Drawn)) GR_D3D_ResolveRenderTarget(record);
    }
    if (stage < DevMaxStages) Device_SetTexture(stage, record ? record->texture : nullptr);
    // Compared with the last record bound on whichever stage, so alternating two textures between
    // two stages counts a change each time.
    if (record != g_DebugOverlay.lastTexture) ++g_DebugOverlay.textureChanges;
    g_DebugOverlay.lastTexture = record;
}

// Works on records in place: their addresses do not change, so nothing has to forget them, unlike
// in unloading.
void DeviceTexture_RestoreLost()
{
    for (DeviceTexture* record = g_Graphics.deviceTextures; record; record = record->next) {
        if (!record->texture || !Device_TextureLost(record->texture)) continue;
        // Pixels held only by the device come back with its objects.
        if (!record->pixels && !record->source && !record->renderTarget && Device_RestoreTexture(record->texture)) continue;
        Device_ReleaseTexture(record->texture);
        // Must be null before the call below, which returns at once for a record that has a
        // texture.
        record->texture = nullptr;
        SetupD3DTexture(record);
    }
}
