// The player ship's Begin Step: the pause keys, the published position, and the three control schemes
// (touch pads, mouse and keyboard, game pad), each turned into flight and weapon commands; then the
// audio listener and the mouse pointer's confinement.
#include "game/objects/obj_Player/PlayerShip.h"

// Reads the input devices and passes the result to the player_ship helpers, which do the flying
// and shooting. The schemes are separate blocks, not alternatives, so more than one can act in a
// step if their flags are on. Each control block tests global.PAUSED for itself, so a pause that
// begins in this event already holds for the blocks after it. The published position and the audio
// listener are updated even while paused.
VARIABLES(EDGE_WARNING_LEFT, EDGE_WARNING_RIGHT, FIRST_THRUST, FIRST_THRUST_GP, GAMEPAD, GAMEPAD_CAM,
          GAMEPAD_CONTROLS, MOBILE_CONTROLS, MOUSE_CONTROLS, PAUSED, PMENU, P_GUN_ON, P_ROCKET_ON,
          RESTRICT_MOUSE_POS, THRUST_ON, TOUCH_LEFT_X, TOUCH_LEFT_Y, TOUCH_RIGHT_X, TOUCH_RIGHT_Y,
          Touch_Alpha_Left, Touch_Alpha_Right, collisionZone, d, gp_deadzone, gun_target_Angle, mx, my,
          player_pos_x, player_pos_y, t, target_Angle, thrust_Capped, thumb_X, thumb_Y, thumb_turret_X,
          thumb_turret_Y, thumb_turret_touch, tx);
SCRIPTS(game_pause);

FILE_LOCAL_BEGIN
using namespace player_ship;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN

// The touch devices 0 to 2 held down on the pad centred at (cx, cy): each inside the ring
// 0.2 R < d < 1.2 R runs `ring` with its raw position and distance (which it may shorten); the answer is
// 1 when one lay in the edge band 1.2 R < d < 2 R.
template <class Ring>
Value TouchPadScan(const Value& cx, const Value& cy, Ring ring)
{
    Value edge = 0;
    Value zone = collisionZone;
    // tx belongs to the ship and is not a local, so nothing that ring calls may change it, or
    // touches would be skipped or read twice.
    for (tx = 0; tx <= 2; tx += 1) {
        if (!device_mouse_check_button(tx, mb_left)) continue;
        Value touch_x = device_mouse_raw_x(tx), touch_y = device_mouse_raw_y(tx);
        Value d = point_distance(cx, cy, touch_x, touch_y);
        // With a zone of 100, a touch 15 from the centre does nothing, one at 110 runs ring and
        // one at 150 only raises the edge warning. If two fingers are inside the ring, ring runs
        // for both and the later device has the last word on direction.
        if (d > 0.2 * zone && d < 1.2 * zone) ring(touch_x, touch_y, d);
        if (d > 1.2 * zone && d < 2 * zone) edge = 1;
    }
    return edge;
}

// A pad axis inside the dead zone counts as 0.
Value Axis(const Value& axis)
{
    Value value = gamepad_axis_value(global.GAMEPAD, axis);
    // Values past the dead zone are passed on unscaled, so the result jumps from 0 straight to the
    // dead zone's limit.
    if (value > -gp_deadzone && value < gp_deadzone) value = 0;
    return value;
}

FILE_LOCAL_END;

