// The gunship's missile pod: while the ship is within reach it opens its door, launches a guided missile
// and closes the door again; with the ship gone the door runs shut.
#include "game/objects/GunshipPod.h"

#include "game/kit/Kit.h"

VARIABLES(count_limit, door_frame, door_speed, fire_pattern, fire_range, fire_rate, g_player_id, hit, is_on,
          my_damage, my_health, my_parent, new_bullet, player_pos_x, player_pos_y, player_range, shot_count);

EVENT(obj_Drone_Gunship_Missile, Create)
{
    is_on = 1;
    door_frame = 0;
    fire_pattern = 0;
    fire_range = 250;
    fire_rate = 100;
    door_speed = 5;
    // Holds, then the door: frames 1 to 4 opening, one launch, frames 6 to 9 closing, each frame held for
    // door_speed steps.
    for (Value i = 0; i < fire_rate; i += 1) shot_count[i] = 0;
    Value at = fire_rate;
    for (int frame = 1; frame <= 4; ++frame)
        for (; at < fire_rate + frame * door_speed; at += 1) shot_count[at] = frame;
    shot_count[at] = 5;
    at += 1;
    for (int frame = 6; frame <= 9; ++frame)
        for (; at < fire_rate + (frame - 1) * door_speed + 1; at += 1) shot_count[at] = frame;
    count_limit = fire_rate + door_speed * 8 + 1;
    my_health = 22;
    my_damage = 0;
    hit = 0;
    my_parent = 0;
}

EVENT(obj_Drone_Gunship_Missile, Step)
{
    if (!is_on) return;
    if (!instance_exists(global.g_player_id)) {
        if (door_frame > 4) door_frame = 4;
        else if (door_frame > 0) door_frame -= 1;
        return;
    }
    player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (!(player_range <= fire_range)) return;
    Value v = shot_count[fire_pattern];
    if (v == 0) {
        fire_pattern += 1;
        if (fire_pattern == count_limit) {
            show_debug_message("T: End of firing pattern, resetting.");
            fire_pattern = 0;
        }
        return;
    }
    door_frame = v;
    if (v >= 4 && v <= 6) effect_create_above(4, x, y, 0, 8421504);
    if (v == 5) {
        new_bullet = instance_create(x, y, obj_Drone_Missile);
        effect_create_above(4, x, y, 0, 16777215);
    }
    fire_pattern += 1;
    if (fire_pattern == count_limit) fire_pattern = 0;
}

EVENT(obj_Drone_Gunship_Missile, End_Step) { gunship_pod::TakeHits("Gunship missile pod hit", "Missile pod damaged"); }
EVENT(obj_Drone_Gunship_Missile, Draw) { gunship_pod::Draw(door_frame.Real()); }
EVENT(obj_Drone_Gunship_Missile, Destroy) {}
