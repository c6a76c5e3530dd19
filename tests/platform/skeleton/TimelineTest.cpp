// Timelines applied at their keys: attachments, colours, draw order, curves and scale.
#include "ArmFixture.h"

#include "platform/skeleton/BoneTimelines.h"

#include <vector>

using namespace skel;
using skel_test::ArmTest;

namespace {

// Applies timelines to the fixture's skeleton at chosen times and checks the slots, bones, draw
// order and events they leave behind. Most tests go through ApplyAt, which plays a named animation
// over the span from lastTime to time; the default of -1 starts before time 0. The skeleton and
// the events list carry over between calls within a test, so the order of calls matters and events
// are cleared by hand. The last two tests build a RotateTimeline directly.
class TimelineTest : public ArmTest {
protected:
    void ApplyAt(const char* animation, float time, float lastTime = -1)
    {
        data->FindAnimation(animation)->Apply(*skeleton, lastTime, time, false, &events);
    }
    std::vector<const Event*> events;
};

TEST_F(TimelineTest, AttachmentTimelineChangesTheSlotAtItsKeys)
{
    Slot& lower = SlotNamed("lowerSlot");
    ApplyAt("swap", 0.2f);
    ASSERT_TRUE(lower.attachment);
    EXPECT_EQ(lower.attachment->name, "lower");
    ApplyAt("swap", 0.6f, 0.2f);
    EXPECT_EQ(lower.attachment, nullptr);
    ApplyAt("swap", 1.0f, 0.6f);
    ASSERT_TRUE(lower.attachment);
    EXPECT_EQ(lower.attachment->name, "lower2");
    // No key passed since the last time: an attachment set by hand stays.
    lower.attachment = nullptr;
    ApplyAt("swap", 1.2f, 1.1f);
    EXPECT_EQ(lower.attachment, nullptr);
}

TEST_F(TimelineTest, ColourTimelineInterpolatesBetweenKeys)
{
    Slot& upper = SlotNamed("upperSlot");
    ApplyAt("swap", 0.5f);
    EXPECT_NEAR(upper.r, 1, 1e-5);
    EXPECT_NEAR(upper.g, 0.5f, 1e-5);
    EXPECT_NEAR(upper.b, 0.5f, 1e-5);
    EXPECT_NEAR(upper.a, 0.5f, 1e-5);
    ApplyAt("swap", 3.0f);
    EXPECT_NEAR(upper.g, 0, 1e-5);
    EXPECT_NEAR(upper.a, 0, 1e-5);
    // Mixed in part: half way from the current colour.
    upper.g = 1;
    // At 1.0 the timeline's green is 0, so a mix of 0.5 from the current 1 gives 1 + (0 - 1) * 0.5
    // = 0.5.
    data->FindAnimation("swap")->Mix(*skeleton, -1, 1.0f, false, nullptr, 0.5f);
    EXPECT_NEAR(upper.g, 0.5f, 1e-5);
}

TEST_F(TimelineTest, DrawOrderTimelineReordersTheSlots)
{
    ApplyAt("swap", 0.6f);
    const std::vector<std::string> moved = {"lowerSlot", "upperSlot", "hitSlot", "meshSlot", "skinSlot"};
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(skeleton->drawOrder[i]->data->name, moved[i]) << i;
    ApplyAt("swap", 1.0f);
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(skeleton->drawOrder[i], &skeleton->slots[i]) << i;
    // The moved order is applied again so that the reset to the setup pose has something to undo.
    ApplyAt("swap", 0.6f);
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->drawOrder[0], &skeleton->slots[0]);
}

TEST_F(TimelineTest, EventTimelineFiresKeysAfterLastTimeUpToTime)
{
    ApplyAt("swap", 0.25f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->data->name, "step");
    EXPECT_EQ(events[0]->stringValue, "hi");
    events.clear();
    // This span starts where the last one ended. Its start is excluded, so an event already fired
    // is not fired twice.
    ApplyAt("swap", 0.5f, 0.25f);
    EXPECT_TRUE(events.empty());
    ApplyAt("swap", 2.0f, 0.5f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->intValue, 7);
}

TEST_F(TimelineTest, SteppedAndBezierCurvesEaseBetweenKeys)
{
    Bone& upper = BoneNamed("upper");
    ApplyAt("curves", 0.9f);
    EXPECT_NEAR(upper.rotation, 0, 1e-4); // stepped holds the first key
    ApplyAt("curves", 1.5f);
    EXPECT_NEAR(upper.rotation, 45, 1e-2); // symmetric ease: half way at half time
    ApplyAt("curves", 1.25f);
    EXPECT_GT(upper.rotation, 70); // eased in: short of the linear 67.5
    EXPECT_LT(upper.rotation, 90);
    ApplyAt("curves", 0.5f);
    EXPECT_NEAR(BoneNamed("lower").scaleX, 1.5f, 1e-4);
    EXPECT_NEAR(BoneNamed("lower").scaleY, 2.0f, 1e-4);
}

TEST_F(TimelineTest, BeforeTheFirstKeyNothingChanges)
{
    RotateTimeline late(2, 1);
    // Time 0.5 lies before this first key and leaves the bone at 0; 1.5 is half way from 50 to 60,
    // giving 55.
    late.SetFrame(0, 1, 50);
    late.SetFrame(1, 2, 60);
    late.Apply(*skeleton, -1, 0.5f, nullptr, 1);
    EXPECT_FLOAT_EQ(BoneNamed("upper").rotation, 0);
    late.Apply(*skeleton, -1, 1.5f, nullptr, 1);
    EXPECT_NEAR(BoneNamed("upper").rotation, 55, 1e-4);
    // Keys across the +-180 seam turn the short way.
    RotateTimeline seam(2, 1);
    // From 170 to -170 is 20 degrees across the seam, so half way is 180 or -180, hence the
    // absolute value; the long way round would give 0.
    seam.SetFrame(0, 0, 170);
    seam.SetFrame(1, 1, -170);
    seam.Apply(*skeleton, -1, 0.5f, nullptr, 1);
    EXPECT_NEAR(std::abs(BoneNamed("upper").rotation), 180, 1e-3);
}

TEST_F(TimelineTest, HugeAnglesDoNotHang)
{
    RotateTimeline huge(1, 1);
    // At 1e30 neighbouring floats lie far more than 360 apart, so subtracting 360 in a loop would
    // leave the value unchanged and never end. Returning at all is the check.
    huge.SetFrame(0, 0, 1e30f);
    huge.Apply(*skeleton, -1, 1, nullptr, 1);
    SUCCEED();
}

} // namespace
