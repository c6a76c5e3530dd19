// CSprite frames built from images: files and decoded bytes, strips, bitmaps, appended and merged frames,
// copies, and frames read back from their texture pages.
#include "runner/assets/Sprite.h"

#include "runner/assets/AssetFiles.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/bitmap/ImageDecode.h"
#include "runner/graphics/texture/TexturePage.h"

#include <cstring>
#include <strings.h>

// Builds sprite frames from images and brings the data derived from them up to date. A file is
// read and decoded by content, its pixels go through LoadFromPixels to LoadStrip, which cuts them
// into equal frames, and Rebuild then makes textures, page entries, bounding box and masks in that
// order. Methods that add or replace frames end with Rebuild or with the steps of it they need.
// Images and entries belong to the sprite, while size, origin and frame count live in its shape,
// so bitmaps and frameCount must be changed together.
void CSprite::Rebuild()
{
    CreateTextures();
    MakeFrameEntries();
    ComputeBoundingBox();
    MakePreciseMasks();
}

// Chooses the decoder from the bytes, not the file extension. A JPEG or GIF that fails to load
// falls through to the PNG loader, whose result is then the answer.
bool CSprite::LoadFromFile(const char* path, const SpriteImageOptions& options)
{
    if (!path) return false;
    // Skeleton files (".json") need the skeleton wrapper; without it they are tried as images like any file.
    std::vector<uint8_t> bytes;
    if (!Asset_ReadFile(path, &bytes)) return false;
    // This pointer looks into bytes, which therefore has to live until the loaders return.
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    if (Image_IsJPEG(data, size) && LoadJPEG(data, size, options)) return true;
    if (Image_IsGIF(data, size) && LoadGIF(data, size, options)) return true;
    return LoadPNG(data, size, options);
}

bool CSprite::LoadPNG(const uint8_t* data, size_t size, const SpriteImageOptions& options)
{
    int32_t w, h;
    const uint32_t* pixels = PNG_LoadScaled(data, size, &w, &h, false);
    // The && keeps w and h from being read unless decoding gave pixels.
    bool ok = pixels && LoadFromPixels(pixels, w, h, options);
    // Released after LoadFromPixels has finished with the buffer, and on the failure path too.
    PNG_Release();
    return ok;
}

bool CSprite::LoadJPEG(const uint8_t* data, size_t size, const SpriteImageOptions& options)
{
    int32_t w, h;
    std::vector<uint32_t> pixels = JPEG_Decode(data, size, &w, &h);
    // An empty vector means decoding failed, and w and h are not used then. The pixels free
    // themselves on return.
    return !pixels.empty() && LoadFromPixels(pixels.data(), w, h, options);
}

// Follows the same path as the other formats, so options.frames cuts the decoded picture as a
// horizontal strip.
bool CSprite::LoadGIF(const uint8_t* data, size_t size, const SpriteImageOptions& options)
{
    int32_t w, h;
    std::vector<uint32_t> pixels = GIF_Decode(data, size, &w, &h);
    return !pixels.empty() && LoadFromPixels(pixels.data(), w, h, options);
}

bool CSprite::LoadFromPixels(const uint32_t* pixels, int32_t w, int32_t h, const SpriteImageOptions& options)
{
    SpriteShape& shape = Shape();
    std::unique_ptr<BitmapLoader> loader(BitmapLoader_New(pixels, w, h));
    if (loader) LoadStrip(*loader, options.removeBackground, options.smooth, options.frames, options.keepAlpha);
    // Stored after LoadStrip, which calls Clear, and before Rebuild, so that the box and masks are
    // worked out with these options in place.
    shape.xOrigin = options.xOrigin;
    shape.yOrigin = options.yOrigin;
    shape.precise = options.precise;
    shape.bboxMode = SpriteBBox_Automatic;
    preload = true;
    Rebuild();
    return true;
}

