// The instance whose skeleton sprite is being drawn (draw_self and the default draw set it), for the sprite's
// drawing to pose that instance's skeleton; and a sprite's frame as a skeleton's attachment.
#pragma once
#include <cstdint>

class CInstance;
class CSkeletonInstance;
class CSprite;

// Null otherwise.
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

// The sprite's frame, as its texture page holds it, a new region attachment of the state (skeleton_attachment_create).
void Skeleton_AttachSprite(CSkeletonInstance& state, const char* name, CSprite* sprite, int32_t frame, float x,
                           float y, float xscale, float yscale, float rotation);
// A texture's region as an attachment, the page's size the texture's.
void Skeleton_AttachRegion(CSkeletonInstance& state, const char* name, const char* pageName, int32_t texture,
                           int32_t width, int32_t height, float u, float v, float u2, float v2, float x, float y,
                           float xscale, float yscale, float rotation);
