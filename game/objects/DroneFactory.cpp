// A drone factory: its door and timer cycle releasing up to three brain drones, their attack formation,
// the coin store shared among them, the alert that sends them all after the ship, damage and death.
#include "game/objects/DroneFactory.h"

#include "game/kit/Kit.h"

// Runs a factory whose timer opens the door, releases a drone into a free slot and closes the door
// again. The child array links both sides: a slot holds a drone's id or 0, and a dying drone
// clears its slot and lowers child_count. Formation fills the attack places in Begin Step, before
// the drones read them in their Step. When one child has found the ship, Step sends the others
// after it.
VARIABLES(Set_Swarm_Formation, ai_patrol_state, am_objective, anim_sprite, anim_sprite_index, badguy_Count,
          blending, child, child_count, child_limit, coin_count, coin_limit, coins_carried, drone_attack_direction,
          drone_attack_distance, drone_attack_on, drone_slot, found_player, game_running, hit, my_damage,
          my_health, my_parent, objective_destroy, player_Marker, spawn_anim_count, spawn_count, spawn_limit,
          swarm_formation);

namespace drone_factory {

namespace {

// The live child in a slot, or noone: a slot naming a gone instance counts as holding none.
Value ChildIn(const Value& slot)
{
    // An empty slot holds 0, which must not be taken for an instance, hence the test above 0.5
    // before the existence check.
    Value c = child[slot];
    return (c > 0.5 && instance_exists(c)) ? c : Value(noone);
}

void Release(int32_t drone)
{
    Value free = -1;
    for (Value i = 0; i < child_limit; i += 1)
        if (child[i] == 0) {
            free = i;
            break;
        }
    if (free < 0) return;
    Value made = instance_create(x + 16, y - 20, drone);
    child[free] = made;
    // instance_create has already run the drone's Create, which set its parent, slot, marker and
    // coins to defaults; these writes must follow it to last.
    of(made)[my_parent] = id;
    // With coin_limit 3 the draw gives -1 to 2, and a drone holding -1 or 0 drops nothing.
    of(made)[coins_carried] = irandom(coin_limit) - 1;
    of(made)[drone_slot] = free;
    of(made)[player_Marker] = player_Marker;
    child_count += 1;
    // The store falls by one per drone, whatever it carries. From 10, the tenth release brings it
    // to 0 and sets coin_limit to 0, so later drones get -1.
    coin_count -= 1;
    if (coin_count <= 0) coin_limit = 0;
    spawn_count = 0;
}

} // namespace

void Create()
{
    FILE_NAMES(hit, my_damage, my_health);
    if (instance_exists(obj_Objective_Controller)) of(obj_Objective_Controller)[badguy_Count] = of(obj_Objective_Controller)[badguy_Count] + 1;
    child_count = 0;
    child_limit = 3;
    for (Value i = 0; i < child_limit; i += 1) child[i] = 0;
    spawn_limit = 100;
    // Starting at the limit opens the door at once for the first drone.
    spawn_count = spawn_limit;
    spawn_anim_count = 0;
    my_health = 10;
    my_damage = 0;
    hit = 0;
    coins_carried = 10;
    coin_limit = 3;
    coin_count = 10;
    am_objective = 0;
    for (Value i = 0; i < child_limit; i += 1) {
        drone_attack_direction[i] = 0;
        drone_attack_distance[i] = 0;
    }
    drone_attack_on = 0;
    swarm_formation = 0;
    Set_Swarm_Formation = 1;
    player_Marker = instance_create(x, y, obj_Player_Marker);
}

void Formation()
{
    if (!(Set_Swarm_Formation > 0.5) || static_cast<int64_t>(swarm_formation.Real()) != 0) return;
    for (Value i = 0; i < child_limit; i += 1) drone_attack_distance[i] = 110;
    // Directions run anticlockwise from the right, so the three places lie above the ship and to
    // its upper right and upper left.
    drone_attack_direction[0] = 90;
    drone_attack_direction[1] = 20;
    drone_attack_direction[2] = 160;
    for (Value i = 3; i < child_limit; i += 1) {
        drone_attack_direction[i] = round(kit::fn::random(18)) * 10;
        drone_attack_distance[i] = 160;
    }
}

void Step(int32_t drone)
{
    FILE_NAMES(global);
    if (global.game_running > 0.5) {
        // With no drones left the wait is shortened: a count below 50 jumps to 70 of 100.
        if (child_count == 0 && spawn_count < spawn_limit * 0.5) spawn_count = spawn_limit * 0.7;
        if (spawn_count != spawn_limit || child_count >= child_limit) {
            // After a release the door first closes, one frame per step; only then does the timer
            // count on. With all slots taken the timer passes its limit and wraps to 0.
            if (spawn_anim_count != 0) {
                spawn_anim_count -= 1;
            } else {
                spawn_count += 1;
                if (spawn_count > spawn_limit) spawn_count = 0;
            }
        } else {
            spawn_anim_count += 1;
            // The drone appears on the tenth opening step, and Release resets spawn_count, which
            // turns the door to closing.
            if (spawn_anim_count == 10) Release(drone);
        }
    }

    bool alerted = false;
    for (Value i = 0; i < child_limit; i += 1) {
        Value c = ChildIn(i);
        if (c != noone && of(c)[found_player] > 0.5) alerted = true;
    }
    if (!alerted) return;
    for (Value i = 0; i < child_limit; i += 1) {
        Value c = ChildIn(i);
        // Repeated every step while one child has the ship in sight, so the others keep steering
        // to its latest position. A drone fleeing home overrides this with state 0 in its own
        // Step.
        if (c != noone && !(of(c)[found_player] > 0.5)) of(c)[ai_patrol_state] = 4;
    }
}

void EndStep()
{
    FILE_NAMES(hit, my_damage, my_health);
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    if (my_health <= 0) instance_destroy();
}

void Destroy(bool dropsCoinStore)
{
    if (am_objective > 0.5) {
        Value list = of(obj_Objective_Controller)[objective_destroy];
        // The search gives -1 for an id not in the list, and then nothing is deleted.
        Value at = ds_list_find_index(list, id);
        if (at >= 0) ds_list_delete(list, at);
    }
    instance_create(x, y, obj_Drone_Spawn_Dead);
    // The store may have gone below zero after many releases; the loop then drops no coins.
    Value coins = dropsCoinStore ? Value(coin_count) : Value(coins_carried);
    for (Value i = 0; i < coins; i += 1) instance_create(x, y, obj_Drop_Coin);
}

void Draw(int32_t openSprite, int32_t staticSprite)
{
    FILE_NAMES(hit);
    if (hit > 0.5) {
        blending = 255;
        hit = 0;
    } else {
        blending = image_blend;
    }
    if (spawn_anim_count > 0) {
        anim_sprite = openSprite;
        // Counts 1 to 10 show frames 0 to 9, and the falling count plays them backwards to close
        // the door.
        anim_sprite_index = spawn_anim_count - 1;
    } else {
        anim_sprite = staticSprite;
        anim_sprite_index = image_index;
    }
    draw_sprite_ext(floor(anim_sprite), floor(anim_sprite_index), x, y, image_xscale, image_yscale, image_angle,
                    blending, image_alpha);
}

} // namespace drone_factory