void CSprite::LoadStrip(const IBitmapLoader& loader, bool removeBackground, bool smoothEdges, int32_t frames, bool keepAlpha)
{
    SpriteShape& shape = Shape();
    // The unique_ptr takes over the bitmap the loader returns, so each early return below frees
    // it.
    std::unique_ptr<TBitmap> image(loader.GetFrame(0));
    // Clearing comes before the checks, so a picture that cannot be used leaves an empty sprite
    // instead of the former frames.
    Clear();
    transparent = removeBackground;
    smooth = smoothEdges;
    if (!image) {
        Console_Output("CSprite::LoadStrip :: Unable to load sprite data\n");
        return;
    }
    if (frames < 1) frames = 1;
    // Integer division drops left-over columns: 100 columns in 3 frames give 33 each and the last
    // column is unused. 4 columns in 8 frames give 0, which is refused below.
    int32_t frameWidth = image->GetWidth() / frames, frameHeight = image->GetHeight();
    CBitmap32 whole;
    // keepAlpha overrides the other two options for the pixels, though transparent and smooth
    // above still record what was asked for.
    if (keepAlpha)
        whole.InitFromImage(*image, false, false, true);
    else
        whole.InitFromImage(*image, removeBackground, smoothEdges, false);
    // The pixels are now in whole, so the source is released before the frames add their own
    // copies.
    image.reset();
    if (frameWidth < 1 || !whole.IsValid()) {
        // More frames than columns: no frame can be cut.
        Console_Output("CSprite::LoadStrip :: Unable to load sprite data\n");
        return;
    }
    // The shape is given its count and size after both checks, so a failed cut does not announce
    // frames that do not exist.
    shape.frameCount = frames;
    shape.width = frameWidth;
    shape.height = frameHeight;
    for (int32_t i = 0; i < frames; ++i) {
        auto frame = std::make_unique<CBitmap32>();
        // Frames lie side by side in one row: with frameWidth 32, frame 2 starts at column 64.
        frame->InitSubRect(whole, i * frameWidth, 0, frameWidth, frameHeight);
        bitmaps.push_back(std::move(frame));
    }
}

// Replaces whatever the sprite held with a single frame as large as the bitmap.
void CSprite::SetFromBitmap(const TBitmap& bitmap, bool precise_, bool transparent_, bool smooth_, bool preload_,
                            int32_t xOrigin_, int32_t yOrigin_, bool keepAlpha)
{
    SpriteShape& shape = Shape();
    Clear();
    auto frame = std::make_unique<CBitmap32>();
    frame->InitFromImage(bitmap, transparent_, smooth_, keepAlpha);
    transparent = transparent_;
    smooth = smooth_;
    preload = preload_;
    shape.precise = precise_;
    shape.xOrigin = xOrigin_;
    shape.yOrigin = yOrigin_;
    shape.bboxMode = SpriteBBox_Automatic;
    // An image that did not convert adds no frame and sets no size, but Rebuild still runs on the
    // emptied sprite.
    if (frame->IsValid()) {
        shape.width = frame->GetWidth();
        shape.height = frame->GetHeight();
        shape.frameCount = 1;
        bitmaps.push_back(std::move(frame));
    }
    Rebuild();
}

void CSprite::AddFrameFromBitmap(const TBitmap& bitmap, bool removeBackground, bool smoothEdges, bool keepAlpha)
{
    SpriteShape& shape = Shape();
    // A sprite drawing from shared page entries has no bitmaps to append to: its frames are read back first,
    // and one whose pages cannot be read is left as it is.
    if (shape.kind != SpriteKind_Bitmap || (SharesEntries() && !CopyFramesToBitmaps())) return;
    auto frame = std::make_unique<CBitmap32>();
    frame->InitFromImage(bitmap, removeBackground, smoothEdges, keepAlpha);
    // Checked before the shape is touched, so a bad image changes neither size nor frame count.
    if (!frame->IsValid()) return;
    // The first frame fixes the sprite's size and later ones are resized to it: a 64 by 48 image
    // added to a 32 by 32 sprite becomes 32 by 32.
    if (shape.frameCount == 0) {
        shape.width = frame->GetWidth();
        shape.height = frame->GetHeight();
    }
    frame->Resize(shape.width, shape.height);
    bitmaps.push_back(std::move(frame));
    shape.frameCount = int32_t(bitmaps.size());
    // The old list has one entry per old frame, so it is dropped and Rebuild makes a new one. If
    // the list was shared, reset gives up this sprite's hold on it and the other sprites keep
    // theirs.
    FreeOwnEntries();
    entries.reset();
    Rebuild();
}

