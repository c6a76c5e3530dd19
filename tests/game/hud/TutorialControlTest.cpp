// The control tutorial page: animation and text by page and scheme, the continue button placed from the
// "Button" bone (150 x 140 from its corner), the ways of continuing, and the HUD flags raised at room end.
#include "tests/game/hud/HudFixture.h"

// Each test hands one Input to Page, which opens a tutorial page in the harness room, sends at
// most one kind of input and returns an Outcome for the test to compare. Page registers create and
// step callbacks before RunCatalogue runs them, so every reading is taken inside a step and copied
// into the Outcome. What the page shows is read while it exists; the room and the flags are read
// some steps after the input. A room of 0 means the page did not continue, and rm_Camp_Mars that
// it did.
class TutorialControlTest : public HudTest {
protected:
    // Tests fill this by position, so field order matters: {3, 0, 0, -1, 75, 70, {}} is page 3,
    // neither scheme flag, no key, a click 75 right of and 70 below the corner, no pad button.
    struct Input {
        double page = 1;
        int mobile = 0, gamepad = 0;
        int key = -1;                  // a key pressed at step 5
        // A negative clickDx means no click, so a point left of the button cannot be asked for.
        double clickDx = -1, clickDy = -1; // a left click at the button's corner plus this, at step 5
        std::vector<int> pad;          // face buttons pressed on pad 0 at step 5
    };
    // Numbers start at -1, which no expectation uses, so a step that never ran cannot pass for a
    // flag of 0 or 1.
    struct Outcome {
        std::string animation, devKey, text;
        double textKey = -1, room = -1, buttonFromBone = -1, textOn = -1;
        double hud = -1, flight = -1, turret = -1, menu = -1, live = -1, gunSwitch = -1, tutorial = -1;
    };

    Outcome Page(const Input& in)
    {
        Controllers();
        PersistentHarness();
        SpyOn("skeleton_animation_set_ext");
        datafile::RoomDef mission;
        mission.speed = 30;
        mission.name = "rm_Camp_Mars";
        AddRoom(rm_Camp_Mars, mission);
        if (in.clickDx >= 0) Drawing(); // the mouse reaches the room through the window
        Outcome out;
        Value page;
        // The flags start at 0, so a 1 read at step 9 was raised during the run.
        OnCreate([in] {
            global.MOBILE_CONTROLS = in.mobile;
            global.GAMEPAD_CONTROLS = in.gamepad;
            global.HUD_CREATE = 0;
            global.HC_TURRET = 0;
            global.HC_FLIGHT = 0;
            global.HC_MENU = 0;
            global.HC_LIVE = 0;
            hn::g_HC_GUNSWITCH = 0;
        });
        Steps([&](int step) {
            if (step == 1) {
                of(obj_Objective_Controller)[hn::tut_num] = in.page;
                of(obj_Objective_Controller)[hn::tut_next_room] = rm_Camp_Mars;
                // Starts at 1 so that the 0 expected later shows it was cleared.
                of(obj_Objective_Controller)[hn::TUTORIAL] = 1;
                page = instance_create(0, 0, obj_Turorial_Control);
                // Only one function is spied on, so the first call is the first animation set; its
                // first two arguments join as "2_m@0".
                const harness::SpiedCall& first = SpiedCalls().at(0);
                out.animation = first.args.at(0) + "@" + first.args.at(1);
                out.devKey = Value(of(page)[hn::dev_key]).Text();
                out.textKey = Value(of(page)[hn::text_key]).Real();
                // The subtraction makes a key counted from one into an index counted from zero.
                WITH(page) { out.text = Value(hn::display[hn::text_key][hn::anim_key - 1]).Text(); }
                Pad({});
            } else if (step == 5) {
                out.textOn = Value(of(page)[hn::TEXT_ON]).Real();
                Value bone = ds_map_create();
                double bx = 0, by = 0, px = 0, py = 0;
                // Inside WITH, x, y and the but_ names are the page's own; the bone's worldX and
                // worldY are added to its position.
                WITH(page)
                {
                    skeleton_bone_state_get("Button", bone);
                    bx = Value(x).Real() + Value(ds_map_find_value(bone, "worldX")).Real();
                    by = Value(y).Real() + Value(ds_map_find_value(bone, "worldY")).Real();
                    px = Value(hn::but_xr).Real() - Value(hn::but_xl).Real();
                    py = Value(hn::but_yr).Real() - Value(hn::but_yl).Real();
                }
                out.buttonFromBone = bx == Value(of(page)[hn::but_xl]).Real() && by == Value(of(page)[hn::but_yl]).Real() &&
                                     px == 150 && py == 140;
                if (in.key >= 0) IO_OnKeyDown(in.key, false);
                if (in.clickDx >= 0) {
                    // Room points to window pixels: the window may be smaller than the room.
                    int wx = int((bx + in.clickDx) * Value(window_get_width()).Real() / Value(room_width).Real());
                    int wy = int((by + in.clickDy) * Value(window_get_height()).Real() / Value(room_height).Real());
                    IO_OnMouseMove(wx, wy);
                    IO_OnMouseDown(1, wx, wy);
                }
                Pad(in.pad);
            } else if (step == 6) {
                // Key and mouse button are let go one step after the press.
                if (in.key >= 0) IO_OnKeyUp(in.key);
                if (in.clickDx >= 0) IO_OnMouseUp(1, 0, 0);
            } else if (step == 9) {
                // The page may be gone by now, so only globals and the objective controller are
                // read.
                out.room = Value(room).Real();
                out.hud = Value(global.HUD_CREATE).Real();
                out.flight = Value(global.HC_FLIGHT).Real();
                out.turret = Value(global.HC_TURRET).Real();
                out.menu = Value(global.HC_MENU).Real();
                out.live = Value(global.HC_LIVE).Real();
                out.gunSwitch = Value(hn::g_HC_GUNSWITCH).Real();
                out.tutorial = Value(of(obj_Objective_Controller)[hn::TUTORIAL]).Real();
            }
        });
        RunCatalogue(14);
        return out;
    }
};

