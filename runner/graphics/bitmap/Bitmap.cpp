// TBitmap (a block of header and rows, with a BMP reader) and BitmapLoader (one 32-bit image).
#include "runner/graphics/bitmap/Bitmap.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Holds images as a single heap block of header and rows, and moves them between BMP data, raw
// 32-bit pixels and bitmap objects. TBitmap gets its block in one of four ways: Lock allocates it
// on demand, Attach takes one over, Assign copies one, and LoadFromMemory builds one from a BMP.
// BitmapLoader keeps its own block and gives out copies through GetFrame. A block has one owner,
// which frees it, and header numbers are stored with the lowest byte first.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// Pixels larger than this are refused, so a forged header cannot ask for an unbounded block.
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 26;

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes. An unknown format has 0 bits and gives a pitch of 0.
int64_t PitchOf(int32_t width, int32_t format)
{
    int32_t bits = Bitmap_FormatBits(format);
    if (bits == 32) return int64_t(width) * 4;
    return (int64_t(width) * bits + 31) / 32 * 4;
}

// A new block of header and zeroed pixels for a 32-bit image.
uint8_t* NewBlock32(int32_t width, int32_t height, size_t* size)
{
    *size = kBitmapHeaderSize + size_t(width) * size_t(height) * 4;
    auto* block = static_cast<uint8_t*>(calloc(1, *size));
    if (!block) return nullptr;
    block[0] = 'B';
    block[1] = 'M';
    Put32(block + 2, uint32_t(*size));
    Put32(block + 10, kBitmapHeaderSize);
    Put32(block + 14, 40);
    // Attach reads the width, height and pixel offset back from these places, so they must agree
    // with the allocated size.
    Put32(block + 18, uint32_t(width));
    Put32(block + 22, uint32_t(height));
    block[26] = 1;
    block[28] = 32;
    return block;
}

} // namespace

int32_t Bitmap_FormatBits(int32_t format)
{
    switch (format) {
    case BitmapFormat_32: return 32;
    case BitmapFormat_24: return 24;
    case BitmapFormat_8: return 8;
    default: return 0;
    }
}

TBitmap* TBitmap_New() { return new TBitmap(); }

void TBitmap::Recompute()
{
    int64_t pitch = PitchOf(width_, format_);
    // A pitch that is not positive or does not fit 32 bits becomes 0, which makes Lock refuse to
    // allocate.
    pitch_ = pitch > 0 && pitch <= INT32_MAX ? int32_t(pitch) : 0;
    ++changes_;
}

void TBitmap::SetWidth(int32_t w)
{
    width_ = w;
    Recompute();
}

void TBitmap::SetHeight(int32_t h)
{
    height_ = h;
    Recompute();
}

void TBitmap::SetPixelFormat(int32_t code)
{
    format_ = code;
    Recompute();
}

// The first call allocates zeroed pixels from the width, height and format set so far; later calls
// return the same block. A row out of range gives a null row address, but the pixel address is
// still returned.
uint8_t* TBitmap::Lock(int32_t row, uint8_t** rowAddress, int32_t* pitch)
{
    if (!block_) {
        // The product is taken in 64 bits so that large sides cannot wrap past the limit of
        // 67108864 pixels, or 8192 x 8192.
        if (width_ <= 0 || height_ <= 0 || pitch_ <= 0 || int64_t(width_) * height_ > kMaxBitmapPixels) return nullptr;
        blockSize_ = size_t(pitch_) * size_t(height_) + kBitmapHeaderSize;
        block_ = static_cast<uint8_t*>(calloc(1, blockSize_));
        if (!block_) {
            blockSize_ = 0;
            return nullptr;
        }
        Put32(block_ + 10, kBitmapHeaderSize);
        pixels_ = block_ + kBitmapHeaderSize;
    }
    if (pitch) *pitch = pitch_;
    if (rowAddress) *rowAddress = row >= 0 && row < height_ ? pixels_ + size_t(row) * size_t(pitch_) : nullptr;
    return pixels_;
}

