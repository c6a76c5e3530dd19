// Enemy guns firing physics bullets at the player's ship, and the push and damage of a blast between two
// instances.
#include "game/kit/Kit.h"

VARIABLES(MUZZLE_FLASH, POWER_SHOT, blast, blast_count, blast_damage, blast_dx, blast_dy, blast_fx, blast_fy,
          blast_magnitude, bullet_direction, bullet_type, damage, fire_spread, fx, fy, my_sound, new_bullet,
          player_pos_x, player_pos_y, power_bullet, power_image, rot, s_emit);

FILE_LOCAL_BEGIN
// The bullet (self inside) aimed at the player's ship with the gun's (other's) spread in whole degrees.
void Aim()
{
    bullet_direction = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    bullet_direction += irandom_range(-other.fire_spread, other.fire_spread);
    phy_rotation = 90 - bullet_direction;
}

// Fast bodies collide continuously; the push along the body's local -y axis flies it along its aim.
void Launch()
{
    phy_bullet = 1;
    physics_apply_local_force(0, 0, 0, -400);
}

void FireEffects()
{
    audio_play_sound_on(s_emit, my_sound, 0, 100);
    MUZZLE_FLASH = 1;
}
FILE_LOCAL_END;

SCRIPT(ai_fire_bullet)
{
    new_bullet = instance_create(x, y, bullet_type);
    WITH(new_bullet) {
        Aim();
        Launch();
    }
    FireEffects();
}

SCRIPT(ai_fire_power_shot)
{
    new_bullet = instance_create(x, y, power_bullet);
    WITH(new_bullet) {
        Aim();
        rot = phy_rotation;
        Launch();
    }
    power_image = 0;
    POWER_SHOT = 0;
    FireEffects();
}

SCRIPT(scr_Apply_Explosion)
{
    show_debug_message("Applying Explosion Force.");
    Value first = argument[0], second = argument[1];
    if (!instance_exists(first) || !instance_exists(second)) return;
    Value dx = of(first)[x] - of(second)[x], dy = of(first)[y] - of(second)[y];
    if (dx == 0) dx = 1;
    if (dy == 0) dy = 1;
    show_debug_message("Dist X: " + string(dx) + " Dist Y: " + string(dy));
    Value dist = sqrt(sqr(fn::abs(dx)) + sqr(fn::abs(dy))); // fn:: tells the built-in from the C library's
    if (dist > 100) dist = 100;
    if (dist == 0) dist = 1;
    Value nx = dx / dist, ny = dy / dist;
    Value damage = 100 - dist * 1.3;
    if (damage < 0) damage = 0;
    Value force = (120 - dist) * 24;
    fx = force * nx;
    fy = force * ny;
    other.blast_dx = nx;
    other.blast_dy = ny;
    other.blast_fx = fx;
    other.blast_fy = fy;
    other.blast_magnitude = dist;
    other.blast_damage = damage;
    other.blast = 1;
    other.blast_count = 0;
}
