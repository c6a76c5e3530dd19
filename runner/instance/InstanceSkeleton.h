// An instance's skeleton: its state made from the shape of its skeleton sprite (shapes/SkeletonInstance.h),
// the game's frame rate it counts frames in, its frame count, its box and its shape tests posed at the
// instance's frame, position, scales and angle.
#pragma once
#include <cstdint>

class CInstance;
class CSkeletonInstance;

// The state for the instance's sprite; null when the sprite is no skeleton sprite with its data.
CSkeletonInstance* Skeleton_CreateForInstance(CInstance* instance);
// The game's frame rate a skeleton's frames count in: the frame clock's, else the running room's speed (30
// without a room).
double Skeleton_FrameRate();
int32_t Skeleton_InstanceFrameCount(CInstance* instance);
// Poses the instance's state for its drawing: placed at the frame and transform, the instance's Animation
// Update event run, then the world transforms and bounds taken.
void Skeleton_PoseForDrawing(CInstance* instance, CSkeletonInstance& state, int32_t frame, float x, float y,
                             float xscale, float yscale, float angle);
bool Skeleton_InstanceBox(CInstance* instance, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);
bool Skeleton_InstancePoint(CInstance* instance, float px, float py);
bool Skeleton_InstanceSegments(CInstance* instance, float x1, float y1, float x2, float y2, bool rectangle);
// The ellipse in its rectangle of whole pixels (ordered).
bool Skeleton_InstanceEllipse(CInstance* instance, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The instance's skeleton against the other's skeleton, or else against the other's collision sprite.
bool Skeleton_InstancePair(CInstance* instance, CInstance* other);
