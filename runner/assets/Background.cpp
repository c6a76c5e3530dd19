// CBackground: the BGND record, own textures, drawing through the textured quads, and images from files,
// memory, bitmaps, colours and gradients.
#include "runner/assets/Background.h"

#include "runner/assets/AssetFiles.h"
#include "runner/core/Console.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/bitmap/ImageDecode.h"
#include "runner/graphics/texture/OpaqueDraw.h"
#include "runner/graphics/texture/TexturePage.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kPi = 3.1415927f;

// Built byte by byte, so the address needs no alignment and the host's byte order does not matter:
// 34 12 00 00 gives 0x1234.
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The alpha the quad writers give a colour, as far as the opaque draw asks: 255 from an alpha of one up.
uint32_t OpaqueAlpha(float alpha) { return alpha >= 1.0f ? 0xFF000000u : 0u; }

} // namespace

// The device's limit, capped at 8192: a device limit of 16384 gives 8192, one of 4096 stays 4096.
int32_t Background_MaxTextureSize() { return std::min(GR_D3D_MaxTextureSize(), 8192); }

// Releases what the background made for itself. The page entry is only pointed at, so it is not
// freed here.
void CBackground::FreeOwn()
{
    bitmap.reset();
    FreeTexture();
}

// Callers take the Shape() reference before this and write through it afterwards, so the shape has
// to be reset by assignment, in place.
void CBackground::Clear()
{
    FreeOwn();
    Shape() = BackgroundShape{};
    transparent = smooth = preload = false;
    entry = nullptr;
    tileWidth = tileHeight = tileBorderX = tileBorderY = 0;
    tileWords[0] = 0;
}

// Handle 0 counts as a texture and -1 as none; storing -1 keeps a second call from deleting the
// same handle again.
void CBackground::FreeTexture()
{
    if (texture >= 0) Texture_Delete(texture);
    texture = -1;
}

bool CBackground::Load(const BackgroundRecord& record)
{
    BackgroundShape& shape = Shape();
    Clear();
    const size_t at = record.offset;
    // Comparing with the space that is left avoids a sum that could wrap: in a file of 100 bytes,
    // 20 bytes from offset 90 fail, as 20 > 10.
    auto fits = [&](size_t from, size_t n) { return from <= record.fileSize && n <= record.fileSize - from; };
    if (!record.file || !fits(at, 20)) return false;
    const uint8_t* r = record.file + at;
    uint32_t pageOffset = Word(r + 16);
    // A page offset of 0 is no error: the record loads without an entry, and the shape keeps its
    // cleared size.
    if (pageOffset != 0) {
        entry = TexturePage_FromOffset(record.file, record.fileSize, pageOffset);
        if (!entry) return false;
        shape.width = entry->boundingWidth;
        shape.height = entry->boundingHeight;
    }
    transparent = Word(r + 4) != 0;
    smooth = Word(r + 8) != 0;
    preload = Word(r + 12) != 0;
    if (record.newerFormat) {
        // The first check covered only 20 bytes; the word at 20 needs four more.
        if (!fits(at, 24)) return false;
        // Tile fields are read only for a value of 2 or more. They reach to byte 64, hence the
        // larger check before them.
        if (int32_t(Word(r + 20)) > 1) {
            if (!fits(at, 64)) return false;
            tileWidth = int32_t(Word(r + 24));
            tileHeight = int32_t(Word(r + 28));
            tileBorderX = int32_t(Word(r + 32));
            tileBorderY = int32_t(Word(r + 36));
            // Takes the words at 40, 44 and 48. The one at 52 is not read, and the values resume
            // at 56.
            for (int i = 0; i < 3; ++i) tileWords[i] = int32_t(Word(r + 40 + 4 * i));
            tileValues[0] = int32_t(Word(r + 56));
            tileValues[1] = int32_t(Word(r + 60));
            // Points into the data file, which must stay loaded as long as this pointer is used.
            // The size runs to the end of the file, not of the record: a record at 1000 in a file
            // of 5000 bytes gives 3936.
            tileData = r + 64;
            tileDataSize = record.fileSize - at - 64;
        }
    }
    return true;
}

