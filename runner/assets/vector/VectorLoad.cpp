// Reading a vector data block into a sprite. The block is outside input: every count is checked against the
// bytes left, every 16-bit index against its vertex count, and a block that does not fit loads nothing.
#include "runner/assets/Sprite.h"
#include "runner/assets/vector/VectorData.h"

#include "runner/core/Console.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Parses a vector data block from front to back into a VectorData tree and sets the sprite up from
// it. CSprite::LoadVector drives this: a BlockReader walks the header, the shared tables, the
// objects and the timeline in stored order, and the Read functions each fill in one level. Failure
// is sticky: the first count or read that does not fit turns the reader bad, later reads give
// zero, and the partial tree is dropped before the sprite owns it. Bitmap fills are matched only
// against objects read before them.
class BlockReader {
public:
    BlockReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t u32()
    {
        // After a failure this gives 0 without moving, so callers may read several fields in a row
        // and test ok() once. Loops that run on a stored count still need Need first.
        if (!Need(1)) return 0;
        const uint8_t* p = data_ + at_;
        at_ += 4;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t i32() { return int32_t(u32()); }
    float f32()
    {
        uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return std::isfinite(f) ? f : 0.0f;
    }
    // Whether `words` more words are there; a count that is not turns the reader bad.
    bool Need(uint64_t words)
    {
        // Divides the bytes left instead of multiplying the count, so a huge count cannot
        // overflow. With 10 bytes left, 2 words fit and 3 turn the reader bad.
        if (ok_ && words <= (size_ - at_) / 4) return true;
        ok_ = false;
        return false;
    }
    // `bytes` raw bytes, then padding to a multiple of 4; null when they are not there.
    const uint8_t* Bytes(uint64_t bytes)
    {
        uint64_t padded = (bytes + 3) / 4 * 4;
        if (!ok_ || padded > size_ - at_) {
            ok_ = false;
            return nullptr;
        }
        const uint8_t* p = data_ + at_;
        at_ += size_t(padded);
        return p;
    }
    void Skip(size_t words) { for (size_t i = 0; i < words; ++i) u32(); }
    bool ok() const { return ok_; }

private:
    const uint8_t* data_;
    size_t size_, at_ = 0;
    bool ok_ = true;
};

// A 2D transform of six words (a, b, c, d, tx, ty) as a 4 x 4 row-vector matrix.
void ReadTransform(BlockReader& r, float* m)
{
    float v[6];
    for (float& f : v) f = r.f32();
    // Row vectors put the translation in the last row: x' = x*v[0] + y*v[2] + v[4] and y' = x*v[1]
    // + y*v[3] + v[5].
    const float out[16] = {v[0], v[1], 0, 0, v[2], v[3], 0, 0, 0, 0, 1, 0, v[4], v[5], 0, 1};
    std::memcpy(m, out, sizeof out);
}

// Swaps red and blue on the way to 0xAARRGGBB: the bytes 11 22 33 44 are read as 0x44332211 and
// come out as 0x44112233.
uint32_t ReadColour(BlockReader& r)
{
    uint32_t rgba = r.u32();   // bytes R, G, B, A
    uint32_t red = rgba & 0xFF, green = (rgba >> 8) & 0xFF, blue = (rgba >> 16) & 0xFF, alpha = rgba >> 24;
    return alpha << 24 | red << 16 | green << 8 | blue;
}

void ReadFloats(BlockReader& r, uint32_t count, std::vector<float>* out)
{
    if (!r.Need(count)) return;
    out->resize(count);
    for (float& f : *out) f = r.f32();
}

// 16-bit values, one word each; every value must be below `limit`, else the array is dropped.
bool ReadIndices(BlockReader& r, uint64_t count, uint32_t limit, std::vector<uint16_t>* out)
{
    if (!r.Need(count)) return false;
    out->resize(size_t(count));
    bool fine = true;
    for (uint16_t& v : *out) {
        uint32_t w = r.u32();
        v = uint16_t(w);
        // Only the low 16 bits are stored, so only they are compared. The loop goes on after a bad
        // value because the fields behind the array must still be read from the right place.
        if ((w & 0xFFFF) >= limit) fine = false;
    }
    if (!fine) out->clear();
    return fine;
}

void ReadMesh(BlockReader& r, int32_t version, VectorMesh* mesh)
{
    r.u32();
    mesh->fill = r.i32();
    mesh->line = r.i32();
    // With these five counts a mesh has taken eight words, the minimum that ReadShape checks for
    // with meshes * 8.
    uint32_t fillVerts = r.u32(), pairs = r.u32(), fillTris = r.u32(), lineVerts = r.u32(), lineTris = r.u32();
    uint32_t fillEdges = 0, fillOffsets = 0, lineEdges = 0, lineOffsets = 0;
    // In older versions these counts stay 0, so the edge and offset reads below take nothing from
    // the block.
    if (version >= 5) { fillEdges = r.u32(); fillOffsets = r.u32(); }
    if (version >= 6) { lineEdges = r.u32(); lineOffsets = r.u32(); }
    // A vertex is two floats. The doubled count saturates instead of wrapping: 0x80000001 vertices
    // would otherwise turn into 2 floats, and every later field would be read from the wrong
    // place.
    ReadFloats(r, uint64_t(fillVerts) * 2 > UINT32_MAX ? UINT32_MAX : fillVerts * 2, &mesh->fillVertices);
    if (!r.Need(uint64_t(pairs) * 2)) return;
    r.Skip(size_t(pairs) * 2);
    bool fillOk = ReadIndices(r, uint64_t(fillTris) * 3, fillVerts, &mesh->fillTriangles);
    ReadFloats(r, uint64_t(lineVerts) * 2 > UINT32_MAX ? UINT32_MAX : lineVerts * 2, &mesh->lineVertices);
    bool lineOk = ReadIndices(r, uint64_t(lineTris) * 3, lineVerts, &mesh->lineTriangles);
    ReadIndices(r, uint64_t(fillEdges) * 2, fillVerts, &mesh->fillEdges);
    ReadFloats(r, uint64_t(fillOffsets) * 2 > UINT32_MAX ? UINT32_MAX : fillOffsets * 2, &mesh->fillOffsets);
    ReadIndices(r, uint64_t(lineEdges) * 2, lineVerts, &mesh->lineEdges);
    ReadFloats(r, uint64_t(lineOffsets) * 2 > UINT32_MAX ? UINT32_MAX : lineOffsets * 2, &mesh->lineOffsets);
    // Fringes need one offset per vertex; a part whose indices went out of range draws nothing.
    if (!fillOk || mesh->fillOffsets.size() != mesh->fillVertices.size()) { mesh->fillEdges.clear(); mesh->fillOffsets.clear(); }
    if (!lineOk || mesh->lineOffsets.size() != mesh->lineVertices.size()) { mesh->lineEdges.clear(); mesh->lineOffsets.clear(); }
}

void ReadFill(BlockReader& r, const std::vector<VectorObject>& earlier, VectorFill* fill)
{
    fill->kind = r.i32();
    switch (fill->kind) {
    case VectorFill_Solid: fill->colour = ReadColour(r); break;
    case VectorFill_Gradient: {
        fill->gradientType = r.i32();
        ReadTransform(r, fill->matrix);
        r.Skip(3);
        uint32_t stops = r.u32();
        if (!r.Need(uint64_t(stops) * 2)) return;
        for (uint32_t i = 0; i < stops; ++i) {
            VectorGradientStop s;
            s.ratio = std::clamp(r.i32(), 0, 255);
            s.colour = ReadColour(r);
            fill->stops.push_back(s);
        }
        // The texture is made while the block is still being read; it belongs to the fill from
        // here on and is released with the VectorData if a later part proves damaged.
        VectorGradient_MakeTexture(fill);
        break;
    }
    case VectorFill_Bitmap: {
        fill->flags = r.u32();
        int32_t id = r.i32();
        ReadTransform(r, fill->matrix);
        r.Skip(3);
        // Turns the stored id into an index into the objects read so far. The first match wins;
        // without one, bitmapIndex is left alone.
        for (size_t i = 0; i < earlier.size(); ++i)
            if (earlier[i].id == id) { fill->bitmapIndex = int32_t(i); break; }
        break;
    }
    default: fill->kind = VectorFill_None; break;
    }
}

void ReadShape(BlockReader& r, int32_t version, const std::vector<VectorObject>& earlier, VectorObject* shape)
{
    r.Skip(4);
    uint32_t subshapes = r.u32();
    if (!r.Need(uint64_t(subshapes) * 3)) return;
    shape->subshapes.resize(subshapes);
    for (VectorSubshape& sub : shape->subshapes) {
        uint32_t fills = r.u32(), lines = r.u32(), meshes = r.u32();
        // These are minimum sizes: one word for a fill or a line, eight for a mesh. They bound the
        // resizes below by the block's real size.
        if (!r.Need(uint64_t(fills) + lines + uint64_t(meshes) * 8)) return;
        sub.fills.resize(fills);
        for (VectorFill& f : sub.fills) ReadFill(r, earlier, &f);
        for (uint32_t i = 0; i < lines && r.ok(); ++i) sub.lines.push_back(ReadColour(r));
        sub.meshes.resize(meshes);
        for (VectorMesh& m : sub.meshes) {
            if (!r.ok()) return;
            ReadMesh(r, version, &m);
        }
    }
}

void ReadBitmap(BlockReader& r, const uint8_t* tables, size_t tablesLength, VectorObject* bitmap)
{
    int32_t type = r.i32();
    bitmap->width = r.i32();
    bitmap->height = r.i32();
    uint32_t a = r.u32(), b = r.u32(), c = r.u32();
    // The lengths are summed in 64 bits and padded once, as a single run, so the parts lie back to
    // back: a bytes of image data, b of alpha, c of colour table.
    const uint8_t* bytes = r.Bytes(uint64_t(a) + b + c);
    if (!bytes) return;
    // A bitmap that does not decode loses only its texture. The reader stays good, and the object
    // keeps its index for the fills that refer to it.
    if (!VectorBitmap_Decode(bitmap, type, bytes, a, bytes + a, b, bytes + a + b, c, tables, tablesLength))
        bitmap->textureId = -1;
}

bool ReadTimeline(BlockReader& r, VectorTimeline* t, std::vector<std::vector<uint8_t>>* masks)
{
    r.u32();
    int32_t frames = r.i32();
    t->left = r.f32() * 0.05f;
    t->right = r.f32() * 0.05f;
    t->top = r.f32() * 0.05f;
    t->bottom = r.f32() * 0.05f;
    int32_t maskCount = r.i32();
    t->maskWidth = r.i32();
    t->maskHeight = r.i32();
    if (frames < 0 || maskCount < 0 || !r.Need(uint64_t(frames) * 5)) return false;
    t->frameCount = frames;
    t->frames.resize(size_t(frames));
    for (VectorFrame& frame : t->frames) {
        uint32_t items = r.u32();
        for (float& b : frame.bounds) b = r.f32() * 0.05f;
        // An item is 25 words: 4 single fields, 4 multiply, 4 add, 4 bounds, 6 of transform and 3
        // skipped. The figure has to change together with the reads below.
        if (!r.Need(uint64_t(items) * 25)) return false;
        frame.items.resize(items);
        for (VectorItem& item : frame.items) {
            item.flag = r.u32();
            item.object = r.i32();
            item.depth = r.i32();
            item.clipDepth = r.i32();
            int32_t red = r.i32(), green = r.i32(), blue = r.i32(), alpha = r.i32();
            item.multiply[0] = red; item.multiply[1] = green; item.multiply[2] = blue; item.multiply[3] = alpha;
            for (int32_t& add : item.add) add = r.i32();
            for (float& b : item.bounds) b = r.f32() * 0.05f;
            ReadTransform(r, item.matrix);
            r.Skip(3);
        }
    }
    if (!r.Need(uint64_t(maskCount))) return false;
    t->maskCount = maskCount;
    for (int32_t i = 0; i < maskCount; ++i) {
        uint32_t length = r.u32();
        const uint8_t* runs = r.Bytes(length);
        if (!runs) return false;
        masks->emplace_back(runs, runs + length);
    }
    return r.ok();
}

// A bound truncated to an integer, kept inside the int32 range.
int32_t Int(float v) { return int32_t(std::clamp(v, -1073741824.0f, 1073741824.0f)); }

// All masks of one sprite together, unpacked.
constexpr int64_t kMaxMaskBytes = int64_t(1) << 28;

float CornerDistance(float x, float y) { return std::sqrt(x * x + y * y); }

} // namespace

