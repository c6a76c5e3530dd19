// Drawing skeletons: posed attachments into the vertex batch as triangle lists, the draw_skeleton forms and
// the collision outlines.
#include "runner/assets/SkeletonSprite.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceSkeleton.h"
#include "runner/shapes/SkeletonInstance.h"

#include <vector>

namespace {

using Vertex = BatchVertex;

// The page's texture id, and the factors that carry page uvs into the device texture (hand-built pages
// hold device uvs already).
struct PageTexture {
    DeviceTexture* texture = nullptr;
    float su = 1, sv = 1;
};
// Gives a null texture and factors of 1 when the page has no renderer object, so the caller still
// draws, only without a texture.
PageTexture PageOf(const skel::AtlasPage* page)
{
    PageTexture out;
    if (!page || !page->rendererObject) return out;
    // The renderer object holds the texture id plus one, so that id 0 does not look like a null
    // pointer; the one comes off again here.
    int id = int(reinterpret_cast<intptr_t>(page->rendererObject) - 1);
    out.texture = Texture_GetDeviceTexture(id);
    if (page->textureCreated) {
        out.su = Texture_GetWidth(id);
        out.sv = Texture_GetHeight(id);
    }
    return out;
}

// Attachments keep their atlas region as an untyped pointer. A null region gives a null page,
// which PageOf accepts.
const skel::AtlasPage* RegionPage(void* rendererObject)
{
    auto* region = static_cast<skel::AtlasRegion*>(rendererObject);
    return region ? region->page : nullptr;
}

uint32_t ByteOf(float v)
{
    // Written as a negated test so that NaN ends up as 0 along with zero and negative values;
    // converting NaN to an integer would be undefined. Fractions are cut off, so 127.5 gives 127.
    if (!(v > 0)) return 0;
    return v >= 255 ? 255u : uint32_t(v);
}

// Expands the indexed mesh into a plain triangle list: each index fetches its position from world
// and its uv from the mesh, so a vertex shared by two triangles is written twice. world must hold
// two floats for each vertex the indices name.
void DrawMesh(const skel::TexturedMesh& mesh, const std::vector<float>& world, uint32_t colour)
{
    PageTexture page = PageOf(RegionPage(mesh.rendererObject));
    int count = int(mesh.triangles.size());
    if (count == 0) return;
    // 24 is the byte size of one vertex: three position floats, a packed colour and two uv floats.
    // It has to change together with the vertex layout.
    auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, page.texture, 24, count));
    if (!v) return;
    float z = g_Graphics.view.depth;
    for (int i = 0; i < count; ++i) {
        size_t k = size_t(mesh.triangles[size_t(i)]);
        v[i] = {world[2 * k], world[2 * k + 1], z, colour, mesh.uvs[2 * k] * page.su, mesh.uvs[2 * k + 1] * page.sv};
    }
}

// A temporary state from this sprite's data for one draw.
std::unique_ptr<CSkeletonInstance> Temporary(CSkeletonSprite& sprite, const char* animation, bool skinSetup,
                                             const char* skin)
{
    auto state = std::make_unique<CSkeletonInstance>(sprite.data);
    state->frameRate = Skeleton_FrameRate();
    state->SetAnimation(animation);
    // Without skinSetup the skin is left as the new state has it, which differs from calling
    // SetSkin with null.
    if (skinSetup) state->SetSkin(skin);
    return state;
}

} // namespace

// Walks the slots in draw order, so later slots land on top of earlier ones. Each slot's tint is
// multiplied by the skeleton's and by the caller's. The skeleton must be posed already, since the
// world vertices come from its bones as they stand.
void CSkeletonSprite::DrawSkeleton(const skel::Skeleton& skeleton, uint32_t colour, float alpha)
{
    // The incoming colour has red in its low byte, while the vertex colour packed below has red in
    // bits 16 to 23. With white slot and skeleton tints and full alpha, 0x0000FF becomes
    // 0xFFFF0000.
    float cr = float(colour & 0xFF) / 255.0f, cg = float((colour >> 8) & 0xFF) / 255.0f,
          cb = float((colour >> 16) & 0xFF) / 255.0f;
    std::vector<float> world;
    for (const skel::Slot* slot : skeleton.drawOrder) {
        if (!slot->attachment) continue;
        uint32_t a = ByteOf(slot->a * skeleton.a * alpha * 255), r = ByteOf(slot->r * skeleton.r * cr * 255),
                 g = ByteOf(slot->g * skeleton.g * cg * 255), b = ByteOf(slot->b * skeleton.b * cb * 255);
        uint32_t vertexColour = a << 24 | r << 16 | g << 8 | b;
        switch (slot->attachment->type) {
        case skel::AttachmentType::Region: {
            auto& region = static_cast<const skel::RegionAttachment&>(*slot->attachment);
            float corners[8];
            region.ComputeWorldVertices(*slot->bone, corners);
            PageTexture page = PageOf(RegionPage(region.rendererObject));
            auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, page.texture, 24, 6));
            // Leaves only the switch: a failed allocation drops this attachment and the loop goes
            // on with the next slot.
            if (!v) break;
            // Two triangles, 1-2-3 and 3-0-1, which share the edge between corners 1 and 3 and so
            // cover the quad.
            static const int kOrder[6] = {1, 2, 3, 3, 0, 1};
            float z = g_Graphics.view.depth;
            for (int i = 0; i < 6; ++i) {
                int k = kOrder[i];
                v[i] = {corners[2 * k], corners[2 * k + 1], z, vertexColour, region.uvs[2 * k] * page.su,
                        region.uvs[2 * k + 1] * page.sv};
            }
            break;
        }
        case skel::AttachmentType::Mesh: {
            auto& mesh = static_cast<const skel::MeshAttachment&>(*slot->attachment);
            // The buffer is shared by the mesh slots to save allocations. It is sized to two
            // floats per vertex and zeroed each time, so nothing of the previous mesh remains.
            world.assign(mesh.VertexCount() * 2, 0);
            if (mesh.ComputeWorldVertices(*slot, world)) DrawMesh(mesh, world, vertexColour);
            break;
        }
        case skel::AttachmentType::SkinnedMesh: {
            auto& mesh = static_cast<const skel::SkinnedMeshAttachment&>(*slot->attachment);
            world.assign(mesh.VertexCount() * 2, 0);
            if (mesh.ComputeWorldVertices(*slot, world)) DrawMesh(mesh, world, vertexColour);
            break;
        }
        case skel::AttachmentType::BoundingBox: break;
        }
    }
}

