// What the instance library reaches of skeleton sprites through its up-call table (filled in the wiring
// step): an instance's skeleton state and its copy, its frame count, its box and its shape tests; and the
// instance being drawn.
#pragma once
#include <cstdint>

class CInstance;
class CSkeletonInstance;

CSkeletonInstance* Skeleton_CreateForInstance(CInstance* instance);
void Skeleton_FreeForInstance(CSkeletonInstance* skeleton);
CSkeletonInstance* Skeleton_CopyForInstance(const CSkeletonInstance* source);
int32_t Skeleton_InstanceFrameCount(CInstance* instance);
bool Skeleton_InstanceBox(CInstance* instance, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);
bool Skeleton_InstancePoint(CInstance* instance, float px, float py);
bool Skeleton_InstanceSegments(CInstance* instance, float x1, float y1, float x2, float y2, bool rectangle);
// The ellipse in its rectangle of whole pixels (ordered).
bool Skeleton_InstanceEllipse(CInstance* instance, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The instance's skeleton against the other's skeleton, or else against the other's collision sprite.
bool Skeleton_InstancePair(CInstance* instance, CInstance* other);

// The instance whose sprite is being drawn (draw_self and the default draw set it); null otherwise.
CInstance* Skeleton_SetDrawingInstance(CInstance* instance);
CInstance* Skeleton_DrawingInstance();

// Sets the drawing instance for a scope.
struct SkeletonDrawingScope {
    explicit SkeletonDrawingScope(CInstance* instance) : previous(Skeleton_SetDrawingInstance(instance)) {}
    ~SkeletonDrawingScope() { Skeleton_SetDrawingInstance(previous); }
    SkeletonDrawingScope(const SkeletonDrawingScope&) = delete;
    SkeletonDrawingScope& operator=(const SkeletonDrawingScope&) = delete;
    CInstance* previous;
};
