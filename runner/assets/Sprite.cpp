// CSprite: clearing, the SPRT record, own textures and frame entries, texture handles, boxes and the culling radius.
#include "runner/assets/Sprite.h"

#include "runner/assets/SkeletonSprite.h"
#include "runner/core/Console.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Bounds-checked little-endian words of the loaded data file.
struct FileWords {
    const uint8_t* file;
    size_t size;
    // Turns false at the first read outside the file and stays so. A caller can read a run of
    // words, which give 0 when out of range, and check once at the end.
    bool ok = true;
    // Compares by subtraction so that a huge offset cannot wrap round: with size 100, at 98 and
    // width 4, only 2 bytes remain and the test fails.
    bool fits(size_t at, size_t width) const { return at <= size && width <= size - at; }
    int32_t i32(size_t at)
    {
        if (!fits(at, 4)) {
            ok = false;
            return 0;
        }
        const uint8_t* p = file + at;
        // Built from unsigned bytes so that shifting the top byte never overflows a signed
        // integer.
        return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    }
    float f32(size_t at)
    {
        int32_t bits = i32(at);
        float v;
        // Reinterprets the bits as a float; a cast would convert the number instead.
        memcpy(&v, &bits, 4);
        return v;
    }
};

} // namespace

CSprite::CSprite(int32_t index) : index_(index) { Shapes_MakeSprite(index); }

CSprite::~CSprite() { FreeOwn(); }

// Frees only entries this sprite made itself. The list goes before the store because it holds
// plain pointers into it; a list of texture page entries from the file is left alone.
void CSprite::FreeOwnEntries()
{
    if (ownEntries) entries.reset();
    ownEntryStore.clear();
    ownEntries = false;
}

void CSprite::FreeTextures()
{
    for (int32_t& id : textures) {
        if (id >= 0) Texture_Delete(id);
        // The slot stays, marked -1, so frame indices remain valid and a second call deletes
        // nothing twice.
        id = -1;
    }
}

void CSprite::FreeOwn()
{
    FreeVectorData();
    skeleton.reset();
    FreeOwnEntries();
    bitmaps.clear();
    FreeTextures();
    textures.clear();
    entries.reset();
}

void CSprite::Clear()
{
    FreeOwn();
    Shape() = SpriteShape{};
    transparent = true;
    smooth = false;
    preload = true;
    name = nullptr;
    vectorFromFile = false;
}

