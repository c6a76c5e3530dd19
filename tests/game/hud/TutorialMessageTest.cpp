// The tutorial message boxes: the page taken (and handed back as 0), its text and picture by member, the
// click anywhere that continues, the game-pad box's face button, and the touch box's HUD flags.
#include "tests/game/hud/HudFixture.h"

namespace {

// Two kinds of test drive the boxes inside a running game. The first makes nine boxes one after
// another in a single step, performs each one's draw event by hand, and notes its text, its
// picture and the page left behind. The others go through Box, which plays a scripted click or
// button press over several steps and reads the room and the flags at step 6. In both, the
// callbacks only collect, and the expectations are checked after RunCatalogue returns.
struct Shown {
    std::string text;
    double controllerPage = -1;
    std::vector<std::vector<std::string>> pictures; // draw_sprite_ext arguments
};

} // namespace

TEST_F(HudTest, TutorialBoxesShowThePageTextAndPictureOfTheirScheme)
{
    struct Case {
        int object;
        double page;
        const char* text;
        std::vector<std::string> picture; // sprite, x, y, scale; empty for none
    };
    const std::string cx = "400", cy = "240"; // the screen centre and half the window, 800 x 480
    // Texts are compared whole, so the spacing after "base." counts and differs between touch and
    // mouse. Page 2.7 expects the turret text, not page 3's, so a fraction is not rounded up. On
    // page 1 the thumb pad stands at 100 + 64 = 164, as far from the left edge as 636 is from the
    // right of 800.
    const Case cases[] = {
        {obj_Tut_Message_Touch, 3,
         "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing on a "
         "base.The chain can be released at any time by pressing the release button",
         {}},
        {obj_Tut_Message_Touch, 0, "Whoops, no tutorial text set.", {}},
        {obj_Tut_Message_Touch, 7, "Whoops, something has gone wrong somewhere.", {}},
        {obj_Tut_Message_Touch, 2.7,
         "The gun turret on your ship is controlled by placing your thumb on the circle in the lower right of the screen.",
         {std::to_string(spr_cpThumbPad), "636", "304", "0.50"}}, // 800 - 100 - 64, 240 + 64
        {obj_Tut_Message_Touch, 1, "Your ship is controlled by placing your thumb in the circle in the lower left of the screen.",
         {std::to_string(spr_cpThumbPad), "164", "304", "0.50"}},
        {obj_Tut_Message_Mouse, 4, "The right mouse button fires the secondary weapon.",
         {std::to_string(spr_cp_Gun_Switch), cx, cy, "1"}},
        {obj_Tut_Message_Mouse, 3,
         "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing on a "
         "base.  The chain can be released at any time by pressing the space button",
         {}},
        {obj_Tut_Message_Gamepad, 3,
         "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing on a "
         "base.  The chain can be released at any time by pressing the 'A' button",
         {std::to_string(spr_A_Button), cx, cy, "0.50"}},
        {obj_Tut_Message_Gamepad, 4, "Your secondary weapon is fired with the right trigger button.",
         {std::to_string(spr_Right_Stick_RT), cx, cy, "1"}},
    };
    Controllers();
    Drawing();
    SpyOn("draw_sprite_ext");
    std::vector<Shown> shown;
    OnCreate([] {
        global.window_width = 800;
        global.window_height = 480;
        global.screen_centre_x = 400;
        global.screen_centre_y = 240;
        // The same value Box gives an unconnected pad: the game-pad box must show its text and
        // picture even so.
        global.g_pad_list[0] = 0;
    });
    Steps([&](int step) {
        if (step != 1) return;
        for (const Case& c : cases) {
            // Set again for every case, because the box before has put the page back to 0.
            of(obj_Objective_Controller)[hn::tut_num] = c.page;
            Value box = instance_create(480, 416, c.object);
            Shown s;
            s.text = Value(of(box)[hn::display_text]).Text();
            s.controllerPage = Value(of(obj_Objective_Controller)[hn::tut_num]).Real();
            // Spied calls pile up over the cases, so only those from this index on belong to this
            // box.
            size_t from = SpiedCalls().size();
            WITH(box) { event_perform(ev_draw, ev_gui); }
            for (size_t i = from; i < SpiedCalls().size(); ++i) {
                const std::vector<std::string>& a = SpiedCalls()[i].args;
                // Argument 1, the sub-image, is left out of the comparison.
                s.pictures.push_back({a.at(0), a.at(2), a.at(3), a.at(4)});
            }
            shown.push_back(s);
            WITH(box) { instance_destroy(); }
        }
    });
    RunCatalogue(1);
    // Also fails when the step callback never ran, and keeps the index into cases within range.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].text, cases[i].text);
        EXPECT_EQ(shown[i].controllerPage, 0);
        // No picture means no draw at all; otherwise exactly one draw is allowed, as a second
        // would make the lists differ in length.
        if (cases[i].picture.empty()) EXPECT_TRUE(shown[i].pictures.empty());
        else EXPECT_EQ(shown[i].pictures, std::vector<std::vector<std::string>>{cases[i].picture});
    }
}

