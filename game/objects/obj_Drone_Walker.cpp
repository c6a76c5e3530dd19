// The drone walker: walks its floor, turns at obstacles or hops onto ledges on a flyer, fires aimed
// bullets at the ship in range and drops coins when destroyed.
#include "game/objects/DroneShot.h"

#include "game/kit/Kit.h"

// Three flags steer the walker: WALkING lets Step move it and look for walls, PATHFIND marks a
// flight, and IS_TAKEOFF makes Step create one flyer. A blocked walk asks set_hop_up_target for a
// ledge and turns round if the answer is no. During the flight the flyer moves the walker's body
// and is drawn in its place; on arrival it writes PATHFIND 0 and WALkING 1 into the walker, which
// walks on. Firing runs in both modes, and damage gathered in my_damage is settled in End_Step.
VARIABLES(AIRBOURNE, DESCENDING, FALLING, HAS_CLEAR_AIR, HIT, IS_TAKEOFF, MOVE_LEFT, ON_STATE, PATHFIND, PATH_START,
          WALkING, badguy_Count, coins_carried, debug_is_on, fire_burst_limit, fire_burst_rate, fire_pattern,
          fire_range, fire_rate, fire_spread, flyer, g_player_id, jump_Range, jump_buffer, jump_to_x, jump_to_y,
          my_damage, my_health, my_parent, my_path, player_pos_x, player_pos_y, player_range, sprite_To_Draw,
          sprite_strip, tank_speed, target_x, target_y);
SCRIPTS(set_hop_up_target);

FILE_LOCAL_BEGIN
// 1 or 0 as the walker's lines print a flag.
Value Flag(bool on) { return on ? 1 : 0; }
FILE_LOCAL_END;

EVENT(obj_Drone_Walker, Create)
{
    // A room without the objective controller has no count to add to.
    if (instance_exists(obj_Objective_Controller)) of(obj_Objective_Controller)[badguy_Count] += 1;
    my_health = 8;
    my_damage = 0;
    HIT = 0;
    MOVE_LEFT = 1;
    WALkING = 1;
    PATHFIND = 0;
    IS_TAKEOFF = 0;
    jump_to_x = 0;
    jump_to_y = 0;
    jump_buffer = 30;
    jump_Range = 3;
    tank_speed = 2;
    fire_range = 10;
    fire_rate = 8;
    fire_burst_limit = 1;
    fire_burst_rate = 1;
    fire_pattern = 0;
    fire_spread = 26;
    coins_carried = 3;
    DESCENDING = 0;
    FALLING = 0;
    my_path = 0;
    drone::BuildSchedule();
    phy_fixed_rotation = true;
}

EVENT(obj_Drone_Walker, Begin_Step)
{
    Value bottom = y + 1 + sprite_get_bbox_bottom(sprite_index);
    AIRBOURNE = position_empty(x, bottom);
    HAS_CLEAR_AIR = position_empty(x, bottom + sprite_height * 0.5);
    // y grows downwards, so this means a drop of more than 2 pixels since the last step.
    if (y - yprevious > 2 && !DESCENDING) FALLING = 1;
}