// Width, height and format are kept, so a later Lock allocates a blank image of the same size.
void TBitmap::Free()
{
    free(block_);
    block_ = nullptr;
    pixels_ = nullptr;
    blockSize_ = 0;
    ++changes_;
}

// Ownership of the block passes to this bitmap on every path; a block too short for a header is
// freed at once.
void TBitmap::Attach(uint8_t* block, size_t size)
{
    Free();
    if (!block || size < kBitmapHeaderSize) {
        free(block);
        return;
    }
    block_ = block;
    blockSize_ = size;
    width_ = int32_t(Le32(block + 18));
    height_ = int32_t(Le32(block + 22));
    format_ = BitmapFormat_32;
    pitch_ = width_ * 4;
    uint32_t offset = Le32(block + 10);
    // Dividing the room avoids an overflowing product: a 132-byte block with offset 52 and width
    // 10 has 80 / 4 / 10 = 2 rows, so a height of 3 is refused. The offset is tested first to keep
    // the subtraction from wrapping, and width 0 divides by 1.
    if (width_ < 0 || height_ < 0 || offset > size || (size - offset) / 4 / (width_ ? width_ : 1) < size_t(height_)) {
        // A header that does not match its block: keep the block, show no pixels.
        width_ = height_ = pitch_ = 0;
        offset = uint32_t(kBitmapHeaderSize);
    }
    pixels_ = block + offset;
    ++changes_;
}

void TBitmap::Assign(const IBitmap& other)
{
    Free();
    width_ = other.GetWidth();
    height_ = other.GetHeight();
    ++changes_;
    // Pixels are copied only from another TBitmap that has a block; any other source passes on
    // just its width and height.
    const auto* src = dynamic_cast<const TBitmap*>(&other);
    if (!src || !src->block_) return;
    block_ = static_cast<uint8_t*>(malloc(src->blockSize_));
    if (!block_) return;
    memcpy(block_, src->block_, src->blockSize_);
    blockSize_ = src->blockSize_;
    format_ = src->format_;
    pitch_ = src->pitch_;
    // The pixel pointer is moved to the same offset in the new block, since an image loaded from a
    // file may have its pixels beyond the 52-byte header.
    pixels_ = block_ + (src->pixels_ - src->block_);
}

