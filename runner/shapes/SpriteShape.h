// SpriteShape: what a sprite is to collisions: its size, origin, bounding box (and how it is made), frame
// count, precise flag, kind and masks (packed in the data file, unpacked on first use), and a skeleton
// sprite's skeleton data. The shape table owns it (ShapeTable.h); CSprite (assets), the sprite with its
// frames' images and textures, reaches it by its index.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace skel {
class SkeletonData;
}

enum : int32_t { SpriteKind_Bitmap = 0, SpriteKind_Vector = 1, SpriteKind_Skeleton = 2 };
enum : int32_t { SpriteBBox_Automatic = 0, SpriteBBox_FullImage = 1, SpriteBBox_Manual = 2 };
constexpr int32_t kSkeletonFrameCount = 2147483647;

class SpriteShape {
public:
    // The data file's packed masks unpacked (once; nothing without them); every mask dropped.
    void UnpackMasks();
    void FreeMasks();
    // Masks from a vector sprite's byte runs (a run byte: the top bit the value, the rest the length - 1).
    void LoadVectorMasks(const uint8_t* const* runs, const int32_t* runLengths, int32_t count);
    // The byte mask of a frame (reduced modulo the mask count); null without masks.
    const uint8_t* FrameMask(int32_t frame) const;
    // Bytes of one mask: width x height, 0 for an empty size.
    size_t MaskBytes() const { return width > 0 && height > 0 ? size_t(width) * size_t(height) : 0; }

    int32_t bboxMode = SpriteBBox_Automatic;
    int32_t bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0;
    int32_t frameCount = 0;
    int32_t width = 1, height = 1;
    int32_t xOrigin = 0, yOrigin = 0;
    bool precise = true, masksUnpacked = false;
    int32_t kind = SpriteKind_Bitmap;
    std::vector<std::vector<uint8_t>> masks; // unpacked: width x height bytes each, 1 solid
    int32_t storedMaskCount = 0;
    const uint8_t* storedMasks = nullptr;    // packed, inside the data file
    // A skeleton sprite's data (shared with the sprite that read it); null for other kinds.
    std::shared_ptr<skel::SkeletonData> skeletonData;
};