// Appends copies of the other sprite's frames after this one's, resized to this sprite's size: 3
// frames merged with 2 give 5. Both sprites need frame images of their own, so page-only sprites
// are reported and refused.
void CSprite::Merge(const CSprite& other)
{
    SpriteShape& shape = Shape();
    if (shape.frameCount == 0) {
        shape.width = other.Shape().width;
        shape.height = other.Shape().height;
    }
    if (bitmaps.empty()) {
        Error_ReportRuntime("sprite_merge() requires the destination sprite to have been duplicated", false);
        return;
    }
    if (other.bitmaps.empty()) {
        Error_ReportRuntime("sprite_merge() requires the source sprite to have been duplicated", false);
        return;
    }
    for (const auto& b : other.bitmaps) {
        auto frame = std::make_unique<CBitmap32>();
        frame->InitCopy(*b);
        frame->Resize(shape.width, shape.height);
        bitmaps.push_back(std::move(frame));
    }
    shape.frameCount = int32_t(bitmaps.size());
    Rebuild();
}

void CSprite::SetAlphaFromSprite(const CSprite& other)
{
    if (other.Shape().frameCount < 1) return;
    if (SharesEntries()) {
        Error_ReportRuntime("sprite_set_alpha_from_sprite() requires the destination sprite to have been duplicated", false);
        return;
    }
    if (other.SharesEntries() || other.bitmaps.empty()) {
        Error_ReportRuntime("sprite_set_alpha_from_sprite() requires the source sprite to have been duplicated", false);
        return;
    }
    // Source frames repeat when there are fewer of them: 5 frames with a source of 2 use 0, 1, 0,
    // 1, 0. The check above for an empty source also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < bitmaps.size(); ++i) bitmaps[i]->SetAlphaFromBitmap(*other.bitmaps[i % other.bitmaps.size()]);
    // The pixels changed but not the size or count, so textures and entries are remade without the
    // box and mask steps of Rebuild.
    CreateTextures();
    MakeFrameEntries();
}

void CSprite::Assign(const CSprite& other)
{
    SpriteShape& shape = Shape();
    const SpriteShape& from = other.Shape();
    // The self test must come before Clear, which would otherwise wipe the source. A source of
    // another kind leaves this sprite untouched.
    if (from.kind != SpriteKind_Bitmap || &other == this) return;
    Clear();
    shape.width = from.width;
    shape.height = from.height;
    shape.bboxLeft = from.bboxLeft;
    shape.bboxTop = from.bboxTop;
    shape.bboxRight = from.bboxRight;
    shape.bboxBottom = from.bboxBottom;
    transparent = other.transparent;
    smooth = other.smooth;
    preload = other.preload;
    shape.bboxMode = from.bboxMode;
    shape.precise = from.precise;
    shape.xOrigin = from.xOrigin;
    shape.yOrigin = from.yOrigin;
    shape.frameCount = from.frameCount;
    cullRadius = other.cullRadius;
    // Copying the shared_ptr makes both sprites use one entry list. ownEntries false marks it as
    // borrowed, which is what SharesEntries looks at.
    if (other.SharesEntries()) {
        entries = other.entries;
        ownEntries = false;
    }
    for (const auto& b : other.bitmaps) {
        auto copy = std::make_unique<CBitmap32>();
        // Own images are copied one by one, so later edits to either sprite do not reach the
        // other.
        copy->InitCopy(*b);
        bitmaps.push_back(std::move(copy));
    }
    CreateTextures();
    // Borrowed entries are already in place; frames with their own textures need new whole-texture
    // entries.
    if (!other.SharesEntries()) MakeFrameEntries();
    // The box and cull radius were copied above, so of the collision data the masks alone are made
    // anew.
    MakePreciseMasks();
}

