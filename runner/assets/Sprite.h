// CSprite: the animated image asset. A sprite from the data file draws its frames from texture-page entries
// inside the loaded file; a sprite made at run time keeps each frame as a CBitmap32 with a texture and a
// whole-texture page entry of its own. Kinds: 0 bitmap, 1 vector, 2 skeleton. What it is to collisions (its
// size, origin, box, frame count, masks, a skeleton's data) is its shape, shapes/SpriteShape.h, which the
// shape table keeps at the sprite's index.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runner/graphics/bitmap/Bitmap32.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

class TBitmap;
class CSkeletonSprite;
struct VectorData;
struct VectorItem;

// Where a SPRT record lies and how to read it.
struct SpriteRecord {
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    size_t offset = 0;
    bool newerFormat = false; // the frame-clock data format: playback speed and frame count in the block
};

// Options shared by the loaders that build a sprite from an image.
struct SpriteImageOptions {
    int32_t frames = 1;
    bool precise = false, removeBackground = false, smooth = false;
    int32_t xOrigin = 0, yOrigin = 0;
    bool keepAlpha = false;
};

// Releases a vector sprite's data with the textures it made (VectorData_Free).
struct VectorDataDelete {
    void operator()(VectorData* data) const;
};

class CSprite {
public:
    // The sprite of the sprite table's slot `index`, with a fresh shape at the same index of the shape table
    // (which the sprite table removes as it empties the slot).
    explicit CSprite(int32_t index);
    ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    int32_t Index() const { return index_; }
    // What the sprite is to collisions: the shape table's shape at its index.
    SpriteShape& Shape() const { return *Shapes_Sprite(index_); }

    // Fills the sprite from its SPRT record; false when the record does not lie inside the file.
    bool Load(const SpriteRecord& record);
    void Clear();

    void CreateTextures();
    void MakeFrameEntries();
    void FreeTextures();
    // The frame's texture handle: a page-entry handle for data-file frames, else the own texture id; -1 when none.
    int64_t GetTexture(int32_t frame) const;
    // The entry a frame draws through (own whole-texture entries included); null when none.
    TexturePageEntry* GetFrameEntry(int32_t frame) const;
    int32_t GetFrameTextureId(int32_t frame) const;
    // Frame index reduced into 0..frame count-1 (negative remainders wrap); -1 with no frames.
    int32_t WrapFrame(int32_t frame) const;

    void ComputeBoundingBox();
    void SetBoundingBoxMode(int32_t mode);
    void SetBoundingBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void ComputeCullRadius();

    bool LoadFromFile(const char* path, const SpriteImageOptions& options);
    bool LoadPNG(const uint8_t* data, size_t size, const SpriteImageOptions& options);
    bool LoadJPEG(const uint8_t* data, size_t size, const SpriteImageOptions& options);
    bool LoadGIF(const uint8_t* data, size_t size, const SpriteImageOptions& options);
    bool LoadFromPixels(const uint32_t* pixels, int32_t width, int32_t height, const SpriteImageOptions& options);
    void LoadStrip(const class IBitmapLoader& loader, bool removeBackground, bool smooth, int32_t frames, bool keepAlpha);
    void SetFromBitmap(const TBitmap& bitmap, bool precise, bool transparent, bool smooth, bool preload, int32_t xOrigin,
                       int32_t yOrigin, bool keepAlpha);
    void AddFrameFromBitmap(const TBitmap& bitmap, bool removeBackground, bool smooth, bool keepAlpha);
    void Merge(const CSprite& other);
    void SetAlphaFromSprite(const CSprite& other);
    void Assign(const CSprite& other);
    bool CopyFramesToBitmaps();
    TBitmap* GetFrameBitmap(int32_t frame) const;
    BitmapBox GetFrameBounds(int32_t frame) const;

    // Collision masks made from the frames (SpriteMaskImages.cpp; the shape keeps and unpacks them).
    void MakePreciseMasks();
    void SetPrecise(bool precise);
    void SetCollisionMask(bool separate, int32_t bboxMode, int32_t left, int32_t top, int32_t right, int32_t bottom,
                          int32_t kind, uint32_t tolerance);
    void BuildCollisionMask(const std::vector<uint8_t>* previous, std::vector<uint8_t>* target, const CBitmap32& frame,
                            int32_t kind, uint32_t tolerance) const;
    // Vector sprites (runner/assets/vector): the data block of `size` bytes (false only for a missing
    // block; a damaged one loads nothing), a ".qzs" file from the save area or the program folder, drawing.
    bool LoadVector(const uint8_t* block, size_t size, int32_t xOrigin, int32_t yOrigin);
    bool LoadVectorFile(const char* path, int32_t xOrigin, int32_t yOrigin);
    void FreeVectorData();
    void DrawVector(int32_t frame, float xOrigin, float yOrigin, float x, float y, float xscale, float yscale,
                    float angle, uint32_t colour, float alpha);
    void DrawVectorFrame(const VectorItem& item, const float* transform, const int32_t* colour,
                         const int32_t* fringeColour, bool antiAlias);
    void DrawVectorTiled(int32_t frame, float x, float y, float xscale, float yscale, bool tileAcross, bool tileDown,
                         float areaLeft, float areaTop, float areaWidth, float areaHeight, uint32_t colour, float alpha);

    bool HasBitmaps() const { return !bitmaps.empty(); }
    // Frame entries that come from the data file (or a copy sharing them), not made from own textures.
    bool SharesEntries() const { return entries && !entries->empty() && !ownEntries; }

    int32_t cullRadius = 0;
    bool transparent = true, smooth = false, preload = true;
    bool ownEntries = false;
    std::vector<std::unique_ptr<CBitmap32>> bitmaps; // own frame images
    std::vector<int32_t> textures;                   // own texture per frame, -1 for none
    std::shared_ptr<std::vector<TexturePageEntry*>> entries; // one per frame, null for a frame without a page
    // Whole-texture entries of own frames, held by the sprite itself (not by the page table, which is emptied
    // for every data file while run-time sprites may still be alive).
    std::vector<std::unique_ptr<TexturePageEntry>> ownEntryStore;
    std::unique_ptr<CSkeletonSprite> skeleton;       // a skeleton sprite's; null for other kinds
    const char* name = nullptr;                      // owned by the sprite table
    float playbackSpeed = 30.0f;
    bool vectorFromFile = false;
    std::unique_ptr<VectorData, VectorDataDelete> vector; // a vector sprite's; null for other kinds

private:
    void Rebuild();
    void FreeOwnEntries();
    // The sprite's own textures, images, entries and data; its shape is the table's.
    void FreeOwn();
    int32_t index_;
};