void CSprite::FreeVectorData() { vector.reset(); }

// Returns false only for a null block. A damaged one gives true with no vector held and a frame
// count of 0, which is why LoadVectorFile tests the vector as well. The sprite's former data is
// freed first and does not come back on failure.
bool CSprite::LoadVector(const uint8_t* block, size_t size, int32_t xo, int32_t yo)
{
    if (!block) return false;
    FreeVectorData();
    BlockReader r(block, size);
    std::unique_ptr<VectorData, VectorDataDelete> data(new VectorData);
    uint32_t header = r.u32();
    uint32_t tablesLength = header & 0x7FFFFFFFu;
    // The top bit says that a version word follows, and the other 31 bits are the table length:
    // 0x80000010 means a version word, then 16 bytes of tables. Without the bit the version is 4.
    data->version = (header & 0x80000000u) ? r.i32() : 4;
    const uint8_t* tables = r.Bytes(tablesLength);
    uint32_t objects = r.u32();
    if (r.Need(uint64_t(objects) * 2)) {
        data->objects.reserve(objects);
        for (uint32_t i = 0; i < objects && r.ok(); ++i) {
            VectorObject object;
            object.kind = r.i32();
            object.id = r.i32();
            if (object.kind == VectorObject_Shape) ReadShape(r, data->version, data->objects, &object);
            else if (object.kind == VectorObject_Bitmap) ReadBitmap(r, tables, tables ? tablesLength : 0, &object);
            // Pushed even when the reader has just failed, because the textures made for this
            // object are released only through the VectorData that holds it.
            data->objects.push_back(std::move(object));
        }
    }
    std::vector<std::vector<uint8_t>> runs;
    if (!r.ok() || !ReadTimeline(r, &data->timeline, &runs)) {
        Console_Output("The vector data of a sprite is damaged; the sprite draws nothing\n");
        Shape().frameCount = 0;
        return true;
    }
    data->hasTimeline = true;
    vector = std::move(data);
    SpriteShape& shape = Shape();
    shape.kind = SpriteKind_Vector;
    VectorTimeline& t = vector->timeline;
    // LoadVectorFile clears vectorFromFile before calling, so this is true on that path;
    // precision, box mode and preload are then set here instead of being kept.
    bool fileSprite = !vectorFromFile;
    // Masks are unpacked to width x height bytes each: sizes past the decoder's pixel limit are not unpacked.
    int64_t maskBytes = int64_t(std::max(0, t.maskWidth)) * std::max(0, t.maskHeight);
    // Dividing the limit keeps the product from overflowing: with 10 masks, 26843545 bytes each
    // still pass. Masks that are left out send the sprite through the branch that sizes it from
    // the bounds.
    if (t.maskCount > 0 && (maskBytes <= 0 || maskBytes > kMaxMaskBytes / t.maskCount)) {
        Console_Output("The collision masks of a vector sprite are too large; they are left out\n");
        runs.clear();
        t.maskCount = 0;
    }
    if (t.maskCount > 0) {
        shape.width = t.maskWidth;
        shape.height = t.maskHeight;
        if (fileSprite) shape.precise = true;
        std::vector<const uint8_t*> pointers;
        std::vector<int32_t> lengths;
        for (const auto& run : runs) {
            pointers.push_back(run.data());
            lengths.push_back(int32_t(run.size()));
        }
        shape.LoadVectorMasks(pointers.data(), lengths.data(), int32_t(runs.size()));
    } else {
        shape.width = Int(t.right);
        shape.height = Int(t.bottom);
        if (fileSprite) shape.precise = false;
    }
    if (fileSprite) {
        shape.bboxMode = SpriteBBox_Automatic;
        preload = true;
    }
    // Any other sprite that is not precise keeps the box and origin already in its shape, and xo
    // and yo go unused.
    if (fileSprite || shape.precise) {
        shape.bboxLeft = Int(t.left);
        shape.bboxTop = Int(t.top);
        shape.bboxRight = Int(t.right);
        shape.bboxBottom = Int(t.bottom);
        shape.xOrigin = xo;
        shape.yOrigin = yo;
    }
    shape.frameCount = t.frameCount;
    transparent = true;
    float radius = 0;
    for (float x : {float(shape.bboxLeft), float(shape.bboxRight)})
        for (float y : {float(shape.bboxTop), float(shape.bboxBottom)})
            radius = std::max(radius, CornerDistance(x - float(shape.xOrigin), y - float(shape.yOrigin)));
    // The distance from the origin to the farthest corner of the box: a box of 0..30 by 0..40 with
    // its origin at 0, 0 gives 50.
    cullRadius = Int(radius);
    return true;
}
