// A capital ship's scenery gun: fires an invisible slug within its arc every 200 steps and draws a green
// beam to where the slug struck a solid, for 30 frames.
#include "game/kit/Kit.h"

// Alarm 1 fires a slug and rearms itself, and the slug carries this gun in its parent. On striking
// a solid it writes impact_x, impact_y and DRAW_BEAM back here, and Draw shows the beam and counts
// it out.
VARIABLES(DRAW_BEAM, a, b, beam_width, bullet_dir, draw_beam_count, draw_beam_time, fire_arc_max, fire_arc_min,
          fire_rate, impact_x, impact_y, new_bullet, parent, ray_col);

EVENT(obj_Cap_Ship_Gun, Create)
{
    fire_arc_min = 0;
    fire_arc_max = 360;
    fire_rate = 200;
    bullet_dir = 0;
    ray_col[0] = make_colour_rgb(0, 204, 68);
    ray_col[1] = make_colour_rgb(0, 229, 38);
    ray_col[2] = make_colour_rgb(0, 255, 0);
    ray_col[3] = make_colour_rgb(187, 250, 187);
    beam_width = 7;
    impact_x = 0;
    impact_y = 0;
    DRAW_BEAM = 0;
    draw_beam_count = 0;
    draw_beam_time = 30;
    // The first shot comes after 200 to 300 steps, so guns created together do not fire in unison.
    alarm[1] = fire_rate + irandom(100);
}

EVENT(obj_Cap_Ship_Gun, Alarm, 1)
{
    bullet_dir = irandom_range(fire_arc_min, fire_arc_max);
    show_debug_message("Firing bullet direction: " + string(bullet_dir));
    new_bullet = instance_create(x, y, obj_Cap_Ship_Bullet);
    of(new_bullet)[parent] = id;
    WITH(new_bullet) {
        // The rotation is set before the push because the force is given in the slug's own axes.
        phy_rotation = other.bullet_dir;
        physics_apply_local_force(0, 0, 0, -400);
    }
    alarm[1] = fire_rate;
}

EVENT(obj_Cap_Ship_Gun, Alarm, 0) {}

EVENT(obj_Cap_Ship_Gun, Draw)
{
    draw_self();
    if (DRAW_BEAM) {
        show_debug_message("Drawing beam");
        // Pass a = 3 lays widths 7, 5 and 3 over one another, in colours 0 to 2.
        for (a = 0; a < 4; a += 1) {
            Value w = beam_width;
            for (b = 0; b < a; b += 1) {
                draw_line_width_color(x, y, impact_x, impact_y, w, ray_col[b], ray_col[b]);
                w -= 2;
            }
        }
        draw_beam_count -= 1;
        if (draw_beam_count == 0) DRAW_BEAM = 0;
    } else {
        // Refilled while idle, so each beam starts at 30.
        draw_beam_count = draw_beam_time;
    }
}