// Poses and draws one frame. The instance's own state is used when it was made from this sprite's
// data, and then keeps the animation, skin and pose set here; otherwise a state that lives for
// this call stands in.
void CSkeletonSprite::Draw(const char* animation, const char* skin, int32_t frame, float x, float y, float xscale,
                           float yscale, float angle, uint32_t colour, float alpha, CInstance* instance)
{
    if (!IsValid()) return;
    skel::Bone::SetYDown(true);
    CSkeletonInstance* state = instance ? instance->GetSkeletonAnimation() : nullptr;
    std::unique_ptr<CSkeletonInstance> temporary;
    // A state made from other data has other bones and animations, for instance after the instance
    // changed sprite, so it is left untouched.
    if (!state || state->data != data) {
        temporary = std::make_unique<CSkeletonInstance>(data);
        temporary->frameRate = Skeleton_FrameRate();
        state = temporary.get();
    }
    // A null name is passed on at every draw, while a given name is set only when it differs from
    // the current one, so that repeated draws do not set the same animation again. The skin below
    // follows the same rule.
    if (!animation) state->SetAnimation(nullptr);
    else if (state->GetAnimationName(0) != animation) state->SetAnimation(animation);
    if (!skin) state->SetSkin(nullptr);
    else if (state->GetSkinName() != skin) state->SetSkin(skin);
    state->Pose(frame, x, y, xscale, yscale, angle);
    if (state->skeleton) DrawSkeleton(*state->skeleton, colour, alpha);
}

// Works on a temporary state only, so no instance's animation or pose changes. The skin is passed
// on even when it is null.
void CSkeletonSprite::DrawAtTime(const char* animation, const char* skin, float time, float x, float y, float xscale,
                                 float yscale, float angle, uint32_t colour, float alpha)
{
    if (!IsValid()) return;
    skel::Bone::SetYDown(true);
    auto state = Temporary(*this, animation, true, skin);
    state->PoseAtTime(time, x, y, xscale, yscale, angle);
    if (state->skeleton) DrawSkeleton(*state->skeleton, colour, alpha);
}

// Outlines the overall box with four lines, then each polygon, stored as x, y pairs. It reads the
// bounds as the last pose left them.
void CSkeletonSprite::DrawBounds(const skel::SkeletonBounds& b)
{
    GR_DrawLine(b.minX, b.minY, b.minX, b.maxY);
    GR_DrawLine(b.minX, b.maxY, b.maxX, b.maxY);
    GR_DrawLine(b.maxX, b.maxY, b.maxX, b.minY);
    GR_DrawLine(b.maxX, b.minY, b.minX, b.minY);
    for (const std::vector<float>& polygon : b.polygons) {
        size_t n = polygon.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            // Wraps the last point back to the first to close the outline: with 4 points, i = 3
            // gives j = 0. An empty polygon never gets here, so the remainder is never taken by
            // zero.
            size_t j = (i + 1) % n;
            GR_DrawLine(polygon[2 * i], polygon[2 * i + 1], polygon[2 * j], polygon[2 * j + 1]);
        }
    }
}

void CSkeletonSprite::DrawCollision(const char* animation, int32_t frame, float x, float y, float xscale, float yscale,
                                    float angle)
{
    if (!IsValid()) return;
    skel::Bone::SetYDown(true);
    // No skin is set on this state, so the outlines are those of its initial skin setup.
    auto state = Temporary(*this, animation, false, nullptr);
    state->Pose(frame, x, y, xscale, yscale, angle);
    if (state->bounds) DrawBounds(*state->bounds);
}

void CSkeletonSprite::DrawForInstance(CInstance* instance, int32_t frame, float x, float y, float xscale, float yscale,
                                      float angle, uint32_t colour, float alpha)
{
    CSkeletonInstance* state = instance ? instance->GetSkeletonAnimation() : nullptr;
    // Without a matching state the sprite is drawn through Draw with no animation, skin or
    // instance, which makes a temporary state.
    if (!state || state->data != data) {
        Draw(nullptr, nullptr, frame, x, y, xscale, yscale, angle, colour, alpha, nullptr);
        return;
    }
    // The axis direction is a static setting of the runtime, not part of the state, so it is set
    // before posing here as in the other draw methods.
    skel::Bone::SetYDown(true);
    Skeleton_PoseForDrawing(instance, *state, frame, x, y, xscale, yscale, angle);
    if (state->skeleton) DrawSkeleton(*state->skeleton, colour, alpha);
    // Drawn after the skeleton, so that the outlines lie over it.
    if (state->showCollision && state->bounds) DrawBounds(*state->bounds);
}
