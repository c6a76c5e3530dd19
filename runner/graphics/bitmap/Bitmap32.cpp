// CBitmap32 construction and pixel operations.
#include "runner/graphics/bitmap/Bitmap32.h"

#include "runner/graphics/bitmap/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Builds and edits an image of 0xAARRGGBB values, filled from bitmaps, raw pixels, another image
// or a gradient. Reset decides whether a requested size is usable, and a refusal leaves the image
// invalid and empty, a state the editing methods test before they touch pixels. Bitmap sources go
// through InitFromRGB or InitFromBitmapAlpha, which end in Finish, where the alpha 0 written by
// background removal is what edge smoothing looks for. The limit here, 67108864 pixels or 8192 x
// 8192, bounds both Reset and Resize.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

// Script colour 0x00BBGGRR to an opaque 0xFFRRGGBB.
uint32_t OpaqueFromScript(uint32_t colour)
{
    // Red and blue trade places and green stays: 0x00112233 becomes 0xFF332211. The top byte of
    // the input is dropped.
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

} // namespace

uint32_t Bitmap_LerpColour(uint32_t colour1, uint32_t colour2, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        double a = colour1 >> shift & 0xFF, b = colour2 >> shift & 0xFF;
        // The clamp matters when t lies outside 0 to 1, where a channel could leave the byte range
        // and spill into its neighbour. Bytes 0 and 255 at t = 0.5 give 127.5, which rounds to
        // 128.
        auto v = uint32_t(std::clamp(std::lround(a * (1 - t) + b * t), 0L, 255L));
        out |= v << shift;
    }
    return out;
}

bool CBitmap32::Reset(int32_t width, int32_t height)
{
    // The old image is dropped before the size is checked, so a refused size never leaves stale
    // pixels behind. Callers use Reset(0, 0) on purpose to get the invalid state.
    valid_ = false;
    pixels_.clear();
    width_ = height_ = 0;
    // The product is taken in 64 bits because 65536 x 65536 does not fit in 32.
    if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height), 0);
    valid_ = true;
    return true;
}

CBitmap32::CBitmap32(int32_t width, int32_t height, uint32_t colour)
{
    // A size over the pixel limit leaves the object invalid, so a caller with large sides has to
    // ask IsValid.
    if (Reset(std::max(width, 1), std::max(height, 1))) std::fill(pixels_.begin(), pixels_.end(), OpaqueFromScript(colour));
}

void CBitmap32::InitCopy(const CBitmap32& other) { Assign(other); }

void CBitmap32::Assign(const CBitmap32& other)
{
    valid_ = other.valid_;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
}

void CBitmap32::InitFromPixels(const uint32_t* pixels, int32_t width, int32_t height)
{
    // A null pointer leaves the current image untouched, while a refused size clears it.
    if (pixels && Reset(width, height)) memcpy(pixels_.data(), pixels, pixels_.size() * 4);
}

void CBitmap32::InitSubRect(const CBitmap32& other, int32_t x, int32_t y, int32_t w, int32_t h)
{
    Reset(0, 0);
    // The rectangle must lie wholly inside the source; it is not clipped, and otherwise the image
    // stays invalid. The sums are 64-bit so that a large x plus w cannot wrap round and pass the
    // test.
    if (!other.valid_ || x < 0 || y < 0 || w <= 0 || h <= 0 || int64_t(other.width_) < int64_t(x) + w ||
        int64_t(other.height_) < int64_t(y) + h || !Reset(w, h))
        return;
    for (int32_t row = 0; row < h; ++row)
        memcpy(&pixels_[size_t(row) * size_t(w)], &other.pixels_[size_t(y + row) * size_t(other.width_) + size_t(x)],
               size_t(w) * 4);
}

void CBitmap32::Finish(bool removeBackground, bool smooth)
{
    // Smoothing depends on the transparent pixels that the removal makes, so the smooth flag has
    // no effect without removeBackground.
    if (!removeBackground) return;
    RemoveBackground();
    if (smooth) SmoothEdges();
}

