// A capital ship's turret: picks an enemy within range at random and fires bursts of eight bullets at the
// point where it stood when chosen.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(GUN_ON, HAS_TARGET, MUZZLE_FLASH, PAUSED, bullet_direction, bullet_type, fire_pattern, fire_spread,
          fire_rate, gun_range, gun_x, gun_y, my_sound, new_bullet, player_pos_x, player_pos_y, s_emit, shot_max,
          target, target_list, target_x, target_y, tweak_x, tweak_y);

FILE_LOCAL_BEGIN

// The bullet's aim offset: a whole number from -spread to spread on each axis.
void Tweak(const Value& bullet)
{
    of(bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
}

FILE_LOCAL_END;

EVENT(obj_Cap_Turret, Create)
{
    target = -4;
    bullet_type = 612;
    target_list = ds_list_create();
    gun_x = x;
    gun_y = y;
    target_x = x;
    target_y = y;
    fire_rate = room_speed * 0.5;
    fire_spread = 30;
    gun_range = 350;
    HAS_TARGET = 0;
    fire_pattern = 8;
    shot_max = 8;
    MUZZLE_FLASH = 0;
    GUN_ON = 1;
    // The turret's own emitter and shot sound, which its shot at the player plays.
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    my_sound = snd_Bullet_Blockout_Impact;
}

EVENT(obj_Cap_Turret, Destroy) { audio_emitter_free(s_emit); }

EVENT(obj_Cap_Turret, Begin_Step)
{
    if (HAS_TARGET == 0 || global.PAUSED) {
        WITH(obj_Ai_Targetable) {
            if (point_distance(x, y, other.x, other.y) < other.gun_range) ds_list_add(other.target_list, id);
        }
        if (!ds_list_empty(target_list)) {
            ds_list_shuffle(target_list);
            target = ds_list_find_value(target_list, 0);
            HAS_TARGET = 1;
            target_x = of(target)[x];
            target_y = of(target)[y];
            alarm[0] = fire_rate;
            show_debug_message("Turret shooting at: " + object_get_name(of(target)[object_index]));
        }
        ds_list_clear(target_list);
    } else if (!instance_exists(target)) {
        HAS_TARGET = 0;
    } else if (point_distance(x, y, target_x, target_y) > gun_range) {
        HAS_TARGET = 0;
    }
}

EVENT(obj_Cap_Turret, Step)
{
    if (instance_exists(target)) image_angle = point_direction(x, y, of(target)[x], of(target)[y]);
}

EVENT(obj_Cap_Turret, Alarm, 0)
{
    if (global.PAUSED) {
        alarm[0] = 3;
        return;
    }
    if (!GUN_ON) return;
    if (HAS_TARGET) {
        new_bullet = instance_create(gun_x, gun_y, bullet_type);
        Tweak(new_bullet);
        WITH(new_bullet) {
            bullet_direction = point_direction(x, y, other.target_x + tweak_x, other.target_y + tweak_y);
            phy_rotation = 90 - bullet_direction;
            phy_bullet = 1;
            physics_apply_local_force(0, 0, 0, -200);
        }
        MUZZLE_FLASH = 1;
        fire_pattern -= 1;
        if (fire_pattern <= 0) {
            fire_pattern = shot_max;
            HAS_TARGET = 0;
        }
    }
    alarm[0] = fire_rate;
}

EVENT(obj_Cap_Turret, User, 0)
{
    if (global.PAUSED) return;
    new_bullet = instance_create(x, y, bullet_type);
    Tweak(new_bullet);
    WITH(new_bullet) {
        bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
        phy_rotation = 90 - bullet_direction;
        phy_bullet = 1;
        physics_apply_local_force(0, 0, 0, -400);
    }
    audio_play_sound_on(s_emit, my_sound, false, 100);
}

EVENT(obj_Cap_Turret, Draw)
{
    draw_self();
    if (MUZZLE_FLASH) {
        draw_set_colour(65535);
        draw_set_alpha(0.75);
        draw_circle(gun_x, gun_y, 9, false);
        draw_set_colour(16777215);
        draw_set_alpha(1);
        MUZZLE_FLASH = 0;
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Cap_Turret, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
