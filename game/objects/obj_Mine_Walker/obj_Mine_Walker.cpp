// The mine walker's set-up, its sense of the player, its halting and facing, its probes and decisions at
// walls, ledges and triggers, and its root motion: at each animation end it stands where its
// "Dest_Point" bone has gone.
#include "game/kit/Kit.h"

// Plans one animation ahead: Animation End starts next_anim, moves the walker to its foot and arms
// Alarm 2, which probes from the new place and chooses the following animation. Step can override
// that choice with a halt while the player is in range, and also schedules the gun. Facing lives
// in MOVE_LEFT, and the sprite is flipped to match only in Alarm 2. Once ALIVE is cleared,
// Animation End ignores next_anim and runs the dying sequence instead.
VARIABLES(ALIVE, CAN_WALK_L, CAN_WALK_R, DESTROY, DIED, GUN_ON, GUN_READY, MOVE_LEFT, PAUSED, PLAYER_ABOVE,
          PLAYER_IN_RANGE, STATE, STOPPED, TRIGGER_ACTION_L, TRIGGER_ACTION_R, action, bone_map, child_damage,
          fire_range, fire_rate, fire_spread, foot_X, foot_Y, gun_x, gun_y, hit, hit_count, hit_point, hit_time,
          move_dist, my_damage, my_health, next_anim, parent, player_pos_x, player_pos_y, sprite_w, target_action_l,
          target_action_r, trigger_action, trigger_check);

EVENT(obj_Mine_Walker, Create)
{
    ALIVE = 1;
    GUN_ON = 1;
    STATE = 0;
    MOVE_LEFT = 1;
    STOPPED = 0;
    PLAYER_IN_RANGE = 0;
    PLAYER_ABOVE = 0;
    trigger_check = 1;
    move_dist = 32;
    fire_range = 200;
    CAN_WALK_L = 0;
    CAN_WALK_R = 0;
    TRIGGER_ACTION_L = 0;
    TRIGGER_ACTION_R = 0;
    target_action_l = -1;
    target_action_r = -1;
    trigger_action = -1;
    my_health = 7;
    my_damage = 0;
    child_damage = 0;
    GUN_READY = 1;
    fire_rate = 45;
    fire_spread = 20;
    gun_x = 0;
    gun_y = 0;
    hit = 0;
    hit_count = 0;
    hit_time = 6;
    DIED = 0;
    DESTROY = 0;
    // irandom includes its upper bound, so the skin name is one of "0" to "6".
    skeleton_skin_set(string(irandom(6)));
    next_anim = "idle";
    skeleton_animation_set(next_anim);
    bone_map = ds_map_create();
    hit_point = instance_create(x, y, obj_Hit_Point_24);
    of(hit_point)[parent] = id;
    sprite_w = sprite_width * 0.2;
    // Animation End copies the foot into x and y, so it starts at the walker's own place and not
    // at zero.
    foot_X = x;
    foot_Y = y;
}

EVENT(obj_Mine_Walker, Begin_Step)
{
    if (ALIVE > 0.5) {
        PLAYER_IN_RANGE = point_distance(x, y, global.player_pos_x, global.player_pos_y) <= fire_range ? 1 : 0;
        Value d = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        // 90 is straight up, so the player counts as above within 20 degrees either side of it.
        PLAYER_ABOVE = d > 70 && d < 110 ? 1 : 0;
    }
}

// The pause, the gun's scheduling, and the halt facing the player while an armed walker has it in range.
EVENT(obj_Mine_Walker, Step)
{
    image_speed = global.PAUSED > 0.5 ? 0 : 1;
    // The shot comes one step later through Alarm 0, which clears GUN_READY and so stops this line
    // from arming it again until the gun is ready.
    if (ALIVE > 0.5 && GUN_ON > 0.5 && PLAYER_IN_RANGE > 0.5 && GUN_READY > 0.5) alarm[0] = 1;
    if (ALIVE > 0.5 && PLAYER_IN_RANGE > 0.5 && GUN_ON > 0.5) {
        if (STOPPED > 0.5) {
            next_anim = "idle";
            trigger_check = 5;
        } else {
            next_anim = "walk_stop";
            trigger_check = 5;
            STOPPED = 1;
        }
        // Facing is left alone while the player is overhead, where small sideways moves would keep
        // flipping it.
        if (PLAYER_ABOVE < 0.5) MOVE_LEFT = x > global.player_pos_x ? 1 : 0;
    }
}