EVENT(obj_Drone_Walker, Step)
{
    if (WALkING) {
        if (MOVE_LEFT) {
            show_debug_message("Tank moving left.");
            // place_empty tries the whole mask with its origin at a, so the probe reaches past the
            // 2-pixel move: with bbox_left 84 it tests x = 82. The move needs free space there and
            // something solid 3 pixels lower, which keeps the walker from stepping off a ledge.
            Value a = bbox_left - tank_speed;
            if (place_empty(a, y) && !place_empty(a, y + 3)) phy_position_x -= tank_speed;
            // Looks jump_buffer beyond the edge, 84 - 30 = 54 in the same example. Only an
            // obstacle at both heights counts as a wall to hop or to turn from.
            Value b = bbox_left - jump_buffer;
            if (!place_empty(b, y) && !place_empty(b, y + 3)) {
                if (set_hop_up_target(id) > 0.5) {
                    PATHFIND = 1;
                    WALkING = 0;
                    IS_TAKEOFF = 1;
                } else {
                    MOVE_LEFT = 0;
                }
            }
        } else {
            Value a = bbox_right + tank_speed;
            show_debug_message("Tank moving right if both true. Wall: " + string(Flag(place_empty(a, y) > 0.5)) +
                               "  Floor:" + string(Flag(!(place_empty(a, y + 10) > 0.5))));
            // The rightward test allows more uneven ground: free space 5 pixels higher and a floor
            // within reach 10 pixels lower.
            if (place_empty(a, y - 5) && !place_empty(a, y + 10)) {
                show_debug_message("Tank collision test right passed.");
                phy_position_x += tank_speed;
            } else {
                show_debug_message("Path blocked.");
            }
            Value b = bbox_right + jump_buffer;
            if (!place_empty(b, y) && !place_empty(b, y + 3)) {
                if (set_hop_up_target(id) > 0.5) {
                    PATHFIND = 1;
                    WALkING = 0;
                    IS_TAKEOFF = 1;
                    show_debug_message("***Drone jumping");
                } else {
                    MOVE_LEFT = 1;
                }
            }
        }
    } else {
        show_debug_message("Not walking");
    }
    if (PATHFIND) {
        if (IS_TAKEOFF) {
            // The flyer's Create zeroes these fields, so they are filled in after instance_create.
            // IS_TAKEOFF is cleared last because PATH_START copies it, and clearing it keeps the
            // next step from creating a second flyer.
            flyer = instance_create(x, y, obj_Drone_Walker_Fly);
            of(flyer)[my_parent] = id;
            of(flyer)[ON_STATE] = PATHFIND;
            of(flyer)[PATH_START] = IS_TAKEOFF;
            of(flyer)[MOVE_LEFT] = MOVE_LEFT;
            of(flyer)[target_x] = jump_to_x;
            of(flyer)[target_y] = jump_to_y;
            IS_TAKEOFF = 0;
        }
        show_debug_message("Drone pos - " + string(x) + ":" + string(y) + " target pos - " + string(jump_to_x) + ":" +
                           string(jump_to_y - sprite_height));
    }
    if (instance_exists(global.g_player_id)) {
        player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
        // The firing schedule advances only while the ship is in range; otherwise it stands still.
        if (player_range <= fire_range) drone::ScheduleStep(global.player_pos_x, global.player_pos_y);
    }
}

EVENT(obj_Drone_Walker, End_Step)
{
    // Hits of one step are taken together and cleared so that they count once: 8 health less 3
    // leaves 5, and 0 or less destroys the walker.
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        HIT = 1;
    }
    if (my_health <= 0) instance_destroy();
}

EVENT(obj_Drone_Walker, Destroy)
{
    for (Value d = 0; d < coins_carried; d += 1) instance_create(x, y, obj_Drop_Coin);
}

// In GameMaker physics two bodies collide only if a collision event exists for the pair, so these
// empty events still matter.
EVENT(obj_Drone_Walker, Collision, obj_Player) {}
EVENT(obj_Drone_Walker, Collision, obj_Blockout_Parent) {}

EVENT(obj_Drone_Walker, Draw)
{
    sprite_To_Draw = image_index;
    sprite_strip = sprite_index;
    if (!PATHFIND) {
        Value xs = MOVE_LEFT ? Value(image_xscale) : -image_xscale;
        Value colour = HIT ? Value(255) : Value(image_blend);
        draw_sprite_ext(sprite_strip, sprite_To_Draw, x, y, xs, image_yscale, image_angle, colour, image_alpha);
        // The red tint lasts one drawn frame. A hit taken in flight keeps its flag until the
        // walker is drawn again.
        if (HIT) HIT = 0;
    }
    if (global.debug_is_on) {
        draw_set_colour(0xFF00FF);
        draw_path(my_path, x, y, true);
    }
}