void CBitmap32::InitFromRGB(const IBitmap& bitmap, bool removeBackground, bool smooth)
{
    Reset(0, 0);
    int32_t format = bitmap.GetPixelFormat();
    if (format != BitmapFormat_24 && format != BitmapFormat_32) return;
    auto& source = const_cast<IBitmap&>(bitmap);
    int32_t pitch = 0;
    const uint8_t* pixels = source.Lock(0, nullptr, &pitch);
    if (!pixels || !Reset(bitmap.GetWidth(), bitmap.GetHeight())) return;
    int step = format == BitmapFormat_32 ? 4 : 3;
    for (int32_t y = 0; y < height_; ++y) {
        const uint8_t* row = pixels + size_t(y) * size_t(pitch);
        for (int32_t x = 0; x < width_; ++x) {
            const uint8_t* p = row + size_t(x) * step;
            // The source bytes are blue, green, red; a fourth byte is ignored and alpha is set to
            // 255. Only InitFromBitmapAlpha keeps the stored alpha.
            pixels_[size_t(y) * width_ + x] = 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    source.Unlock(const_cast<uint8_t*>(pixels));
    Finish(removeBackground, smooth);
}

void CBitmap32::InitFromBitmapAlpha(const IBitmap& bitmap, bool removeBackground, bool smooth)
{
    Reset(0, 0);
    if (bitmap.GetPixelFormat() != BitmapFormat_32) return;
    auto& source = const_cast<IBitmap&>(bitmap);
    int32_t pitch = 0;
    const uint8_t* pixels = source.Lock(0, nullptr, &pitch);
    if (!pixels || !Reset(bitmap.GetWidth(), bitmap.GetHeight())) return;
    // Rows are copied one by one because the pitch may differ from width x 4. The bytes blue,
    // green, red, alpha read as 0xAARRGGBB on a little-endian machine.
    for (int32_t y = 0; y < height_; ++y) memcpy(&pixels_[size_t(y) * width_], pixels + size_t(y) * size_t(pitch), size_t(width_) * 4);
    source.Unlock(const_cast<uint8_t*>(pixels));
    Finish(removeBackground, smooth);
}

void CBitmap32::InitFromBitmap(const IBitmap& bitmap, bool removeBackground, bool smooth)
{
    int32_t format = bitmap.GetPixelFormat();
    if (format == BitmapFormat_24 || format == BitmapFormat_32) {
        InitFromRGB(bitmap, removeBackground, smooth);
        return;
    }
    // Other pixel formats go through a temporary TBitmap. InitFromRGB checks the format of that
    // copy again and leaves the image invalid if it is neither 24 nor 32 bits.
    TBitmap copy;
    copy.Assign(bitmap);
    InitFromRGB(copy, removeBackground, smooth);
}

void CBitmap32::InitFromImage(const IBitmap& bitmap, bool removeBackground, bool smooth, bool keepAlpha)
{
    // With keepAlpha a source that is not 32-bit gives an invalid image; there is no fallback to
    // the opaque path.
    if (keepAlpha)
        InitFromBitmapAlpha(bitmap, removeBackground, smooth);
    else
        InitFromBitmap(bitmap, removeBackground, smooth);
}

void CBitmap32::RemoveBackground()
{
    if (!valid_) return;
    // The bottom-left pixel names the background colour. Its alpha is ignored, and every pixel of
    // that colour is cleared, including areas enclosed by the picture.
    uint32_t key = pixels_[size_t(height_ - 1) * width_] & 0xFFFFFFu;
    for (uint32_t& p : pixels_)
        if ((p & 0xFFFFFFu) == key) p &= 0xFFFFFFu;
    BleedIntoTransparent();
}

void CBitmap32::BleedIntoTransparent()
{
    if (!valid_) return;
    auto opaque = [&](int32_t x, int32_t y, uint32_t* out) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        uint32_t p = pixels_[size_t(y) * width_ + x];
        if ((p >> 24) == 0) return false;
        *out = p;
        return true;
    };
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_; ++x) {
            uint32_t& p = pixels_[size_t(y) * width_ + x];
            if ((p >> 24) != 0) continue;
            uint32_t n;
            // The neighbour's colour is stored with alpha 0, so a pixel filled here does not count
            // as opaque for the next one and the bleed stays one pixel wide. Left is tried first,
            // then right, above and below. Such hidden colour shows when filtering blends across
            // the edge.
            if (opaque(x - 1, y, &n) || opaque(x + 1, y, &n) || opaque(x, y - 1, &n) || opaque(x, y + 1, &n)) p = n & 0xFFFFFFu;
        }
}

void CBitmap32::SmoothEdges()
{
    if (!valid_) return;
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_; ++x) {
            if ((pixels_[size_t(y) * width_ + x] >> 24) != 0) continue;
            for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny)
                for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
                    uint32_t& q = pixels_[size_t(ny) * width_ + nx];
                    uint32_t alpha = q >> 24;
                    // Each transparent pixel takes 32 from every neighbour that has at least that
                    // much, so the loss adds up: three transparent neighbours bring 255 down to
                    // 159. A pixel that starts at 255 ends no lower than 31, so it never turns
                    // transparent during the scan.
                    if (alpha >= 32) q = (q & 0xFFFFFFu) | (alpha - 32) << 24;
                }
        }
}

void CBitmap32::SetAlphaFromBitmap(const CBitmap32& other)
{
    if (!valid_ || !other.valid_) return;
    int32_t w = std::min(width_, other.width_), h = std::min(height_, other.height_);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint32_t o = other.pixels_[size_t(y) * other.width_ + x];
            uint32_t grey = ((o >> 16 & 0xFF) + (o >> 8 & 0xFF) + (o & 0xFF)) / 3;
            uint32_t& p = pixels_[size_t(y) * width_ + x];
            // The smaller value wins, so the mask can only lower alpha: grey 60 over alpha 255
            // gives 60, over alpha 40 it stays 40. Pixels outside the common area keep their
            // alpha.
            p = (p & 0xFFFFFFu) | std::min(p >> 24, grey) << 24;
        }
}

