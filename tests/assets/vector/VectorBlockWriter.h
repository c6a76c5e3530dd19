// Writes vector data blocks for tests and fuzz seeds: shapes of solid, gradient or bitmap fills made of
// axis-aligned squares, and frames of display items.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

// Builds a little-endian byte block in two stages. Square and Bitmap append finished objects to
// one buffer as they are called, while Frame stores display lists that are turned into bytes
// later. Bytes then joins the version header, the object count, the object buffer and the frames,
// without changing the writer, so it can be called repeatedly. The version is fixed at
// construction because Square already depends on it. Sizes and corners are given in pixels and
// written multiplied by 20. Ids and references are written as given, unchecked.
class VectorBlockWriter {
public:
    // Version 4 has no fringe arrays; 5 adds the fill fringes, 6 the line fringes.
    explicit VectorBlockWriter(int version) : version_(version) {}

    // The kind decides which fields are written: 1 uses rgba, 2 uses gradientType and stops, 3
    // uses bitmapId. Another kind writes its number alone. The default colour 0xFF0000FF is opaque
    // red: R is FF, G and B are 0, A is FF.
    struct Fill {
        int kind = 1;
        uint32_t rgba = 0xFF0000FFu;     // bytes R, G, B, A from the lowest
        int gradientType = 0;
        std::vector<std::pair<int, uint32_t>> stops;
        int bitmapId = 0;
    };
    // A shape object of one square mesh from (x0, y0) to (x1, y1) in pixels.
    void Square(int id, float x0, float y0, float x1, float y1, const Fill& fill)
    {
        // A leading 1 marks a shape object; Bitmap opens its objects with 2.
        Word(objects_, 1);
        Word(objects_, uint32_t(id));
        for (int i = 0; i < 4; ++i) Word(objects_, 0);
        Word(objects_, 1);   // one subshape
        Word(objects_, 1);   // one fill style
        Word(objects_, 0);   // no line styles
        Word(objects_, 1);   // one mesh
        Word(objects_, uint32_t(fill.kind));
        if (fill.kind == 1) Word(objects_, fill.rgba);
        if (fill.kind == 2) {
            Word(objects_, uint32_t(fill.gradientType));
            // An identity matrix, so the gradient is neither scaled nor moved.
            for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) Float(objects_, f);
            for (int i = 0; i < 3; ++i) Word(objects_, 0);
            Word(objects_, uint32_t(fill.stops.size()));
            for (auto [ratio, rgba] : fill.stops) { Word(objects_, uint32_t(ratio)); Word(objects_, rgba); }
        }
        if (fill.kind == 3) {
            Word(objects_, 0);
            Word(objects_, uint32_t(fill.bitmapId));
            // 0.05 is 1/20, the inverse of the factor applied to the corners: 20 units come back
            // to 1 pixel.
            for (float f : {0.05f, 0.0f, 0.0f, 0.05f, 0.0f, 0.0f}) Float(objects_, f);
            for (int i = 0; i < 3; ++i) Word(objects_, 0);
        }
        // The corners run round the square from (x0, y0) through (x1, y0) and (x1, y1) to (x0,
        // y1). The index lists below rely on this order. A coordinate of 16 pixels is written as
        // 320.
        const float px[4] = {x0 * 20, x1 * 20, x1 * 20, x0 * 20}, py[4] = {y0 * 20, y0 * 20, y1 * 20, y1 * 20};
        Word(objects_, 0);
        Word(objects_, 0);                       // fill style 0
        Word(objects_, 0xFFFFFFFFu);             // no line style
        Word(objects_, 4);                       // fill vertices
        Word(objects_, 0);                       // 16-bit pairs
        Word(objects_, 2);                       // fill triangles
        Word(objects_, 0);                       // line vertices
        Word(objects_, 0);                       // line triangles
        // These counts must match the fringe arrays written below: four index pairs and four
        // corner offsets.
        if (version_ >= 5) { Word(objects_, 4); Word(objects_, 4); }
        if (version_ >= 6) { Word(objects_, 0); Word(objects_, 0); }
        for (int i = 0; i < 4; ++i) { Float(objects_, px[i]); Float(objects_, py[i]); }
        // Two triangles, 0-1-2 and 2-3-0, that share a diagonal and cover the square.
        for (uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u}) Word(objects_, index);
        if (version_ >= 5) {
            // The four edges as index pairs; the last one, 3-0, closes the outline.
            for (uint32_t index : {0u, 1u, 1u, 2u, 2u, 3u, 3u, 0u}) Word(objects_, index);
            // Each corner is pushed diagonally outwards by 20 units, one pixel, on both axes.
            const float ox[4] = {-1, 1, 1, -1}, oy[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) { Float(objects_, ox[i] * 20); Float(objects_, oy[i] * 20); }
        }
        // Bytes writes this count ahead of the buffer, so it must grow with each object appended.
        ++objectCount_;
    }
    // A raw-pixel bitmap object (type 9) of one colour.
    void Bitmap(int id, int width, int height, uint32_t rgba)
    {
        Word(objects_, 2);
        Word(objects_, uint32_t(id));
        Word(objects_, 9);
        Word(objects_, uint32_t(width));
        Word(objects_, uint32_t(height));
        // The data length in bytes, which must agree with the loop below: 4 x 2 pixels give 32
        // bytes, or eight words.
        Word(objects_, uint32_t(width * height * 4));
        Word(objects_, 0);
        Word(objects_, 0);
        for (int i = 0; i < width * height; ++i) Word(objects_, rgba);
        ++objectCount_;
    }
    struct Item {
        int object = 0, depth = 1, clipDepth = 0;
        uint32_t flag = 1;
    };
    void Frame(const std::vector<Item>& items) { frames_.push_back(items); }

    // The bounds are written as left, right, top, bottom, once for the block and again for each
    // frame. The default 64 x 48 becomes 0, 1280, 0, 960.
    std::vector<uint8_t> Bytes(float right = 64, float bottom = 48) const
    {
        std::vector<uint8_t> out;
        // Version 4 has a plain zero here, while later versions have a word with the top bit set,
        // followed by the version number.
        if (version_ == 4) {
            Word(out, 0);
        } else {
            Word(out, 0x80000000u);
            Word(out, uint32_t(version_));
        }
        Word(out, objectCount_);
        out.insert(out.end(), objects_.begin(), objects_.end());
        Word(out, 0);
        Word(out, uint32_t(frames_.size()));
        for (float f : {0.0f, right * 20, 0.0f, bottom * 20}) Float(out, f);
        Word(out, 0);   // no masks
        Word(out, 0);
        Word(out, 0);
        for (const auto& frame : frames_) {
            Word(out, uint32_t(frame.size()));
            for (float f : {0.0f, right * 20, 0.0f, bottom * 20}) Float(out, f);
            for (const Item& item : frame) {
                // The flag goes out first, although it is the last field of Item.
                Word(out, item.flag);
                Word(out, uint32_t(item.object));
                Word(out, uint32_t(item.depth));
                Word(out, uint32_t(item.clipDepth));
                for (int i = 0; i < 4; ++i) Word(out, 256);
                for (int i = 0; i < 4; ++i) Word(out, 0);
                for (int i = 0; i < 4; ++i) Float(out, 0);
                for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) Float(out, f);
                for (int i = 0; i < 3; ++i) Word(out, 0);
            }
        }
        return out;
    }

private:
    // Shifting puts the lowest byte first on any host: 0x80000000 becomes 00 00 00 80.
    static void Word(std::vector<uint8_t>& out, uint32_t v) { for (int b = 0; b < 4; ++b) out.push_back(uint8_t(v >> (8 * b))); }
    static void Float(std::vector<uint8_t>& out, float f)
    {
        uint32_t bits;
        // Copies the bit pattern, where a cast would convert the value: 1.0f is written as
        // 0x3F800000, not as 1.
        std::memcpy(&bits, &f, 4);
        Word(out, bits);
    }
    int version_;
    uint32_t objectCount_ = 0;
    std::vector<uint8_t> objects_;
    std::vector<std::vector<Item>> frames_;
};
