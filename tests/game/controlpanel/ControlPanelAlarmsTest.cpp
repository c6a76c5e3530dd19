// The mission controller's alarms and keys: rocks into the AI path grid, the retry buttons, the F6
// toggle of the path drawing.
#include "tests/game/controlpanel/ControlPanelFixture.h"

// Alarm 0 is set to 1 in step 1 and runs in step 2 ahead of the read, so the same rock's cell is
// seen free (0) and then blocked (-1).
TEST_F(ControlPanelTest, AlarmZeroMarksTheRocksInThePathGrid)
{
    FrontEnd();
    double before = 0, after = 0, elsewhere = 0;
    Value rock;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        Value p = Panel();
        if (step == 1) {
            // 40 by 22 cells of 32 pixels; the rock at 330, 330 falls in cell 10, 10, as 330 / 32
            // is 10.3 rounded down.
            global.path_grid = mp_grid_create(0, 0, 40, 22, 32, 32);
            rock = instance_create(330, 330, obj_Rock_Parent);
            before = Value(mp_grid_get_cell(global.path_grid, 10, 10)).Real();
            of(p)[kit::vars::alarm][0] = 1;
        } else if (step == 2) {
            // The cell is worked out from the rock's present position, so the check holds even if
            // it has moved since step 1.
            after = Value(mp_grid_get_cell(global.path_grid, floor(Value(of(rock)[x]) / 32), floor(Value(of(rock)[y]) / 32))).Real();
            // A cell far from the rock, which shows that the alarm doesn't block the whole grid.
            elsewhere = Value(mp_grid_get_cell(global.path_grid, 30, 2)).Real();
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, -1);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(ControlPanelTest, AlarmOnePutsUpTheRetryButtonsBesideTheScreenCentre)
{
    FrontEnd();
    double retryOn = 0, yesX = 0, yesY = 0, noX = 0, noY = 0, w = 0, h = 0, yesKind = 0, noKind = 0;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        Value p = Panel();
        if (step == 1) {
            // The centre is set before the alarm runs, as the button positions are measured from
            // it.
            global.screen_centre_x = 640;
            global.screen_centre_y = 360;
            of(p)[kit::vars::alarm][1] = 1;
        } else if (step == 2) {
            Value yes = of(p)[but_yes], no = of(p)[but_no];
            retryOn = Value(of(p)[retry]).Real();
            yesX = Value(of(yes)[x]).Real(), yesY = Value(of(yes)[y]).Real();
            noX = Value(of(no)[x]).Real(), noY = Value(of(no)[y]).Real();
            yesKind = Value(of(yes)[object_index]).Real(), noKind = Value(of(no)[object_index]).Real();
            // The Yes sprite alone gives the measures for both buttons.
            w = Value(sprite_get_width(spr_RetryYes)).Real();
            h = Value(sprite_get_height(spr_RetryYes)).Real();
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(retryOn, 1);
    EXPECT_EQ(yesKind, obj_Retry_Yes);
    EXPECT_EQ(noKind, obj_Retry_No);
    // The height spaces them apart, the width lowers them.
    EXPECT_FLOAT_EQ(yesX, 640 - h * 1.5);
    // With a sprite 100 wide and 40 high, Yes would be at x 580 and No at x 700, both at y 410.
    EXPECT_FLOAT_EQ(noX, 640 + h * 1.5);
    EXPECT_FLOAT_EQ(yesY, 360 + w * 0.5);
    EXPECT_FLOAT_EQ(noY, 360 + w * 0.5);
}

TEST_F(ControlPanelTest, FSixTogglesThePathDrawingAndTheOtherKeysDoNothing)
{
    FrontEnd();
    std::vector<double> seen;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        // All four presses are performed within one step: the first F6 turns the drawing on,
        // Delete and End leave it at 1, and the second F6 turns it off, which gives 1, 1, 1, 0.
        for (int key : {vk_f6, vk_delete, vk_end, vk_f6}) {
            WITH(p) { event_perform(ev_keypress, key); }
            seen.push_back(Value(of(p)[draw_path_one]).Real());
        }
    });
    RunCatalogue(1);
    EXPECT_EQ(seen, (std::vector<double>{1, 1, 1, 0}));
}
