// World vertices of region, mesh and skinned-mesh attachments; region offsets; hand-built atlases.
#include "ArmFixture.h"

#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"

#include <array>
#include <vector>

using namespace skel;
using skel_test::ArmTest;

namespace {

constexpr float kTolerance = 1e-3f;

void expectPoints(const float* actual, const std::vector<float>& expected, const char* label) {
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << label << " " << i;
}

TEST_F(ArmTest, RegionCornersGoBottomLeftTopLeftTopRightBottomRight) {
    auto& upper = static_cast<RegionAttachment&>(*slot("upperSlot").attachment);
    // 64 x 32 centred 50 along the bone.
    expectPoints(upper.offset, {18, -16, 18, 16, 82, 16, 82, -16}, "offset");
    expectPoints(upper.uvs, {0, 0.5f, 0, 0, 0.5f, 0, 0.5f, 0.5f}, "uvs");

    skeleton->x = 200;
    skeleton->y = 100;
    bone("upper").rotation = 90;
    skeleton->updateWorldTransform();
    float world[8];
    upper.computeWorldVertices(*slot("upperSlot").bone, world);
    expectPoints(world, {216, 118, 184, 118, 184, 182, 216, 182}, "rotated");
}

TEST_F(ArmTest, TrimmedRotatedRegionKeepsItsPlaceInTheUntrimmedImage) {
    auto& lower = static_cast<RegionAttachment&>(*slot("lowerSlot").attachment);
    // 40 x 20 image, 32 x 16 of it kept at offset (4, 2); centred 25 along the bone.
    expectPoints(lower.offset, {9, -8, 9, 8, 41, 8, 41, -8}, "offset");
    // Stored turned in the page: the bottom-left corner takes the page's (u2, v2).
    const float u = 0.5f, u2 = 80.0f / 128, v2 = 0.5f;
    expectPoints(lower.uvs, {u2, v2, u, v2, u, 0, u2, 0}, "uvs");

    skeleton->updateWorldTransform();
    float world[8];
    lower.computeWorldVertices(*slot("lowerSlot").bone, world);
    expectPoints(world, {109, -8, 109, 8, 141, 8, 141, -8}, "world");
}

TEST_F(ArmTest, MeshVerticesFollowTheirBone) {
    auto& mesh = static_cast<MeshAttachment&>(*slot("meshSlot").attachment);
    EXPECT_EQ(mesh.vertexCount(), 4u);
    expectPoints(mesh.uvs.data(), {0, 0, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f}, "uvs");
    skeleton->x = 1;
    skeleton->y = 2;
    skeleton->updateWorldTransform();
    std::array<float, 8> world{};
    ASSERT_TRUE(mesh.computeWorldVertices(slot("meshSlot"), world));
    expectPoints(world.data(), {101, 2, 111, 2, 111, 12, 101, 12}, "world");

    bone("upper").rotation = 90;
    skeleton->updateWorldTransform();
    ASSERT_TRUE(mesh.computeWorldVertices(slot("meshSlot"), world));
    expectPoints(world.data(), {1, 102, 1, 112, -9, 112, -9, 102}, "turned");

    std::array<float, 6> tooShort{};
    EXPECT_FALSE(mesh.computeWorldVertices(slot("meshSlot"), tooShort));
}

TEST_F(ArmTest, SkinnedVertexWeightedHalfToTwoBonesLiesBetweenThem) {
    auto& mesh = static_cast<SkinnedMeshAttachment&>(*slot("skinSlot").attachment);
    std::array<float, 6> world{};
    skeleton->updateWorldTransform();
    ASSERT_TRUE(mesh.computeWorldVertices(slot("skinSlot"), world));
    expectPoints(world.data(), {50, 0, 10, 0, 100, 10}, "setup");

    skeleton->x = 10;
    bone("upper").rotation = 90;
    skeleton->updateWorldTransform();
    ASSERT_TRUE(mesh.computeWorldVertices(slot("skinSlot"), world));
    // Midway between upper at (10, 0) and lower at (10, 100); the others ride their one bone.
    expectPoints(world.data(), {10, 50, 10, 10, 0, 100}, "turned");
    EXPECT_FALSE(mesh.computeWorldVertices(slot("skinSlot"), std::span<float>(world.data(), 4)));
}

TEST_F(ArmTest, HandBuiltAtlasGivesARegionAttachmentThroughTheLoader) {
    Atlas handMade;
    AtlasPage* page = handMade.createPage("sprite");
    int texture = 7;
    page->rendererObject = &texture;
    page->width = 64;
    page->height = 64;
    AtlasRegion* region = handMade.createRegion();
    region->name = "badge";
    region->page = page;
    region->width = region->originalWidth = 16;
    region->height = region->originalHeight = 8;
    region->u = 0.25f;
    region->v = 0.5f;
    region->u2 = 0.5f;
    region->v2 = 0.625f;

    AtlasAttachmentLoader loader(handMade);
    auto made = loader.newAttachment(*data->skins[0], AttachmentType::Region, "badge", "badge");
    ASSERT_TRUE(made);
    auto& badge = static_cast<RegionAttachment&>(*made);
    EXPECT_EQ(static_cast<AtlasRegion*>(badge.rendererObject)->page->rendererObject, &texture);
    badge.width = 16;
    badge.height = 8;
    badge.x = 10;
    badge.scaleX = 2;
    badge.rotation = 90;
    badge.updateOffset();
    // 32 x 8 after scaling, turned a quarter and moved 10 along x.
    expectPoints(badge.offset, {14, -16, 6, -16, 6, 16, 14, 16}, "offset");
    expectPoints(badge.uvs, {0.25f, 0.625f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.625f}, "uvs");

    EXPECT_EQ(loader.newAttachment(*data->skins[0], AttachmentType::Region, "x", "missing"), nullptr);
    EXPECT_EQ(loader.error(), "Region not found: missing");
}

} // namespace
