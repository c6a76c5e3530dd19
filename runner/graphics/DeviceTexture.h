// Device textures: one record per GPU texture (pages, pixel textures, render targets), with its pixel buffer,
// its pending source for on-demand creation, and the list of every record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/graphics/texture/OpaqueTexels.h"

struct DevTexture;
struct PageDecodeJob;

enum : uint32_t { DeviceTexture_Drawn = 1u, DeviceTexture_PoolDefault = 1u << 16, DeviceTexture_PoolManaged = 1u << 17 };
enum : int { GR_TextureFlag_RenderTarget = 2 };

struct DeviceTexture {
    int            kind = 6;
    uint32_t       packedSize = 0;   // bits 0..12 width-1, 13..25 height-1, 26..31 levels-1
    uint32_t       flags = 0;
    DevTexture*    texture = nullptr;
    uint8_t*       pixelAlloc = nullptr;
    uint8_t*       pixels = nullptr; // pixelAlloc rounded up to 16 bytes
    const uint8_t* source = nullptr; // encoded image or "RAW " block
    size_t         sourceSize = 0;
    uint8_t*       ownedSource = nullptr;  // a copy of the image kept to re-create a lost texture
    bool           renderTarget = false;
    // The opaque rectangles of what was uploaded whole (empty for render targets and after a partial write).
    OpaqueTexels   opaque;
    // A number of its own, new whenever the pixels may have changed: a record made at the place of a freed one
    // never has the old one's.
    uint64_t       serial = 0;
    DeviceTexture* next = nullptr;

    int Width() const { return int(packedSize & 0x1FFF) + 1; }
    int Height() const { return int((packedSize >> 13) & 0x1FFF) + 1; }
    int Levels() const { return int(packedSize >> 26) + 1; }
};

// Out record of the creation calls (callers read width and height).
struct TextureImageInfo {
    int width = 0, height = 0, depth = 0, mipLevels = 0, kind = 0, resourceType = -1, fileFormat = 0;
};

// Settings of this layer.
struct DeviceTextureSettings {
    bool onDemand = false;       // "CreateTexturesOnDemand"
    bool compress = false;       // "-compresstextures": the driver's compressed formats where it has them
    bool legacyInterface = false;// managed pool with the plain interface, default pool otherwise
};

DeviceTexture* DeviceTexture_List();
void           DeviceTexture_Init(DeviceTexture* record, int width, int height, int levels);

int            GR_D3D_MaxTextureSize();
DeviceTexture* GR_D3D_CreateTexture(int width, int height, int flags, int kind);
DeviceTexture* GR_D3D_CreateTextureFromPixels(const uint32_t* pixels, int width, int height, TextureImageInfo* info);
// An encoded image as a texture; a decoding already done for these bytes may be handed in. The record keeps
// the image to make the texture on first use or again after a loss: in place when `imageKept` (the caller's
// memory outlives the record, as the data file's does; see DeviceTexture_ForgetSource), else as a copy.
DeviceTexture* GR_D3D_CreateTextureFromMemory(const void* data, size_t size, TextureImageInfo* info, int kind,
                                              PageDecodeJob* decoded = nullptr, bool imageKept = false);
// Device storage for a page image, made from its header alone while its pixels are still being decoded:
// null when the header is bad or textures are not made at once. GR_D3D_CreateTextureFromMemory takes it
// from the decoding handed in (PageDecodeJob::made); storage left unused goes back with the second call.
DevTexture*    DeviceTexture_MakePageStorage(const void* data, size_t size);
void           DeviceTexture_DropPageStorage(DevTexture* storage);
// Drops the record's image kept in place (the memory holding it is about to go): a texture not made yet is
// then made blank, and a lost one cannot be made again from it.
void           DeviceTexture_ForgetSource(DeviceTexture* record);
// Whether a texture can be made now: a device to make it on, or textures made at their first use. A run
// with neither (head-less) says once that it makes none.
bool           DeviceTexture_CanCreate();
// Whether making a texture from an image decodes it at once (a device, textures not made on demand).
bool           DeviceTexture_DecodesAtCreation();
// The record's pixels may have changed outside this layer's uploads: it takes a new serial.
void           DeviceTexture_Changed(DeviceTexture* record);
void           SetupD3DTexture(DeviceTexture* record);
void           GR_D3D_EnsureTexture(DeviceTexture* record);
void           GR_D3D_PrefetchTexture(DeviceTexture* record);
void           GR_D3D_UnloadTexture(DeviceTexture* record);
void           GR_D3D_UnloadAllTextures();
void           GR_D3D_FreeTexture(DeviceTexture* record);
bool           GR_D3D_UploadPixels(DeviceTexture* record, int level, int width, int height, const void* pixels);
bool           GR_D3D_UpdatePixelsRect(DeviceTexture* record, int x, int y, int width, int height);
void           GR_D3D_ResolveRenderTarget(DeviceTexture* record);
void           GR_D3D_SetTexture(int stage, DeviceTexture* record);
void           GR_D3D_SetPoolFlags(DeviceTexture* record, int pool);
// After a device reset: makes again every texture the device lost, from its pixels or its source.
void           DeviceTexture_RestoreLost();
// The smallest power of two not below the side, cut to the maximum texture size.
int            DeviceTexture_Side(int side);

// `g_TextureSettings`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
