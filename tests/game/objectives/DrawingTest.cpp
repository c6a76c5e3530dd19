// What the structures and the tutorial boxes draw: the objective base's health bar, the side of the tutorial
// message box, chosen at its first drawn frame by where its target is on the screen, and where its ring stands.
#include "tests/game/objectives/ObjectivesFixture.h"

using namespace kit;

// The bar under a base: a full-width red rectangle, then a green one of my_health x hbar_inc from the left
// edge; none with DRAW_HEALTH 0.
TEST_F(ObjectivesTest, AnObjectiveBaseDrawsItsHealthBar)
{
    for (double drawHealth : {1.0, 0.0}) {
        Fresh();
        SpyOn("draw_rectangle");
        SpyOn("draw_set_colour");
        Value base;
        double hx_ = 0, hy_ = 0;
        OnCreate([&] {
            Stands();
            base = instance_create(400, 300, obj_Objective_Base);
            of(base)[DRAW_HEALTH] = drawHealth;
            hx_ = Real(of(base)[x]) - 54 * 0.5, hy_ = Real(of(base)[bbox_bottom]) + 4; // as the Create places the bar
        });
        OnStep([&] {
            if (++step == 1) of(base)[my_damage] = 5; // 15 left, at 2.7 pixels a point
        });
        Drawing();
        RunCatalogue(3);
        auto rects = CallsOf("draw_rectangle");
        if (!drawHealth) {
            EXPECT_TRUE(rects.empty());
            continue;
        }
        ASSERT_GE(rects.size(), 4u);
        auto text = [](double v) { return Value(v).Text(); };
        // The last frame's pair: the background, then the health left.
        const auto& red = rects[rects.size() - 2];
        const auto& green = rects.back();
        EXPECT_EQ(red, (std::vector<std::string>{text(hx_), text(hy_), text(hx_ + 54), text(hy_ + 7), "0"}));
        EXPECT_EQ(green, (std::vector<std::string>{text(hx_), text(hy_), text(hx_ + 15 * 2.7), text(hy_ + 7), "0"}));
        auto colours = CallsOf("draw_set_colour");
        ASSERT_GE(colours.size(), 2u);
        EXPECT_EQ(colours[colours.size() - 2], (std::vector<std::string>{"255"}));
        EXPECT_EQ(colours.back(), (std::vector<std::string>{"65280"}));
    }
}

// In a window, the box goes to the top (y 78) when the target is more than 128 pixels below the screen's
// centre at the first drawn frame, and stays at the bottom (view height - 154) at exactly 128.
TEST_F(ObjectivesTest, AMessageBoxSitsAtTheTopWhenItsTargetIsLow)
{
    for (int below : {129, 128}) {
        Fresh();
        Rooms(1, [](int, datafile::RoomDef& room) {
            datafile::RoomViewDef view;
            view.visible = true;
            view.width = view.portWidth = 1280;
            view.height = view.portHeight = 720;
            room.views = {view};
        });
        SpyOn("draw_sprite");
        Value message, mark;
        OnCreate([&] {
            Stands();
            global.FULLSCREEN = 0; // in a window: the screen positions are not scaled
            message = instance_create(400, 300, obj_IM_Tutorial_Msg);
            mark = Receiver();
            of(mark)[x] = 640;
            of(mark)[y] = 360 + below;
            of(message)[target_obj] = mark;
            of(message)[MSG_ON] = 1;
        });
        Drawing();
        RunCatalogue(3);
        std::vector<std::string> boxes;
        for (const auto& call : CallsOf("draw_sprite"))
            if (call[0] == std::to_string(spr_IM_Tut_Message)) boxes.push_back(call[3]);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front(), below > 128 ? "78" : "566");
        EXPECT_EQ(boxes.back(), boxes.front());
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The ring on the thing a message names is drawn where the view shows the thing's place (its x and y less the
// view's) in GUI pixels: in a window as they are, whatever the window's size (a window whose picture is scaled
// or letterboxed shows the ring off the thing), in full screen scaled by the window's width over the view's.
TEST_F(ObjectivesTest, TheRingIsDrawnAtItsTargetsPlaceInTheView)
{
    for (double fullscreen : {0.0, 1.0}) {
        SCOPED_TRACE(fullscreen);
        Fresh();
        Rooms(1, [](int, datafile::RoomDef& room) {
            room.width = 2400, room.height = 1600;
            datafile::RoomViewDef view;
            view.visible = true;
            view.x = 300, view.y = 200;
            view.width = view.portWidth = 1280;
            view.height = view.portHeight = 720;
            room.views = {view};
        });
        SpyOn("draw_sprite");
        double scale = 0;
        OnCreate([&] {
            Stands();
            global.FULLSCREEN = fullscreen;
            Value message = instance_create(400, 300, obj_IM_Tutorial_Activated);
            Value mark = Receiver();
            of(mark)[x] = 900;
            of(mark)[y] = 600;
            of(message)[target_obj] = mark;
            of(message)[MSG_ON] = 1;
            scale = fullscreen ? Real(window_get_width()) / 1280 : 1;
        });
        Drawing();
        RunCatalogue(3);
        std::vector<std::vector<std::string>> rings;
        for (const auto& call : CallsOf("draw_sprite"))
            if (call[0] == std::to_string(spr_IM_Circle)) rings.push_back(call);
        ASSERT_FALSE(rings.empty());
        EXPECT_EQ(rings.back()[2], Value(600 * scale).Text());
        EXPECT_EQ(rings.back()[3], Value(400 * scale).Text());
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}