namespace {

// The page image of a texture id decoded to 0xAARRGGBB pixels; false when the page keeps no image.
bool DecodePage(int textureId, DecodedImage* out)
{
    DeviceTexture* record = Texture_GetDeviceTexture(textureId);
    if (!record) return false;
    // The record's owned data takes precedence over the plain source pointer when both are set.
    const uint8_t* source = record->ownedSource ? record->ownedSource : record->source;
    const char* reason = nullptr;
    // Other pixel kinds are refused even if they decode, because the caller reads the result as
    // 32-bit words.
    return source && TextureImage_Decode(source, record->sourceSize, out, &reason) && out->kind == TextureKind_ARGB8;
}

} // namespace

// Reads each frame back from its texture page into a new image. Entries and textures are left
// alone, so a caller that goes on to change the frames must drop the entries and rebuild, as
// AddFrameFromBitmap does.
bool CSprite::CopyFramesToBitmaps()
{
    SpriteShape& shape = Shape();
    if (shape.kind != SpriteKind_Bitmap) return false;
    // Frames gather in a local list, so one unreadable page returns false with bitmaps unchanged.
    std::vector<std::unique_ptr<CBitmap32>> frames;
    for (int32_t f = 0; f < shape.frameCount; ++f) {
        TexturePageEntry* e = entries && size_t(f) < entries->size() ? (*entries)[size_t(f)] : nullptr;
        DecodedImage page;
        if (!e || !DecodePage(e->texture, &page)) return false;
        // At least 1 by 1, so the pixel buffer is not empty even for an entry without a size.
        int32_t bw = std::max<int32_t>(e->boundingWidth, 1), bh = std::max<int32_t>(e->boundingHeight, 1);
        // Zero is fully transparent, which is what the margins outside the entry's target area
        // keep.
        std::vector<uint32_t> pixels(size_t(bw) * size_t(bh), 0);
        const auto* src = reinterpret_cast<const uint32_t*>(page.pixels.data());
        for (int32_t y = 0; y < e->sourceHeight; ++y)
            for (int32_t x = 0; x < e->sourceWidth; ++x) {
                // Maps the page to the frame: with sourceX 100 and targetX 4, page column 100
                // lands in frame column 4, and columns 0 to 3 stay transparent.
                int32_t px = e->sourceX + x, py = e->sourceY + y, tx = e->targetX + x, ty = e->targetY + y;
                // Pixels outside the page or the frame are skipped, and negatives are caught
                // before the casts to size_t would turn them into huge indexes.
                if (px < 0 || py < 0 || px >= page.width || py >= page.height || tx < 0 || ty < 0 || tx >= bw || ty >= bh)
                    continue;
                pixels[size_t(ty) * size_t(bw) + size_t(tx)] = src[size_t(py) * size_t(page.width) + size_t(px)];
            }
        auto frame = std::make_unique<CBitmap32>();
        frame->InitFromPixels(pixels.data(), bw, bh);
        frames.push_back(std::move(frame));
    }
    bitmaps = std::move(frames);
    return true;
}

TBitmap* CSprite::GetFrameBitmap(int32_t frame) const
{
    SpriteShape& shape = Shape();
    // The frame is not wrapped here: an index out of range gives null. bitmaps is checked besides
    // frameCount, because a sprite drawing from page entries can have frames without images.
    if (shape.kind != SpriteKind_Bitmap || frame < 0 || frame >= shape.frameCount || size_t(frame) >= bitmaps.size())
        return nullptr;
    return bitmaps[size_t(frame)]->CreateTBitmap();
}

BitmapBox CSprite::GetFrameBounds(int32_t frame) const
{
    SpriteShape& shape = Shape();
    BitmapBox box;
    if (frame < 0 || frame >= shape.frameCount || shape.kind == SpriteKind_Skeleton) return box;
    // Entries take precedence over images, and a frame whose entry is null returns the default box
    // without trying its bitmap.
    if (entries && !entries->empty()) {
        // The box is the entry's target area: targetX 4 with sourceWidth 20 runs from 4 to 24.
        if (const TexturePageEntry* e = size_t(frame) < entries->size() ? (*entries)[size_t(frame)] : nullptr)
            box = {e->targetX, e->targetY, e->targetX + e->sourceWidth, e->targetY + e->sourceHeight};
        return box;
    }
    if (shape.kind == SpriteKind_Bitmap && size_t(frame) < bitmaps.size())
        box = bitmaps[size_t(frame)]->GetBoundingBox();
    return box;
}
