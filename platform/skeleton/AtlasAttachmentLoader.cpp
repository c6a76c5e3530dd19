// Atlas attachment loader: region and mesh attachments take their texture data from an atlas region.
#include "platform/skeleton/AttachmentLoader.h"

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"

namespace skel {

namespace {
// Builds attachments whose texture data comes from the atlas region found under the attachment's
// path. Meshes receive the region's uv bounds, rotate flag and sizes as they are, while region
// attachments pass the uvs and the flag to SetUVs. The attachment keeps a plain pointer to the
// region as its rendererObject, so the atlas has to outlive it.
template <typename Mesh>
std::unique_ptr<Attachment> MakeMesh(AtlasRegion& region, std::string_view name, std::string_view path)
{
    auto mesh = std::make_unique<Mesh>(name);
    mesh->path = path;
    mesh->rendererObject = &region;
    mesh->regionU = region.u;
    mesh->regionV = region.v;
    mesh->regionU2 = region.u2;
    mesh->regionV2 = region.v2;
    mesh->regionRotate = region.rotate;
    mesh->regionOffsetX = region.offsetX;
    mesh->regionOffsetY = region.offsetY;
    mesh->regionWidth = static_cast<float>(region.width);
    mesh->regionHeight = static_cast<float>(region.height);
    mesh->regionOriginalWidth = static_cast<float>(region.originalWidth);
    mesh->regionOriginalHeight = static_cast<float>(region.originalHeight);
    return mesh;
}
} // namespace

std::unique_ptr<Attachment> AtlasAttachmentLoader::NewAttachment(Skin&, AttachmentType type, std::string_view name,
                                                                 std::string_view path)
{
    // The loader is reused between calls, and a null result with an empty error means "skip", so a
    // message left from an earlier failure must not survive.
    error_.clear();
    // Bounding boxes have no texture, so they succeed without a region and the path is not used.
    if (type == AttachmentType::BoundingBox) return std::make_unique<BoundingBoxAttachment>(name);
    // The look-up goes by path, not name, so attachments with different names can share one
    // region.
    AtlasRegion* region = atlas_->FindRegion(path);
    if (!region) {
        error_ = "Region not found: " + std::string(path);
        return nullptr;
    }
    if (type == AttachmentType::Mesh) return MakeMesh<MeshAttachment>(*region, name, path);
    if (type == AttachmentType::SkinnedMesh) return MakeMesh<SkinnedMeshAttachment>(*region, name, path);
    // Whatever type was not handled above is built as a region attachment.
    auto attachment = std::make_unique<RegionAttachment>(name);
    attachment->path = path;
    attachment->rendererObject = region;
    attachment->SetUVs(region->u, region->v, region->u2, region->v2, region->rotate);
    attachment->regionOffsetX = region->offsetX;
    attachment->regionOffsetY = region->offsetY;
    attachment->regionWidth = static_cast<float>(region->width);
    attachment->regionHeight = static_cast<float>(region->height);
    attachment->regionOriginalWidth = static_cast<float>(region->originalWidth);
    attachment->regionOriginalHeight = static_cast<float>(region->originalHeight);
    return attachment;
}

} // namespace skel
