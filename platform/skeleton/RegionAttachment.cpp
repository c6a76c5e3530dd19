// Region attachment geometry: corner offsets, uvs and world vertices.
#include "platform/skeleton/RegionAttachment.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonMath.h"

namespace skel {

namespace {
void SetCorner(float* pairs, RegionCorner corner, float x, float y)
{
    pairs[corner * 2] = x;
    pairs[corner * 2 + 1] = y;
}
} // namespace

void RegionAttachment::SetUVs(float u, float v, float u2, float v2, bool rotate)
{
    if (rotate) {
        SetCorner(uvs, kBottomLeft, u2, v2);
        SetCorner(uvs, kTopLeft, u, v2);
        SetCorner(uvs, kTopRight, u, v);
        SetCorner(uvs, kBottomRight, u2, v);
    } else {
        SetCorner(uvs, kBottomLeft, u, v2);
        SetCorner(uvs, kTopLeft, u, v);
        SetCorner(uvs, kTopRight, u2, v);
        SetCorner(uvs, kBottomRight, u2, v2);
    }
}

void RegionAttachment::UpdateOffset()
{
    // The trimmed region sits inside the untrimmed image, which is centred on (x, y).
    float regionScaleX = regionOriginalWidth > 0 ? width / regionOriginalWidth * scaleX : 0.0f;
    float regionScaleY = regionOriginalHeight > 0 ? height / regionOriginalHeight * scaleY : 0.0f;
    float left = -width / 2 * scaleX + regionOffsetX * regionScaleX;
    float bottom = -height / 2 * scaleY + regionOffsetY * regionScaleY;
    float right = left + regionWidth * regionScaleX;
    float top = bottom + regionHeight * regionScaleY;
    float radians = rotation * kDegRad;
    float cosine = std::cos(radians), sine = std::sin(radians);
    auto place = [&](RegionCorner corner, float lx, float ly) {
        SetCorner(offset, corner, lx * cosine - ly * sine + x, lx * sine + ly * cosine + y);
    };
    place(kBottomLeft, left, bottom);
    place(kTopLeft, left, top);
    place(kTopRight, right, top);
    place(kBottomRight, right, bottom);
}

void RegionAttachment::ComputeWorldVertices(const Bone& bone, float worldVertices[8]) const
{
    const float x0 = bone.skeleton->x + bone.worldX, y0 = bone.skeleton->y + bone.worldY;
    for (int i = 0; i < 8; i += 2) {
        const float ox = offset[i], oy = offset[i + 1];
        worldVertices[i] = ox * bone.m00 + oy * bone.m01 + x0;
        worldVertices[i + 1] = ox * bone.m10 + oy * bone.m11 + y0;
    }
}

} // namespace skel