class TutorialBoxRoom : public HudTest {
protected:
    struct Outcome {
        // A flag still at -1 shows that step 6 was never reached, since the tests expect 0 or 1.
        double room = -1, hud = -1, flight = -1, turret = -1, menu = -1, live = -1, gunSwitch = -1;
    };
    // A box of the object on page 3 going on to rm_Camp_Mars; at step 3 a click (or pad 0's face button
    // held, with pad 0 connected or not); what stands at step 6.
    Outcome Box(int object, bool click, bool face, bool padConnected)
    {
        Controllers();
        // The step callback has to go on after the room changes, as the outcome is read at step 6.
        PersistentHarness();
        datafile::RoomDef mission;
        mission.speed = 30;
        mission.name = "rm_Camp_Mars";
        AddRoom(rm_Camp_Mars, mission);
        Outcome out;
        OnCreate([padConnected] {
            global.window_width = 800;
            global.window_height = 480;
            global.g_pad_list[0] = padConnected ? 1 : 0;
            // The flags start at 0, so a 1 at step 6 was raised during the run.
            global.HUD_CREATE = 0;
            global.HC_TURRET = 0;
            global.HC_FLIGHT = 0;
            global.HC_MENU = 0;
            global.HC_LIVE = 0;
            hn::g_HC_GUNSWITCH = 0;
        });
        Steps([&, object, click, face](int step) {
            if (step == 1) {
                // Page and next room are set before the box is made, because it takes the page as
                // it is created.
                of(obj_Objective_Controller)[hn::tut_num] = 3;
                of(obj_Objective_Controller)[hn::tut_next_room] = rm_Camp_Mars;
                instance_create(0, 0, object);
                // No button is held at first, so the one at step 3 is a new press.
                Pad({});
            } else if (step == 3) {
                if (click) {
                    IO_OnMouseMove(5, 5);
                    IO_OnMouseDown(1, 5, 5); // far from the banner
                }
                if (face) Pad({gp_face1});
            } else if (step == 4) {
                // Released a step after the press, so the game sees the button down and then up.
                if (click) IO_OnMouseUp(1, 5, 5);
            } else if (step == 6) {
                out.room = Value(room).Real();
                out.hud = Value(global.HUD_CREATE).Real();
                out.flight = Value(global.HC_FLIGHT).Real();
                out.turret = Value(global.HC_TURRET).Real();
                out.menu = Value(global.HC_MENU).Real();
                out.live = Value(global.HC_LIVE).Real();
                out.gunSwitch = Value(hn::g_HC_GUNSWITCH).Real();
                Pad({});
            }
        });
        // Ten steps leave room for the reading at step 6.
        RunCatalogue(10);
        return out;
    }
};

TEST_F(TutorialBoxRoom, ATouchBoxClickedAnywhereGoesOnAndRaisesThePagesHudFlags)
{
    Outcome out = Box(obj_Tut_Message_Touch, true, false, false);
    EXPECT_EQ(out.room, rm_Camp_Mars);
    EXPECT_EQ(out.hud, 1);
    EXPECT_EQ(out.flight, 1);
    EXPECT_EQ(out.turret, 1);
    EXPECT_EQ(out.menu, 1);
    EXPECT_EQ(out.live, 1);
    // Page 3 leaves the gun switch flag down while the other five go up.
    EXPECT_EQ(out.gunSwitch, 0);
}

TEST_F(TutorialBoxRoom, AMouseBoxGoesOnAndLeavesTheHudFlags)
{
    Outcome out = Box(obj_Tut_Message_Mouse, true, false, false);
    EXPECT_EQ(out.room, rm_Camp_Mars);
    EXPECT_EQ(out.hud, 0);
}

TEST_F(TutorialBoxRoom, TheGamePadBoxGoesOnWithFaceButtonOneOnAConnectedPadZero)
{
    EXPECT_EQ(Box(obj_Tut_Message_Gamepad, false, true, true).room, rm_Camp_Mars);
}

TEST_F(TutorialBoxRoom, WithNoPadConnectedTheFaceButtonDoesNothing)
{
    // The input is the same as in the test above; only the pad's entry in g_pad_list differs, and
    // the game stays in room 0.
    EXPECT_EQ(Box(obj_Tut_Message_Gamepad, false, true, false).room, 0);
}