bool CSprite::Load(const SpriteRecord& record)
{
    // Taken before Clear, which assigns a fresh shape into the same object, so the reference stays
    // good.
    SpriteShape& shape = Shape();
    Clear();
    FileWords w{record.file, record.fileSize};
    size_t at = record.offset;
    shape.width = w.i32(at + 4);
    shape.height = w.i32(at + 8);
    shape.bboxLeft = w.i32(at + 12);
    shape.bboxRight = w.i32(at + 16);
    shape.bboxBottom = w.i32(at + 20);
    shape.bboxTop = w.i32(at + 24);
    transparent = w.i32(at + 28) != 0;
    smooth = w.i32(at + 32) != 0;
    preload = w.i32(at + 36) != 0;
    shape.bboxMode = w.i32(at + 40);
    shape.precise = w.i32(at + 44) != 0;
    shape.xOrigin = w.i32(at + 48);
    shape.yOrigin = w.i32(at + 52);
    int32_t n = w.i32(at + 56);
    // One check covers all the fixed fields above. By now the old contents are gone and the shape
    // holds the new values, so a false result does not mean an unchanged sprite.
    if (!w.ok) return false;

    size_t block = at + 60;
    // A count of -1 marks the extended record, in which the sprite kind, and in the newer format a
    // playback speed, come before the kind's own data. Any other negative count is rejected.
    if (n == -1) {
        shape.kind = w.i32(at + 64);
        block = at + 68;
        if (record.newerFormat) {
            playbackSpeed = w.f32(at + 68);
            block = at + 72;
        }
        n = 0;
    } else if (n < 0) {
        return false;
    }
    if (!w.ok) return false;

    if (shape.kind == SpriteKind_Vector) {
        // One skipped word, then the vector data block, which runs at most to the end of the file.
        vectorFromFile = true;
        size_t start = block + 4;
        // Guards the subtraction below, which would wrap for a start beyond the end of the file.
        if (start <= record.fileSize)
            LoadVector(record.file + start, record.fileSize - start, shape.xOrigin, shape.yOrigin);
        return true;
    }
    if (shape.kind == SpriteKind_Skeleton) {
        shape.frameCount = kSkeletonFrameCount;
        // A skipped word, the JSON, atlas and image lengths, the page size, then the three blocks.
        int32_t json = w.i32(block + 4), atlasText = w.i32(block + 8), image = w.i32(block + 12);
        int32_t pageWidth = w.i32(block + 16), pageHeight = w.i32(block + 20);
        size_t data = block + 24;
        // Added in 64 bits, since three lengths of up to 32 bits can exceed 32 bits together. The
        // clamp to SIZE_MAX below keeps the sum from being cut short where size_t is narrower.
        uint64_t total = uint64_t(uint32_t(json)) + uint32_t(atlasText) + uint32_t(image);
        if (!w.ok || json < 0 || atlasText < 0 || image < 0 || !w.fits(data, size_t(std::min<uint64_t>(total, SIZE_MAX)))) {
            Console_Output("Error: skeleton data of sprite does not lie inside the file\n");
            // Counts as loaded all the same: the sprite keeps its size and kind but has no
            // skeleton to draw.
            return true;
        }
        auto made = std::make_unique<CSkeletonSprite>();
        if (made->CreateFromData(record.file + data, size_t(json), size_t(atlasText), size_t(image), pageWidth, pageHeight)) {
            shape.skeletonData = made->data; // the shape's, which an instance's pose reads
            skeleton = std::move(made);
        }
        return true;
    }
    if (shape.kind != SpriteKind_Bitmap) return false;

    // n was set to 0 for the extended record, so the original word is read again to tell that from
    // a real count of 0. Only the extended, newer record has its frame count here.
    if (record.newerFormat && n == 0 && w.i32(at + 56) == -1) {
        n = w.i32(block);
        block += 4;
        if (!w.ok || n < 0) return false;
    }
    // Room for n offsets and the mask count after them: 3 frames need 16 bytes. Checked before the
    // list is allocated, so a false count cannot ask for more than the file could hold.
    if (!w.fits(block, (size_t(n) + 1) * 4)) return false;
    shape.frameCount = n;
    entries = std::make_shared<std::vector<TexturePageEntry*>>(size_t(n), nullptr);
    for (int32_t i = 0; i < n; ++i) {
        uint32_t offset = uint32_t(w.i32(block + 4 * size_t(i)));
        // A zero offset leaves a null entry, so the frame keeps its place in the list but has no
        // image.
        if (offset == 0) continue;
        TexturePageEntry* entry = TexturePage_FromOffset(record.file, record.fileSize, offset);
        if (!entry) return false;
        (*entries)[size_t(i)] = entry;
    }
    block += 4 * size_t(n);
    int32_t m = w.i32(block);
    if (!w.ok || m < 0) return false;
    if (m >= 1) {
        // The packed masks must lie inside the file before anything reads them.
        if (shape.width <= 0 || shape.height <= 0) return false;
        // One mask is below 2^59 bytes; the count is checked by division so the product cannot wrap.
        uint64_t perMask = uint64_t(shape.height) * ((uint64_t(shape.width) + 7) / 8);
        size_t room = block + 4 <= record.fileSize ? record.fileSize - (block + 4) : 0;
        if (block + 4 > record.fileSize || uint64_t(m) > room / perMask) return false;
        shape.storedMaskCount = m;
        // Points into the loaded file without copying, so the file's memory must outlive the
        // shape's use of the masks.
        shape.storedMasks = record.file + block + 4;
    }
    ComputeCullRadius();
    return true;
}

// Takes the distance from the origin to the farthest corner, rounded up. A 30 by 40 sprite gives
// 50 with its origin at a corner and 25 with it in the centre.
void CSprite::ComputeCullRadius()
{
    SpriteShape& shape = Shape();
    float best = 0;
    const float w = float(shape.width), h = float(shape.height);
    const float corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (const auto& c : corners) {
        float dx = c[0] - float(shape.xOrigin), dy = c[1] - float(shape.yOrigin);
        float d = std::ceil(std::sqrt(dx * dx + dy * dy));
        if (d > best) best = d;
    }
    // Limited before the cast, because converting a float beyond the int32_t range is undefined.
    cullRadius = best < 2147483647.0f ? int32_t(best) : 2147483647;
}

// Makes one texture per frame from the sprite's own bitmaps. Frames without a valid bitmap keep
// -1, and a sprite that shares its entries gets none.
void CSprite::CreateTextures()
{
    SpriteShape& shape = Shape();
    FreeTextures();
    if (SharesEntries()) return;
    textures.assign(size_t(shape.frameCount > 0 ? shape.frameCount : 0), -1);
    for (size_t i = 0; i < textures.size() && i < bitmaps.size(); ++i) {
        const CBitmap32* b = bitmaps[i].get();
        if (!b || !b->IsValid()) continue;
        textures[i] = Texture_Create(b->GetWidth(), b->GetHeight(), b->GetBits(), b->GetByteSize());
    }
}

