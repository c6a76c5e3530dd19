// The game step through whole runs: image animation with the animation-end event (at every speed), a room
// change in an Alarm event stopping the later passes, and the timeline pass skipped when no timeline ran.
#include "tests/shell/loop/LoopGame.h"
#include "tests/support/TestSpriteShapes.h"

#include "runner/instance/Event.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/rooms/RoomCommands.h"

#include <map>

namespace {

using Strings = std::vector<std::string>;

// The test's sprites, put in the shape table once the game (which has no sprites of its own) has loaded.
TestSpriteTable& Sprites()
{
    static TestSpriteTable sprites;
    return sprites;
}

TEST_F(LoopGame, ImageAnimationWrapsOverTheImageCountWithTheAnimationEndEvent)
{
    Sprites().clear();
    SpriteInfo fourFrames;
    fourFrames.width = fourFrames.height = 8;
    fourFrames.frameCount = 4;

    struct Case {
        const char* name;
        int32_t sprite;
        float speed;
        Strings expected; // the image index each step sees, "end" where the animation ended first
        float start = 0;
    };
    const Case cases[] = {
        {"forwards", 0, 1, {"1", "2", "3", "end", "0"}},
        {"backwards from 0", 0, -0.5f, {"end", "3.5", "3", "2.5", "2"}},
        // Without a sprite the image count is 0: every step wraps by nothing and ends the animation.
        {"no sprite", -1, 1, {"end", "1", "end", "2", "end", "3", "end", "4"}},
        // Past the integer range: still n or more, so it wraps (by less than the float's spacing) and ends.
        {"beyond int32", 0, 1, {"end", "3000000000", "end", "3000000000", "end", "3000000000", "end", "3000000000"}, 3e9f},
        {"stopped beyond int32", 0, 0, {"end", "3000000000", "end", "3000000000", "end", "3000000000", "end", "3000000000"}, 3e9f},
        // Stopped past the last frame, the index still wraps, one frame count a step, with an end each time,
        // until it lies within the frames; within them it stays.
        {"stopped past the last frame", 0, 0, {"end", "5", "end", "1", "1", "1"}, 9},
        {"stopped within", 0, 0, {"2.5", "2.5", "2.5", "2.5"}, 2.5f},
        // Without a sprite a stopped animation still ends every step.
        {"no sprite, stopped", -1, 0, {"end", "0", "end", "0", "end", "0", "end", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        rooms.clear();
        general.roomOrder.clear();
        log.clear();
        loopgame::RunState::frameLimit = 4;
        float speed = c.speed, start = c.start;
        int32_t sprite = c.sprite;
        int32_t create = Code([speed, sprite, start, fourFrames](CInstance* self, CInstance*) {
            Sprites()[0] = fourFrames; // the load emptied the table of the last file's shapes
            self->SetSpriteIndex(sprite);
            self->image_index = start;
            self->image_speed = speed;
        });
        int32_t step = Code([this](CInstance* self, CInstance*) {
            std::string text = std::to_string(self->image_index);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            log.push_back(text);
        });
        int32_t a = AddObject("obj_A", {{kCreate, 0, create}, {kStep, kStepNormal, step},
                                        {kOther, kAnimationEnd, Logs("end")}});
        AddRoom("rm", {Placed(a, 100001)});
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(log, c.expected);
    }
    Sprites().clear();
}

TEST_F(LoopGame, RoomChangeInAnAlarmStopsTheLaterPassesOfThatStep)
{
    struct Case {
        const char* name;
        bool changesRoom;
        Strings expected;
    };
    const Case cases[] = {
        // No motion (x stays), no Other pass ("outside"), no End Step in the step that changed rooms.
        {"room change", true, {"room start 0 at x -100", "begin step", "alarm at x -100", "room start 1 at x -100"}},
        {"no room change", false,
         {"room start 0 at x -100", "begin step", "alarm at x -100", "outside", "end step at x -95"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        rooms.clear();
        general.roomOrder.clear();
        log.clear();
        // A persistent instance (its Other events pass while a change is pending), outside the room, moving.
        int32_t create = Code([](CInstance* self, CInstance*) {
            self->SetAlarm(0, 1);
            self->SetHSpeed(5);
        });
        bool changesRoom = c.changesRoom;
        int32_t alarm = Code([this, changesRoom](CInstance* self, CInstance*) {
            log.push_back("alarm at x " + std::to_string(static_cast<int>(self->x)));
            if (changesRoom) Command_GotoRoom(1);
        });
        int32_t roomStart = Code([this](CInstance* self, CInstance*) {
            log.push_back("room start " + std::to_string(Room_CurrentIndex()) + " at x " +
                          std::to_string(static_cast<int>(self->x)));
            if (Room_CurrentIndex() == 1) Builtin_GameEnd();
        });
        int32_t endStep = Code([this](CInstance* self, CInstance*) {
            log.push_back("end step at x " + std::to_string(static_cast<int>(self->x)));
            Builtin_GameEnd();
        });
        int32_t a = AddObject("obj_A", {{kCreate, 0, create},
                                        {kAlarm, 0, alarm},
                                        {kStep, kStepBegin, Logs("begin step")},
                                        {kStep, kStepEnd, endStep},
                                        {kOther, kOutsideRoom, Logs("outside")},
                                        {kOther, kRoomStart, roomStart}},
                              true);
        AddRoom("rm_a", {Placed(a, 100001, -1, -100, -100)});
        AddRoom("rm_b", {});
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(LoopGame, TimelinePassRunsOnlyWhenATimelineRanAtTheStartOfTheStep)
{
    int32_t moment = Code([this](CInstance*, CInstance*) {
        log.push_back("moment in frame " + std::to_string(loopgame::RunState::frames + 1));
    });
    int32_t timeline = -1;
    int32_t create = Code([moment, &timeline](CInstance*, CInstance*) {
        auto* event = new CEvent();
        event->LoadFromChunk(moment);
        timeline = TimeLine_Add();
        TimeLine_Data(timeline)->AppendMomentEvent(0, event);
    });
    // The timeline starts in the first Begin Step: after the step's survey, so its first moment waits a step.
    int32_t beginStep = Code([this, &timeline](CInstance* self, CInstance*) {
        int frame = loopgame::RunState::frames + 1;
        log.push_back("begin step " + std::to_string(frame));
        if (frame == 1) {
            self->timeline_index = timeline;
            self->timeline_position = 0;
            self->timeline_running = true;
        }
        if (frame == 3) Builtin_GameEnd();
    });
    int32_t a = AddObject("obj_A", {{kCreate, 0, create}, {kStep, kStepBegin, beginStep}});
    AddRoom("rm", {Placed(a, 100001)});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"begin step 1", "begin step 2", "moment in frame 2", "begin step 3"}));
}

} // namespace
