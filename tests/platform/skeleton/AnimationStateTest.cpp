// Animation state: tracks, mixing from the previous animation, looping, clearing and listener calls.
#include "ArmFixture.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"

#include <vector>

using namespace skel;
using skel_test::ArmTest;

namespace {

class AnimationStateTest : public ArmTest {
protected:
    void SetUp() override {
        ArmTest::SetUp();
        stateData = std::make_unique<AnimationStateData>(*data);
        state = std::make_unique<AnimationState>(*stateData);
        state->listener = [this](AnimationState&, int track, EventType type, const Event* event, int loops) {
            calls.push_back({track, type, event ? event->intValue : -1, loops});
        };
    }
    void step(float seconds) {
        state->update(seconds);
        state->apply(*skeleton);
    }
    float upperX() { return bone("upper").x; }

    struct Call {
        int track;
        EventType type;
        int eventInt;
        int loops;
        bool operator==(const Call&) const = default;
    };
    std::unique_ptr<AnimationStateData> stateData;
    std::unique_ptr<AnimationState> state;
    std::vector<Call> calls;
};

TEST_F(AnimationStateTest, MixDurationsAreKeptByAnimationPair) {
    EXPECT_TRUE(stateData->setMixByName("left", "right", 0.2f));
    EXPECT_FALSE(stateData->setMixByName("left", "nope", 0.2f));
    stateData->defaultMix = 0.05f;
    EXPECT_FLOAT_EQ(stateData->getMix(data->findAnimation("left"), data->findAnimation("right")), 0.2f);
    EXPECT_FLOAT_EQ(stateData->getMix(data->findAnimation("right"), data->findAnimation("left")), 0.05f);
    EXPECT_EQ(stateData->mixes().size(), 1u);
}

TEST_F(AnimationStateTest, SwitchingWithAMixBlendsThenIsPureNewAnimation) {
    stateData->setMixByName("left", "right", 0.2f);
    state->setAnimationByName(0, "left", true);
    step(0.1f);
    EXPECT_NEAR(upperX(), 0, 1e-4);

    TrackEntry* entry = state->setAnimationByName(0, "right", true);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->mixDuration, 0.2f);
    ASSERT_TRUE(entry->previous);
    EXPECT_EQ(entry->previous->animation, data->findAnimation("left"));
    step(0.05f);
    EXPECT_NEAR(upperX(), 25, 1e-3);
    step(0.05f);
    EXPECT_NEAR(upperX(), 50, 1e-3);
    step(0.1f);
    EXPECT_NEAR(upperX(), 100, 1e-3);
    EXPECT_FALSE(entry->previous);
    EXPECT_EQ(state->getCurrent(0)->animation->name, "right");
}

TEST_F(AnimationStateTest, SwitchingWithoutAMixIsImmediate) {
    state->setAnimationByName(0, "left", true);
    step(0.1f);
    TrackEntry* entry = state->setAnimationByName(0, "right", true);
    EXPECT_FALSE(entry->previous);
    step(0.01f);
    EXPECT_NEAR(upperX(), 100, 1e-3);
}

TEST_F(AnimationStateTest, LaterTracksOverrideEarlierOnes) {
    state->setAnimationByName(0, "right", true);
    state->setAnimationByName(2, "left", true);
    EXPECT_EQ(state->trackCount(), 3);
    EXPECT_EQ(state->getCurrent(1), nullptr);
    step(0.1f);
    EXPECT_NEAR(upperX(), 0, 1e-4);
    state->clearTrack(2);
    EXPECT_EQ(state->getCurrent(2), nullptr);
    step(0.1f);
    EXPECT_NEAR(upperX(), 100, 1e-4);
}

TEST_F(AnimationStateTest, BadTrackIndicesAndUnknownNamesChangeNothing) {
    EXPECT_EQ(state->setAnimationByName(-1, "left", true), nullptr);
    EXPECT_EQ(state->setAnimationByName(AnimationState::kMaxTracks, "left", true), nullptr);
    EXPECT_EQ(state->setAnimationByName(0, "nope", true), nullptr);
    EXPECT_EQ(state->trackCount(), 0);
    state->clearTrack(-1);
    state->clearTrack(5);
    EXPECT_EQ(state->getCurrent(-1), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationStateTest, LoopingWrapsAndReportsEachCompletedPass) {
    state->setAnimationByName(0, "raise", true);
    step(0.75f);
    EXPECT_NEAR(bone("upper").rotation, 67.5f, 1e-3);
    step(0.5f);
    EXPECT_NEAR(bone("upper").rotation, 22.5f, 1e-3);
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::Start, -1, 0}, {0, EventType::Complete, -1, 1}}));
}

TEST_F(AnimationStateTest, NonLoopingHoldsItsEndThenClearsItsTrack) {
    state->setAnimationByName(0, "raise", false);
    step(1.5f);
    EXPECT_NEAR(bone("upper").rotation, 90, 1e-3);
    step(0.1f);
    EXPECT_EQ(state->getCurrent(0), nullptr);
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::Start, -1, 0},
                                        {0, EventType::Complete, -1, 1},
                                        {0, EventType::End, -1, 0}}));
}

TEST_F(AnimationStateTest, EventsFireOnceAsTheirKeysArePassedIncludingAcrossTheLoop) {
    state->setAnimationByName(0, "swap", true);
    calls.clear();
    step(0.3f);
    step(0.5f);
    step(0.5f); // 1.3: wraps past the end
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::Event, 3, 0},
                                        {0, EventType::Event, 7, 0},
                                        {0, EventType::Event, 3, 0},
                                        {0, EventType::Complete, -1, 1}}));
}

TEST_F(AnimationStateTest, AListenerMayClearItsTrackWhileCalled) {
    state->setAnimationByName(0, "swap", true);
    state->listener = [](AnimationState& s, int track, EventType type, const Event*, int) {
        if (type == EventType::Event) s.clearTrack(track);
    };
    step(0.3f);
    EXPECT_EQ(state->getCurrent(0), nullptr);
    step(0.3f);
}

TEST_F(AnimationStateTest, ClearingEveryTrackEndsEach) {
    state->setAnimationByName(0, "left", true);
    state->setAnimationByName(1, "raise", true);
    calls.clear();
    state->clearTracks();
    EXPECT_EQ(state->trackCount(), 0);
    EXPECT_EQ(calls, (std::vector<Call>{{0, EventType::End, -1, 0}, {1, EventType::End, -1, 0}}));
}

} // namespace