// The probes around the foot, stored on this walker; then every walker decides from its own last probes.
EVENT(obj_Mine_Walker, Alarm, 2)
{
    Value fx = foot_X, fy = foot_Y, w = sprite_w, m = move_dist, h = sprite_height;
    Value wallL = collision_rectangle(fx - w - m, fy - w, fx - w, fy, obj_Blockout_Col_Parent, false, true);
    Value wallR = collision_rectangle(fx + w, fy - w, fx + w + m, fy, obj_Blockout_Col_Parent, false, true);
    // Ground is sought only under the last 30 percent of a stride: with move_dist 32, from 22.4 to
    // 32 beyond the body's half width, and 5 deep. A ledge is thus noticed before the walker steps
    // over it.
    Value groundL = collision_rectangle(fx - w - m, fy, fx - w - 0.7 * m, fy + 5, obj_Blockout_Col_Parent, false, true);
    Value groundR = collision_rectangle(fx + w + 0.7 * m, fy, fx + w + m, fy + 5, obj_Blockout_Col_Parent, false, true);
    Value trigL = collision_rectangle(fx - w - m, fy - h, fx - w, fy, obj_Ai_Trigger_Parent, false, true);
    Value trigR = collision_rectangle(fx + w, fy - h, fx + w + m, fy, obj_Ai_Trigger_Parent, false, true);
    CAN_WALK_L = wallL == noone && groundL != noone ? 1 : 0;
    CAN_WALK_R = wallR == noone && groundR != noone ? 1 : 0;
    if (trigL != noone) {
        target_action_l = of(trigL)[action];
        TRIGGER_ACTION_L = 1;
    } else {
        // The old target_action_l stays in place, but it is not read while this flag is 0.
        TRIGGER_ACTION_L = 0;
    }
    if (trigR != noone) {
        target_action_r = of(trigR)[action];
        TRIGGER_ACTION_R = 1;
    } else {
        TRIGGER_ACTION_R = 0;
    }
    WITH(obj_Mine_Walker)
    {
        // The player has left range, so the halt ends here; continue skips the trigger and wall
        // choices for this walker only and goes on to the next one.
        if (STOPPED > 0.5 && PLAYER_IN_RANGE < 0.5) {
            next_anim = "walk_start";
            trigger_check = 5;
            STOPPED = 0;
            continue;
        }
        // Only a trigger on the side the walker faces counts; one behind it is ignored.
        if ((TRIGGER_ACTION_L > 0.5 && MOVE_LEFT > 0.5) || (TRIGGER_ACTION_R > 0.5 && MOVE_LEFT < 0.5)) {
            Value act = MOVE_LEFT > 0.5 ? Value(target_action_l) : Value(target_action_r);
            trigger_action = act;
            // Action 0 leaves next_anim as it was, so the walker repeats what it last chose.
            if (act == 0) {
                trigger_check = 10;
            } else if (act == 1) {
                next_anim = "jump";
                trigger_check = 10;
            } else if (act == 2) {
                next_anim = "drop";
                trigger_check = 10;
            } else if (act == 3) {
                next_anim = "hop";
                trigger_check = 10;
            }
            STATE = 2;
        } else {
            // Turns only when exactly one side is open. At a ledge on the left with open ground on
            // the right, MOVE_LEFT becomes 0 and the scale below -1; with both sides open the
            // direction is kept.
            if (CAN_WALK_L > 0.5 && CAN_WALK_R < 0.5) MOVE_LEFT = 1;
            if (CAN_WALK_R > 0.5 && CAN_WALK_L < 0.5) MOVE_LEFT = 0;
            trigger_check = 10;
            next_anim = "walk";
        }
        image_xscale = MOVE_LEFT > 0.5 ? 1 : -1;
    }
}

// The next animation while alive, the dying sequence once dead; then the step to the foot.
EVENT(obj_Mine_Walker, Animation_End)
{
    if (ALIVE > 0.5) {
        skeleton_animation_set(next_anim);
        // Counted from the start of the new animation, so the probes run after the walker has been
        // moved to its foot below.
        alarm[2] = trigger_check;
    } else if (DIED < 0.5) {
        // DIED makes this happen once: the first end after death starts "walk_die", the next
        // starts "walk_dead" and sets DESTROY, which begins the fade in Draw.
        skeleton_animation_set("walk_die");
        DIED = 1;
    } else {
        skeleton_animation_set("walk_dead");
        DESTROY = 1;
    }
    // This is what carries the walker along; without it every walk cycle would play again from the
    // same spot.
    y = foot_Y;
    x = foot_X;
}

// Empty on purpose of physics: GameMaker lets two physics objects collide only when a collision
// event between them exists.
EVENT(obj_Mine_Walker, Collision, obj_Blockout_Col_Parent) {}
