// The radar: room positions mapped by whole-number division, only what lies inside shown, dead ids pruned
// from the lists in one End Step, and the drawing in the GUI layer.
#include "tests/game/hud/HudFixture.h"

#include <cmath>

namespace {

// Inside a callback: a radar made now from the mission controller's scale and offsets.
Value NewRadar(double div, double offsetX = 0, double offsetY = 0)
{
    of(obj_ControlPanel)[hn::radar_div] = div;
    of(obj_ControlPanel)[offset_x] = offsetX;
    of(obj_ControlPanel)[hn::offset_y] = offsetY;
    of(obj_ControlPanel)[hn::radar_image] = spr_Radar_E2M1a;
    return instance_create(0, 0, obj_Radar);
}

void EndStep(const Value& radar)
{
    WITH(radar) { event_perform(ev_step, ev_step_end); }
}

void MakeLists()
{
    global.red_list = ds_list_create();
    global.yellow_list = ds_list_create();
    global.blue_list = ds_list_create();
    global.radar_door_list = ds_list_create();
    global.radar_spawn_list = ds_list_create();
    global.nearest_objective_id = noone;
    hn::g_RECORD_VIDEO = 0;
    global.player_pos_x = 10;
    global.player_pos_y = 10;
}

} // namespace

TEST_F(HudTest, RadarMapsPositionsByWholeDivisionAndShowsOnlyPointsInside)
{
    struct Case {
        double div, offsetX, x, y;
        bool shown;
        double rx, ry;
    };
    const Case cases[] = {
        {20, 0, 10, 10, false, 0, 0},         {20, 0, 40, 40, true, 1, 1},
        {20, 0, 3839, 2559, true, 190, 126},  {20, 0, -30, 40, false, 0, 0}, // -30 div 20 is -1, less 1
        {21.33333, 0, 4095, 40, false, 0, 0}, {21.333333333, 0, 4094, 2680, false, 0, 0},
        {21.33333, 0, 4031, 2687, true, 190, 126}, {20, 1, -88, 40, true, 1, 1}, // offsets shift by 128s
    };
    Controllers();
    StandIn(obj_Ai_Mover, {});
    std::vector<std::string> failures;
    double plyX = 0, plyY = 0;
    OnCreate([] { MakeLists(); });
    Steps([&](int step) {
        if (step != 1) return;
        for (const Case& c : cases) {
            Value radar = NewRadar(c.div, c.offsetX);
            Value unit = instance_create(c.x, c.y, obj_Ai_Mover);
            ds_list_clear(global.red_list);
            ds_list_add(global.red_list, unit);
            EndStep(radar);
            Value xs = of(radar)[hn::px_red_x];
            Value ys = of(radar)[hn::px_red_y];
            double length = Value(array_length_1d(xs)).Real();
            std::string name = std::to_string(c.x) + "," + std::to_string(c.y) + " div " + std::to_string(c.div);
            if (length != (c.shown ? 1 : 0)) failures.push_back(name + ": shown " + std::to_string(length));
            else if (c.shown && (Value(xs[0]).Real() != c.rx || Value(ys[0]).Real() != c.ry))
                failures.push_back(name + ": at " + Value(xs[0]).Text() + "," + Value(ys[0]).Text());
            if (c.div == 20 && c.offsetX == 0) {
                plyX = Value(of(radar)[hn::ply_x]).Real();
                plyY = Value(of(radar)[hn::ply_y]).Real();
            }
            WITH(radar) { instance_destroy(); }
            WITH(unit) { instance_destroy(); }
        }
    });
    RunCatalogue(1);
    for (const std::string& f : failures) ADD_FAILURE() << f;
    // The player at (10, 10) lies outside the map and is mapped all the same.
    EXPECT_EQ(plyX, -1);
    EXPECT_EQ(plyY, -1);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HudTest, RadarPrunesDeadAndDeactivatedIdsInOneEndStep)
{
    Controllers();
    StandIn(obj_Ai_Mover, {});
    std::vector<double> left, single, afterActivation;
    double emptyLength = -1;
    OnCreate([] { MakeLists(); });
    Steps([&](int step) {
        if (step != 1) return;
        Value radar = NewRadar(20);
        // Eight entries, those at 1, 4 and 6 dead: five stay in their order.
        std::vector<Value> units;
        for (int i = 0; i < 8; ++i) units.push_back(instance_create(100 + 40 * i, 100, obj_Ai_Mover));
        for (const Value& u : units) ds_list_add(global.blue_list, u);
        for (int dead : {1, 4, 6}) WITH(units[size_t(dead)]) { instance_destroy(); }
        EndStep(radar);
        for (Value i = 0; i < ds_list_size(global.blue_list); i += 1)
            left.push_back(Value(ds_list_find_value(global.blue_list, i)).Real() - units[0].Real());
        // A single dead id at position 0; a deactivated instance counts as gone and stays gone.
        ds_list_clear(global.blue_list);
        ds_list_add(global.blue_list, 99);
        ds_list_add(global.blue_list, units[0]);
        ds_list_add(global.blue_list, units[2]);
        instance_deactivate_object(units[2]);
        EndStep(radar);
        instance_activate_object(units[2]);
        EndStep(radar);
        for (Value i = 0; i < ds_list_size(global.blue_list); i += 1)
            single.push_back(Value(ds_list_find_value(global.blue_list, i)).Real() - units[0].Real());
        // Nothing live in range: the arrays are empty.
        ds_list_clear(global.blue_list);
        ds_list_add(global.blue_list, units[0]);
        of(units[0])[x] = -500;
        EndStep(radar);
        emptyLength = Value(array_length_1d(of(radar)[hn::px_blue_x])).Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(left, (std::vector<double>{0, 2, 3, 5, 7}));
    EXPECT_EQ(single, (std::vector<double>{0}));
    EXPECT_EQ(emptyLength, 0);
}

// A door's box is shown only when it lies wholly inside: one pixel past the right edge hides all of it.
TEST_F(HudTest, RadarShowsDoorAndSpawnerBoxesOnlyWhollyInside)
{
    Controllers();
    StandIn(obj_Retractable_Door_Left, {});
    struct Seen {
        double length = -1, left = 0, right = 0, top = 0, bottom = 0;
    } inside, poking, spawner;
    double expectedTop = 0, expectedBottom = 0;
    OnCreate([] { MakeLists(); });
    Steps([&](int step) {
        if (step != 1) return;
        Value radar = NewRadar(20);
        Value door = instance_create(0, 1000, obj_Retractable_Door_Left);
        double reach = Value(of(door)[bbox_right]).Real() - Value(of(door)[x]).Real();
        ds_list_add(global.radar_door_list, door);
        auto look = [&](double right, Seen& seen, bool spawn) {
            of(door)[x] = right - reach; // bbox_right lands on `right`
            EndStep(radar);
            Value l = of(radar)[spawn ? hn::px_spawn_bbl : hn::px_door_bbl];
            seen.length = Value(array_length_1d(l)).Real();
            if (seen.length < 1) return;
            seen.left = Value(l[0]).Real();
            seen.right = Value(Value(of(radar)[spawn ? hn::px_spawn_bbr : hn::px_door_bbr])[0]).Real();
            seen.top = Value(Value(of(radar)[spawn ? hn::px_spawn_bbt : hn::px_door_bbt])[0]).Real();
            seen.bottom = Value(Value(of(radar)[spawn ? hn::px_spawn_bbb : hn::px_door_bbb])[0]).Real();
        };
        look(3859, inside, false); // 3859 div 20 - 1 = 191
        look(3860, poking, false); // 192: past the edge
        ds_list_clear(global.radar_door_list);
        ds_list_add(global.radar_spawn_list, door);
        look(3859, spawner, true);
        expectedTop = Value(of(door)[bbox_top]).Real();
        expectedBottom = Value(of(door)[bbox_bottom]).Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(inside.length, 1);
    EXPECT_EQ(inside.right, 191);
    EXPECT_EQ(inside.top, std::trunc(expectedTop / 20) - 1);
    EXPECT_EQ(inside.bottom, std::trunc(expectedBottom / 20) - 1);
    EXPECT_EQ(poking.length, 0);
    EXPECT_EQ(spawner.length, 1);
    EXPECT_EQ(spawner.right, 191);
}

// Drawn into a surface: the unit at (40, 40) is a 3 x 3 red square around (X + 1, Y + 1) (the filled
// rectangle reaches its right and bottom corner pixels), and the player's square is lime.
TEST_F(HudTest, RadarDrawsAThreePixelSquareForAUnitAndBlinksTheObjectiveMarker)
{
    Controllers();
    StandIn(obj_Ai_Mover, {});
    DrawingFilled();
    SpyOn("draw_circle");
    std::vector<double> red, notRed;
    double lime = -1, corner = -1, width = 0, blinkBefore = -1, blinkAfter = -1, countFrozen = -1, circlesWhileHidden = -1;
    size_t circlesShown = 0;
    OnCreate([] { MakeLists(); });
    Steps([&](int step) {
        if (step != 1) return;
        Value radar = NewRadar(20);
        Value unit = instance_create(40, 40, obj_Ai_Mover);
        ds_list_add(global.red_list, unit);
        global.player_pos_x = 2000;
        global.player_pos_y = 1000; // (99, 49) on the radar
        EndStep(radar);
        double X = Value(of(radar)[hn::radar_screen_pos_x]).Real(), Y = Value(of(radar)[hn::radar_screen_pos_y]).Real();
        corner = X;
        width = Value(window_get_width()).Real();
        Value s = surface_create(1280, 200);
        surface_set_target(s);
        draw_clear(0);
        WITH(radar) { event_perform(ev_draw, ev_gui); }
        surface_reset_target();
        for (int dx = 0; dx <= 2; ++dx)
            for (int dy = 0; dy <= 2; ++dy) red.push_back(Value(surface_getpixel(s, X + dx, Y + dy)).Real());
        for (auto [dx, dy] : {std::pair{3, 1}, {1, 3}, {-1, 1}, {1, -1}})
            notRed.push_back(Value(surface_getpixel(s, X + dx, Y + dy)).Real());
        lime = Value(surface_getpixel(s, X + 99 + 2, Y + 49 - 2)).Real();
        surface_free(s);
        // The objective marker: shown for the first ten GUI frames, hidden for the next ten.
        global.nearest_objective_id = unit;
        EndStep(radar);
        of(radar)[hn::blink_count] = 0; // the surface's frame counted one
        blinkBefore = Value(of(radar)[hn::BLINK_ON]).Real();
        size_t before = SpiedCalls().size();
        for (int frame = 0; frame < 10; ++frame) WITH(radar) { event_perform(ev_draw, ev_gui); }
        circlesShown = SpiedCalls().size() - before;
        blinkAfter = Value(of(radar)[hn::BLINK_ON]).Real();
        size_t hiddenFrom = SpiedCalls().size();
        WITH(radar) { event_perform(ev_draw, ev_gui); }
        circlesWhileHidden = double(SpiedCalls().size() - hiddenFrom);
        // While the screen is recorded nothing is drawn and the blink count stands still.
        hn::g_RECORD_VIDEO = 1;
        double count = Value(of(radar)[hn::blink_count]).Real();
        for (int frame = 0; frame < 5; ++frame) WITH(radar) { event_perform(ev_draw, ev_gui); }
        countFrozen = Value(of(radar)[hn::blink_count]).Real() - count;
    });
    RunCatalogue(1);
    EXPECT_GT(width, 450);
    EXPECT_EQ(corner, width - 450);
    for (double pixel : red) EXPECT_EQ(pixel, 255);
    for (double pixel : notRed) EXPECT_NE(pixel, 255);
    EXPECT_EQ(lime, 65280);
    EXPECT_EQ(blinkBefore, 1);
    EXPECT_EQ(circlesShown, 20u); // two circles a frame for ten frames
    EXPECT_EQ(blinkAfter, 0);
    EXPECT_EQ(circlesWhileHidden, 0);
    EXPECT_EQ(countFrozen, 0);
}

// The radar covers the level with its own shade only (three quarters of a dark grey over its map's box):
// its frame is an outline and a room's map picture is clear, so that the level shows through the shade
// as it does through the shade alone, and beside the map, inside the frame, it shows untouched.
TEST_F(HudTest, TheRadarLetsTheLevelShowThroughItsShade)
{
    Controllers();
    DrawingFilled();
    double inMap = -1, shadeAlone = -1, besideMap = -1;
    OnCreate([] { MakeLists(); });
    Steps([&](int step) {
        if (step != 1) return;
        Value radar = NewRadar(20);
        global.player_pos_x = -5000; // the player's square off the map's box
        EndStep(radar);
        double X = Value(of(radar)[hn::radar_screen_pos_x]).Real(), Y = Value(of(radar)[hn::radar_screen_pos_y]).Real();
        Value s = surface_create(1280, 200);
        surface_set_target(s);
        draw_clear(c_white);
        WITH(radar) { event_perform(ev_draw, ev_gui); }
        inMap = Value(surface_getpixel(s, X + 100, Y + 60)).Int() & 255;
        besideMap = Value(surface_getpixel(s, X - 4, Y + 60)).Int() & 255;
        draw_clear(c_white);
        draw_set_alpha(0.75);
        draw_set_colour(4210752);
        draw_rectangle(X, Y, X + 192, Y + 128, false);
        draw_set_alpha(1);
        shadeAlone = Value(surface_getpixel(s, X + 100, Y + 60)).Int() & 255;
        surface_reset_target();
        surface_free(s);
    });
    RunCatalogue(1);
    EXPECT_NEAR(inMap, shadeAlone, 3);
    EXPECT_GT(shadeAlone, 100); // a quarter of the white comes through
    EXPECT_EQ(besideMap, 255);
}