bool TBitmap::LoadFromMemory(const uint8_t* data, size_t size)
{
    if (!data || size < 2 || data[0] != 'B' || data[1] != 'M') return false;
    // A BMP's 14-byte file header and 40-byte info header make 54 bytes, so the fixed header reads
    // below stay inside the data.
    if (size < 54) return false;
    uint32_t offset = Le32(data + 10), dibSize = Le32(data + 14);
    int32_t width = int32_t(Le32(data + 18)), height = int32_t(Le32(data + 22));
    uint16_t bits = Le16(data + 28);
    uint32_t compression = Le32(data + 30);
    bool topDown = height < 0;
    // A negative height means the rows are stored top row first. INT32_MIN has no positive
    // counterpart, so it becomes 0 and is refused below.
    if (topDown) height = height == INT32_MIN ? 0 : -height;
    int32_t format = bits == 32 ? BitmapFormat_32 : bits == 24 ? BitmapFormat_24 : bits == 8 ? BitmapFormat_8 : -1;
    if (format < 0 || (compression != 0 && !(compression == 3 && bits == 32)) || width <= 0 || height <= 0 ||
        int64_t(width) * height > kMaxBitmapPixels)
        return false;
    int64_t pitch = PitchOf(width, format);
    // All rows must lie inside the data. The pitch cannot be 0 here, as the width is positive and
    // the format is known.
    if (offset > size || int64_t(size - offset) / pitch < height) return false;

    if (format == BitmapFormat_8) {
        // Each index takes its colour-table entry (blue, green, red, unused) with alpha 255.
        uint32_t tableAt = 14 + dibSize, used = Le32(data + 46);
        uint32_t entries = used == 0 || used > 256 ? 256 : used;
        // The colour table must fit between the headers and the pixels; 256 entries need 1024
        // bytes. dibSize is tested as well because 14 + dibSize can wrap: 0xFFFFFFF8 would give 6.
        if (dibSize > size || tableAt > offset || (offset - tableAt) / 4 < entries) return false;
        size_t blockSize;
        uint8_t* block = NewBlock32(width, height, &blockSize);
        if (!block) return false;
        auto* out = block + kBitmapHeaderSize;
        for (int32_t y = 0; y < height; ++y) {
            // Bottom-up files are flipped here: with height 3, output row 0 reads file row 2.
            const uint8_t* row = data + offset + size_t(topDown ? y : height - 1 - y) * size_t(pitch);
            for (int32_t x = 0; x < width; ++x) {
                uint32_t index = row[x];
                // An index beyond the table becomes opaque black instead of reading past the
                // entries.
                uint32_t colour = index < entries ? (Le32(data + tableAt + 4 * index) & 0xFFFFFFu) : 0;
                Put32(out + (size_t(y) * width + x) * 4, colour | 0xFF000000u);
            }
        }
        Attach(block, blockSize);
        return true;
    }

    // The file's header and rows become the block; rows are put top row first.
    auto* block = static_cast<uint8_t*>(malloc(size));
    // The copy is made before Free, so a failed allocation leaves the old image in place.
    if (!block) return false;
    memcpy(block, data, size);
    Free();
    block_ = block;
    blockSize_ = size;
    width_ = width;
    height_ = height;
    format_ = format;
    pitch_ = int32_t(pitch);
    pixels_ = block + offset;
    if (!topDown) {
        auto* scratch = static_cast<uint8_t*>(malloc(size_t(pitch)));
        if (!scratch) return false;
        // Rows are swapped in pairs from the outside in; with height 5 there are two swaps and the
        // middle row stays.
        for (int32_t y = 0; y < height / 2; ++y) {
            uint8_t* a = pixels_ + size_t(y) * size_t(pitch);
            uint8_t* b = pixels_ + size_t(height - 1 - y) * size_t(pitch);
            memcpy(scratch, a, size_t(pitch));
            memcpy(a, b, size_t(pitch));
            memcpy(b, scratch, size_t(pitch));
        }
        free(scratch);
    }
    ++changes_;
    return true;
}

BitmapLoader::BitmapLoader(const uint32_t* pixels, int32_t width, int32_t height)
{
    // A refused image leaves block_ null, so GetFrameCount returns 0 and GetFrame returns null.
    if (!pixels || width <= 0 || height <= 0 || int64_t(width) * height > kMaxBitmapPixels) return;
    block_ = NewBlock32(width, height, &size_);
    if (block_) memcpy(block_ + kBitmapHeaderSize, pixels, size_t(width) * size_t(height) * 4);
}

BitmapLoader::~BitmapLoader() { free(block_); }

TBitmap* BitmapLoader::GetFrame(int32_t n) const
{
    if (n < 0 || n >= GetFrameCount()) return nullptr;
    // Attach takes ownership of what it is given, so each bitmap needs its own copy. The caller
    // owns the returned bitmap, which may outlive the loader.
    auto* copy = static_cast<uint8_t*>(malloc(size_));
    if (!copy) return nullptr;
    memcpy(copy, block_, size_);
    TBitmap* bitmap = TBitmap_New();
    bitmap->Attach(copy, size_);
    return bitmap;
}

// Null comes back only when the loader object itself cannot be allocated; a refused image gives a
// loader with no frames.
BitmapLoader* BitmapLoader_New(const uint32_t* pixels, int32_t width, int32_t height)
{
    auto* loader = new (std::nothrow) BitmapLoader(pixels, width, height);
    return loader;
}
