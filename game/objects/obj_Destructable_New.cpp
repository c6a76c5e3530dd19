// A settlement building: takes damage once a step, flashes red, collapses into a smoking ruin that stays,
// and counts itself into the control panel's building counters.
#include "game/kit/Kit.h"

#include <cmath>

// Damage collects in my_damage and is settled in End_Step, which also handles the collapse. The
// collapse switches the picture to the ruin, sets alarm 0 for a burst of debris and turns on
// PARTICLES_ON, after which Step keeps the smoke going. Draw shows the red flash and counts it
// down. ALIVE guards the collapse, so one building raises the dead counter only once.
VARIABLES(ALIVE, PARTICLES_ON, PAUSED, dead_dest_buildings, hit, hit_count, hit_time, my_damage, my_health,
          parsys_above, part_Building, part_Puff_Smoke, pemitt_smoke_front, pf_t_bl, pf_t_br, pf_t_tl, pf_t_tr,
          smoke_out, smoke_rate, start_health, total_dest_buildings);
SCRIPTS(draw_shadow);

EVENT(obj_Destructable_New, Create)
{
    my_damage = 0;
    start_health = 3;
    my_health = start_health;
    image_index = 0;
    image_speed = 0;
    ALIVE = 1;
    smoke_out = 0;
    smoke_rate = 10;
    PARTICLES_ON = 0;
    pemitt_smoke_front = part_emitter_create(global.parsys_above);
    hit_count = 0;
    hit_time = 6;
    hit = 0;
    of(obj_ControlPanel)[total_dest_buildings] += 1;
    pf_t_tl = instance_create(bbox_left, bbox_top, obj_pf_tweaker_small);
    pf_t_tr = instance_create(bbox_right, bbox_top, obj_pf_tweaker_small);
    pf_t_bl = instance_create(bbox_left, bbox_bottom, obj_pf_tweaker_small);
    pf_t_br = instance_create(bbox_right, bbox_bottom, obj_pf_tweaker_small);
}

EVENT(obj_Destructable_New, Alarm, 0)
{
    part_emitter_region(global.parsys_above, pemitt_smoke_front, bbox_left, bbox_right, bbox_bottom, bbox_top,
                        ps_shape_rectangle, ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt_smoke_front, global.part_Building, 9);
}

EVENT(obj_Destructable_New, End_Step)
{
    // With health 3, two hits of 2 leave 1 and then -1, and the second one brings the building
    // down.
    if (my_damage > 0 && ALIVE == 1) {
        my_health -= my_damage;
        hit = 1;
        hit_count = hit_time;
        if (my_health <= 0) {
            PARTICLES_ON = 1;
            image_index = 1;
            alarm[0] = 1;
            ALIVE = 0;
            of(obj_ControlPanel)[dead_dest_buildings] += 1;
        }
    }
    // Cleared outside the test, so damage dealt to a ruin is dropped.
    my_damage = 0;
}

EVENT(obj_Destructable_New, Step)
{
    if (!(PARTICLES_ON == 1 && !global.PAUSED)) return;
    // The count starts at 0 and the rate is 10, so puffs come on counts 0, 10, 20 and so on; a
    // pause holds the count.
    if (Value(std::fmod(smoke_out.Real(), smoke_rate.Real())) == 0) {
        part_type_direction(global.part_Puff_Smoke, 90, 90, 0, 0);
        part_type_orientation(global.part_Puff_Smoke, 0, 0, 0, 0, false);
        part_emitter_region(global.parsys_above, pemitt_smoke_front, bbox_left, bbox_right, bbox_top, bbox_bottom,
                            ps_shape_rectangle, ps_distr_linear);
        part_emitter_burst(global.parsys_above, pemitt_smoke_front, global.part_Puff_Smoke, 2);
    }
    smoke_out += 1;
}

EVENT(obj_Destructable_New, Draw)
{
    draw_shadow();
    // 255 is pure red and 16777215 is white, which leaves the sprite untinted. A hit sets the
    // count to 6, giving six red draws unless another hit restarts it.
    image_blend = hit ? 255 : 16777215;
    draw_self();
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
}
