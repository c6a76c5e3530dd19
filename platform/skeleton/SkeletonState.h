// The skeleton layer's state record.
#pragma once

namespace skel {

// The runner sets the y direction before every pose it asks for (Bone::SetYDown), so no reset is needed.
struct SkeletonState {
    bool yDown = false; // world transforms with y growing downwards
};
extern SkeletonState g_Skeleton;

} // namespace skel
