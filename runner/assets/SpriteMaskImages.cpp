// A sprite's masks made from its frame images: the precise masks of the frames' alpha, and the generated
// shapes of sprite_collision_mask.
#include "runner/assets/Sprite.h"

#include <algorithm>

void CSprite::MakePreciseMasks()
{
    FreeMasks();
    if (!precise || !transparent || kind != SpriteKind_Bitmap || frameCount < 1 || SharesEntries() || bitmaps.empty()) return;
    for (const auto& b : bitmaps) {
        std::vector<uint8_t> mask(MaskBytes(), 0);
        if (b && b->IsValid())
            for (int32_t v = 0; v < std::min(height, b->GetHeight()); ++v)
                for (int32_t u = 0; u < std::min(width, b->GetWidth()); ++u)
                    mask[size_t(v) * size_t(width) + size_t(u)] = b->Pixel(u, v) > 0x00FFFFFFu ? 1 : 0;
        masks.push_back(std::move(mask));
    }
    masksUnpacked = true;
}

void CSprite::SetPrecise(bool flag)
{
    if (flag == precise) return;
    precise = flag;
    if (kind == SpriteKind_Bitmap) MakePreciseMasks();
}

void CSprite::BuildCollisionMask(const std::vector<uint8_t>* previous, std::vector<uint8_t>* target, const CBitmap32& frame,
                                 int32_t maskKind, uint32_t tolerance) const
{
    std::fill(target->begin(), target->end(), 0);
    auto set = [&](int32_t u, int32_t v) { (*target)[size_t(v) * size_t(width) + size_t(u)] = 1; };
    int32_t left = std::max(bboxLeft, 0), top = std::max(bboxTop, 0);
    int32_t right = std::min(bboxRight, width - 1), bottom = std::min(bboxBottom, height - 1);
    int32_t cx = (bboxLeft + bboxRight) / 2, cy = (bboxTop + bboxBottom) / 2;
    double rx = cx - bboxLeft + 0.5, ry = cy - bboxTop + 0.5;
    switch (maskKind) {
    case 0:
        // A pixel is solid when its alpha byte, left in place, is above the tolerance.
        for (int32_t v = 0; v < std::min(height, frame.GetHeight()); ++v)
            for (int32_t u = 0; u < std::min(width, frame.GetWidth()); ++u)
                if ((frame.Pixel(u, v) & 0xFF000000u) > tolerance) set(u, v);
        break;
    case 1:
        for (int32_t v = top; v <= bottom; ++v)
            for (int32_t u = left; u <= right; ++u) set(u, v);
        break;
    case 2:
    case 3:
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
    if (kind != SpriteKind_Bitmap) return;
    FreeMasks();
    if (SharesEntries() || MaskBytes() == 0) return;
    if (mode == 0 || mode == 1) {
        bboxLeft = bboxTop = 0;
        bboxRight = width - 1;
        bboxBottom = height - 1;
    } else if (mode == 2) {
        bboxLeft = std::clamp(left, 0, width - 1);
        bboxRight = std::clamp(right, 0, width - 1);
        bboxTop = std::clamp(top, 0, height - 1);
        bboxBottom = std::clamp(bottom, 0, height - 1);
    }
    size_t frames = std::min(bitmaps.size(), size_t(std::max(frameCount, 0)));
    masks.assign(frames, std::vector<uint8_t>(MaskBytes(), 0));
    for (size_t i = 0; i < frames; ++i) {
        const std::vector<uint8_t>* previous = separate || i == 0 ? nullptr : &masks[0];
        BuildCollisionMask(previous, &masks[i], *bitmaps[i], maskKind, tolerance);
    }
    masksUnpacked = true;
}

