// Bones: setup data, posed values and world transforms (y grows upward unless switched down).
#pragma once

#include <span>
#include <string>

namespace skel {

class Skeleton;

struct BoneData {
    std::string name;
    BoneData* parent = nullptr;
    int index = 0;
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool inheritScale = true, inheritRotation = true;
};

// World values are relative to the skeleton's position; attachments add skeleton x and y.
struct Bone {
    Bone(BoneData& data, Skeleton& skeleton, Bone* parent);

    void SetToSetupPose();
    // Needs the parent's world transform to be current.
    void UpdateWorldTransform();

    // Makes y grow downward in every world transform computed afterwards.
    static void SetYDown(bool yDown);

    // Local (x, y) pairs to skeleton-world positions through this bone's world transform; false when the
    // output is shorter than the input.
    bool TransformVertices(std::span<const float> local, std::span<float> world) const;

    BoneData* data;
    Skeleton* skeleton;
    Bone* parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    float worldX = 0, worldY = 0, worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
};

} // namespace skel
