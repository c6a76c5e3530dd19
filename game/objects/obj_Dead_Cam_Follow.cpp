// The death camera: flies straight from the wreck to the current spawn point at 20 pixels a step, the
// view and the listener on it, and brings in the next ship there.
#include "game/kit/Kit.h"

VARIABLES(new_player, normx, normy, parsys_below, part_Thrust_Player, pemitt, player_pos_x, player_pos_y,
          spawn_Point);
SCRIPTS(draw_shadow, get_player_ship);

EVENT(obj_Dead_Cam_Follow, Create)
{
    view_object[0] = id;
    Value s = of(obj_Objective_Controller)[spawn_Point];
    Value dx = x - of(s)[x];
    Value dy = y - of(s)[y];
    Value d = sqrt(sqr(kit::fn::abs(dx)) + sqr(kit::fn::abs(dy)));
    // A wreck right on the spawn point has no direction: the camera stays and arrives at once.
    normx = d == 0 ? Value(0) : dx / d;
    normy = d == 0 ? Value(0) : dy / d;
    pemitt = part_emitter_create(global.parsys_below);
    global.player_pos_x = of(s)[x];
    global.player_pos_y = of(s)[y];
}

EVENT(obj_Dead_Cam_Follow, Step)
{
    x = x - normx * 20;
    y = y - normy * 20;
    if (place_meeting(x, y, obj_Spawn)) {
        Value s = of(obj_Objective_Controller)[spawn_Point];
        global.new_player = get_player_ship(of(s)[x], of(s)[y]);
        view_object[0] = global.new_player;
        effect_create_below(ef_firework, x, y, 0, c_aqua);
        instance_destroy();
        WITH(obj_Hud_Thumb_Turret) { alarm[0] = 1; }
        WITH(obj_Hud_Thumb_Flight) { alarm[0] = 1; }
    }
    audio_listener_position(x, y, 0);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Thrust_Player, 7);
}

EVENT(obj_Dead_Cam_Follow, Collision_obj_Spawn, 0) {}

EVENT(obj_Dead_Cam_Follow, Destroy) { part_emitter_destroy(global.parsys_below, pemitt); }

EVENT(obj_Dead_Cam_Follow, Draw)
{
    draw_shadow();
    draw_self();
}
