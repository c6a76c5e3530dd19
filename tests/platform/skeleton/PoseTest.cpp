// Posing: world transforms of the arm, inheritance flags, flips and the y-down switch.
#include "ArmFixture.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/SkeletonMath.h"

#include <cmath>

using namespace skel;
using skel_test::ArmTest;

namespace {

// Absolute tolerance for world values that pass through sine and cosine, where an exact 0 is
// seldom reached.
constexpr float kPoseTolerance = 1e-3f;

// Checks the fixture's skeleton before anything has posed it.
TEST_F(ArmTest, NewSkeletonIsInSetupPose)
{
    ASSERT_EQ(skeleton->bones.size(), 4u);
    // Bones and slots are held by value, while Root(), parent and drawOrder point into those
    // arrays. Comparing addresses proves they refer to this skeleton's own elements; reallocating
    // the arrays would leave the pointers dangling.
    EXPECT_EQ(skeleton->Root(), &skeleton->bones[0]);
    EXPECT_EQ(BoneNamed("lower").parent, &BoneNamed("upper"));
    EXPECT_FLOAT_EQ(BoneNamed("lower").x, 100);
    ASSERT_EQ(skeleton->drawOrder.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(skeleton->drawOrder[i], &skeleton->slots[i]);
    // No skin is set, so setup attachments come from the default skin.
    EXPECT_EQ(SlotNamed("upperSlot").attachment, data->defaultSkin->GetAttachment(0, "upper"));
    // Colour bytes are scaled to the range 0 to 1, so 128 becomes 128 / 255, about 0.502.
    EXPECT_NEAR(SlotNamed("lowerSlot").g, 128.0f / 255, 1e-6);
    EXPECT_EQ(skeleton->FindBone("nope"), nullptr);
    EXPECT_EQ(skeleton->FindSlot("nope"), nullptr);
    EXPECT_EQ(skeleton->FindSlotIndex("nope"), -1);
}

// Follows one frame in its required order: Update advances the time, Apply writes the bones' local
// values, and UpdateWorldTransform derives world values from them. Without the last step the world
// checks would see the old pose.
TEST_F(ArmTest, RotateTimelineHalfWayTurnsTheArm45DegreesAndTheChildFollows)
{
    AnimationStateData stateData(*data);
    AnimationState state(stateData);
    ASSERT_TRUE(state.SetAnimationByName(0, "raise", true));
    state.Update(0.5f);
    state.Apply(*skeleton);
    skeleton->UpdateWorldTransform();

    EXPECT_NEAR(BoneNamed("upper").rotation, 45, kPoseTolerance);
    EXPECT_NEAR(BoneNamed("upper").worldRotation, 45, kPoseTolerance);
    // The child sits 100 along a bone turned by 45 degrees, so both coordinates are 100 x 0.7071,
    // about 70.71.
    const float leg = 100 * std::sqrt(0.5f);
    EXPECT_NEAR(BoneNamed("lower").worldX, leg, kPoseTolerance);
    EXPECT_NEAR(BoneNamed("lower").worldY, leg, kPoseTolerance);
    EXPECT_NEAR(BoneNamed("lower").worldRotation, 45, kPoseTolerance);
}

// The switch changes how world transforms are computed, not the authored values. With y up the
// lower bone would be at 10 + 100 = 110, so mirrored it is at -110.
TEST_F(ArmTest, WithYDownPositiveRotationTurnsTowardTheTopOfTheScreen)
{
    // The switch is static and so shared by all bones. It takes effect at the next
    // UpdateWorldTransform.
    Bone::SetYDown(true);
    BoneNamed("upper").rotation = 90;
    BoneNamed("root").y = 10;
    skeleton->UpdateWorldTransform();
    // Authored y up: the root's y and every world y are mirrored, so +90 points the arm up the screen.
    EXPECT_NEAR(BoneNamed("root").worldY, -10, kPoseTolerance);
    EXPECT_NEAR(BoneNamed("lower").worldX, 0, kPoseTolerance);
    EXPECT_NEAR(BoneNamed("lower").worldY, -110, kPoseTolerance);

    // Also puts the shared switch back. The checks above are EXPECTs, which don't leave the test
    // early, so this line is reached even when one fails.
    Bone::SetYDown(false);
    skeleton->UpdateWorldTransform();
    EXPECT_NEAR(BoneNamed("lower").worldY, 110, kPoseTolerance);
}

// Without a flip the lower bone would be at about (86.6, 50). Each flip negates one world
// coordinate and leaves the other as it was.
TEST_F(ArmTest, FlipsMirrorTheWorld)
{
    skeleton->flipX = true;
    BoneNamed("upper").rotation = 30;
    skeleton->UpdateWorldTransform();
    EXPECT_NEAR(BoneNamed("lower").worldX, -100 * std::cos(30 * kDegRad), kPoseTolerance);
    EXPECT_NEAR(BoneNamed("lower").worldY, 100 * std::sin(30 * kDegRad), kPoseTolerance);

    skeleton->flipX = false;
    skeleton->flipY = true;
    skeleton->UpdateWorldTransform();
    EXPECT_NEAR(BoneNamed("lower").worldX, 100 * std::cos(30 * kDegRad), kPoseTolerance);
    EXPECT_NEAR(BoneNamed("lower").worldY, -100 * std::sin(30 * kDegRad), kPoseTolerance);
}

// The bone "free" opts out of its parent's rotation and scale, though its origin is still placed
// by the parent's full transform. Its local position 10 along x is doubled to 20 and turned a
// quarter, which gives (0, 20).
TEST_F(ArmTest, BonesThatDoNotInheritKeepTheirOwnRotationAndScale)
{
    Bone& root = BoneNamed("root");
    root.rotation = 90;
    root.scaleX = root.scaleY = 2;
    skeleton->UpdateWorldTransform();
    const Bone& free = BoneNamed("free");
    EXPECT_NEAR(free.worldX, 0, kPoseTolerance); // position still follows the parent
    EXPECT_NEAR(free.worldY, 20, kPoseTolerance);
    EXPECT_NEAR(free.worldRotation, 0, kPoseTolerance);
    EXPECT_NEAR(free.worldScaleX, 1, kPoseTolerance);
    // A bone that does inherit serves as the contrast under the same root.
    EXPECT_NEAR(BoneNamed("upper").worldScaleX, 2, kPoseTolerance);
    EXPECT_NEAR(BoneNamed("upper").worldRotation, 90, kPoseTolerance);
}

// Disturbs bone values, a slot's attachment and colour, and the draw order, because one
// SetToSetupPose call has to restore them together.
TEST_F(ArmTest, SetupPoseUndoesPosing)
{
    BoneNamed("upper").rotation = 33;
    BoneNamed("upper").x = 4;
    SlotNamed("lowerSlot").attachment = nullptr;
    SlotNamed("lowerSlot").r = 0;
    std::swap(skeleton->drawOrder[0], skeleton->drawOrder[1]);
    skeleton->SetToSetupPose();
    EXPECT_FLOAT_EQ(BoneNamed("upper").rotation, 0);
    EXPECT_FLOAT_EQ(BoneNamed("upper").x, 0);
    EXPECT_EQ(SlotNamed("lowerSlot").attachment, data->defaultSkin->GetAttachment(1, "lower"));
    EXPECT_FLOAT_EQ(SlotNamed("lowerSlot").r, 1);
    EXPECT_EQ(skeleton->drawOrder[0], &skeleton->slots[0]);
}

// Walks through skin changes and then direct slot changes. The steps build on each other, so their
// order matters.
TEST_F(ArmTest, SkinsAndSlotAttachments)
{
    Attachment* defaultUpper = data->defaultSkin->GetAttachment(0, "upper");
    Attachment* redUpper = data->FindSkin("red")->GetAttachment(0, "upper");

    // An unknown name is refused and the current skin stays in place.
    EXPECT_FALSE(skeleton->SetSkinByName("blue"));
    EXPECT_EQ(skeleton->skin, nullptr);
    ASSERT_TRUE(skeleton->SetSkinByName("red"));
    EXPECT_EQ(skeleton->skin, data->FindSkin("red"));
    // Choosing a skin also replaces what the slot shows, with no separate SetToSetupPose call.
    EXPECT_EQ(SlotNamed("upperSlot").attachment, redUpper);
    // Lookups fall back to the default skin for what the skin lacks.
    EXPECT_EQ(skeleton->GetAttachment("lowerSlot", "lower2"), data->defaultSkin->GetAttachment(1, "lower2"));
    EXPECT_EQ(skeleton->GetAttachment("upperSlot", "upper"), redUpper);

    ASSERT_TRUE(skeleton->SetSkinByName("default"));
    EXPECT_EQ(SlotNamed("upperSlot").attachment, defaultUpper);
    // A null name is a valid request to clear the skin, so it returns true, unlike an unknown
    // name.
    ASSERT_TRUE(skeleton->SetSkinByName(nullptr));
    EXPECT_EQ(skeleton->skin, nullptr);

    EXPECT_TRUE(skeleton->SetAttachment("lowerSlot", "lower2"));
    EXPECT_EQ(SlotNamed("lowerSlot").attachment->name, "lower2");
    // A failed lookup leaves the slot as it was, and the next line confirms that "lower2" is still
    // shown.
    EXPECT_FALSE(skeleton->SetAttachment("lowerSlot", "nothing"));
    EXPECT_EQ(SlotNamed("lowerSlot").attachment->name, "lower2");
    EXPECT_FALSE(skeleton->SetAttachment("noSlot", "lower"));
    // A null attachment name empties the slot and counts as success.
    EXPECT_TRUE(skeleton->SetAttachment("lowerSlot", nullptr));
    EXPECT_EQ(SlotNamed("lowerSlot").attachment, nullptr);
}

} // namespace
