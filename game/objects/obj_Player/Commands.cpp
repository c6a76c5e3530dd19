// The player ship's commands to its weapons and its hook: the aim of each control scheme handed to the
// turrets and the pod, the fire commands with the game pad's rumble, the cursor and the cargo release.
#include "game/objects/obj_Player/PlayerShip.h"

VARIABLES(FIRE, GAMEPAD, GAMEPAD_CAM, GAMEPAD_CONTROLS, MOUSE_L_FIRE, MOUSE_R_FIRE, M_FIRE, P_GUN_ON,
          P_ROCKET_ON, RUMBLE_ON, gp_cam_angle, gun_target_Angle, missile_pod, player_carrying,
          player_detach, player_pos_x, player_pos_y, turret_list);

namespace player_ship {

void MouseAim()
{
    FILE_NAMES(global);
    gun_target_Angle =
        radtodeg(arctan2(device_mouse_y(0) - global.player_pos_y, device_mouse_x(0) - global.player_pos_x)) + 90;
}

void StickAim(const Value& h, const Value& v)
{
    gun_target_Angle = radtodeg(arctan2(h, v));
    GAMEPAD_CAM = 1;
    gp_cam_angle = 90 - gun_target_Angle;
}

void AimHandOff()
{
    FILE_NAMES(other);
    for (Value i = 0; i < array_length_1d(turret_list); i += 1) WITH(turret_list[i]) { gun_target_Angle = other.gun_target_Angle; }
    of(missile_pod)[gun_target_Angle] = gun_target_Angle;
}

void GunFireMouse()
{
    FILE_NAMES(global);
    if (mouse_check_button(mb_left) && whole(global.P_GUN_ON)) {
        for (Value i = 0; i < array_length_1d(turret_list); i += 1) WITH(turret_list[i]) { FIRE = 1; }
        MOUSE_L_FIRE = 1;
    } else {
        MOUSE_L_FIRE = 0;
    }
}

void GunFireStick()
{
    for (Value i = 0; i < array_length_1d(turret_list); i += 1) WITH(turret_list[i]) {
        FIRE = 1;
        FireRumble(0.1, 0);
    }
}

void GunFireTouch()
{
    FILE_NAMES(other);
    for (Value i = 0; i < array_length_1d(turret_list); i += 1) WITH(turret_list[i]) {
        FIRE = 1;
        gun_target_Angle = other.gun_target_Angle;
    }
}

void PodFireMouse()
{
    FILE_NAMES(global);
    if (mouse_check_button_pressed(mb_right) && whole(global.P_ROCKET_ON)) {
        WITH(missile_pod) { M_FIRE = 1; }
        MOUSE_R_FIRE = 1;
    } else {
        MOUSE_R_FIRE = 0;
    }
}

void PodFirePad()
{
    WITH(missile_pod) {
        M_FIRE = 1;
        FireRumble(0, 0.1);
    }
}

// Runs in the turret or the pod; the ship's alarm 1 stops the motor a quarter of a second later.
void FireRumble(const Value& left, const Value& right)
{
    FILE_NAMES(global, other);
    if (whole(global.GAMEPAD_CONTROLS) && whole(global.RUMBLE_ON)) {
        gamepad_set_vibration(global.GAMEPAD, left, right);
        WITH(other.id) { alarm[1] = room_speed * 0.25; }
    }
}

void Cursor()
{
    if (whole(MOUSE_L_FIRE) || whole(MOUSE_R_FIRE)) cursor_sprite = spr_red_cursor;
    else cursor_sprite = spr_green_cursor;
}

void CargoReleaseKeyboard()
{
    FILE_NAMES(global);
    global.player_carrying = 0;
    global.player_detach = 1;
    WITH(obj_Hud_Gun_Switch) { alarm[1] = 1; }
}

void CargoReleasePad()
{
    FILE_NAMES(global);
    if (global.player_carrying) WITH(obj_Hud_LiveComm) { alarm[5] = 1; }
    global.player_carrying = 0;
    global.player_detach = 1;
}

} // namespace player_ship
