// Runner behaviours the mission controller leans on: the last room change asked for in a step wins, and
// an alarm set to 1 at room start runs in the next step's alarm pass, before the step events.
#include "tests/game/controlpanel/ControlPanelFixture.h"

TEST_F(ControlPanelTest, TheLastRoomChangeOfAStepWins)
{
    FrontEnd(3);
    std::vector<int> rooms;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int in) {
        rooms.push_back(in);
        if (step == 1) {
            room_goto(1);
            room_goto(2);
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(rooms, (std::vector<int>{0, 2}));
}

// In the mission room the camera is on and centred (alarm 3 has run) when the first step events run.
TEST_F(ControlPanelTest, AnAlarmArmedAtRoomStartRunsBeforeTheNextStepEvents)
{
    FrontEnd(2, [](int index, fixtures::RoomDef& room) {
        if (index == 1) room.width = room.height = 4000;
    });
    double cameraOn = -1, alarmLeft = 0;
    OnCreate([] { MissionRooms(); });
    Steps([&](int step, int in) {
        Value p = Panel();
        if (step == 1) {
            global.IN_MISSION = 1;
            global.player_pos_x = 2000;
            global.player_pos_y = 2000;
            room_goto(1);
        } else if (in == 1 && cameraOn < 0) {
            cameraOn = Value(of(p)[CAMERA_ON]).Real();
            alarmLeft = Value(of(p)[kit::vars::alarm][3]).Real();
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(cameraOn, 1);
    EXPECT_EQ(alarmLeft, 0); // run, and passed over by the next pass
}
