// The brain drones' birth at a hostage, their home point, damage, sting, death and drawing.
#include "game/objects/BrainDrone.h"
#include "game/objects/DroneShot.h"

#include "game/kit/Kit.h"

VARIABLES(Close_Attack, Flee_Home, Home_WP_x, Home_WP_y, Target_WP_x, Target_WP_y, ai_patrol_state,
          attack_mode_on, attack_player_range, attack_reposition_count, attack_reposition_limit, badguy_Count,
          child, child_count, coins_carried, count_limit, drone_blend, drone_slot, drone_speed,
          engage_player_distance, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range, fire_rate,
          fire_spread, found_player, health_max, hit, hostage_wp, my_Hostage, my_damage, my_health, my_parent,
          my_path, patrol_WP_x, patrol_WP_y, patrol_count, patrol_direction, patrol_limit, patrol_range, patrol_turn,
          player_Marker, shield_count, waypoint, waypoint_change_dist);

namespace brain_drone {

namespace {

// Where the home point is drawn around: the hostage, or, with no hostage in the room, the drone itself.
Value AroundX() { return instance_exists(my_Hostage) ? Value(of(my_Hostage)[x]) : Value(x); }
Value AroundY() { return instance_exists(my_Hostage) ? Value(of(my_Hostage)[y]) : Value(y); }

// Up to 50 pixels to either side of the hostage and 50 to 150 above it.
void DrawHome(const Value& hx, const Value& hy)
{
    Home_WP_x = hx + kit::fn::random(100) - 50;
    Home_WP_y = hy - (kit::fn::random(100) + 50);
}

void Controller(double change)
{
    if (instance_exists(obj_Objective_Controller)) of(obj_Objective_Controller)[badguy_Count] = of(obj_Objective_Controller)[badguy_Count] + change;
}

} // namespace

void Create(const Kind& kind)
{
    my_Hostage = instance_nearest(x, y, obj_Hostage);
    // With no hostage there is no waypoint to read: the role holds no waypoint.
    hostage_wp = instance_exists(my_Hostage) ? Value(of(my_Hostage)[waypoint]) : Value(noone);
    drone_speed = kind.speed;
    my_path = path_add();
    my_parent = 0;
    hit = 0;
    coins_carried = kind.coins;
    drone_blend = 16777215;
    fire_range = kind.fireRange;
    fire_rate = kind.fireRate;
    fire_pattern = 0;
    fire_burst_limit = kind.burstLimit;
    fire_burst_rate = kind.burstRate;
    fire_spread = 35;
    drone::BuildSchedule();
    my_health = kind.health;
    health_max = kind.health;
    my_damage = 0;
    ai_patrol_state = 0;
    drone_slot = 0;
    patrol_count = 0;
    patrol_limit = 5;
    Value hx = AroundX(), hy = AroundY();
    DrawHome(hx, hy);
    patrol_WP_x = 0;
    patrol_WP_y = 0;
    patrol_range = 220;
    patrol_direction = 0;
    patrol_turn = 90;
    engage_player_distance = 200;
    attack_player_range = 100;
    found_player = 0;
    attack_mode_on = 0;
    Target_WP_x = 0;
    Target_WP_y = 0;
    attack_reposition_limit = 20;
    attack_reposition_count = attack_reposition_limit;
    waypoint_change_dist = 20;
    player_Marker = 0;
    Flee_Home = 0;
    Close_Attack = 1;
    alarm[0] = 30;
    // Ten more random points, then the fixed one 40 pixels above the hostage, kept even when it is not free.
    Value tries = 0;
    while (!place_free(Home_WP_x, Home_WP_y)) {
        DrawHome(hx, hy);
        tries += 1;
        if (tries > 10) {
            Home_WP_x = hx;
            Home_WP_y = hy - 40;
            break;
        }
    }
    Controller(1);
}

void HomeFollowsHostage()
{
    if (!instance_exists(my_Hostage)) return;
    DrawHome(of(my_Hostage)[x], of(my_Hostage)[y]);
    alarm[0] = 30;
}

// Hurt to half its health the drone stops closing in and keeps twice its distance; to a quarter it gives
// up the attack and flies home.
void TakeDamage()
{
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
        if (Close_Attack && my_health <= health_max * 0.5) {
            Close_Attack = 0;
            attack_player_range = attack_player_range * 2;
        }
        if (my_health <= health_max * 0.25) Flee_Home = 1;
    }
    if (my_health <= 0) instance_destroy();
}

void Die(int32_t wreck)
{
    for (Value i = 0; i < coins_carried; i += 1) instance_create(x, y, obj_Drop_Coin);
    if (instance_exists(my_parent)) {
        of(my_parent)[child_count] = of(my_parent)[child_count] - 1;
        of(my_parent)[child][static_cast<int64_t>(drone_slot.Real())] = 0;
    }
    instance_create(x, y, wreck);
    Controller(-1);
}

void Sting()
{
    action_set_relative(1);
    action_set_health(-1);
    action_effect(ef_ring, 0, 0, 1, 16711808, 0);
    other.shield_count = 10;
    hit = 1;
    action_set_relative(0);
}

void Draw()
{
    Value facing = x < xprevious ? -image_xscale : Value(image_xscale);
    if (y <= yprevious)
        effect_create_below(ef_flare, x, y, 0, 8388736);
    else
        effect_create_below(ef_smoke, x, y, 0, 8421504);
    if (hit > 0.5) {
        drone_blend = 255;
        hit = 0;
    }
    draw_sprite_ext(sprite_index, image_index, x, y, facing, image_yscale, image_angle, drone_blend, image_alpha);
}

} // namespace brain_drone
