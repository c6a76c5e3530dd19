// CBackground: a single image asset (room backgrounds, tile sets, images game code draws). A background from
// the data file draws from its texture-page entry; one made at run time keeps a CBitmap32 and a texture.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "runner/graphics/bitmap/Bitmap32.h"
#include "runner/shapes/BackgroundShape.h"
#include "runner/shapes/ShapeTable.h"

struct TexturePageEntry;
class TBitmap;

struct BackgroundRecord {
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    size_t offset = 0;
    bool newerFormat = false;
};

// What a background is to the instances (its size) is its shape, shapes/BackgroundShape.h, which the shape
// table keeps at the background's index.
class CBackground {
public:
    // The background of the background table's slot `index`, with a fresh shape at the same index of the
    // shape table (which the background table removes as it empties the slot).
    explicit CBackground(int32_t index) : index_(index) { Shapes_MakeBackground(index); }
    ~CBackground() { FreeOwn(); }
    CBackground(const CBackground&) = delete;
    CBackground& operator=(const CBackground&) = delete;

    int32_t Index() const { return index_; }
    // Its size as the instances read it: the shape table's shape at its index.
    BackgroundShape& Shape() const { return *Shapes_Background(index_); }

    // False when the record, its page entry or its tile-set block does not lie inside the file.
    bool Load(const BackgroundRecord& record);
    void Clear();
    void FreeTexture();
    void CreateTexture();

    // The page-entry handle when there is an entry, else the own texture id.
    int64_t GetTexture() const;
    int32_t GetWidth() const { return Shape().width; }
    int32_t GetHeight() const { return Shape().height; }
    bool GetTransparent() const { return transparent; }
    bool GetSmooth() const { return smooth; }
    bool GetPreload() const { return preload; }

    void Draw(float x, float y) const;
    void DrawExt(float x, float y, float xscale, float yscale, float angle, uint32_t colour, float alpha) const;
    void DrawStretched(float x, float y, float w, float h, uint32_t colour, float alpha) const;
    void DrawPart(float left, float top, float w, float h, float x, float y, float xscale, float yscale, uint32_t colour,
                  float alpha) const;
    void DrawGeneral(float left, float top, float w, float h, float x, float y, float xscale, float yscale, float angle,
                     uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha) const;
    void DrawTiled(float x, float y, float xscale, float yscale, bool tileX, bool tileY, float areaLeft, float areaTop,
                   float areaWidth, float areaHeight, uint32_t colour, float alpha) const;

    bool LoadFromFile(const char* path, bool removeBackground, bool smooth, bool preload, bool keepAlpha);
    bool LoadFromMemory(const char* name, const uint8_t* bytes, size_t count, bool removeBackground, bool smooth,
                        bool preload, bool keepAlpha);
    bool LoadPNG(const uint8_t* bytes, size_t count, bool removeBackground, bool smooth, bool preload, bool keepAlpha);
    bool LoadJPEG(const uint8_t* bytes, size_t count, bool removeBackground, bool smooth, bool preload, bool keepAlpha);
    bool LoadGIF(const uint8_t* bytes, size_t count, bool removeBackground, bool smooth, bool preload, bool keepAlpha);
    bool LoadFromPixels(const uint32_t* pixels, int32_t w, int32_t h, bool removeBackground, bool smooth, bool preload,
                        bool keepAlpha);
    void SetFromBitmap(const TBitmap& bitmap, bool transparent, bool smooth, bool preload, bool keepAlpha);
    void CreateColour(int32_t w, int32_t h, uint32_t colour, bool preload);
    void CreateGradient(int32_t w, int32_t h, uint32_t colour1, uint32_t colour2, int32_t kind, bool preload);
    void SetAlphaFromBackground(const CBackground& other);
    void Assign(const CBackground& other);
    bool CopyPageToBitmap();

    bool transparent = false, smooth = false, preload = false;
    int32_t texture = -1;
    std::unique_ptr<CBitmap32> bitmap;
    TexturePageEntry* entry = nullptr;
    int32_t tileWidth = 0, tileHeight = 0, tileBorderX = 0, tileBorderY = 0, tileWords[3] = {0, 0, 0};
    int32_t tileValues[2] = {0, 0};
    const uint8_t* tileData = nullptr; // inside the data file
    size_t tileDataSize = 0;

private:
    // The background's own image and texture; its shape is the table's.
    void FreeOwn();
    int32_t index_;
};

// The largest side a background may have (the device's maximum texture size, at most 8192).
int32_t Background_MaxTextureSize();