EVENT(obj_Player, Begin_Step)
{
    if (keyboard_check_pressed(vk_escape) && !global.PAUSED) {
        global.PMENU = 1;
        game_pause(global.PMENU);
    }
    if (gamepad_button_check_pressed(global.GAMEPAD, gp_start) && !global.PAUSED) {
        global.PMENU = 1;
        game_pause(global.PMENU);
    }

    // Published before any command of this step is applied.
    global.player_pos_x = x;
    global.player_pos_y = y;

    if (!global.PAUSED) {
        // The pad layout is copied from the control panel before the pad blocks read it, so a
        // layout change takes effect in the same step.
        collisionZone = of(obj_ControlPanel)[collisionZone];
        thumb_X = of(obj_ControlPanel)[thumb_X];
        thumb_Y = of(obj_ControlPanel)[thumb_Y];
        thumb_turret_X = of(obj_ControlPanel)[thumb_turret_X];
        thumb_turret_Y = of(obj_ControlPanel)[thumb_turret_Y];
    }

    if (!global.PAUSED) SpeedCap();

    // Flight pad: the touch's direction is the heading, its distance the thrust.
    if (!global.PAUSED && global.MOBILE_CONTROLS) {
        global.EDGE_WARNING_LEFT = 0;
        Value edge = TouchPadScan(thumb_X, thumb_Y, [](const Value& touch_x, const Value& touch_y, Value& d) {
            THRUST_ON = 1;
            global.TOUCH_LEFT_X = touch_x;
            global.TOUCH_LEFT_Y = touch_y;
            global.Touch_Alpha_Left = 1;
            // Touches between 1.0 and 1.2 of the zone count as the rim, which keeps the thrust
            // below from passing 1.
            d = min(d, collisionZone);
            target_Angle = radtodeg(arctan2(touch_y - thumb_Y, touch_x - thumb_X));
            // Screen y grows downwards, so a touch straight above the centre gives -90 and a
            // heading of 0, and one to the right gives 90. target_Angle keeps the value without
            // the 90, unlike gun_target_Angle in the turret pad.
            HeadingSet(target_Angle + 90);
            // This comes to d / collisionZone: with a zone of 80, a touch at 40 gives half thrust.
            // When thrust is capped the ship still turns and shows the effect.
            if (!thrust_Capped) EngineThrust(100 / collisionZone * d * 0.01);
            TouchThrustEffect();
            // Set again so that it ends as 1 whatever the effect call leaves in it.
            THRUST_ON = 1;
        });
        if (edge) global.EDGE_WARNING_LEFT = 1;
    }

    if (!global.PAUSED && global.MOUSE_CONTROLS) {
        MouseAim();
        AimHandOff();
        GunFireMouse();
        PodFireMouse();
        Cursor();
    }

    if (!global.PAUSED && global.GAMEPAD_CONTROLS) {
        Value h = Axis(gp_axisrh);
        // The pad reports down as positive; the sign is turned so that up is positive for
        // StickAim.
        Value v = -Axis(gp_axisrv);
        if (h != 0 || v != 0) {
            StickAim(h, v);
            AimHandOff();
            // A lighter push aims without firing: (0.3, 0.4) has length 0.5 and only aims, (0.6,
            // 0.3) has about 0.67 and fires.
            if (global.P_GUN_ON && point_distance(0, 0, h, v) > 0.55) GunFireStick();
        }
    }

    if (!global.PAUSED && global.GAMEPAD_CONTROLS) {
        Value t = Axis(gp_axislh);
        if (t != 0) {
            // Only the sign of the stick counts; how far it is pushed does not change the turn
            // command.
            if (t < 0) TurnStep(-1);
            if (t > 0) TurnStep(1);
            GAMEPAD_CAM = 1;
        }
        if (gamepad_button_check(global.GAMEPAD, gp_shoulderlb)) {
            THRUST_ON = 1;
            EngineThrust(1);
            StickThrustEffect(FIRST_THRUST_GP);
            THRUST_ON = 1;
        } else {
            // Re-armed while the trigger is up, so the next pull counts as a first thrust. The
            // keyboard has its own flag, because with both schemes on, the idle one would re-arm a
            // shared flag on each step.
            FIRST_THRUST_GP = 1;
        }
    }

    if (!global.PAUSED && global.GAMEPAD_CONTROLS) {
        if (global.P_ROCKET_ON && gamepad_button_check(global.GAMEPAD, gp_shoulderrb)) PodFirePad();
        if (gamepad_button_check(global.GAMEPAD, gp_face1)) CargoReleasePad();
    }

    // Turret pad: the touch's direction is the aim, and the guns fire.
    if (!global.PAUSED && global.MOBILE_CONTROLS) {
        global.EDGE_WARNING_RIGHT = 0;
        if (whole(global.P_GUN_ON)) {
            // Cleared before the scan and set again by a touch in the ring, so it shows this
            // step's state; with the guns off it is left as it was.
            of(obj_ControlPanel)[thumb_turret_touch] = 0;
            Value edge = TouchPadScan(thumb_turret_X, thumb_turret_Y, [](const Value& touch_x, const Value& touch_y, Value&) {
                of(obj_ControlPanel)[thumb_turret_touch] = 1;
                global.TOUCH_RIGHT_X = touch_x;
                global.TOUCH_RIGHT_Y = touch_y;
                global.Touch_Alpha_Right = 1;
                gun_target_Angle = radtodeg(arctan2(touch_y - thumb_turret_Y, touch_x - thumb_turret_X)) + 90;
                GunFireTouch();
            });
            if (edge) global.EDGE_WARNING_RIGHT = 1;
        }
    }

    if (!global.PAUSED && global.MOUSE_CONTROLS) {
        if (keyboard_check(key_W) || keyboard_check(vk_up)) {
            THRUST_ON = 1;
            GAMEPAD_CAM = 0;
            EngineThrust(1);
            StickThrustEffect(FIRST_THRUST);
            THRUST_ON = 1;
        } else {
            FIRST_THRUST = 1;
        }
        if (keyboard_check(key_A) || keyboard_check(vk_left)) TurnStep(-1);
        if (keyboard_check(key_D) || keyboard_check(vk_right)) TurnStep(1);
        if (keyboard_check(key_S) || keyboard_check(vk_down)) CargoReleaseKeyboard();
    }

    if (!global.PAUSED && global.MOUSE_CONTROLS) {
        // Tests the press and not the hold, so a key kept down gives one kick.
        if (keyboard_check_pressed(key_Q)) StrafeKick(-1);
        if (keyboard_check_pressed(key_E)) StrafeKick(1);
    }

    if (!global.PAUSED && global.GAMEPAD_CONTROLS) {
        if (gamepad_button_check_pressed(global.GAMEPAD, gp_shoulderl)) StrafeKick(-1);
        if (gamepad_button_check_pressed(global.GAMEPAD, gp_shoulderr)) StrafeKick(1);
    }

    audio_listener_position(x, y, 0);

    // Skipped while paused, which leaves the pointer free to move over the whole window. In a
    // window of 1280 by 720, a pointer at (1250, 50) is put back to (1180, 100).
    if (!global.PAUSED && !global.GAMEPAD_CONTROLS && global.RESTRICT_MOUSE_POS) {
        Value mx = window_mouse_get_x(), my = window_mouse_get_y();
        if (mx < 100) mx = 100;
        if (mx > window_get_width() - 100) mx = window_get_width() - 100;
        if (my < 100) my = 100;
        if (my > window_get_height() - 100) my = window_get_height() - 100;
        window_mouse_set(mx, my);
    }
}
