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

// An absolute tolerance suits these points: a quarter turn in floats leaves tiny remainders where
// the exact answer is 0, and a relative comparison would reject them.
constexpr float kTolerance = 1e-3f;

// Compares as many floats as expected holds. The actual pointer carries no length, so the caller
// must supply at least that many. Points are x, y pairs, so an odd index in a failure message is a
// y.
void ExpectPoints(const float* actual, const std::vector<float>& expected, const char* label)
{
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << label << " " << i;
}

// Checks the corner order shared by offsets, uvs and world vertices. Along the bone the corners
// lie at 50 - 32 = 18 and 50 + 32 = 82, and across it at -16 and 16.
TEST_F(ArmTest, RegionCornersGoBottomLeftTopLeftTopRightBottomRight)
{
    auto& upper = static_cast<RegionAttachment&>(*SlotNamed("upperSlot").attachment);
    // 64 x 32 centred 50 along the bone.
    ExpectPoints(upper.offset, {18, -16, 18, 16, 82, 16, 82, -16}, "offset");
    // Bottom corners take the larger v, because v grows down the page while bone space here has y
    // up.
    ExpectPoints(upper.uvs, {0, 0.5f, 0, 0, 0.5f, 0, 0.5f, 0.5f}, "uvs");

    skeleton->x = 200;
    skeleton->y = 100;
    BoneNamed("upper").rotation = 90;
    skeleton->UpdateWorldTransform();
    float world[8];
    upper.ComputeWorldVertices(*SlotNamed("upperSlot").bone, world);
    // A quarter turn maps (x, y) to (-y, x). The first corner (18, -16) becomes (16, 18), and
    // adding the skeleton position (200, 100) gives (216, 118).
    ExpectPoints(world, {216, 118, 184, 118, 184, 182, 216, 182}, "rotated");
}

TEST_F(ArmTest, TrimmedRotatedRegionKeepsItsPlaceInTheUntrimmedImage)
{
    auto& lower = static_cast<RegionAttachment&>(*SlotNamed("lowerSlot").attachment);
    // 40 x 20 image, 32 x 16 of it kept at offset (4, 2); centred 25 along the bone.
    ExpectPoints(lower.offset, {9, -8, 9, 8, 41, 8, 41, -8}, "offset");
    // Stored turned in the page: the bottom-left corner takes the page's (u2, v2).
    const float u = 0.5f, u2 = 80.0f / 128, v2 = 0.5f;
    ExpectPoints(lower.uvs, {u2, v2, u, v2, u, 0, u2, 0}, "uvs");

    skeleton->UpdateWorldTransform();
    float world[8];
    lower.ComputeWorldVertices(*SlotNamed("lowerSlot").bone, world);
    // The lower bone starts 100 along the unturned upper bone, so each x is its offset plus 100.
    ExpectPoints(world, {109, -8, 109, 8, 141, 8, 141, -8}, "world");
}

TEST_F(ArmTest, MeshVerticesFollowTheirBone)
{
    auto& mesh = static_cast<MeshAttachment&>(*SlotNamed("meshSlot").attachment);
    EXPECT_EQ(mesh.VertexCount(), 4u);
    ExpectPoints(mesh.uvs.data(), {0, 0, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f}, "uvs");
    skeleton->x = 1;
    skeleton->y = 2;
    skeleton->UpdateWorldTransform();
    std::array<float, 8> world{};
    ASSERT_TRUE(mesh.ComputeWorldVertices(SlotNamed("meshSlot"), world));
    ExpectPoints(world.data(), {101, 2, 111, 2, 111, 12, 101, 12}, "world");

    BoneNamed("upper").rotation = 90;
    skeleton->UpdateWorldTransform();
    ASSERT_TRUE(mesh.ComputeWorldVertices(SlotNamed("meshSlot"), world));
    // Turning "upper" swings the point 100 along it from (101, 2) to (1, 102). The next vertex, 10
    // further along, lands 10 higher at (1, 112).
    ExpectPoints(world.data(), {1, 102, 1, 112, -9, 112, -9, 102}, "turned");

    // Four vertices need 8 floats. A shorter buffer must be refused by the return value, not
    // written past its end.
    std::array<float, 6> tooShort{};
    EXPECT_FALSE(mesh.ComputeWorldVertices(SlotNamed("meshSlot"), tooShort));
}

