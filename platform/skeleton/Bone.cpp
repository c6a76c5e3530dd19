// Bone posing and world transforms.
#include "platform/skeleton/Bone.h"

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonMath.h"
#include "platform/skeleton/SkeletonState.h"

namespace skel {

// Copies setup values into a bone's pose and builds its world transform from the pose, the parent
// and the skeleton's flips. Parents have to be updated before their children, since a child reads
// the parent's matrix and world values. The y direction is held in this one global, so it affects
// every skeleton.
SkeletonState g_Skeleton; // state: set before every pose

void Bone::SetYDown(bool yDown) { g_Skeleton.yDown = yDown; }

Bone::Bone(BoneData& boneData, Skeleton& owner, Bone* parentBone)
    : data(&boneData), skeleton(&owner), parent(parentBone)
{
    SetToSetupPose();
}

void Bone::SetToSetupPose()
{
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

void Bone::UpdateWorldTransform()
{
    const bool flipX = skeleton->flipX;
    // With y down, the world is mirrored vertically so that the pose looks as authored (y up).
    const bool mirrorY = skeleton->flipY != g_Skeleton.yDown;
    if (parent) {
        // The parent's matrix already contains the flips, so a child's position needs no negation;
        // only a root mirrors its own below.
        worldX = x * parent->m00 + y * parent->m01 + parent->worldX;
        worldY = x * parent->m10 + y * parent->m11 + parent->worldY;
        worldScaleX = data->inheritScale ? parent->worldScaleX * scaleX : scaleX;
        worldScaleY = data->inheritScale ? parent->worldScaleY * scaleY : scaleY;
        worldRotation = data->inheritRotation ? parent->worldRotation + rotation : rotation;
    } else {
        worldX = flipX ? -x : x;
        worldY = mirrorY ? -y : y;
        worldScaleX = scaleX;
        worldScaleY = scaleY;
        worldRotation = rotation;
    }
    const float radians = worldRotation * kDegRad;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    m00 = cosine * worldScaleX;
    m01 = -sine * worldScaleY;
    m10 = sine * worldScaleX;
    m11 = cosine * worldScaleY;
    // The matrix is rebuilt from unflipped rotation and scale for every bone, so each one mirrors
    // its rows here; worldRotation itself stays unmirrored.
    if (flipX) {
        m00 = -m00;
        m01 = -m01;
    }
    if (mirrorY) {
        m10 = -m10;
        m11 = -m11;
    }
}

bool Bone::TransformVertices(std::span<const float> local, std::span<float> world) const
{
    if (world.size() < local.size()) return false;
    const float x0 = skeleton->x + worldX, y0 = skeleton->y + worldY;
    // Works on whole pairs, so an odd last value is ignored. Both inputs are read before either
    // output is written, which lets world be the same buffer as local.
    for (size_t i = 0; i + 1 < local.size(); i += 2) {
        const float vx = local[i], vy = local[i + 1];
        world[i] = vx * m00 + vy * m01 + x0;
        world[i + 1] = vx * m10 + vy * m11 + y0;
    }
    return true;
}

} // namespace skel
