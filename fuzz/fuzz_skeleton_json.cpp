// Fuzz target: skeleton JSON reading, then posing whatever was read (animations, world vertices, bounds).
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonBounds.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Regions the seeds name, so attachment reading goes past the region look-up.
skel::Atlas& FuzzAtlas()
{
    // Made on the first call and never deleted, so every input is read against the same atlas.
    static skel::Atlas* atlas = [] {
        auto* made = new skel::Atlas();
        skel::AtlasPage* page = made->CreatePage("page");
        page->width = page->height = 64;
        for (const char* name : {"upper", "lower", "a"}) {
            skel::AtlasRegion* region = made->CreateRegion();
            region->name = name;
            region->page = page;
            region->width = region->height = region->originalWidth = region->originalHeight = 16;
            // 16 of the page's 64 pixels: 16 / 64 = 0.25, in step with the sizes above.
            region->u2 = region->v2 = 0.25f;
        }
        return made;
    }();
    return *atlas;
}

void PoseEverything(skel::SkeletonData& data)
{
    skel::Skeleton skeleton(data);
    skel::AnimationStateData stateData(data);
    skel::AnimationState state(stateData);
    // Each animation goes on the track of its own index, at most three; only track 1 passes false,
    // so both values are tried once there are two animations.
    for (size_t i = 0; i < data.animations.size() && i < 3; ++i)
        state.SetAnimation(static_cast<int>(i), data.animations[i].get(), i != 1);
    // Each call replaces the skin before it, so the frames below are posed with the last one.
    for (const auto& skin : data.skins) skeleton.SetSkin(skin.get());
    skel::SkeletonBounds bounds;
    std::vector<float> world;
    for (int frame = 0; frame < 3; ++frame) {
        // The order matters: time moves on, the animations write the bones' local pose, then world
        // transforms are worked out from it. The bounds and vertices below read those transforms.
        // Three steps of 0.4 reach 1.2.
        state.Update(0.4f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        bounds.Update(skeleton, true);
        bounds.ContainsPoint(1, 1);
        bounds.IntersectsSegment(-5, -5, 5, 5);
        for (const skel::Slot* slot : skeleton.drawOrder) {
            const skel::Attachment* attachment = slot->attachment;
            // A slot may hold no attachment, so this comes before the type is read.
            if (!attachment) continue;
            if (attachment->type == skel::AttachmentType::Region) {
                float corners[8];
                static_cast<const skel::RegionAttachment*>(attachment)->ComputeWorldVertices(*slot->bone, corners);
            } else if (attachment->type == skel::AttachmentType::Mesh) {
                const auto* mesh = static_cast<const skel::MeshAttachment*>(attachment);
                world.resize(mesh->vertices.size());
                mesh->ComputeWorldVertices(*slot, world);
                // The checked at() makes a bad triangle index end the run with an uncaught
                // exception. Four vertices give 8 floats: index 3 reads element 6, index 4 asks
                // for element 8 and throws. A negative index turns into a huge one and throws too.
                for (int index : mesh->triangles) (void)world.at(static_cast<size_t>(index) * 2);
            } else if (attachment->type == skel::AttachmentType::SkinnedMesh) {
                const auto* mesh = static_cast<const skel::SkinnedMeshAttachment*>(attachment);
                // Sized by vertex count, an x and a y for each, where the plain mesh uses its
                // vertex list's length.
                world.resize(mesh->VertexCount() * 2);
                mesh->ComputeWorldVertices(*slot, world);
                for (int index : mesh->triangles) (void)world.at(static_cast<size_t>(index) * 2);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    skel::SkeletonJson reader(FuzzAtlas());
    auto data = reader.ReadSkeletonData(std::string_view(reinterpret_cast<const char*>(bytes), size));
    // Input the reader turns down gives null, and nothing is posed.
    if (data) PoseEverything(*data);
    return 0;
}
