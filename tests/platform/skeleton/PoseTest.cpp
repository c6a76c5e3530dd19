// Posing: world transforms of the arm, inheritance flags, flips and the y-down switch.
#include "ArmFixture.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/SkeletonMath.h"

#include <cmath>

using namespace skel;
using skel_test::ArmTest;

namespace {

constexpr float kPoseTolerance = 1e-3f;

TEST_F(ArmTest, NewSkeletonIsInSetupPose) {
    ASSERT_EQ(skeleton->bones.size(), 4u);
    EXPECT_EQ(skeleton->root(), &skeleton->bones[0]);
    EXPECT_EQ(bone("lower").parent, &bone("upper"));
    EXPECT_FLOAT_EQ(bone("lower").x, 100);
    ASSERT_EQ(skeleton->drawOrder.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(skeleton->drawOrder[i], &skeleton->slots[i]);
    // No skin is set, so setup attachments come from the default skin.
    EXPECT_EQ(slot("upperSlot").attachment, data->defaultSkin->getAttachment(0, "upper"));
    EXPECT_NEAR(slot("lowerSlot").g, 128.0f / 255, 1e-6);
    EXPECT_EQ(skeleton->findBone("nope"), nullptr);
    EXPECT_EQ(skeleton->findSlot("nope"), nullptr);
    EXPECT_EQ(skeleton->findSlotIndex("nope"), -1);
}

TEST_F(ArmTest, RotateTimelineHalfWayTurnsTheArm45DegreesAndTheChildFollows) {
    AnimationStateData stateData(*data);
    AnimationState state(stateData);
    ASSERT_TRUE(state.setAnimationByName(0, "raise", true));
    state.update(0.5f);
    state.apply(*skeleton);
    skeleton->updateWorldTransform();

    EXPECT_NEAR(bone("upper").rotation, 45, kPoseTolerance);
    EXPECT_NEAR(bone("upper").worldRotation, 45, kPoseTolerance);
    const float leg = 100 * std::sqrt(0.5f);
    EXPECT_NEAR(bone("lower").worldX, leg, kPoseTolerance);
    EXPECT_NEAR(bone("lower").worldY, leg, kPoseTolerance);
    EXPECT_NEAR(bone("lower").worldRotation, 45, kPoseTolerance);
}

TEST_F(ArmTest, WithYDownPositiveRotationTurnsTowardTheTopOfTheScreen) {
    Bone::setYDown(true);
    bone("upper").rotation = 90;
    bone("root").y = 10;
    skeleton->updateWorldTransform();
    // Authored y up: the root's y and every world y are mirrored, so +90 points the arm up the screen.
    EXPECT_NEAR(bone("root").worldY, -10, kPoseTolerance);
    EXPECT_NEAR(bone("lower").worldX, 0, kPoseTolerance);
    EXPECT_NEAR(bone("lower").worldY, -110, kPoseTolerance);

    Bone::setYDown(false);
    skeleton->updateWorldTransform();
    EXPECT_NEAR(bone("lower").worldY, 110, kPoseTolerance);
}

TEST_F(ArmTest, FlipsMirrorTheWorld) {
    skeleton->flipX = true;
    bone("upper").rotation = 30;
    skeleton->updateWorldTransform();
    EXPECT_NEAR(bone("lower").worldX, -100 * std::cos(30 * kDegRad), kPoseTolerance);
    EXPECT_NEAR(bone("lower").worldY, 100 * std::sin(30 * kDegRad), kPoseTolerance);

    skeleton->flipX = false;
    skeleton->flipY = true;
    skeleton->updateWorldTransform();
    EXPECT_NEAR(bone("lower").worldX, 100 * std::cos(30 * kDegRad), kPoseTolerance);
    EXPECT_NEAR(bone("lower").worldY, -100 * std::sin(30 * kDegRad), kPoseTolerance);
}

TEST_F(ArmTest, BonesThatDoNotInheritKeepTheirOwnRotationAndScale) {
    Bone& root = bone("root");
    root.rotation = 90;
    root.scaleX = root.scaleY = 2;
    skeleton->updateWorldTransform();
    const Bone& free = bone("free");
    EXPECT_NEAR(free.worldX, 0, kPoseTolerance); // position still follows the parent
    EXPECT_NEAR(free.worldY, 20, kPoseTolerance);
    EXPECT_NEAR(free.worldRotation, 0, kPoseTolerance);
    EXPECT_NEAR(free.worldScaleX, 1, kPoseTolerance);
    EXPECT_NEAR(bone("upper").worldScaleX, 2, kPoseTolerance);
    EXPECT_NEAR(bone("upper").worldRotation, 90, kPoseTolerance);
}

TEST_F(ArmTest, SetupPoseUndoesPosing) {
    bone("upper").rotation = 33;
    bone("upper").x = 4;
    slot("lowerSlot").attachment = nullptr;
    slot("lowerSlot").r = 0;
    std::swap(skeleton->drawOrder[0], skeleton->drawOrder[1]);
    skeleton->setToSetupPose();
    EXPECT_FLOAT_EQ(bone("upper").rotation, 0);
    EXPECT_FLOAT_EQ(bone("upper").x, 0);
    EXPECT_EQ(slot("lowerSlot").attachment, data->defaultSkin->getAttachment(1, "lower"));
    EXPECT_FLOAT_EQ(slot("lowerSlot").r, 1);
    EXPECT_EQ(skeleton->drawOrder[0], &skeleton->slots[0]);
}

TEST_F(ArmTest, SkinsAndSlotAttachments) {
    Attachment* defaultUpper = data->defaultSkin->getAttachment(0, "upper");
    Attachment* redUpper = data->findSkin("red")->getAttachment(0, "upper");

    EXPECT_FALSE(skeleton->setSkinByName("blue"));
    EXPECT_EQ(skeleton->skin, nullptr);
    ASSERT_TRUE(skeleton->setSkinByName("red"));
    EXPECT_EQ(skeleton->skin, data->findSkin("red"));
    EXPECT_EQ(slot("upperSlot").attachment, redUpper);
    // Lookups fall back to the default skin for what the skin lacks.
    EXPECT_EQ(skeleton->getAttachment("lowerSlot", "lower2"), data->defaultSkin->getAttachment(1, "lower2"));
    EXPECT_EQ(skeleton->getAttachment("upperSlot", "upper"), redUpper);

    ASSERT_TRUE(skeleton->setSkinByName("default"));
    EXPECT_EQ(slot("upperSlot").attachment, defaultUpper);
    ASSERT_TRUE(skeleton->setSkinByName(nullptr));
    EXPECT_EQ(skeleton->skin, nullptr);

    EXPECT_TRUE(skeleton->setAttachment("lowerSlot", "lower2"));
    EXPECT_EQ(slot("lowerSlot").attachment->name, "lower2");
    EXPECT_FALSE(skeleton->setAttachment("lowerSlot", "nothing"));
    EXPECT_EQ(slot("lowerSlot").attachment->name, "lower2");
    EXPECT_FALSE(skeleton->setAttachment("noSlot", "lower"));
    EXPECT_TRUE(skeleton->setAttachment("lowerSlot", nullptr));
    EXPECT_EQ(slot("lowerSlot").attachment, nullptr);
}

} // namespace
