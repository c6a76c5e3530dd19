// Fuzz target: a skeleton sprite's record block (two lengths, then the scrambled JSON and atlas texts)
// unscrambled and read, then an instance state made from it posed and queried over a few frames.
#include "runner/assets/SkeletonSprite.h"
#include "runner/core/Console.h"
#include "runner/shapes/SkeletonInstance.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    uint32_t jsonLength, atlasLength;
    memcpy(&jsonLength, data, 4);
    memcpy(&atlasLength, data + 4, 4);
    data += 8;
    size -= 8;
    if (jsonLength > size || atlasLength > size - jsonLength) return 0;
    // No page image: pages read without textures.
    static const bool wired = (skel::SetHostHooks(Skeleton_HostHooks()), true);
    (void)wired;
    CSkeletonSprite sprite;
    if (!sprite.CreateFromData(data, jsonLength, atlasLength, 0, 16, 16)) return 0;
    CSkeletonInstance state(sprite.data);
    for (int32_t frame : {0, 7, 3, 40, -5}) state.Pose(frame, 10, 20, -1.5f, 2, 30);
    SkeletonRect box;
    state.GetBoundingBox(&box, 5, 0, 0, 1, 1, 0);
    state.CollidePoint({6, 0, 0, 1, 1, 0}, 1, 1);
    state.CollideRectangle({6, 0, 0, 1, 1, 0}, -5, -5, 5, 5);
    state.SetSkin(nullptr);
    for (const auto& slot : sprite.data->slots) state.SetAttachment(slot->name.c_str(), "x");
    return 0;
}
