// Collision masks of a sprite's shape: unpacking the data file's packed masks, the byte runs of vector
// sprites, a frame's mask. (Masks made from frame images are the sprite's own: assets/SpriteMaskImages.cpp.)
#include "runner/shapes/SpriteShape.h"

void SpriteShape::FreeMasks()
{
    masks.clear();
    // With the flag down, a later UnpackMasks can rebuild the masks from storedMasks, which stays
    // set.
    masksUnpacked = false;
}

void SpriteShape::UnpackMasks()
{
    if (masksUnpacked || storedMaskCount < 1 || !storedMasks || MaskBytes() == 0) return;
    // Each packed row starts on a byte boundary: a width of 10 takes 2 bytes.
    size_t rowBytes = (size_t(width) + 7) / 8;
    const uint8_t* packed = storedMasks;
    masks.assign(size_t(storedMaskCount), std::vector<uint8_t>(MaskBytes(), 0));
    for (auto& mask : masks) {
        // The top bit is the leftmost pixel: u = 10 reads bit 5 of the row's second byte.
        for (int32_t v = 0; v < height; ++v, packed += rowBytes)
            for (int32_t u = 0; u < width; ++u) mask[size_t(v) * size_t(width) + size_t(u)] = packed[u >> 3] >> (7 - (u & 7)) & 1;
    }
    masksUnpacked = true;
}

void SpriteShape::LoadVectorMasks(const uint8_t* const* runs, const int32_t* runLengths, int32_t count)
{
    // Null arrays leave the present masks alone; the refusals after FreeMasks leave none.
    if (!runs || !runLengths) return;
    FreeMasks();
    if (!precise || count <= 0 || MaskBytes() == 0) return;
    masks.assign(size_t(count), std::vector<uint8_t>(MaskBytes(), 0));
    for (int32_t i = 0; i < count; ++i) {
        std::vector<uint8_t>& mask = masks[size_t(i)];
        size_t at = 0;
        for (int32_t r = 0; r < runLengths[i] && runs[i]; ++r) {
            uint8_t b = runs[i][r];
            // 0x83 writes four 1s. Runs past the mask's end are cut off, and pixels no run reaches
            // stay 0.
            for (int n = 0; n < (b & 0x7F) + 1 && at < mask.size(); ++n) mask[at++] = b >> 7;
        }
    }
    // Also keeps UnpackMasks from replacing these masks.
    masksUnpacked = true;
}

const uint8_t* SpriteShape::FrameMask(int32_t frame) const
{
    if (!masksUnpacked || masks.empty()) return nullptr;
    int32_t count = int32_t(masks.size());
    int32_t f = frame % count;
    // The remainder keeps the frame's sign: with 4 masks, frame -1 gives -1, then 3.
    if (f < 0) f += count;
    return masks[size_t(f)].data();
}
