// A sprite's masks made from its frame images: the precise masks of the frames' alpha, and the generated
// shapes of sprite_collision_mask.
#include "runner/assets/Sprite.h"

#include <algorithm>

// Fills a bitmap sprite's shape with masks of one byte per pixel, row by row, 1 for solid. One
// route reads the frames' alpha when the sprite is precise; the other sets the bounding box and
// makes an alpha, box, ellipse or diamond mask for the frames. Both free the old masks first and
// write to the shape that Shape() returns, so the later call wins. A sprite that shares its
// entries gets no new masks from either.
void CSprite::MakePreciseMasks()
{
    SpriteShape& shape = Shape();
    shape.FreeMasks();
    if (!shape.precise || !transparent || shape.kind != SpriteKind_Bitmap || shape.frameCount < 1 || SharesEntries() ||
        bitmaps.empty())
        return;
    for (const auto& b : bitmaps) {
        // A frame without a valid bitmap still gets a mask, all zero, so that mask i stays with
        // frame i. Pixels are solid from alpha 1 up: 0x01000000 gives 1, 0x00FFFFFF gives 0.
        std::vector<uint8_t> mask(shape.MaskBytes(), 0);
        if (b && b->IsValid())
            for (int32_t v = 0; v < std::min(shape.height, b->GetHeight()); ++v)
                for (int32_t u = 0; u < std::min(shape.width, b->GetWidth()); ++u)
                    mask[size_t(v) * size_t(shape.width) + size_t(u)] = b->Pixel(u, v) > 0x00FFFFFFu ? 1 : 0;
        shape.masks.push_back(std::move(mask));
    }
    shape.masksUnpacked = true;
}

void CSprite::SetPrecise(bool flag)
{
    SpriteShape& shape = Shape();
    if (flag == shape.precise) return;
    shape.precise = flag;
    if (shape.kind == SpriteKind_Bitmap) MakePreciseMasks();
}

void CSprite::BuildCollisionMask(const std::vector<uint8_t>* previous, std::vector<uint8_t>* target, const CBitmap32& frame,
                                 int32_t maskKind, uint32_t tolerance) const
{
    SpriteShape& shape = Shape();
    std::fill(target->begin(), target->end(), 0);
    auto set = [&](int32_t u, int32_t v) { (*target)[size_t(v) * size_t(shape.width) + size_t(u)] = 1; };
    // The loops run over the box cut to the frame, while centre and radii come from the uncut box,
    // so a shape that reaches past the edge is cropped, not squeezed.
    int32_t left = std::max(shape.bboxLeft, 0), top = std::max(shape.bboxTop, 0);
    int32_t right = std::min(shape.bboxRight, shape.width - 1), bottom = std::min(shape.bboxBottom, shape.height - 1);
    int32_t cx = (shape.bboxLeft + shape.bboxRight) / 2, cy = (shape.bboxTop + shape.bboxBottom) / 2;
    // The half pixel keeps edge pixels inside: for a box from 0 to 8 the centre is 4 and the
    // radius 4.5, so column 0 gives -4 / 4.5 = -0.89 on the centre row.
    double rx = cx - shape.bboxLeft + 0.5, ry = cy - shape.bboxTop + 0.5;
    switch (maskKind) {
    case 0:
        // A pixel is solid when its alpha byte, left in place, is above the tolerance.
        for (int32_t v = 0; v < std::min(shape.height, frame.GetHeight()); ++v)
            for (int32_t u = 0; u < std::min(shape.width, frame.GetWidth()); ++u)
                if ((frame.Pixel(u, v) & 0xFF000000u) > tolerance) set(u, v);
        break;
    case 1:
        for (int32_t v = top; v <= bottom; ++v)
            for (int32_t u = left; u <= right; ++u) set(u, v);
        break;
    case 2:
    case 3:
        // An inverted box draws nothing: left 5 and right 2 give centre 3 and radius -1.5.
        if (rx <= 0 || ry <= 0) break;
        for (int32_t v = top; v <= bottom; ++v)
            for (int32_t u = left; u <= right; ++u) {
                double du = (u - cx) / rx, dv = (v - cy) / ry;
                bool inside = maskKind == 2 ? du * du + dv * dv < 1 : std::abs(du) + std::abs(dv) < 1;
                if (inside) set(u, v);
            }
        break;
    default: break;
    }
    if (previous)
        for (size_t i = 0; i < target->size() && i < previous->size(); ++i)
            if ((*previous)[i]) (*target)[i] = 1;
}

void CSprite::SetCollisionMask(bool separate, int32_t mode, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               int32_t maskKind, uint32_t tolerance)
{
    SpriteShape& shape = Shape();
    if (shape.kind != SpriteKind_Bitmap) return;
    shape.FreeMasks();
    if (SharesEntries() || shape.MaskBytes() == 0) return;
    // Modes other than 0, 1 and 2 keep the box the shape already has.
    if (mode == 0 || mode == 1) {
        shape.bboxLeft = shape.bboxTop = 0;
        shape.bboxRight = shape.width - 1;
        shape.bboxBottom = shape.height - 1;
    } else if (mode == 2) {
        shape.bboxLeft = std::clamp(left, 0, shape.width - 1);
        shape.bboxRight = std::clamp(right, 0, shape.width - 1);
        shape.bboxTop = std::clamp(top, 0, shape.height - 1);
        shape.bboxBottom = std::clamp(bottom, 0, shape.height - 1);
    }
    size_t frames = std::min(bitmaps.size(), size_t(std::max(shape.frameCount, 0)));
    // Sized in full before the loop, because previous points into this vector and growth would
    // leave it dangling.
    shape.masks.assign(frames, std::vector<uint8_t>(shape.MaskBytes(), 0));
    for (size_t i = 0; i < frames; ++i) {
        const std::vector<uint8_t>* previous = separate || i == 0 ? nullptr : &shape.masks[0];
        BuildCollisionMask(previous, &shape.masks[i], *bitmaps[i], maskKind, tolerance);
    }
    shape.masksUnpacked = true;
}

