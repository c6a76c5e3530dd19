// CSkeletonInstance: one instance's pose of a skeleton sprite (skeleton, animation state and tracks, bounds,
// attachments made at run time), posed by frame number; its queries, bone maps and collision tests. Made from
// the sprite's shape (SpriteShape::skeletonData); drawing it, and what needs textures (a sprite's frame as an
// attachment), are the assets library's.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonRuntime.h"

class SpriteShape;

struct SkeletonRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class CSkeletonInstance {
public:
    explicit CSkeletonInstance(std::shared_ptr<skel::SkeletonData> skeletonData);
    // A state of the same data taking over the other's animation, skin, attachments, mixes and pose.
    static std::unique_ptr<CSkeletonInstance> CopyOf(const CSkeletonInstance& other);
    CSkeletonInstance(const CSkeletonInstance&) = delete;
    CSkeletonInstance& operator=(const CSkeletonInstance&) = delete;
    ~CSkeletonInstance() { Free(); }
    void Free();

    // Null: the first animation. A name that names none changes nothing (false).
    bool SetAnimation(const char* name);
    bool SetAnimationTrack(const char* name, int32_t track);
    void SetMix(const char* from, const char* to, float duration);
    void ClearTrack(int32_t track);
    void SetSkin(const char* name);
    void SetAttachment(const char* slot, const char* attachment);
    // A region of a texture (its page `pageWidth` x `pageHeight`) as a new attachment of the first skin.
    void AttachRegion(const char* name, const char* pageName, int32_t texture, int32_t pageWidth, int32_t pageHeight,
                      int32_t width, int32_t height, float u, float v, float u2, float v2, float x, float y,
                      float xscale, float yscale, float rotation);
    std::string GetSkinName() const;
    std::string GetAnimationName(int32_t track) const;
    std::string GetAttachmentName(const char* slot);
    float GetAnimationDuration(const char* name) const;
    // Frames one loop of the current animation lasts at the game's frame rate (`frameRate`).
    int32_t FrameCount() const;

    bool GetBoneData(const char* bone, int32_t map);
    bool SetBoneData(const char* bone, int32_t map);
    bool GetBoneState(const char* bone, int32_t map);
    bool SetBoneState(const char* bone, int32_t map);

    // Places the skeleton at a frame (the tracks applied up to it) and transform; true when anything changed.
    bool PlaceAt(int32_t frame, float x, float y, float xscale, float yscale, float angle);
    // The placed skeleton's world transforms and bounds.
    void Settle();
    // Places, and settles when anything changed. (The drawing of an instance runs its animation-update event
    // between the two: assets/SkeletonDraw.cpp.)
    void Pose(int32_t frame, float x, float y, float xscale, float yscale, float angle);
    void PoseAtTime(float time, float x, float y, float xscale, float yscale, float angle);
    bool GetBoundingBox(SkeletonRect* out, int32_t frame, float x, float y, float xscale, float yscale, float angle);

    // Collision tests against the bounding polygons, each posed first at (frame, x, y, scales, angle).
    struct PoseArgs {
        int32_t frame;
        float x, y, xscale, yscale, angle;
    };
    bool CollidePoint(const PoseArgs& pose, float px, float py);
    bool CollideLine(const PoseArgs& pose, float x1, float y1, float x2, float y2);
    bool CollideRectangle(const PoseArgs& pose, float x1, float y1, float x2, float y2);
    // Ellipse in its bounding rectangle, whole room pixels, left <= right and top <= bottom.
    bool CollideEllipse(const PoseArgs& pose, int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool CollideSkeleton(const PoseArgs& pose, CSkeletonInstance& other, const PoseArgs& otherPose);
    // The sprite's instance: its box (inclusive room pixels), frame, position, scales and angle.
    struct SpritePose {
        int32_t left, top, right, bottom;
        int32_t frame;
        float x, y, xscale, yscale, angle;
    };
    bool CollideSprite(const PoseArgs& pose, SpriteShape& sprite, const SpritePose& other);

    // The game's frame rate the frame numbers count in: whoever reads the state sets it first (the instance,
    // CInstance::GetSkeletonAnimation; the drawing of a sprite without one).
    double frameRate = 30;
    int32_t posedFrame = 0;
    bool showCollision = false;
    float rootScaleX = 1, rootScaleY = 1;
    std::vector<std::unique_ptr<skel::RegionAttachment>> attachments;
    std::vector<std::unique_ptr<skel::Atlas>> attachmentAtlases;
    std::unique_ptr<skel::Skeleton> skeleton;
    std::unique_ptr<skel::SkeletonBounds> bounds;
    skel::Animation* current = nullptr;
    std::unique_ptr<skel::AnimationState> state;
    std::unique_ptr<skel::AnimationStateData> stateData;
    // Shared with the sprite that read it (see CSkeletonSprite).
    std::shared_ptr<skel::SkeletonData> data;

private:
    CSkeletonInstance() = default;
    void Init(std::shared_ptr<skel::SkeletonData> skeletonData);
    void CopyFrom(const CSkeletonInstance& other);
    // Applies the tracks up to the frame and places the skeleton, when anything changed or when forced.
    bool Place(int32_t frame, float x, float y, float scaleX, float scaleY, bool flipX, bool flipY, float angle, bool force);
};