// Uploads the bitmap afresh, so it has to follow each change to the bitmap. Without a valid bitmap
// the old texture still goes and the handle stays -1.
void CBackground::CreateTexture()
{
    FreeTexture();
    if (!bitmap || !bitmap->IsValid()) return;
    texture = Texture_Create(bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetBits(), bitmap->GetByteSize());
}

// The page entry takes precedence over the own texture, as in the draw methods; with neither, the
// result is -1.
int64_t CBackground::GetTexture() const { return entry ? TexturePage_Handle(entry) : texture; }

void CBackground::Draw(float x, float y) const
{
    if (entry)
        TexturePageEntry_DrawSimple(entry, x, y);
    else
        Texture_DrawSimple(texture, x, y);
}

// Takes degrees and hands on radians: 90 becomes about 1.5708. The origin is fixed at 0, 0, so the
// picture turns about its top-left corner.
void CBackground::DrawExt(float x, float y, float xscale, float yscale, float angle, uint32_t colour, float alpha) const
{
    float radians = angle * kPi / 180.0f;
    if (entry)
        TexturePageEntry_DrawExt(entry, 0, 0, x, y, xscale, yscale, radians, colour, alpha);
    else
        Texture_DrawExt(texture, 0, 0, x, y, xscale, yscale, radians, colour, alpha);
}

// Turns a target size into scales: 200 wide for a picture of 50 gives 4. The test keeps zero sizes
// out of the division and makes negative targets draw nothing.
void CBackground::DrawStretched(float x, float y, float w, float h, uint32_t colour, float alpha) const
{
    BackgroundShape& shape = Shape();
    if (w <= 0 || h <= 0 || shape.width <= 0 || shape.height <= 0) return;
    DrawExt(x, y, w / float(shape.width), h / float(shape.height), 0, colour, alpha);
}

void CBackground::DrawPart(float left, float top, float w, float h, float x, float y, float xscale, float yscale,
                           uint32_t colour, float alpha) const
{
    // The scope object lives until the method returns and so spans the draw below. Its alpha is
    // all or nothing: 1.0 gives 0xFF000000, 0.99 gives 0.
    OpaqueDrawScope opaque(entry ? OpaqueDraw_EntryPart(entry, left, top, w, h) : OpaqueDraw_TexturePart(texture, left, top, w, h),
                           OpaqueAlpha(alpha));
    if (entry)
        TexturePageEntry_DrawPart(entry, left, top, w, h, x, y, xscale, yscale, 0, colour, alpha);
    else
        Texture_DrawPart(texture, left, top, w, h, x, y, xscale, yscale, 0, colour, alpha);
}

void CBackground::DrawGeneral(float left, float top, float w, float h, float x, float y, float xscale, float yscale,
                              float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha) const
{
    float radians = angle * kPi / 180.0f;
    if (entry)
        TexturePageEntry_DrawGeneral(entry, left, top, w, h, x, y, xscale, yscale, radians, c1, c2, c3, c4, alpha);
    else
        Texture_DrawGeneral(texture, left, top, w, h, x, y, xscale, yscale, radians, c1, c2, c3, c4, alpha);
}

void CBackground::DrawTiled(float x, float y, float xscale, float yscale, bool tileX, bool tileY, float areaLeft,
                            float areaTop, float areaWidth, float areaHeight, uint32_t colour, float alpha) const
{
    // Asks about the whole picture, not a part as DrawPart does, because tiling repeats all of it.
    OpaqueDrawScope opaque(entry ? OpaqueDraw_Entry(entry) : OpaqueDraw_Texture(texture), OpaqueAlpha(alpha));
    if (entry)
        TexturePageEntry_DrawTiled(entry, 0, 0, x, y, xscale, yscale, tileX, tileY, areaLeft, areaTop, areaWidth, areaHeight,
                                   colour, alpha);
    else
        Texture_DrawTiled(texture, 0, 0, x, y, xscale, yscale, tileX, tileY, areaLeft, areaTop, areaWidth, areaHeight, colour,
                          alpha);
}

bool CBackground::LoadFromFile(const char* path, bool removeBackground, bool smoothEdges, bool preloadTexture, bool keepAlpha)
{
    std::vector<uint8_t> bytes;
    bool read = Asset_ReadFile(path, &bytes);
    FreeTexture();
    if (read) LoadFromMemory(path, bytes.data(), bytes.size(), removeBackground, smoothEdges, preloadTexture, keepAlpha);
    return true;
}

