// The talking zones: all their lines handed to the radio panel in one step on the ship's touch, the
// guards of the three ways in, nothing moving without a panel, the arming zone, and the talking head
// playing its queued lines.
#include "tests/game/hud/HudFixture.h"

using namespace kit;

namespace {

// Inside a callback: a zone holding the lines (text, speaker), with a side flag for each as the later
// rooms add.
Value Zone(double x, double y, std::vector<std::pair<const char*, const char*>> lines)
{
    Value zone = instance_create(x, y, obj_Talking_Trigger);
    for (const auto& [text, speaker] : lines) {
        ds_queue_enqueue(of(zone)[local_text_data], text);
        ds_queue_enqueue(of(zone)[local_display_side], 1);
        ds_queue_enqueue(of(zone)[local_head_data], speaker);
    }
    return zone;
}

// The queue's entries, head first, as texts; the queue keeps them.
std::vector<std::string> Entries(const Value& queue)
{
    std::vector<std::string> out;
    Value copy = ds_queue_create();
    ds_queue_copy(copy, queue);
    while (!ds_queue_empty(copy)) out.push_back(Value(ds_queue_dequeue(copy)).Text());
    ds_queue_destroy(copy);
    return out;
}

} // namespace

// The ship's first touch of a zone with three lines: every pair on the panel's queues in one step, in
// order, the panel's alarm 0 at 1, the zone disarmed; the side flags stay with the zone.
TEST_F(HudTest, AZoneTouchedByTheShipHandsAllItsLinesToThePanelInOneStep)
{
    PhysicsWorld();
    StandIn(obj_Hud_LiveComm, {}); // keeps its alarm and queues as the zone left them
    StandIn(obj_Player, {});
    std::vector<std::vector<std::string>> texts, heads;
    std::vector<double> alarms, armed;
    double sides = -1;
    Value zone, panel;
    OnCreate([&] {
        MissionSettings();
        panel = instance_create(0, 0, obj_Hud_LiveComm);
        of(panel)[text_data] = ds_queue_create();
        of(panel)[head_data] = ds_queue_create();
        zone = Zone(400, 300, {{"Look out.", "Copilot"}, {"I see it.", "Vexa"}, {"Move!", "Marine"}});
    });
    int step = 0;
    OnStep([&] {
        if (++step == 2) instance_create(400, 300, obj_Player); // into the zone
        texts.push_back(Entries(of(panel)[text_data]));
        heads.push_back(Entries(of(panel)[head_data]));
        alarms.push_back(Value(of(panel)[kit::vars::alarm][0]).Real());
        armed.push_back(Value(of(zone)[CAN_TRIGGER]).Real());
        sides = ds_queue_size(of(zone)[local_display_side]).Real();
    });
    RunCatalogue(5);
    ASSERT_EQ(texts.size(), 5u);
    size_t moved = 0;
    while (moved < texts.size() && texts[moved].empty()) ++moved;
    ASSERT_LT(moved, texts.size()) << console;
    EXPECT_EQ(texts[moved], (std::vector<std::string>{"Look out.", "I see it.", "Move!"}));
    EXPECT_EQ(heads[moved], (std::vector<std::string>{"Copilot", "Vexa", "Marine"}));
    EXPECT_EQ(alarms[moved], 1);
    EXPECT_EQ(armed[moved - 1], 1);
    EXPECT_EQ(armed[moved], 0);
    EXPECT_EQ(texts.back().size(), 3u); // staying in the zone plays nothing more
    EXPECT_EQ(sides, 3);
}

