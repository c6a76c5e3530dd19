// The double gun turret: two barrels side by side and a heat model. Each double shot heats it, the heat
// falls by one a step, and above its limit the turret locks until it has cooled to half the limit,
// drawn orange and puffing smoke meanwhile. A fire command waits until the turret can shoot.
#include <cmath>

#include "game/objects/PlayerTurret.h"

VARIABLES(FIRE, IS_PLAYER_BULLET, OVERHEATED, READY, control_panel, cooldown, fire_rate, gun_target_Angle,
          hud_Fire_ON, new_bullet_left, new_bullet_right, off_x, off_y, over_heat_added, overheat,
          overheat_limit, overheat_smoke_count, overheat_smoke_rate, player_gun_fire_rate, set_rot,
          target_Angle, turret_len);

FILE_LOCAL_BEGIN

// One barrel's bullet at (bx, by), along the turret's aim without spread.
Value BarrelShot(const Value& bx, const Value& by)
{
    Value bullet = instance_create(bx, by, obj_Bullet);
    WITH(bullet) {
        IS_PLAYER_BULLET = 1;
        phy_rotation = other.gun_target_Angle;
        phy_bullet = 1;
        physics_apply_local_force(0, 0, 0, -100);
    }
    return bullet;
}
FILE_LOCAL_END;

EVENT(obj_Player_Turret_Gun_Double, Create)
{
    set_rot = 0;
    turret_len = 0;
    target_Angle = 0;
    gun_target_Angle = 0;
    FIRE = 0;
    READY = 0;
    fire_rate = of(obj_Player_Info)[player_gun_fire_rate];
    cooldown = fire_rate;
    overheat = 0;
    overheat_limit = fire_rate * 7;
    over_heat_added = fire_rate * 1.5;
    OVERHEATED = 0;
    overheat_smoke_count = 0;
    overheat_smoke_rate = 6;
}

EVENT(obj_Player_Turret_Gun_Double, Begin_Step)
{
    off_x = x + lengthdir_x(turret_len, 180 - target_Angle);
    off_y = y + lengthdir_y(turret_len, 180 - target_Angle);
    overheat -= 1;
    if (overheat < 0) overheat = 0;
    if (overheat > overheat_limit) OVERHEATED = 1;
    if (OVERHEATED == 1 && overheat <= overheat_limit * 0.5) OVERHEATED = 0;
}

EVENT(obj_Player_Turret_Gun_Double, Step)
{
    cooldown -= 1;
    if (cooldown <= 0) READY = 1;
    if (READY == 1 && FIRE == 1 && OVERHEATED != 1) {
        new_bullet_left = BarrelShot(off_x + lengthdir_x(5, gun_target_Angle - 90), off_y + lengthdir_y(5, gun_target_Angle - 90));
        new_bullet_right = BarrelShot(off_x + lengthdir_x(5, gun_target_Angle + 90), off_y + lengthdir_y(5, gun_target_Angle + 90));
        audio_play_sound(snd_MGun_1, 0, 0);
        cooldown = fire_rate;
        FIRE = 0;
        READY = 0;
        overheat += over_heat_added;
    }
}

EVENT(obj_Player_Turret_Gun_Double, Draw)
{
    if (!Value(of(global.control_panel)[hud_Fire_ON])) return;
    if (OVERHEATED == 1) {
        draw_sprite_ext(sprite_index, 0, off_x, off_y, 1, 1, -gun_target_Angle, c_orange, 1);
        overheat_smoke_count += 1;
        if (std::fmod(Value(overheat_smoke_count).Real(), Value(overheat_smoke_rate).Real()) == 0)
            effect_create_below(ef_smoke, off_x, off_y, 0, c_gray);
    } else {
        draw_sprite_ext(sprite_index, 0, off_x, off_y, 1, 1, -gun_target_Angle, c_white, 1);
    }
}
