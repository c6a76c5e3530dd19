// The parts of the AI gun kinds' Creates that every kind sets the same way.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

// Writes an AI gun's starting values into the variables of the current self. The three functions
// do not depend on each other, but Health reads hbar_width, so that must be set first.
VARIABLES(bullet_type, hbar_inc, hbar_width, health_max, muz_flash_sprite, my_damage, my_health, patrol_count,
          patrol_time, player_engage_range, player_near_count, player_near_count_found_limit,
          player_near_count_limit, power_bullet, power_charge_sprite, shield_power);

namespace ai_kind {

void Health(double health)
{
    health_max = health;
    my_health = health_max;
    my_damage = 0;
    // Bar width per health point: a width of 50 with 100 health gives 0.5. The health must not be
    // zero.
    hbar_inc = hbar_width / health_max;
    shield_power = health_max;
}

void Counters()
{
    // Five seconds in steps: 150 at a room speed of 30.
    patrol_time = room_speed * 5;
    patrol_count = patrol_time;
    player_near_count_found_limit = 6;
    player_near_count_limit = 2;
    player_near_count = 0;
    player_engage_range = 500;
}

void StrongGun()
{
    bullet_type = obj_Ai_Bullet_Strong;
    power_bullet = obj_Power_Bullet_Strong;
    muz_flash_sprite = spr_Muzzle_Flash_Ai_Strong;
    power_charge_sprite = spr_Power_Charge_Strong;
}

} // namespace ai_kind
