// The retry prompt: a touch or click held on a button, or its face button on the pad in use, acts; yes
// counts a retry and restarts the room, no has the keeper discard the mission and leaves it.
#include "tests/game/hud/HudFixture.h"

class RetryPromptTest : public HudTest {
protected:
    struct Input {
        int device = -1, x = 0, y = 0; // a pointer held at window pixels, or none
        std::vector<int> pad;          // face buttons held on pad 0
        double gamepad = 0;            // the pad in use
        double frontEndReturn = 0;
    };
    struct Outcome {
        double retries = -1, room = -1, yesGone = -1, missionSize = -1, success = -1;
    };

    // The prompt as the mission controller makes it around the centre (640, 360), the input from its first
    // step on; what stands three steps later. Room 0 is the harness room, FrontEnd and rm_Camp_Ceres
    // follow at their indices.
    Outcome Prompt(const Input& in)
    {
        Controllers();
        PersistentHarness();
        datafile::RoomDef other;
        other.speed = 30;
        other.name = "rm_Camp_Ceres";
        AddRoom(rm_Camp_Ceres, other);
        other.name = "FrontEnd";
        AddRoom(FrontEnd, other);
        Outcome out;
        Value keeper, yes;
        OnCreate([] { global.save_slot = 16; });
        Steps([&](int step) {
            if (step == 1) {
                global.GAMEPAD = in.gamepad;
                hn::g_FRONTEND_RETURN = in.frontEndReturn;
                of(obj_Objective_Controller)[SUCCESS] = 1;
                keeper = instance_create(0, 0, obj_Score_Keeper);
                ds_map_add(of(keeper)[mission_secrets_map], "4", 1);
                yes = instance_create(640 - 96, 360 + 83, obj_Retry_Yes);
                instance_create(640 + 96, 360 + 83, obj_Retry_No);
                if (in.device >= 0) Pointer(in.device, true, in.x, in.y);
                Pad(in.pad);
            } else if (step == 4) {
                out.retries = Value(of(keeper)[hn::retry_count]).Real();
                out.room = Value(room).Real();
                out.yesGone = instance_exists(yes) ? 0 : 1;
                out.missionSize = Value(ds_map_size(of(keeper)[mission_secrets_map])).Real();
                out.success = Value(of(obj_Objective_Controller)[SUCCESS]).Real();
                if (in.device >= 0) Pointer(in.device, false, 0, 0);
                Pad({});
            }
        });
        RunCatalogue(10);
        return out;
    }
};

TEST_F(RetryPromptTest, ATouchOnYesRestartsTheRoomAndCountsARetry)
{
    Outcome out = Prompt({2, 640 - 96, 360 + 83, {}, 0, 0});
    EXPECT_EQ(out.retries, 1);
    EXPECT_EQ(out.room, 0);
    EXPECT_EQ(out.yesGone, 1);
    EXPECT_EQ(out.missionSize, 1); // a retry keeps the mission's secrets
}

TEST_F(RetryPromptTest, ATouchBetweenTheButtonsDoesNothing)
{
    Outcome out = Prompt({0, 640, 360 + 83, {}, 0, 0});
    EXPECT_EQ(out.retries, 0);
    EXPECT_EQ(out.yesGone, 0);
    EXPECT_EQ(out.success, 1);
}

TEST_F(RetryPromptTest, FaceButtonOneOnThePadInUseRestarts)
{
    Outcome out = Prompt({-1, 0, 0, {gp_face1}, 0, 0});
    EXPECT_EQ(out.retries, 1);
    EXPECT_EQ(out.yesGone, 1);
}

TEST_F(RetryPromptTest, TheSameButtonOnAnotherPadDoesNothing)
{
    Outcome out = Prompt({-1, 0, 0, {gp_face1, gp_face2}, 1, 0});
    EXPECT_EQ(out.retries, 0);
    EXPECT_EQ(out.yesGone, 0);
}

TEST_F(RetryPromptTest, NoLeavesForTheCampaignMapAndTheKeeperDiscards)
{
    Outcome out = Prompt({1, 640 + 96, 360 + 83, {}, 0, 0});
    EXPECT_EQ(out.room, rm_Camp_Ceres);
    EXPECT_EQ(out.missionSize, 0);
    EXPECT_EQ(out.retries, 0);
    EXPECT_EQ(out.success, 0);
}

TEST_F(RetryPromptTest, FaceButtonTwoLeavesForTheFrontEndWhenAskedTo)
{
    Outcome out = Prompt({-1, 0, 0, {gp_face2}, 0, 1});
    EXPECT_EQ(out.room, FrontEnd);
    EXPECT_EQ(out.missionSize, 0);
    EXPECT_EQ(out.success, 0);
}
