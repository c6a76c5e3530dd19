// The objective cargo's shared steps.
#include "game/objects/ObjectiveCargo.h"

#include "game/objects/WholeFlag.h"

// BeginStep works out CARRIED, MOVING and VULVERABLE from the instance's position and its contact
// with the hook, and PickUpAndRelease later turns a change of CARRIED into arrow list changes and
// target alarms. OBJ_CURRENT remembers which side of that change was handled last. The target
// queue and hook point are owned by the item until Finish frees them.
VARIABLES(ACTIVE, ALIVE, AM_OBJ, CARRIED, MOVING, OBJ_CURRENT, VULVERABLE, buf_x, buf_y, damage_divisor,
          damage_quotient, hook_point, last_x, last_y, lx, ly, my_health, parent_id, parsys_below, pemitt,
          plume_Angle, primary_objective, primary_target, target, temp_target);
SCRIPTS(arw_add, arw_del, obj_del);

namespace objective_cargo {

Value IntDiv(const Value& a, const Value& b)
{
    long long divisor = static_cast<long long>(b.Real());
    return divisor == 0 ? Value(0) : Value(double(static_cast<long long>(a.Real()) / divisor));
}

void MakeHookPoint(double height)
{
    hook_point = instance_create(x, y - height, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    // The same name holds two things: here the hook point's id, and on the hook point its height.
    of(hook_point)[kit::vars::KIT_FILE::hook_point] = height;
}

void Leaks(double health)
{
    FILE_NAMES(my_health);
    my_health = health;
    damage_divisor = round(my_health / 5);
    // Health 100 gives a divisor of 20, so 5 leaks in sectors of 72 degrees: 0 to 72, 72 to 144
    // and so on.
    damage_quotient = IntDiv(my_health, damage_divisor);
    Value s = 360 / damage_quotient;
    plume_Angle[0] = 0;
    for (Value i = 0; i < damage_quotient; i += 1) plume_Angle[i] = irandom_range(i * s, i * s + s);
}

void RestHere()
{
    MOVING = 0;
    VULVERABLE = 0;
    lx = x;
    last_x = x;
    buf_x = x;
    ly = y;
    last_y = y;
    buf_y = y;
}

void BeginStep()
{
    FILE_NAMES(global);
    // The buffer is read before it is refilled, so last_x is the position one Begin Step ago.
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
    if (place_meeting(x, y, obj_Hook)) {
        CARRIED = 1;
        if (whole_flag(AM_OBJ) && whole_flag(ACTIVE)) {
            if (global.primary_objective == id) global.primary_objective = noone;
            if (primary_target != noone) global.primary_objective = primary_target;
        }
    } else {
        CARRIED = 0;
        if (whole_flag(AM_OBJ) && whole_flag(ACTIVE) && global.primary_objective != id) global.primary_objective = id;
    }
    // Set after the pointer was handled, so a first pick-up moves the objective pointer one step
    // later.
    if (whole_flag(CARRIED) && !whole_flag(ACTIVE)) ACTIVE = 1;
    if (x != last_x || y != last_y) {
        MOVING = 1;
    } else {
        MOVING = 0;
        VULVERABLE = 0;
        lx = x;
        ly = y;
    }
    // The rest point moves only while the item is still, so this is the distance from where the
    // move began: 10 pixels is not enough, 11 is.
    if (whole_flag(MOVING) && point_distance(x, y, lx, ly) > 10) VULVERABLE = 1;
    image_blend = c_white;
}

void SignalTargets(int n)
{
    Value queue = ds_queue_create();
    // Dequeuing empties a queue, so the walk uses a copy.
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        WITH(temp_target) { alarm[n] = 1; }
    }
    ds_queue_destroy(queue);
}

void PickUpAndRelease()
{
    if (whole_flag(OBJ_CURRENT) && whole_flag(CARRIED)) {
        arw_del(id);
        OBJ_CURRENT = 0;
        SignalTargets(10);
    }
    if (!whole_flag(OBJ_CURRENT) && !whole_flag(CARRIED)) {
        arw_add(id);
        OBJ_CURRENT = 1;
        SignalTargets(9);
    }
}

void Finish(const Value& debris, bool arrows)
{
    FILE_NAMES(global);
    ds_queue_destroy(target);
    if (AM_OBJ) {
        obj_del(id);
        if (arrows) arw_del(id);
    }
    // Another item's pointer is left alone.
    if (global.primary_objective == id) global.primary_objective = noone;
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    if (!ALIVE) {
        part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_top, bbox_bottom,
                            ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, debris, 9);
    }
    // Last, because the burst still needs the emitter.
    part_emitter_destroy(global.parsys_below, pemitt);
}

} // namespace objective_cargo
