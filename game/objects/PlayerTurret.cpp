// The turrets' shared pieces.
#include "game/objects/PlayerTurret.h"

// Supplies the common parts of a turret's events: starting values, sound emitter, recoil and
// drawing. They share gun_target_Angle, which is 0 for up and grows clockwise, so the lengthdir
// calls take 90 minus it and the sprites are drawn at its negative.
VARIABLES(MOUSE_CONTROLS, MUZZLE_FLASH, M_FIRE, M_READY, PAUSED, P_GUN_ON, a, control_panel, falloff,
          gun_target_Angle, hud_Fire_ON, muzzle_count, muzzle_limit, mx, my, off_x, off_y, player_pos_x,
          player_pos_y, range, rate, recoil_force, rocket_rate, s_emit, set_rot, target_Angle, turret_len,
          vec_x, vec_y);

namespace turret {

void CarriedVariables()
{
    set_rot = 0;
    turret_len = 0;
    target_Angle = 0;
    M_FIRE = 0;
    M_READY = 1;
    rocket_rate = 120;
    mx = 0;
    my = 0;
}

void Emitter()
{
    FILE_NAMES(s_emit);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

bool WholeSet(const Value& flag)
{
    // The cast drops the fraction before the test, so 0.9 counts as unset and 1.2 as set.
    return static_cast<int64_t>(flag.Real()) > 0;
}

void MuzzleAndRecoil()
{
    Value a = 90 - gun_target_Angle;
    off_x = x + lengthdir_x(sprite_height, a);
    off_y = y + lengthdir_y(sprite_height, a);
    // The vector points from the muzzle back to the turret. Aiming up with sprite_height 20 and
    // recoil_force 2, off_y is y - 20 and vec_y is 40, a downward kick.
    vec_x = (x - off_x) * recoil_force;
    vec_y = (y - off_y) * recoil_force;
}

void DrawTurret()
{
    FILE_NAMES(global);
    if (!Value(of(global.control_panel)[hud_Fire_ON])) return;
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, -gun_target_Angle, c_white, 1);
}

void DrawTurretAndFlash()
{
    FILE_NAMES(global);
    if (!Value(of(global.control_panel)[hud_Fire_ON])) return;
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, -gun_target_Angle, c_white, 1);
    if (MUZZLE_FLASH) {
        muzzle_count += 1;
        // Tested after the increment, so with a limit of 2 the third draw clears the flag and
        // still shows the flash below.
        if (muzzle_count > muzzle_limit) {
            MUZZLE_FLASH = 0;
            muzzle_count = 0;
        }
        Value a = 90 - gun_target_Angle;
        draw_sprite_ext(spr_Muzzle_Flash, 0, x + lengthdir_x(20, a), y + lengthdir_y(20, a), 1, 1, -gun_target_Angle, c_white, 1);
    }
}

void DrawAimMarker()
{
    FILE_NAMES(global);
    if (!Value(global.P_GUN_ON) || global.PAUSED || global.MOUSE_CONTROLS) return;
    Value a = 90 - gun_target_Angle;
    // Room to window scale: a 1280 pixel window over a 640 wide view gives 2, so a ship 100 from
    // the view's left edge lands at 200. The 128 offset is added after scaling and stays the same
    // at any zoom.
    Value s = window_get_width() / view_wview[0];
    Value sx = (global.player_pos_x - view_xview[0]) * s;
    Value sy = (global.player_pos_y - view_yview[0]) * s;
    draw_sprite(spr_Reticule, 0, sx + lengthdir_x(128, a), sy + lengthdir_y(128, a));
}

} // namespace turret
