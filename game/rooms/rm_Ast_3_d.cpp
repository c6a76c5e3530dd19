// rm_Ast_3_d, a further last stage of the third asteroid trial (small targets only): the room code that sets
// the stage up, and the placed instances' creation codes (the targets' steps, four asteroid emitters, the
// spawn's heading, robot arms and saws turned right, and the codes of blockouts, targets, an arm and saws that
// set nothing).
#include "game/kit/Kit.h"

// Prepares a target-shooting stage and gives each placed target, emitter and machine its own
// settings. The room code runs the shared setup scripts, then clears the objective pointer and
// writes the score display, victory and limit values into the control panel, objective controller
// and player info. The instance codes work independently of one another: none refers to another
// instance, so a target or machine can be retuned without touching the rest. Instances whose code
// is empty run on the values they already have.
VARIABLES(FACE_LEFT, P_ROCKET_ON, big_Rock, control_panel, emitter_Arc, emitter_Direction, hud_TARGET_SCORE,
          last_room, nearest_objective_id, objective_controller, spawn_Limit, speed_x, speed_y, stage_num,
          start_rotation, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_3_d)
{
    show_debug_message("Starting level Asteroids 1c");
    // The shared scripts run ahead of the assignments, so the values this room chooses are the
    // last ones written here.
    setup_Level();
    set_Asteroid_Particles();
    // GameMaker's noone constant is -4, so the stage starts with no objective selected, where the
    // gate race stores a gate id.
    global.nearest_objective_id = -4;
    // rm_Ast_3_c also uses stage number 3 and sets last_room, so the two rooms are alternative
    // endings of the trial, not its third and fourth stages.
    of(obj_ControlPanel)[stage_num] = 3;
    WITH(global.control_panel) { hud_TARGET_SCORE = 1; }
    global.P_ROCKET_ON = 0;
    // The block makes both names refer to the controller's variables; written outside it, they
    // would land in the room code's scope.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The targets' steps along x and y (106200 starts up and to the right).
INSTANCE_CREATE(rm_Ast_3_d, 3809) { speed_y = 2; } // 106008
INSTANCE_CREATE(rm_Ast_3_d, 3810) { speed_y = 2; } // 106009
INSTANCE_CREATE(rm_Ast_3_d, 3811) { speed_x = 1; } // 106010
INSTANCE_CREATE(rm_Ast_3_d, 3813) { speed_y = 2; } // 106038
INSTANCE_CREATE(rm_Ast_3_d, 3817) { speed_y = 2; } // 106134
// The empty body writes neither step, so this target keeps the speeds it had before the code ran.
INSTANCE_CREATE(rm_Ast_3_d, 3818) {} // 106177
INSTANCE_CREATE(rm_Ast_3_d, 3819) { speed_y = 3; } // 106178
INSTANCE_CREATE(rm_Ast_3_d, 3820) {} // 106179
INSTANCE_CREATE(rm_Ast_3_d, 3821) {} // 106180
INSTANCE_CREATE(rm_Ast_3_d, 3822) { speed_y = 2; } // 106181
INSTANCE_CREATE(rm_Ast_3_d, 3823) { speed_x = 1.5; } // 106182
INSTANCE_CREATE(rm_Ast_3_d, 3824) {} // 106183
INSTANCE_CREATE(rm_Ast_3_d, 3825) {} // 106184
INSTANCE_CREATE(rm_Ast_3_d, 3826) { speed_x = 1.5; } // 106185
INSTANCE_CREATE(rm_Ast_3_d, 3827) { speed_x = 2.5; } // 106186
INSTANCE_CREATE(rm_Ast_3_d, 3828) { speed_x = 1.5; } // 106187
INSTANCE_CREATE(rm_Ast_3_d, 3829) { speed_x = 2; } // 106188
// Steps on both axes add up as a diagonal: 1 and 1 cover about 1.41 pixels per step, so this
// target moves faster than one with a single step of 1.
INSTANCE_CREATE(rm_Ast_3_d, 3830) { speed_x = 1; speed_y = 1; } // 106190
INSTANCE_CREATE(rm_Ast_3_d, 3831) { speed_x = 1; speed_y = 1; } // 106191
INSTANCE_CREATE(rm_Ast_3_d, 3832) { speed_y = 1; } // 106192
INSTANCE_CREATE(rm_Ast_3_d, 3833) { speed_y = 2; } // 106193
INSTANCE_CREATE(rm_Ast_3_d, 3834) { speed_x = 1.5; } // 106194
// Steps may be fractional, which puts the target between whole pixels: three steps of 2.3 add up
// to 6.9.
INSTANCE_CREATE(rm_Ast_3_d, 3835) { speed_x = 2.3; } // 106195
INSTANCE_CREATE(rm_Ast_3_d, 3836) { speed_y = 2; } // 106196
INSTANCE_CREATE(rm_Ast_3_d, 3837) { speed_x = 1; speed_y = 1; } // 106197
INSTANCE_CREATE(rm_Ast_3_d, 3838) { speed_x = 1.5; } // 106198
INSTANCE_CREATE(rm_Ast_3_d, 3839) { speed_y = 2.2; } // 106199
// The room's y axis grows downward, so the negative step is what sends this target up. It is the
// only negative step in the list, and with 2 on each axis the diagonal comes to about 2.83 per
// step.
INSTANCE_CREATE(rm_Ast_3_d, 3840) { speed_x = 2; speed_y = -2; } // 106200
INSTANCE_CREATE(rm_Ast_3_d, 3841) { speed_x = 1; speed_y = 1; } // 106201
INSTANCE_CREATE(rm_Ast_3_d, 3842) { speed_x = 1; speed_y = 1; } // 106203
INSTANCE_CREATE(rm_Ast_3_d, 3843) { speed_x = 1; speed_y = 1; } // 106204
INSTANCE_CREATE(rm_Ast_3_d, 3844) { speed_x = 1; speed_y = 1; } // 106205
INSTANCE_CREATE(rm_Ast_3_d, 3845) { speed_x = 1; speed_y = 1; } // 106206
INSTANCE_CREATE(rm_Ast_3_d, 3846) { speed_x = 1; } // 106207
INSTANCE_CREATE(rm_Ast_3_d, 3847) {} // 106208
INSTANCE_CREATE(rm_Ast_3_d, 3848) { speed_x = 1; speed_y = 1; } // 106209
INSTANCE_CREATE(rm_Ast_3_d, 3849) { speed_x = 1; speed_y = 1; } // 106210
INSTANCE_CREATE(rm_Ast_3_d, 3850) { speed_x = 1; speed_y = 1; } // 106212
INSTANCE_CREATE(rm_Ast_3_d, 3851) { speed_x = 1; } // 106213
INSTANCE_CREATE(rm_Ast_3_d, 3852) { speed_y = 2; } // 106214
INSTANCE_CREATE(rm_Ast_3_d, 3853) { speed_x = 1; } // 106215
INSTANCE_CREATE(rm_Ast_3_d, 3854) { speed_x = 1; speed_y = 1; } // 106216

// The asteroid emitters, each throwing a mix of medium and small rocks.
INSTANCE_CREATE(rm_Ast_3_d, 3808) // 106006
{
    // 270 is down in GameMaker's angles, which run counterclockwise from 0 at the right.
    emitter_Direction = 270;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_3_d, 3855) // 106217
{
    // 0 is to the right, the same heading as emitter 106221 further down.
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_3_d, 3857) // 106220
{
    // 90 is up, the opposite of emitter 106006.
    emitter_Direction = 90;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_3_d, 3858) // 106221
{
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

// The code indexes follow instance id order, from 3808 to 3874 without a gap, but the file groups
// the codes by purpose. That is why 3812 stands here and not between 3811 and 3813; keep each
// index with its own body when moving lines.
INSTANCE_CREATE(rm_Ast_3_d, 3812) { start_rotation = 270; } // 106036

// Robot arms and saws turned right; the others keep the left-facing set.
INSTANCE_CREATE(rm_Ast_3_d, 3856) { FACE_LEFT = 0; } // 106219
INSTANCE_CREATE(rm_Ast_3_d, 3859) { FACE_LEFT = 0; } // 106224
INSTANCE_CREATE(rm_Ast_3_d, 3860) { FACE_LEFT = 0; } // 106226
INSTANCE_CREATE(rm_Ast_3_d, 3861) { FACE_LEFT = 0; } // 106231
INSTANCE_CREATE(rm_Ast_3_d, 3862) { FACE_LEFT = 0; } // 106240
// With FACE_LEFT left alone, this instance does not turn with its neighbours; the same goes for
// 106260 and 106265.
INSTANCE_CREATE(rm_Ast_3_d, 3863) {} // 106241
INSTANCE_CREATE(rm_Ast_3_d, 3864) { FACE_LEFT = 0; } // 106243
INSTANCE_CREATE(rm_Ast_3_d, 3865) { FACE_LEFT = 0; } // 106246
INSTANCE_CREATE(rm_Ast_3_d, 3866) { FACE_LEFT = 0; } // 106249
INSTANCE_CREATE(rm_Ast_3_d, 3867) { FACE_LEFT = 0; } // 106253
INSTANCE_CREATE(rm_Ast_3_d, 3868) { FACE_LEFT = 0; } // 106258
INSTANCE_CREATE(rm_Ast_3_d, 3869) {} // 106260
INSTANCE_CREATE(rm_Ast_3_d, 3870) { FACE_LEFT = 0; } // 106261
INSTANCE_CREATE(rm_Ast_3_d, 3871) { FACE_LEFT = 0; } // 106264
INSTANCE_CREATE(rm_Ast_3_d, 3872) {} // 106265

// Blockout circles whose codes set nothing the level uses.
INSTANCE_CREATE(rm_Ast_3_d, 3814) {} // 106047
INSTANCE_CREATE(rm_Ast_3_d, 3815) {} // 106049
INSTANCE_CREATE(rm_Ast_3_d, 3816) {} // 106061
INSTANCE_CREATE(rm_Ast_3_d, 3873) {} // 106371
INSTANCE_CREATE(rm_Ast_3_d, 3874) {} // 106372