// A skinned vertex is the weighted sum of its positions under several bones. At setup the first
// one averages upper's origin (0, 0) and lower's origin (100, 0) into (50, 0).
TEST_F(ArmTest, SkinnedVertexWeightedHalfToTwoBonesLiesBetweenThem)
{
    auto& mesh = static_cast<SkinnedMeshAttachment&>(*SlotNamed("skinSlot").attachment);
    std::array<float, 6> world{};
    skeleton->UpdateWorldTransform();
    ASSERT_TRUE(mesh.ComputeWorldVertices(SlotNamed("skinSlot"), world));
    ExpectPoints(world.data(), {50, 0, 10, 0, 100, 10}, "setup");

    skeleton->x = 10;
    BoneNamed("upper").rotation = 90;
    skeleton->UpdateWorldTransform();
    ASSERT_TRUE(mesh.ComputeWorldVertices(SlotNamed("skinSlot"), world));
    // Midway between upper at (10, 0) and lower at (10, 100); the others ride their one bone.
    ExpectPoints(world.data(), {10, 50, 10, 10, 0, 100}, "turned");
    // The room needed follows from the 3 vertices, so 6 floats, and a span of 4 is too short.
    EXPECT_FALSE(mesh.ComputeWorldVertices(SlotNamed("skinSlot"), std::span<float>(world.data(), 4)));
}

TEST_F(ArmTest, HandBuiltAtlasGivesARegionAttachmentThroughTheLoader)
{
    // The attachment made below keeps a pointer to this atlas's region, so the atlas is declared
    // first and outlives it.
    Atlas handMade;
    AtlasPage* page = handMade.CreatePage("sprite");
    int texture = 7;
    page->rendererObject = &texture;
    page->width = 64;
    page->height = 64;
    AtlasRegion* region = handMade.CreateRegion();
    region->name = "badge";
    region->page = page;
    region->width = region->originalWidth = 16;
    region->height = region->originalHeight = 8;
    // The uvs are filled in directly, as no text is read to derive them. They agree with the size:
    // 0.25 x 64 = 16 wide and 0.125 x 64 = 8 high.
    region->u = 0.25f;
    region->v = 0.5f;
    region->u2 = 0.5f;
    region->v2 = 0.625f;

    AtlasAttachmentLoader loader(handMade);
    auto made = loader.NewAttachment(*data->skins[0], AttachmentType::Region, "badge", "badge");
    ASSERT_TRUE(made);
    auto& badge = static_cast<RegionAttachment&>(*made);
    // The chain runs from attachment to region to page to texture. The renderer pointers are
    // untyped, so the cast must name the exact type that was stored.
    EXPECT_EQ(static_cast<AtlasRegion*>(badge.rendererObject)->page->rendererObject, &texture);
    badge.width = 16;
    badge.height = 8;
    badge.x = 10;
    badge.scaleX = 2;
    badge.rotation = 90;
    // Offsets are worked out here from the fields above, so this call must follow any change to
    // them. The corner (-16, -4) turns to (4, -16) and then moves to (14, -16).
    badge.UpdateOffset();
    // 32 x 8 after scaling, turned a quarter and moved 10 along x.
    ExpectPoints(badge.offset, {14, -16, 6, -16, 6, 16, 14, 16}, "offset");
    ExpectPoints(badge.uvs, {0.25f, 0.625f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.625f}, "uvs");

    // The lookup uses the last argument, the path, and not the attachment name "x"; the error
    // repeats the path.
    EXPECT_EQ(loader.NewAttachment(*data->skins[0], AttachmentType::Region, "x", "missing"), nullptr);
    EXPECT_EQ(loader.Error(), "Region not found: missing");
}

} // namespace