TEST_F(TutorialControlTest, PageTwoOnTouchPlaysItsAnimationAndEnterContinuesWithTheTurretStick)
{
    // Key 13 is Enter.
    Outcome out = Page({2, 1, 0, 13, -1, -1, {}});
    EXPECT_EQ(out.animation, "2_m@0");
    EXPECT_EQ(out.devKey, "_m");
    EXPECT_EQ(out.textKey, 1);
    EXPECT_EQ(out.text, "The gun turret on your ship is controlled by placing your thumb on the stick in the lower right "
                        "of the screen and moving it in a circle");
    EXPECT_EQ(out.textOn, 1);
    EXPECT_EQ(out.buttonFromBone, 1);
    EXPECT_EQ(out.room, rm_Camp_Mars);
    EXPECT_EQ(out.hud, 1);
    EXPECT_EQ(out.flight, 1);
    EXPECT_EQ(out.turret, 1);
    EXPECT_EQ(out.menu, 1);
    EXPECT_EQ(out.live, 1);
    EXPECT_EQ(out.gunSwitch, 0);
    EXPECT_EQ(out.tutorial, 0);
}

TEST_F(TutorialControlTest, TheGamePadWinsOverTouchAndItsFaceButtonContinues)
{
    // Both scheme flags are set here, and the "_g" animation shows which one wins.
    Outcome out = Page({5, 1, 1, -1, -1, -1, {gp_face1}});
    EXPECT_EQ(out.animation, "5_g@0");
    EXPECT_EQ(out.text, "Your secondary weapon is fired with the right trigger button.");
    EXPECT_EQ(out.room, rm_Camp_Mars);
    EXPECT_EQ(out.gunSwitch, 1);
}

TEST_F(TutorialControlTest, TheFaceButtonDoesNotContinueOutsideTheGamePadScheme)
{
    Outcome out = Page({1, 0, 0, -1, -1, -1, {gp_face1}});
    EXPECT_EQ(out.animation, "1_k@0");
    EXPECT_EQ(out.room, 0);
}

TEST_F(TutorialControlTest, AClickOnTheButtonContinues)
{
    // 75 and 70 are half of 150 and 140, the button's centre.
    Outcome out = Page({3, 0, 0, -1, 75, 70, {}});
    EXPECT_EQ(out.room, rm_Camp_Mars);
    EXPECT_EQ(out.flight, 1);
    EXPECT_EQ(out.turret, 1);
    EXPECT_EQ(out.gunSwitch, 0); // left as the briefing cleared it
}

TEST_F(TutorialControlTest, AClickRightOfTheButtonDoesNot)
{
    // 170 is 20 past the 150 width while 70 stays within the height, so only the right edge is
    // tested.
    Outcome out = Page({3, 0, 0, -1, 170, 70, {}});
    EXPECT_EQ(out.room, 0);
}
