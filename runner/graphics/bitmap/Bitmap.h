// Pixel bitmaps behind image building: the bitmap interface and its 32-bit implementation (TBitmap), and the
// loader that hands one image of 32-bit pixels to the sprite and background builders (BitmapLoader).
//
// A bitmap keeps its pixels in one block that starts with a 52-byte header (the pixel offset at +10, width
// at +18, height at +22, bit count at +28) followed by the rows, top row first.
#pragma once
#include <cstddef>
#include <cstdint>

enum : int32_t { BitmapFormat_24 = 6, BitmapFormat_32 = 7, BitmapFormat_8 = 3 };
constexpr size_t kBitmapHeaderSize = 52;

class IBitmap {
public:
    virtual ~IBitmap() = default;
    // Reads a BMP file from memory; data that does not begin with "BM" changes nothing. False for a bad file.
    virtual bool LoadFromMemory(const uint8_t* data, size_t size) = 0;
    virtual void SetWidth(int32_t w) = 0;
    virtual int32_t GetWidth() const = 0;
    virtual void SetHeight(int32_t h) = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetPixelFormat(int32_t code) = 0;
    virtual int32_t GetPixelFormat() const = 0;
    // The pixel address; the address of `row` and the pitch through the out parameters when given.
    virtual uint8_t* Lock(int32_t row, uint8_t** rowAddress, int32_t* pitch) = 0;
    virtual void Unlock(uint8_t* pixels) = 0;
    virtual void Assign(const IBitmap& other) = 0;
    virtual void Free() = 0;
    virtual int32_t GetState() const = 0;
    // Takes over a 32-bit block (header and pixels).
    virtual void Attach(uint8_t* block, size_t size) = 0;
};

class TBitmap final : public IBitmap {
public:
    TBitmap() = default;
    ~TBitmap() override { Free(); }
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    bool LoadFromMemory(const uint8_t* data, size_t size) override;
    void SetWidth(int32_t w) override;
    int32_t GetWidth() const override { return width_; }
    void SetHeight(int32_t h) override;
    int32_t GetHeight() const override { return height_; }
    void SetPixelFormat(int32_t code) override;
    int32_t GetPixelFormat() const override { return format_; }
    uint8_t* Lock(int32_t row, uint8_t** rowAddress, int32_t* pitch) override;
    void Unlock(uint8_t*) override {}
    void Assign(const IBitmap& other) override;
    void Free() override;
    int32_t GetState() const override { return state_; }
    void Attach(uint8_t* block, size_t size) override;

    int32_t Reserved() const { return reserved_; }
    const uint8_t* Pixels() const { return pixels_; }

private:
    void Recompute();
    uint8_t* block_ = nullptr;
    size_t blockSize_ = 0;
    uint8_t* pixels_ = nullptr;
    int32_t state_ = 0;
    int32_t format_ = BitmapFormat_32;
    int32_t width_ = 0, height_ = 0, pitch_ = 0;
    int32_t reserved_ = -1, changes_ = -1;
};

TBitmap* TBitmap_New();
// Bits per pixel of a format code (0 for an unknown one).
int32_t Bitmap_FormatBits(int32_t format);

class IBitmapLoader {
public:
    virtual ~IBitmapLoader() = default;
    virtual bool HasFrames() const = 0;
    virtual int32_t GetFrameCount() const = 0;
    // A new bitmap holding a copy of image n; null when n is not below the frame count.
    virtual TBitmap* GetFrame(int32_t n) const = 0;
};

class BitmapLoader final : public IBitmapLoader {
public:
    BitmapLoader(const uint32_t* pixels, int32_t width, int32_t height);
    ~BitmapLoader() override;
    BitmapLoader(const BitmapLoader&) = delete;
    BitmapLoader& operator=(const BitmapLoader&) = delete;
    bool HasFrames() const override { return false; }
    int32_t GetFrameCount() const override { return block_ ? 1 : 0; }
    TBitmap* GetFrame(int32_t n) const override;

private:
    uint8_t* block_ = nullptr;
    size_t size_ = 0;
};

// A loader over a copy of width x height pixels 0xAARRGGBB (null for a non-positive or oversized image).
BitmapLoader* BitmapLoader_New(const uint32_t* pixels, int32_t width, int32_t height);
