// The marines' armoured carrier: cargo the hook lifts, an objective while its room says so, that drives on
// by itself (its skeleton idles or drives), clears wrecks from its road with its gun and turns into a marine
// base at its stop.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, CARRIED, DRIVE, GUN_ON, HAS_HOOK, IS_ON, REMOVE, ai_target, carried_object_id, hook_point,
          my_speed, parent_id, picked_up, target);
SCRIPTS(arw_add, obj_add, obj_del);

// How far ahead of its front edge the carrier looks for a wreck in its way.
static constexpr double kWreckStrip = 32;
// How far below it the carrier feels for the ground it drives on.
static constexpr double kGroundGap = 2;

EVENT(obj_Marine_APC, Create)
{
    event_inherited();
    DRIVE = 0;
    my_speed = 1;
    HAS_HOOK = 0;
    hook_point = noone;
    AM_OBJ = 0;
    target = ds_queue_create();
    picked_up = 0;
    // Read by its step before the hook, a stop zone or a wreck has given them a value.
    IS_ON = 1;
    CARRIED = 0;
    ai_target = noone;
    GUN_ON = 0;
    skeleton_animation_set("idle");
}

EVENT(obj_Marine_APC, Room_Start)
{
    if (AM_OBJ > 0.5) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Marine_APC, Step)
{
    bool carried = global.carried_object_id == id;
    if (AM_OBJ > 0.5 && carried != (CARRIED > 0.5)) {
        if (carried)
            obj_del(id);
        else
            obj_add(id);
    }
    CARRIED = carried ? 1 : 0;

    ai_target = collision_rectangle(bbox_right, bbox_top + 2, bbox_right + kWreckStrip, bbox_bottom, obj_Miner_Pod_Dead, false, true);
    // Its gun is on while a wreck lies ahead: the gun's animation plays over the wheels'.
    bool gun = ai_target != noone;
    if (gun != (GUN_ON > 0.5)) {
        if (gun)
            skeleton_animation_set_ext("fire", 1);
        else
            skeleton_animation_clear(1);
    }
    GUN_ON = gun ? 1 : 0;
    if (ai_target != noone && !carried && of(ai_target)[REMOVE] == 0) of(ai_target)[REMOVE] = 1;

    bool moved = false;
    if (DRIVE > 0.5 && IS_ON > 0.5 && !carried) {
        // Its body rests a fraction of a pixel above the ground (the physics keeps a skin between bodies) or
        // settles a little into it: the ground is looked for within kGroundGap below it, and the road ahead
        // a pixel up, clear of the ground it stands on.
        bool grounded = place_meeting(x, y + kGroundGap, obj_Blockout_Col_Parent) > 0.5;
        bool road = !(place_meeting(x + my_speed, y - 1, obj_Blockout_Col_Parent) > 0.5);
        if (grounded && road) {
            // The body is moved with it (the physics puts the instance back where its body is); without a
            // body the position alone moves.
            x += my_speed;
            phy_position_x = x;
            moved = true;
            if (instance_exists(hook_point)) alarm[2] = 1;
        }
    }
    const char* wheels = moved ? "drive" : "idle";
    if (skeleton_animation_get() != wheels) skeleton_animation_set(wheels);
}

// The hook point comes and goes.
EVENT(obj_Marine_APC, Alarm, 2)
{
    if (!instance_exists(hook_point)) {
        hook_point = instance_create(x, y - 30, obj_HookPoint);
        of(hook_point)[parent_id] = id;
        of(hook_point)[kit::vars::KIT_FILE::hook_point] = 30;
        HAS_HOOK = 1;
    } else {
        WITH(hook_point) { instance_destroy(); }
        hook_point = noone;
        HAS_HOOK = 0;
    }
}

// At its stop the marines set up their base.
EVENT(obj_Marine_APC, User, 0)
{
    instance_create(x, y, obj_Marine_Base);
    instance_destroy();
}

EVENT(obj_Marine_APC, Destroy)
{
    obj_del(id);
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    ds_queue_destroy(target);
}

EVENT(obj_Marine_APC, Collision_obj_Blockout_Col_Parent, 0) {}
EVENT(obj_Marine_APC, Collision_obj_Destructable_New, 0) {}