bool CBackground::LoadFromMemory(const char* name, const uint8_t* bytes, size_t count, bool removeBackground,
                                 bool smoothEdges, bool preloadTexture, bool keepAlpha)
{
    // Each signature test guards its decoder, and a decoder that fails lets the next test run. The
    // message appears only when none of the three succeeded.
    bool ok = (Image_IsJPEG(bytes, count) && LoadJPEG(bytes, count, removeBackground, smoothEdges, preloadTexture, keepAlpha)) ||
              (Image_IsGIF(bytes, count) && LoadGIF(bytes, count, removeBackground, smoothEdges, preloadTexture, keepAlpha)) ||
              (Image_IsPNG(bytes, count) && LoadPNG(bytes, count, removeBackground, smoothEdges, preloadTexture, keepAlpha));
    if (!ok) Console_Output("Failed to decode background data in %s\n", name ? name : "");
    return ok;
}

bool CBackground::LoadPNG(const uint8_t* bytes, size_t count, bool removeBackground, bool smoothEdges, bool preloadTexture,
                          bool keepAlpha)
{
    int32_t w, h;
    const uint32_t* pixels = PNG_LoadScaled(bytes, count, &w, &h, false);
    bool ok = pixels && LoadFromPixels(pixels, w, h, removeBackground, smoothEdges, preloadTexture, keepAlpha);
    // The pixels belong to the PNG decoder until this call, so it must come after LoadFromPixels
    // has used them; it also runs when decoding failed.
    PNG_Release();
    return ok;
}

bool CBackground::LoadJPEG(const uint8_t* bytes, size_t count, bool removeBackground, bool smoothEdges, bool preloadTexture,
                           bool keepAlpha)
{
    int32_t w, h;
    std::vector<uint32_t> pixels = JPEG_Decode(bytes, count, &w, &h);
    // An empty vector means the decode failed, and the test keeps w and h from being used then.
    return !pixels.empty() && LoadFromPixels(pixels.data(), w, h, removeBackground, smoothEdges, preloadTexture, keepAlpha);
}

bool CBackground::LoadGIF(const uint8_t* bytes, size_t count, bool removeBackground, bool smoothEdges, bool preloadTexture,
                          bool keepAlpha)
{
    int32_t w, h;
    std::vector<uint32_t> pixels = GIF_Decode(bytes, count, &w, &h);
    return !pixels.empty() && LoadFromPixels(pixels.data(), w, h, removeBackground, smoothEdges, preloadTexture, keepAlpha);
}

// Common end of the three decoders: wraps the pixels in a loader and takes its first frame. When
// there is no frame it returns before SetFromBitmap clears the present picture.
bool CBackground::LoadFromPixels(const uint32_t* pixels, int32_t w, int32_t h, bool removeBackground, bool smoothEdges,
                                 bool preloadTexture, bool keepAlpha)
{
    std::unique_ptr<BitmapLoader> loader(BitmapLoader_New(pixels, w, h));
    std::unique_ptr<TBitmap> image(loader ? loader->GetFrame(0) : nullptr);
    if (!image) return false;
    SetFromBitmap(*image, removeBackground, smoothEdges, preloadTexture, keepAlpha);
    return true;
}

// Clears this background before it reads the source, so the source must not be this background's
// own bitmap.
void CBackground::SetFromBitmap(const TBitmap& source, bool transparent_, bool smooth_, bool preload_, bool keepAlpha)
{
    BackgroundShape& shape = Shape();
    Clear();
    transparent = transparent_;
    smooth = smooth_;
    preload = preload_;
    shape.width = source.GetWidth();
    shape.height = source.GetHeight();
    int32_t max = Background_MaxTextureSize();
    bitmap = std::make_unique<CBitmap32>();
    // Too large a picture is replaced by a plain one, not scaled: with a limit of 8192, a source
    // of 9000 x 600 becomes a blue 8192 x 600.
    if (shape.width > max || shape.height > max) {
        Console_Output("Error creating background: image width or height exceeds maximum texture size of %d\n", max);
        shape.width = std::min(shape.width, max);
        shape.height = std::min(shape.height, max);
        *bitmap = CBitmap32(shape.width, shape.height, 0xFF0000u); // opaque blue (script colour 0x00BBGGRR)
    } else {
        bitmap->InitFromImage(source, transparent_, smooth_, keepAlpha);
    }
    CreateTexture();
}

