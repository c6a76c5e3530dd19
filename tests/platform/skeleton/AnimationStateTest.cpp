// Animation state: tracks, mixing from the previous animation, looping, clearing and listener calls.
#include "ArmFixture.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"

#include <vector>

using namespace skel;
using skel_test::ArmTest;

namespace {

// Animations are played on the arm skeleton in chosen time steps, and both the resulting pose and
// the listener calls are checked. Each test sets animations on the state, advances with Step, then
// reads a bone or the recorded calls. Mix durations come from the state data that the state was
// built on, so a test sets them before switching animations. In the arm data, "left" holds the
// upper bone's x at 0 and "right" at 100, which makes x a direct reading of the mix in percent.
class AnimationStateTest : public ArmTest {
protected:
    void SetUp() override
    {
        // The base loads the skeleton data that the state data refers to, so it has to run first.
        ArmTest::SetUp();
        stateData = std::make_unique<AnimationStateData>(*data);
        state = std::make_unique<AnimationState>(*stateData);
        state->listener = [this](AnimationState&, int track, EventType type, const Event* event, int loops) {
            // -1 marks a call that carries no event.
            calls.push_back({track, type, event ? event->intValue : -1, loops});
        };
    }
    void Step(float seconds)
    {
        // Time is advanced before the pose is applied, so the bones show the moment just reached.
        state->Update(seconds);
        state->Apply(*skeleton);
    }
    float UpperX() { return BoneNamed("upper").x; }

    struct Call {
        int track;
        EventType type;
        int eventInt;
        int loops;
        // Lets whole call lists be compared, order included.
        bool operator==(const Call&) const = default;
    };
    // Declared before the state, hence destroyed after it; the state was built on a reference to
    // it.
    std::unique_ptr<AnimationStateData> stateData;
    std::unique_ptr<AnimationState> state;
    std::vector<Call> calls;
};

TEST_F(AnimationStateTest, MixDurationsAreKeptByAnimationPair)
{
    EXPECT_TRUE(stateData->SetMixByName("left", "right", 0.2f));
    EXPECT_FALSE(stateData->SetMixByName("left", "nope", 0.2f));
    stateData->defaultMix = 0.05f;
    EXPECT_FLOAT_EQ(stateData->GetMix(data->FindAnimation("left"), data->FindAnimation("right")), 0.2f);
    // The pair is directional: right to left has no entry and falls back to the default mix.
    EXPECT_FLOAT_EQ(stateData->GetMix(data->FindAnimation("right"), data->FindAnimation("left")), 0.05f);
    // Neither the unknown name nor the fallback lookup added an entry.
    EXPECT_EQ(stateData->MixTable().size(), 1u);
}

TEST_F(AnimationStateTest, SwitchingWithAMixBlendsThenIsPureNewAnimation)
{
    stateData->SetMixByName("left", "right", 0.2f);
    state->SetAnimationByName(0, "left", true);
    Step(0.1f);
    EXPECT_NEAR(UpperX(), 0, 1e-4);

    TrackEntry* entry = state->SetAnimationByName(0, "right", true);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->mixDuration, 0.2f);
    ASSERT_TRUE(entry->previous);
    EXPECT_EQ(entry->previous->animation, data->FindAnimation("left"));
    Step(0.05f);
    // 0.05 of the 0.2 second mix is a quarter of the way from 0 to 100.
    EXPECT_NEAR(UpperX(), 25, 1e-3);
    Step(0.05f);
    EXPECT_NEAR(UpperX(), 50, 1e-3);
    Step(0.1f);
    EXPECT_NEAR(UpperX(), 100, 1e-3);
    // Once the mix has run its full duration the previous entry is dropped.
    EXPECT_FALSE(entry->previous);
    EXPECT_EQ(state->GetCurrent(0)->animation->name, "right");
}

TEST_F(AnimationStateTest, SwitchingWithoutAMixIsImmediate)
{
    state->SetAnimationByName(0, "left", true);
    Step(0.1f);
    TrackEntry* entry = state->SetAnimationByName(0, "right", true);
    EXPECT_FALSE(entry->previous);
    Step(0.01f);
    EXPECT_NEAR(UpperX(), 100, 1e-3);
}

