// CBitmap32: the 32-bit image (0xAARRGGBB, top row first) of a sprite frame or background while it is built,
// with the background removal, edge smoothing, alpha copy, resize, bounding box and gradient operations.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class IBitmap;
class TBitmap;

struct BitmapBox {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class CBitmap32 {
public:
    CBitmap32() = default;
    // Every pixel the script colour 0x00BBGGRR, made opaque; each side at least 1.
    CBitmap32(int32_t width, int32_t height, uint32_t colour);

    void InitCopy(const CBitmap32& other);
    void InitSubRect(const CBitmap32& other, int32_t x, int32_t y, int32_t w, int32_t h);
    void InitFromRGB(const IBitmap& bitmap, bool removeBackground, bool smooth);
    void InitFromBitmapAlpha(const IBitmap& bitmap, bool removeBackground, bool smooth);
    void InitFromBitmap(const IBitmap& bitmap, bool removeBackground, bool smooth);
    void InitFromImage(const IBitmap& bitmap, bool removeBackground, bool smooth, bool keepAlpha);
    void InitGradient(int32_t width, int32_t height, uint32_t colour1, uint32_t colour2, int32_t kind);
    // Takes width x height pixels 0xAARRGGBB as they are.
    void InitFromPixels(const uint32_t* pixels, int32_t width, int32_t height);
    void Assign(const CBitmap32& other);

    bool IsValid() const { return valid_; }
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    size_t GetByteSize() const { return pixels_.size() * 4; }
    const uint32_t* GetBits() const { return pixels_.data(); }
    uint32_t* GetBits() { return pixels_.data(); }
    uint32_t Pixel(int32_t x, int32_t y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    void RemoveBackground();
    void BleedIntoTransparent();
    void SmoothEdges();
    void SetAlphaFromBitmap(const CBitmap32& other);
    void Resize(int32_t width, int32_t height);
    // The box of pixels whose alpha is not 0 (right and bottom inclusive).
    BitmapBox GetBoundingBox() const;
    // A new 32-bit TBitmap whose pixels are the bytes red, green, blue, alpha; null when invalid.
    TBitmap* CreateTBitmap() const;

private:
    bool Reset(int32_t width, int32_t height);
    void Finish(bool removeBackground, bool smooth);
    bool valid_ = false;
    int32_t width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

// Each colour byte of two script colours mixed at t, rounded to the nearest integer.
uint32_t Bitmap_LerpColour(uint32_t colour1, uint32_t colour2, double t);
