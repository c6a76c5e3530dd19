// Bone posing and world transforms.
#include "platform/skeleton/Bone.h"

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonMath.h"

namespace skel {

namespace {
bool gYDown = false;
}

void Bone::setYDown(bool yDown) { gYDown = yDown; }

bool Bone::yDown() { return gYDown; }

Bone::Bone(BoneData& boneData, Skeleton& owner, Bone* parentBone)
    : data(&boneData), skeleton(&owner), parent(parentBone) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

void Bone::updateWorldTransform() {
    const bool flipX = skeleton->flipX;
    // With y down, the world is mirrored vertically so that the pose looks as authored (y up).
    const bool mirrorY = skeleton->flipY != gYDown;
    if (parent) {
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
    if (flipX) {
        m00 = -m00;
        m01 = -m01;
    }
    if (mirrorY) {
        m10 = -m10;
        m11 = -m11;
    }
}

} // namespace skel
