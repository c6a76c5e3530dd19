// Skeleton states of instances: made from the shape of the instance's skeleton sprite, posed at its frame,
// position, scales and angle for its box and point tests.
#include "runner/instance/InstanceSkeleton.h"

#include "runner/core/CoreState.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SkeletonInstance.h"
#include "runner/shapes/SpriteShape.h"

#include <cmath>

namespace {

// Rounds down, so 2.7 gives 2 and -0.5 gives -1. Converting a float outside the int32_t range is
// undefined in C++, so such values give 0, and so does NaN, which fails both comparisons. The
// upper bound is exclusive because 2147483648 is already one too many.
int32_t FrameOf(const CInstance* instance)
{
    float f = std::floor(instance->image_index);
    return f >= -2147483648.0f && f < 2147483648.0f ? int32_t(f) : 0;
}

// The braces fill PoseArgs by position, so the order here must follow that type's fields.
CSkeletonInstance::PoseArgs PoseOf(const CInstance* instance)
{
    return {FrameOf(instance), instance->x, instance->y, instance->image_xscale, instance->image_yscale, instance->image_angle};
}

} // namespace

// Each call allocates a new state that is not stored here, so the caller takes it over.
CSkeletonInstance* Skeleton_CreateForInstance(CInstance* instance)
{
    const SpriteShape* sprite = Shapes_Sprite(instance->sprite_index);
    if (!sprite || sprite->kind != SpriteKind_Skeleton || !sprite->skeletonData) return nullptr;
    return new CSkeletonInstance(sprite->skeletonData);
}

double Skeleton_FrameRate()
{
    if (g_Core.game.frameClockOn) return g_Core.game.clock.GetFPS();
    if (g_Instance.builtins.room) return g_Instance.builtins.room->speed;
    return 30;
}

// An instance without a skeleton state counts 0 frames.
int32_t Skeleton_InstanceFrameCount(CInstance* instance)
{
    CSkeletonInstance* s = instance->GetSkeletonAnimation();
    return s ? s->FrameCount() : 0;
}

void Skeleton_PoseForDrawing(CInstance* instance, CSkeletonInstance& state, int32_t frame, float x, float y,
                             float xscale, float yscale, float angle)
{
    // Leaving here also skips the event, so its code runs only for a state that could be placed.
    if (!state.skeleton || !state.state) return;
    state.PlaceAt(frame, x, y, xscale, yscale, angle);
    // Runs between placing and settling, so that what the event's code changes in the pose is
    // included when Settle takes the transforms. The instance is passed as both parties of the
    // event.
    PerformEvent(instance, instance, EVENT_OTHER, OTHER_ANIMATION_UPDATE);
    state.Settle();
}

// The four outputs are written only on success; on false they keep what the caller had in them.
bool Skeleton_InstanceBox(CInstance* instance, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom)
{
    CSkeletonInstance* s = instance->GetSkeletonAnimation();
    SkeletonRect r;
    if (!s || !s->GetBoundingBox(&r, FrameOf(instance), instance->x, instance->y, instance->image_xscale,
                                 instance->image_yscale, instance->image_angle))
        return false;
    *left = r.left, *top = r.top, *right = r.right, *bottom = r.bottom;
    return true;
}

// Without a skeleton state the answer is true, not false: this test then rules nothing out. The
// segment, ellipse and pair tests do the same, so true alone does not prove that a skeleton was
// hit.
bool Skeleton_InstancePoint(CInstance* instance, float px, float py)
{
    CSkeletonInstance* s = instance->GetSkeletonAnimation();
    if (!s) return true;
    return s->CollidePoint(PoseOf(instance), px, py);
}

// The same four numbers are a rectangle's corners or a line's two ends, depending on the flag.
bool Skeleton_InstanceSegments(CInstance* instance, float x1, float y1, float x2, float y2, bool rectangle)
{
    CSkeletonInstance* s = instance->GetSkeletonAnimation();
    if (!s) return true;
    CSkeletonInstance::PoseArgs pose = PoseOf(instance);
    return rectangle ? s->CollideRectangle(pose, x1, y1, x2, y2) : s->CollideLine(pose, x1, y1, x2, y2);
}

bool Skeleton_InstanceEllipse(CInstance* instance, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    CSkeletonInstance* s = instance->GetSkeletonAnimation();
    return !s || s->CollideEllipse(PoseOf(instance), left, top, right, bottom);
}

// Not symmetric: only the first instance's missing skeleton gives true at once, even when the
// other has one.
bool Skeleton_InstancePair(CInstance* instance, CInstance* other)
{
    CSkeletonInstance* s = instance->GetSkeletonAnimation();
    if (!s) return true;
    if (CSkeletonInstance* o = other->GetSkeletonAnimation()) return s->CollideSkeleton(PoseOf(instance), *o, PoseOf(other));
    // A mask_index of 0 or more wins over the sprite: mask -1 with sprite 4 tests against sprite
    // 4, mask 7 against sprite 7.
    SpriteShape* sprite = Shapes_Sprite(other->mask_index >= 0 ? other->mask_index : other->sprite_index);
    // A missing sprite on the other side means no collision, unlike a missing skeleton on the
    // first.
    if (!sprite) return false;
    // Rounds toward zero, where FrameOf rounds down: -0.5 gives frame 0 here but -1 there. The
    // range check below serves the same purpose as in FrameOf.
    float f = std::trunc(other->image_index);
    CSkeletonInstance::SpritePose pose{other->bboxLeft, other->bboxTop, other->bboxRight, other->bboxBottom,
                                       f >= -2147483648.0f && f < 2147483648.0f ? int32_t(f) : 0,
                                       other->x, other->y, other->image_xscale, other->image_yscale, other->image_angle};
    return s->CollideSprite(PoseOf(instance), *sprite, pose);
}