TEST_F(AnimationStateTest, LaterTracksOverrideEarlierOnes)
{
    state->SetAnimationByName(0, "right", true);
    state->SetAnimationByName(2, "left", true);
    // Setting track 2 grows the list to 3 and leaves track 1 as an empty slot, which stepping must
    // skip.
    EXPECT_EQ(state->TrackCount(), 3);
    EXPECT_EQ(state->GetCurrent(1), nullptr);
    Step(0.1f);
    EXPECT_NEAR(UpperX(), 0, 1e-4);
    state->ClearTrack(2);
    EXPECT_EQ(state->GetCurrent(2), nullptr);
    Step(0.1f);
    EXPECT_NEAR(UpperX(), 100, 1e-4);
}

TEST_F(AnimationStateTest, BadTrackIndicesAndUnknownNamesChangeNothing)
{
    EXPECT_EQ(state->SetAnimationByName(-1, "left", true), nullptr);
    // kMaxTracks is itself the first index out of range.
    EXPECT_EQ(state->SetAnimationByName(AnimationState::kMaxTracks, "left", true), nullptr);
    EXPECT_EQ(state->SetAnimationByName(0, "nope", true), nullptr);
    EXPECT_EQ(state->TrackCount(), 0);
    state->ClearTrack(-1);
    state->ClearTrack(5);
    EXPECT_EQ(state->GetCurrent(-1), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationStateTest, LoopingWrapsAndReportsEachCompletedPass)
{
    state->SetAnimationByName(0, "raise", true);
    Step(0.75f);
    EXPECT_NEAR(BoneNamed("upper").rotation, 67.5f, 1e-3);
    // "raise" turns 90 degrees in one second, so 1.25 wraps to 0.25 and 0.25 * 90 = 22.5.
    Step(0.5f);
    EXPECT_NEAR(BoneNamed("upper").rotation, 22.5f, 1e-3);
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::Start, -1, 0}, {0, EventType::Complete, -1, 1}}));
}

TEST_F(AnimationStateTest, NonLoopingHoldsItsEndThenClearsItsTrack)
{
    state->SetAnimationByName(0, "raise", false);
    // The step overshoots the one second length; the pose stays at the final 90 degrees instead of
    // wrapping to 45.
    Step(1.5f);
    EXPECT_NEAR(BoneNamed("upper").rotation, 90, 1e-3);
    Step(0.1f);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::Start, -1, 0},
                                        {0, EventType::Complete, -1, 1},
                                        {0, EventType::End, -1, 0}}));
}

TEST_F(AnimationStateTest, EventsFireOnceAsTheirKeysArePassedIncludingAcrossTheLoop)
{
    state->SetAnimationByName(0, "swap", true);
    // Start was already reported when the animation was set, so only calls caused by stepping
    // remain.
    calls.clear();
    Step(0.3f);
    Step(0.5f);
    Step(0.5f); // 1.3: wraps past the end
    // The steps reach 0.3, 0.8 and 1.3. The last one passes the loop point and meets the key of
    // event 3 again, and Complete is reported after that event.
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::Event, 3, 0},
                                        {0, EventType::Event, 7, 0},
                                        {0, EventType::Event, 3, 0},
                                        {0, EventType::Complete, -1, 1}}));
}

TEST_F(AnimationStateTest, AListenerMayClearItsTrackWhileCalled)
{
    state->SetAnimationByName(0, "swap", true);
    state->listener = [](AnimationState& s, int track, EventType type, const Event*, int) {
        // Removes the track while the state is still working on it, so the state must not use the
        // entry once the listener returns.
        if (type == EventType::Event) s.ClearTrack(track);
    };
    Step(0.3f);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    // A further step over the emptied track must also work.
    Step(0.3f);
}

TEST_F(AnimationStateTest, ClearingEveryTrackEndsEach)
{
    state->SetAnimationByName(0, "left", true);
    state->SetAnimationByName(1, "raise", true);
    calls.clear();
    state->ClearTracks();
    EXPECT_EQ(state->TrackCount(), 0);
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::End, -1, 0}, {1, EventType::End, -1, 0}}));
}

} // namespace
