// CSkeletonInstance: set-up, animations and tracks, skins, attachments, names and posing by frame number.
#include "runner/shapes/SkeletonInstance.h"

#include "runner/core/Console.h"

#include <cmath>

namespace {

// Sets up and drives one posed skeleton: Init builds the run-time objects from shared data, the
// setters choose animations, skins and attachments, and Pose brings it to a frame and place. Pose
// runs PlaceAt, which turns signed scales into magnitudes and flips, then Place, which advances
// the animation, and Settle only if something changed. posedFrame ties these together, as time is
// advanced by the difference from the last posed frame. Mod keeps that arithmetic in range for
// negative frames: -1 in a loop of 10 is 9.
int32_t Mod(int32_t a, int32_t n)
{
    int32_t r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

CSkeletonInstance::CSkeletonInstance(std::shared_ptr<skel::SkeletonData> skeletonData) { Init(std::move(skeletonData)); }

// With null data nothing is built, so the other methods test their pointers before use.
void CSkeletonInstance::Init(std::shared_ptr<skel::SkeletonData> skeletonData)
{
    data = std::move(skeletonData);
    if (!data) return;
    skeleton = std::make_unique<skel::Skeleton>(*data);
    if (skel::Bone* root = skeleton->Root()) {
        // Kept because Place overwrites the root's scale; PlaceAt multiplies these into each
        // requested scale.
        rootScaleX = root->scaleX;
        rootScaleY = root->scaleY;
    }
    stateData = std::make_unique<skel::AnimationStateData>(*data);
    state = std::make_unique<skel::AnimationState>(*stateData);
    state->rendererObject = this;
    state->listener = [](skel::AnimationState&, int, skel::EventType, const skel::Event*, int) {};
    if (!data->animations.empty()) {
        // A plain pointer into data, valid as long as the instance holds that data.
        current = data->animations.front().get();
        state->SetAnimation(0, current, true);
    }
    posedFrame = 0;
    if (data->defaultSkin) skeleton->SetSkinByName(data->defaultSkin->name.c_str());
    skeleton->SetSlotsToSetupPose();
    bounds = std::make_unique<skel::SkeletonBounds>();
}

void CSkeletonInstance::Free()
{
    // The state goes before the stateData it was built on, and the skeleton before the attachments
    // its slots may point to. data itself is kept.
    state.reset();
    stateData.reset();
    bounds.reset();
    skeleton.reset();
    attachments.clear();
    attachmentAtlases.clear();
    current = nullptr;
}

bool CSkeletonInstance::SetAnimation(const char* name) { return SetAnimationTrack(name, 0); }

bool CSkeletonInstance::SetAnimationTrack(const char* name, int32_t track)
{
    if (!data || !state || track < 0 || track >= skel::AnimationState::kMaxTracks) return false;
    skel::Animation* animation = nullptr;
    if (name) animation = data->FindAnimation(name);
    else if (track == 0 && !data->animations.empty()) animation = data->animations.front().get();
    if (!animation) return false;
    if (track == 0) {
        current = animation;
        // The new animation starts from its beginning, so the next step is counted from frame 0.
        posedFrame = 0;
    }
    state->SetAnimation(track, animation, true);
    return true;
}

void CSkeletonInstance::SetMix(const char* from, const char* to, float duration)
{
    if (stateData && from && to) stateData->SetMixByName(from, to, duration);
}

void CSkeletonInstance::ClearTrack(int32_t track)
{
    if (state && track >= 0 && track < state->TrackCount()) state->ClearTrack(track);
}

void CSkeletonInstance::SetSkin(const char* name)
{
    if (!skeleton) return;
    // Null picks the default skin; with none, the current skin stays and only the slots are reset.
    if (!name && data->defaultSkin) name = data->defaultSkin->name.c_str();
    if (name) skeleton->SetSkinByName(name);
    // Also drops attachments chosen earlier through SetAttachment.
    skeleton->SetSlotsToSetupPose();
}

void CSkeletonInstance::SetAttachment(const char* slotName, const char* attachmentName)
{
    if (!skeleton || !slotName) return;
    int index = skeleton->FindSlotIndex(slotName);
    if (index < 0) return;
    skel::Slot& slot = skeleton->slots[size_t(index)];
    skel::Attachment* found = nullptr;
    if (attachmentName) {
        for (const auto& skin : data->skins)
            if ((found = skin->GetAttachment(index, attachmentName))) break;
        if (!found)
            for (const auto& own : attachments)
                if (own->name == attachmentName) {
                    found = own.get();
                    break;
                }
    }
    // A null or unknown attachment name leaves found null, which clears the slot.
    slot.SetAttachment(found);
}

void CSkeletonInstance::AttachRegion(const char* name, const char* pageName, int32_t texture, int32_t pageWidth,
                                     int32_t pageHeight, int32_t width, int32_t height, float u, float v, float u2, float v2,
                                     float x, float y, float xscale, float yscale, float rotation)
{
    if (!data || data->skins.empty() || !name) return;
    auto atlas = std::make_unique<skel::Atlas>();
    skel::AtlasPage* page = atlas->CreatePage(pageName ? pageName : "");
    // Offset by one so that texture 0 is not stored as a null pointer; CopyFrom subtracts it
    // again.
    page->rendererObject = reinterpret_cast<void*>(intptr_t(texture) + 1);
    page->width = pageWidth;
    page->height = pageHeight;
    skel::AtlasRegion* region = atlas->CreateRegion();
    region->name = name;
    region->page = page;
    region->width = region->originalWidth = width;
    region->height = region->originalHeight = height;
    region->u = u, region->v = v, region->u2 = u2, region->v2 = v2;
    skel::AtlasAttachmentLoader loader(*atlas);
    std::unique_ptr<skel::Attachment> made =
        loader.NewAttachment(*data->skins.front(), skel::AttachmentType::Region, name, name);
    // The type is checked before the cast below, which would not check it.
    if (!made || made->type != skel::AttachmentType::Region) return;
    std::unique_ptr<skel::RegionAttachment> region2(static_cast<skel::RegionAttachment*>(made.release()));
    region2->width = float(width), region2->height = float(height);
    region2->x = x, region2->y = y, region2->scaleX = xscale, region2->scaleY = yscale, region2->rotation = rotation;
    // Has to follow the size and placement set above, from which the offsets are worked out.
    region2->UpdateOffset();
    attachments.push_back(std::move(region2));
    // The atlas is kept alongside, since the attachment still refers to its region and page.
    attachmentAtlases.push_back(std::move(atlas));
}

std::string CSkeletonInstance::GetSkinName() const
{
    return skeleton && skeleton->skin ? skeleton->skin->name : std::string();
}

std::string CSkeletonInstance::GetAnimationName(int32_t track) const
{
    if (!state || track < 0 || track >= state->TrackCount()) return {};
    skel::TrackEntry* entry = state->GetCurrent(track);
    return entry && entry->animation ? entry->animation->name : std::string();
}

std::string CSkeletonInstance::GetAttachmentName(const char* slotName)
{
    skel::Slot* slot = skeleton && slotName ? skeleton->FindSlot(slotName) : nullptr;
    return slot && slot->attachment ? slot->attachment->name : std::string();
}

float CSkeletonInstance::GetAnimationDuration(const char* name) const
{
    skel::Animation* animation = data && name ? data->FindAnimation(name) : nullptr;
    if (!animation) {
        Console_Output("WARNING: Could not find animation \"%s\"\n", name ? name : "");
        // An unknown name gives 0, the same as an animation of no length.
        return 0;
    }
    return animation->duration;
}

int32_t CSkeletonInstance::FrameCount() const
{
    if (!current) return 0;
    // Rounds to the nearest frame: at a frameRate of 30, half a second gives 15.
    double frames = frameRate * double(current->duration) + 0.5;
    // Written as a negation so that NaN also ends as 0.
    if (!(frames >= 0 && frames < 2147483647.0)) return 0;
    return int32_t(frames);
}

// Needs skeleton and state to exist. Returns whether anything was applied; the world transform and
// bounds are left to the caller, as Settle or CopyFrom does.
bool CSkeletonInstance::Place(int32_t frame, float x, float y, float sx, float sy, bool flipX, bool flipY, float angle,
                              bool force)
{
    skel::Bone* root = skeleton->Root();
    bool changed = force || frame != posedFrame || x != skeleton->x || y != skeleton->y ||
                   (root && (sx != root->scaleX || sy != root->scaleY || angle != root->rotation));
    if (!changed) return false;
    int32_t L = FrameCount();
    if (L > 0) {
        int32_t now = Mod(frame, L), before = Mod(posedFrame, L);
        // Time only runs forward, wrapping at the loop's end. With L = 10, going from frame 8 to 3
        // is 5 steps, and going back from 5 to 3 is 8.
        int32_t steps = now - before + (now < before ? L : 0);
        // L > 0 implies that current is set, since FrameCount gives 0 without it.
        state->Update(float(steps) / float(L) * current->duration);
        state->Apply(*skeleton);
    }
    posedFrame = frame;
    skeleton->x = x;
    skeleton->y = y;
    skeleton->flipX = flipX;
    skeleton->flipY = flipY;
    // Written after Apply, so that an animation moving the root cannot override the requested
    // scale and angle.
    if (root) {
        root->scaleX = sx;
        root->scaleY = sy;
        root->rotation = angle;
    }
    return true;
}

bool CSkeletonInstance::PlaceAt(int32_t frame, float x, float y, float xscale, float yscale, float angle)
{
    if (!skeleton || !state) return false;
    // A static setting rather than one of this skeleton, so it is set again before each placing.
    skel::Bone::SetYDown(true);
    // The sign becomes a flip and the size a positive scale: xscale -2 with a rootScaleX of 0.5
    // gives scale 1 and flipX.
    return Place(frame, x, y, std::fabs(xscale * rootScaleX), std::fabs(yscale * rootScaleY), xscale * rootScaleX < 0,
                 yscale * rootScaleY < 0, angle, false);
}

void CSkeletonInstance::Settle()
{
    if (!skeleton || !bounds) return;
    // The bounds are taken from the world transform, so it must be updated first.
    skeleton->UpdateWorldTransform();
    bounds->Update(*skeleton, true);
}

void CSkeletonInstance::Pose(int32_t frame, float x, float y, float xscale, float yscale, float angle)
{
    // A repeated call with the same frame and place skips the costly update, which lets each
    // collision test pose freely.
    if (PlaceAt(frame, x, y, xscale, yscale, angle)) Settle();
}

void CSkeletonInstance::PoseAtTime(float time, float x, float y, float xscale, float yscale, float angle)
{
    float duration = current ? current->duration : 0;
    int32_t frame = 0;
    if (duration > 0) {
        // Turns time into the nearest frame: 20 frames, time 0.25 and duration 1 give 5.5, cut to
        // 5. A time past the end gives a frame beyond the count, which Place wraps.
        double f = double(FrameCount()) * (time / duration) + 0.5;
        if (f >= -2147483648.0 && f < 2147483647.0) frame = int32_t(f);
    }
    Pose(frame, x, y, xscale, yscale, angle);
}

bool CSkeletonInstance::GetBoundingBox(SkeletonRect* out, int32_t frame, float x, float y, float xscale, float yscale,
                                       float angle)
{
    if (!bounds || bounds->polygons.empty()) return false;
    Pose(frame, x, y, xscale, yscale, angle);
    // Adding 0.5 before the cut rounds a positive edge to the nearest pixel: 10.6 gives 11.
    out->left = int32_t(bounds->minX + 0.5f);
    out->top = int32_t(bounds->minY + 0.5f);
    out->right = int32_t(bounds->maxX + 0.5f);
    out->bottom = int32_t(bounds->maxY + 0.5f);
    return true;
}