void CBitmap32::Resize(int32_t width, int32_t height)
{
    if (!valid_ || (width == width_ && height == height_) || width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels)
        return;
    // Nearest-pixel sampling, rounded down, into a new buffer because the old pixels are still
    // being read. Going from 4 columns to 2 picks columns 0 and 2; from 2 to 4 picks 0, 0, 1, 1.
    std::vector<uint32_t> out(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            out[size_t(y) * width + x] =
                pixels_[size_t(int64_t(y) * height_ / height) * width_ + size_t(int64_t(x) * width_ / width)];
    pixels_.swap(out);
    width_ = width;
    height_ = height;
}

BitmapBox CBitmap32::GetBoundingBox() const
{
    BitmapBox box;
    if (!valid_ || pixels_.empty()) return box;
    // The box starts inside out so that the first visible pixel sets all four sides. If no pixel
    // is visible it is returned that way, for example 9, 9, 0, 0 for a 10 x 10 image.
    box = {width_ - 1, height_ - 1, 0, 0};
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_; ++x)
            if (pixels_[size_t(y) * width_ + x] >> 24) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TBitmap* CBitmap32::CreateTBitmap() const
{
    if (!valid_) return nullptr;
    TBitmap* bitmap = TBitmap_New();
    bitmap->SetPixelFormat(BitmapFormat_32);
    bitmap->SetWidth(width_);
    bitmap->SetHeight(height_);
    int32_t pitch = 0;
    uint8_t* out = bitmap->Lock(0, nullptr, &pitch);
    if (!out) {
        delete bitmap;
        return nullptr;
    }
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_; ++x) {
            uint32_t p = pixels_[size_t(y) * width_ + x];
            uint8_t* q = out + size_t(y) * pitch + size_t(x) * 4;
            // Red goes first here, the reverse of the blue-first order that InitFromRGB reads. The
            // caller owns the returned bitmap.
            q[0] = uint8_t(p >> 16);
            q[1] = uint8_t(p >> 8);
            q[2] = uint8_t(p);
            q[3] = uint8_t(p >> 24);
        }
    return bitmap;
}

void CBitmap32::InitGradient(int32_t width, int32_t height, uint32_t colour1, uint32_t colour2, int32_t kind)
{
    int32_t w = std::max(width, 1), h = std::max(height, 1);
    TBitmap rgb;
    rgb.SetPixelFormat(BitmapFormat_24);
    rgb.SetWidth(w);
    rgb.SetHeight(h);
    int32_t pitch = 0;
    uint8_t* pixels = rgb.Lock(0, nullptr, &pitch);
    if (!pixels) {
        Reset(0, 0);
        return;
    }
    auto put = [&](int32_t x, int32_t y, double t) {
        uint32_t c = Bitmap_LerpColour(colour1, colour2, t); // 0x00BBGGRR
        uint8_t* p = pixels + size_t(y) * pitch + size_t(x) * 3;
        p[0] = uint8_t(c >> 16);
        p[1] = uint8_t(c >> 8);
        p[2] = uint8_t(c);
    };
    // Integer halves, as the kinds are defined; a side of 1 has no half and stays at colour 1.
    auto ratio = [](int32_t a, int32_t b) { return b > 0 ? double(a) / b : 0.0; };
    int32_t half = std::min(w, h) / 2;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) switch (kind) {
            // The divisor is the full width, so the last column stops short of colour 2: a width
            // of 4 gives 0, 0.25, 0.5 and 0.75.
            case 0: put(x, y, double(x) / w); break;
            case 1: put(x, y, double(y) / h); break;
            // The distance to the nearest side, over half the shorter side, makes nested
            // rectangles with colour 2 in the middle.
            case 2: put(x, y, ratio(std::min({x, w - 1 - x, y, h - 1 - y}), half)); break;
            case 3: put(x, y, 0); break;
            // A width of 5 gives 0, 0.5, 1, 0.5, 0 across; a width of 4 gives 0, 0.5, 0.5, 0.
            case 4: put(x, y, ratio(std::min(x, w - 1 - x), w / 2)); break;
            case 5: put(x, y, ratio(std::min(y, h - 1 - y), h / 2)); break;
            default: break;
            }
    if (kind == 3) {
        // Ellipses are painted from the largest inwards, each over the one before, on the colour 1
        // laid down by the first loop. In a 100 x 100 image step 25 has radius 25 and t = 0.5.
        // Since i stays below half, both radii are at least 1 and the divisions below are defined.
        for (int32_t i = 0; i < half; ++i) {
            double rx = (w - 2.0 * i) / 2, ry = (h - 2.0 * i) / 2;
            for (int32_t y = i; y <= h - 1 - i; ++y)
                for (int32_t x = i; x <= w - 1 - i; ++x) {
                    double dx = x - w / 2, dy = y - h / 2;
                    if (dx * dx / (rx * rx) + dy * dy / (ry * ry) <= 1) put(x, y, ratio(i, half));
                }
        }
    }
    InitFromRGB(rgb, false, false);
}