// Builds one entry per bitmap, covering the whole image. Run it after CreateTextures, since the
// texture ids are copied here and not looked up later. A missing bitmap still gets an entry, of
// size zero, so frame numbers stay aligned.
void CSprite::MakeFrameEntries()
{
    if (SharesEntries()) return;
    FreeOwnEntries();
    entries = std::make_shared<std::vector<TexturePageEntry*>>();
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const CBitmap32* b = bitmaps[i].get();
        TexturePageEntry e;
        auto w = int16_t(b ? b->GetWidth() : 0), h = int16_t(b ? b->GetHeight() : 0);
        e.sourceWidth = e.targetWidth = e.boundingWidth = w;
        e.sourceHeight = e.targetHeight = e.boundingHeight = h;
        e.texture = int16_t(i < textures.size() ? textures[i] : -1);
        // Each entry is allocated on its own, so the pointers in the list stay valid while the
        // store grows.
        ownEntryStore.push_back(std::make_unique<TexturePageEntry>(e));
        entries->push_back(ownEntryStore.back().get());
    }
    ownEntries = true;
}

// Brings any frame number into range, as the remainder keeps the sign of the frame: with 4 frames,
// 5 gives 1, and -1 gives -1 + 4 = 3. Without frames it returns -1 and avoids a division by zero.
int32_t CSprite::WrapFrame(int32_t frame) const
{
    SpriteShape& shape = Shape();
    if (shape.frameCount < 1) return -1;
    int32_t f = frame % shape.frameCount;
    return f < 0 ? f + shape.frameCount : f;
}

// Returns one of two kinds of number: a texture page handle for shared entries, a plain texture id
// for the sprite's own textures. -1 means there is none.
int64_t CSprite::GetTexture(int32_t frame) const
{
    SpriteShape& shape = Shape();
    if (shape.kind != SpriteKind_Bitmap || shape.frameCount < 1) return -1;
    int32_t f = WrapFrame(frame);
    if (SharesEntries()) {
        TexturePageEntry* e = size_t(f) < entries->size() ? (*entries)[size_t(f)] : nullptr;
        return e ? TexturePage_Handle(e) : -1;
    }
    return size_t(f) < textures.size() ? textures[size_t(f)] : -1;
}

TexturePageEntry* CSprite::GetFrameEntry(int32_t frame) const
{
    int32_t f = WrapFrame(frame);
    if (f < 0 || !entries || size_t(f) >= entries->size()) return nullptr;
    return (*entries)[size_t(f)];
}

int32_t CSprite::GetFrameTextureId(int32_t frame) const
{
    int32_t f = WrapFrame(frame);
    return f >= 0 && size_t(f) < textures.size() ? textures[size_t(f)] : -1;
}

void CSprite::ComputeBoundingBox()
{
    SpriteShape& shape = Shape();
    // Done before the mode is looked at, so that the radius follows size and origin in manual mode
    // too.
    ComputeCullRadius();
    if (shape.bboxMode == SpriteBBox_Manual) return;
    if (shape.bboxMode == SpriteBBox_FullImage || !transparent) {
        shape.bboxLeft = shape.bboxTop = 0;
        // The edges are inclusive: a width of 32 gives a right edge of 31.
        shape.bboxRight = shape.width - 1;
        shape.bboxBottom = shape.height - 1;
        return;
    }
    if (shape.kind == SpriteKind_Vector) {
        if (shape.frameCount == 0) shape.bboxLeft = shape.bboxTop = shape.bboxRight = shape.bboxBottom = 0;
        return;
    }
    // There are no pixels to scan here, so the box read from the file stays.
    if (bitmaps.empty() && SharesEntries()) return;
    // Starts inside out so that the first box found replaces it: at width 16, left 15 and right 0
    // become 4 and 11 for a frame covering columns 4 to 11. The result is the union over all valid
    // frames.
    shape.bboxLeft = shape.width - 1;
    shape.bboxTop = shape.height - 1;
    shape.bboxRight = 0;
    shape.bboxBottom = 0;
    // A wholly clear frame yields the starting box, which widens nothing.
    for (const auto& b : bitmaps) {
        if (!b || !b->IsValid()) continue;
        BitmapBox box = b->GetBoundingBox();
        shape.bboxLeft = std::min(shape.bboxLeft, box.left);
        shape.bboxTop = std::min(shape.bboxTop, box.top);
        shape.bboxRight = std::max(shape.bboxRight, box.right);
        shape.bboxBottom = std::max(shape.bboxBottom, box.bottom);
    }
}

void CSprite::SetBoundingBoxMode(int32_t mode)
{
    SpriteShape& shape = Shape();
    // Setting the current mode again does nothing, not even a recomputation.
    if (mode < 0 || mode > 2 || mode == shape.bboxMode) return;
    shape.bboxMode = mode;
    ComputeBoundingBox();
}

void CSprite::SetBoundingBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    SpriteShape& shape = Shape();
    // In the other modes the box is derived, so values given here are ignored. Set the manual mode
    // first.
    if (shape.bboxMode != SpriteBBox_Manual) return;
    shape.bboxLeft = left;
    shape.bboxTop = top;
    shape.bboxRight = right;
    shape.bboxBottom = bottom;
}
