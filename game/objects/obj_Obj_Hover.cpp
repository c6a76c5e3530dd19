// The hover objective: an animated marker in both lists that, once achieved, flashes, fades out over ten
// draws and goes, which completes it.
#include "game/kit/Kit.h"

#include <algorithm>

VARIABLES(AM_ON, PAUSED, log_max_size, target, trigger_dist, x_log, y_log);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Obj_Hover, Create)
{
    AM_ON = 0;
    obj_add(id);
    arw_add(id);
    image_xscale = 2;
    image_yscale = 2;
    x_log = ds_queue_create();
    y_log = ds_queue_create();
    target = ds_queue_create();
    log_max_size = 20;
    trigger_dist = 3;
}

EVENT(obj_Obj_Hover, Destroy)
{
    obj_del(id);
    arw_del(id);
}

FILE_LOCAL_BEGIN

// The spread (largest less smallest) of the positions a log queue holds.
double Spread(const Value& log)
{
    Value copy = ds_queue_create();
    ds_queue_copy(copy, log);
    double low = 0, high = 0;
    for (bool first = true; !ds_queue_empty(copy); first = false) {
        double v = Value(ds_queue_dequeue(copy)).Real();
        low = first ? v : std::min(low, v);
        high = first ? v : std::max(high, v);
    }
    ds_queue_destroy(copy);
    return high - low;
}

FILE_LOCAL_END;

EVENT(obj_Obj_Hover, Step)
{
    image_speed = global.PAUSED ? 0 : 1;
    // The hover is achieved when the ship has held its position over the marker: the last log_max_size
    // positions seen over it, in unpaused steps, lie within trigger_dist pixels of each other either way.
    if (AM_ON || global.PAUSED) return;
    Value ship = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Player, false, true);
    if (ship == noone) {
        ds_queue_clear(x_log);
        ds_queue_clear(y_log);
        return;
    }
    ds_queue_enqueue(x_log, of(ship)[x]);
    ds_queue_enqueue(y_log, of(ship)[y]);
    while (ds_queue_size(x_log) > log_max_size) {
        ds_queue_dequeue(x_log);
        ds_queue_dequeue(y_log);
    }
    if (ds_queue_size(x_log) >= log_max_size && Spread(x_log) <= trigger_dist.Real() && Spread(y_log) <= trigger_dist.Real())
        AM_ON = 1;
}

EVENT(obj_Obj_Hover, Draw)
{
    if (!AM_ON) {
        draw_self();
        return;
    }
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(spr_Flash, 0, x, y, 6, 6, 0, 16777215, image_alpha);
    draw_set_blend_mode(bm_normal);
    image_alpha -= 0.1;
    if (image_alpha <= 0) instance_destroy();
}