// Each way in has its guard flag; a played zone is silent; without a panel nothing moves and the flag
// stays set, so that the next try plays the lines.
TEST_F(HudTest, EachWayIntoAZoneHasItsOwnGuard)
{
    StandIn(obj_Hud_LiveComm, {});
    struct Case {
        const char* name;
        int canTrigger, apcTrigger;
        int type, number; // the event performed on the zone
        bool panel;
        size_t moved;
        int canAfter, apcAfter;
    };
    const Case cases[] = {
        {"ship, armed", 1, 0, ev_collision, obj_Player, true, 2, 0, 0},
        {"ship, disarmed", 0, 0, ev_collision, obj_Player, true, 0, 0, 0},
        {"network, armed", 1, 0, ev_alarm, 10, true, 2, 0, 0},
        {"network, disarmed", 0, 1, ev_alarm, 10, true, 0, 0, 1},
        {"APC, armed for it", 0, 1, ev_collision, obj_Marine_APC, true, 2, 0, 0},
        {"APC, not armed for it", 1, 0, ev_collision, obj_Marine_APC, true, 0, 1, 0},
        {"ship, no panel", 1, 0, ev_collision, obj_Player, false, 0, 1, 0},
    };
    std::vector<std::string> failures;
    OnCreate([&] {
        MissionSettings();
        for (const Case& c : cases) {
            Value panel = noone;
            if (c.panel) {
                panel = instance_create(0, 0, obj_Hud_LiveComm);
                of(panel)[text_data] = ds_queue_create();
                of(panel)[head_data] = ds_queue_create();
            }
            Value zone = Zone(0, 0, {{"One", "Zozov"}, {"Two", "Zuvaz"}});
            of(zone)[CAN_TRIGGER] = c.canTrigger;
            of(zone)[APC_TRIGGER] = c.apcTrigger;
            Perform(zone, c.type, c.number);
            size_t moved = c.panel ? Entries(of(panel)[text_data]).size() : 0;
            double left = ds_queue_size(of(zone)[local_text_data]).Real();
            double alarm0 = c.panel ? Value(of(panel)[kit::vars::alarm][0]).Real() : 1;
            if (moved != c.moved || left != 2.0 - double(c.moved) || Value(of(zone)[CAN_TRIGGER]) != c.canAfter ||
                Value(of(zone)[APC_TRIGGER]) != c.apcAfter || (c.moved > 0 && alarm0 != 1))
                failures.push_back(c.name);
            if (c.panel) WITH(panel) { instance_destroy(); }
            WITH(zone) { instance_destroy(); }
        }
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// Touching a played zone again after an arming zone re-armed it only opens the panel: there are no
// lines left to show. An arming zone without creation code arms only itself.
TEST_F(HudTest, AnArmingZoneReArmsTheZonesItLists)
{
    StandIn(obj_Hud_LiveComm, {});
    double armedA = -1, armedB = -1, selfList = -1, selfArmed = -1, alarm0 = -1, lines = -1;
    OnCreate([&] {
        MissionSettings();
        Value panel = instance_create(0, 0, obj_Hud_LiveComm);
        of(panel)[text_data] = ds_queue_create();
        of(panel)[head_data] = ds_queue_create();
        Value a = Zone(0, 0, {{"Once", "Hammer"}});
        Value b = Zone(0, 0, {});
        of(a)[CAN_TRIGGER] = 0;
        of(b)[CAN_TRIGGER] = 0;
        Value lone = instance_create(0, 0, obj_Trigger_ON_Talk_Trigger);
        selfList = Value(array_length_1d(of(lone)[trigger_target])).Real();
        selfArmed = Value(Value(of(lone)[trigger_target])[0] == Value(lone)).Real();
        Value arming = instance_create(0, 0, obj_Trigger_ON_Talk_Trigger);
        Value targets;
        targets[0] = a;
        targets[1] = b;
        targets[2] = 123456; // no such instance
        of(arming)[trigger_target] = targets;
        Perform(arming, ev_collision, obj_Player);
        armedA = Value(of(a)[CAN_TRIGGER]).Real();
        armedB = Value(of(b)[CAN_TRIGGER]).Real();
        Perform(a, ev_collision, obj_Player); // plays its line
        of(panel)[kit::vars::alarm][0] = -1;
        Perform(arming, ev_collision, obj_Player);
        Perform(a, ev_collision, obj_Player); // played: opens the panel only
        alarm0 = Value(of(panel)[kit::vars::alarm][0]).Real();
        lines = ds_queue_size(of(panel)[text_data]).Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(selfList, 1);
    EXPECT_EQ(selfArmed, 1);
    EXPECT_EQ(armedA, 1);
    EXPECT_EQ(armedB, 1);
    EXPECT_EQ(alarm0, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(ConsoleHasNoErrors()) << console;
}

// The talking head shows each queued line for 75 steps on its side, holding the controller's HUD flag
// off, and hides when the queue runs dry.
TEST_F(HudTest, TheTalkingHeadPlaysItsLinesEverySeventyFiveSteps)
{
    StandIn(obj_ControlPanel, {});
    SpyOn("draw_sprite_ext");
    SpyOn("draw_text_ext");
    std::vector<std::string> texts{""};
    std::vector<double> on{0}, flag{0};
    size_t mirrored = 0;
    std::vector<std::string> textAt;
    Value head, panel;
    OnCreate([&] {
        MissionSettings();
        panel = instance_create(0, 0, obj_ControlPanel);
        of(panel)[hud_Control_Panel] = 1;
        head = instance_create(-50, -50, obj_Talking_Head);
        for (auto [text, side] : {std::pair{"Left line", 1}, std::pair{"Right line", 0}}) {
            ds_queue_enqueue(of(head)[text_data], text);
            ds_queue_enqueue(of(head)[display_side], side);
            ds_queue_enqueue(of(head)[head_data], spr_Head_Vexa);
        }
        of(head)[kit::vars::alarm][0] = 1;
    });
    int step = 0;
    OnStep([&] {
        ++step;
        texts.push_back(Value(of(head)[display_text]).Text());
        on.push_back(Value(of(head)[DISPLAY_ON]).Real());
        flag.push_back(Value(of(panel)[hud_Control_Panel]).Real());
        if (step == 80) {
            Perform(head, ev_draw, ev_gui);
            mirrored = CallsOf("draw_sprite_ext").size();
            textAt = CallsOf("draw_text_ext").back();
        }
    });
    RunCatalogue(152);
    EXPECT_EQ(texts[1], "Left line");
    EXPECT_EQ(on[1], 1);
    EXPECT_EQ(flag[1], 0);
    EXPECT_EQ(texts[75], "Left line");
    EXPECT_EQ(texts[76], "Right line");
    EXPECT_EQ(on[150], 1);
    EXPECT_EQ(on[151], 0);
    EXPECT_EQ(flag[151], 1);
    EXPECT_EQ(mirrored, 3u); // box, head and dialogue, each mirrored
    ASSERT_EQ(textAt.size(), 5u);
    EXPECT_EQ(textAt[0], "110"); // the right layout's dialogue x + 10
    EXPECT_EQ(textAt[1], "10");
    EXPECT_EQ(textAt[2], "Right line");
}