// Clear comes before the new values, as it would wipe them; transparent and smooth stay false.
void CBackground::CreateColour(int32_t w, int32_t h, uint32_t colour, bool preload_)
{
    BackgroundShape& shape = Shape();
    Clear();
    preload = preload_;
    shape.width = w;
    shape.height = h;
    bitmap = std::make_unique<CBitmap32>(w, h, colour);
    CreateTexture();
}

void CBackground::CreateGradient(int32_t w, int32_t h, uint32_t colour1, uint32_t colour2, int32_t kind, bool preload_)
{
    BackgroundShape& shape = Shape();
    Clear();
    preload = preload_;
    shape.width = w;
    shape.height = h;
    bitmap = std::make_unique<CBitmap32>();
    bitmap->InitGradient(w, h, colour1, colour2, kind);
    CreateTexture();
}

// Both sides need a bitmap of their own; one that still draws from a texture page has to go
// through CopyPageToBitmap first. The texture is made again because it was uploaded with the old
// alpha.
void CBackground::SetAlphaFromBackground(const CBackground& other)
{
    if (!bitmap || !other.bitmap) {
        Console_Output("Both bitmaps need to be duplicated first\n");
        return;
    }
    bitmap->SetAlphaFromBitmap(*other.bitmap);
    CreateTexture();
}

void CBackground::Assign(const CBackground& other)
{
    BackgroundShape& shape = Shape();
    // Must come before Clear, which would otherwise wipe the very background being copied.
    if (&other == this) return;
    Clear();
    shape.width = other.Shape().width;
    shape.height = other.Shape().height;
    transparent = other.transparent;
    smooth = other.smooth;
    preload = other.preload;
    // The page entry is shared, while a bitmap is copied and gets its own texture.
    entry = other.entry;
    if (other.bitmap) {
        bitmap = std::make_unique<CBitmap32>();
        bitmap->InitCopy(*other.bitmap);
    }
    // For a source without a bitmap this uploads nothing, and drawing goes through the shared
    // entry.
    CreateTexture();
}

// Cuts the entry's rectangle out of its decoded texture page and makes it an own bitmap, which can
// then be changed. All checks come before the first change to a member, so false leaves the
// background as it was.
bool CBackground::CopyPageToBitmap()
{
    BackgroundShape& shape = Shape();
    if (bitmap || !entry) return false;
    DeviceTexture* record = Texture_GetDeviceTexture(entry->texture);
    const uint8_t* source = record ? (record->ownedSource ? record->ownedSource : record->source) : nullptr;
    DecodedImage page;
    const char* reason = nullptr;
    // The copy below reads one 32-bit word per pixel, so other page kinds are refused.
    if (!source || !TextureImage_Decode(source, record->sourceSize, &page, &reason) || page.kind != TextureKind_ARGB8)
        return false;
    int32_t w = entry->sourceWidth, h = entry->sourceHeight;
    if (w <= 0 || h <= 0 || entry->sourceX < 0 || entry->sourceY < 0 || entry->sourceX + w > page.width ||
        entry->sourceY + h > page.height)
        return false;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    const auto* src = reinterpret_cast<const uint32_t*>(page.pixels.data());
    // Copies row by row with the page's width as stride: for an entry at 64, 32 on a page 256
    // wide, pixel x 3, y 2 comes from 34 * 256 + 67 = 8771.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            pixels[size_t(y) * size_t(w) + size_t(x)] =
                src[size_t(entry->sourceY + y) * size_t(page.width) + size_t(entry->sourceX + x)];
    bitmap = std::make_unique<CBitmap32>();
    bitmap->InitFromPixels(pixels.data(), w, h);
    // The size is now that of the stored rectangle, which may differ from the bounding size that
    // Load took.
    shape.width = w;
    shape.height = h;
    // Drawing prefers the entry, so it has to be dropped for the new texture to be used.
    entry = nullptr;
    CreateTexture();
    return true;
}
