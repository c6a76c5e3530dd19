// Copying a skeleton state for a copied instance: the same data, the other's animation, skin, run-time
// attachments, shown attachments, mixes and collision flag, posed where the other was posed.
#include "runner/shapes/SkeletonInstance.h"

#include <cstdint>

// Builds an independent instance over the same shared skeleton data and replays the other's state
// onto it, by name where pointers would lead into the other's storage. The order matters: skin and
// slot reset, then run-time attachments, then the shown ones, and posing last.
std::unique_ptr<CSkeletonInstance> CSkeletonInstance::CopyOf(const CSkeletonInstance& other)
{
    std::unique_ptr<CSkeletonInstance> copy(new CSkeletonInstance());
    copy->CopyFrom(other);
    return copy;
}

void CSkeletonInstance::CopyFrom(const CSkeletonInstance& other)
{
    Free();
    Init(other.data);
    // Without data Init makes no skeleton, and the copy stays empty.
    if (!skeleton || !other.skeleton) return;
    if (other.state && other.state->TrackCount() > 0) {
        // Only track 0 is carried over.
        std::string name = other.GetAnimationName(0);
        if (!name.empty()) SetAnimationTrack(name.c_str(), 0);
    }
    if (other.skeleton->skin) skeleton->SetSkinByName(other.skeleton->skin->name.c_str());
    else skeleton->SetSkin(nullptr);
    // Has to precede the shown attachments below, which it would otherwise reset.
    skeleton->SetSlotsToSetupPose();

    for (const auto& made : other.attachments) {
        const auto* region = static_cast<const skel::AtlasRegion*>(made->rendererObject);
        const skel::AtlasPage* page = region ? region->page : nullptr;
        if (!page) continue;
        // Undoes the + 1 that AttachRegion adds when it stores the texture index as a pointer.
        int32_t texture = int32_t(reinterpret_cast<intptr_t>(page->rendererObject) - 1);
        AttachRegion(made->name.c_str(), page->name.c_str(), texture, page->width, page->height, region->width,
                     region->height, region->u, region->v, region->u2, region->v2, made->x, made->y, made->scaleX,
                     made->scaleY, made->rotation);
    }
    for (size_t i = 0; i < other.skeleton->slots.size() && i < data->slots.size(); ++i) {
        const skel::Attachment* shown = other.skeleton->slots[i].attachment;
        // Looked up by name among the copy's own skins and attachments, so those made above must
        // already exist.
        if (shown) SetAttachment(data->slots[i]->name.c_str(), shown->name.c_str());
    }
    if (other.stateData) {
        stateData->defaultMix = other.stateData->defaultMix;
        for (const auto& [pair, duration] : other.stateData->MixTable()) stateData->SetMix(pair.first, pair.second, duration);
    }
    showCollision = other.showCollision;
    // Set before Place, whose frame count depends on it.
    frameRate = other.frameRate;

    const skel::Bone* root = other.skeleton->Root();
    skel::Bone::SetYDown(true);
    // The root's values already include the set-up scale, so PlaceAt, which would multiply it in
    // again, is bypassed. Forced, so that the pose is applied even if nothing seems to differ.
    Place(other.posedFrame, other.skeleton->x, other.skeleton->y, root ? root->scaleX : 1, root ? root->scaleY : 1,
          other.skeleton->flipX, other.skeleton->flipY, root ? root->rotation : 0, true);
    skeleton->UpdateWorldTransform();
    bounds->Update(*skeleton, true);
}
