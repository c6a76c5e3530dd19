// The older wreck: travels back to the first spawn point along a path planned on a motion grid and makes
// a new ship there.
#include "game/kit/Kit.h"

// Create marks the level's obstacles on a grid, plans the route and sends the wreck along it with
// the view attached. Step and the spawn collision event both watch for arrival. Either one places
// the ship on the spawn object, passes the view to it and destroys the wreck.
VARIABLES(dp_my_path, dp_path_grid, grid_size, my_speed, new_player, player_mat);

EVENT(obj_Dead_Player, Create)
{
    view_object[0] = id;
    view_hborder[0] = 260;
    view_vborder[0] = 200;
    dp_path_grid = mp_grid_create(0, 0, room_width / global.grid_size, room_height / global.grid_size,
                                  global.grid_size, global.grid_size);
    mp_grid_add_instances(dp_path_grid, obj_Blockout_LargeSquare, false);
    mp_grid_add_instances(dp_path_grid, obj_Blockout_Circle, false);
    // Ramps are tested by their precise mask, so cells beside the slope stay open; the other
    // obstacles block by bounding box.
    mp_grid_add_instances(dp_path_grid, obj_BlockoutRampLeft, true);
    mp_grid_add_instances(dp_path_grid, obj_pf_tweaker, false);
    dp_my_path = 0;
    my_speed = 13;
    mp_grid_path(dp_path_grid, dp_my_path, x, y, of(obj_Spawn)[x], of(obj_Spawn)[y], true);
    // The path is followed relative to the wreck's position, which is also where it was planned
    // from, so both agree.
    path_start(dp_my_path, my_speed, 0, false);
}

EVENT(obj_Dead_Player, Step)
{
    if (place_meeting(x, y, obj_Spawn)) {
        global.new_player = instance_create(of(obj_Spawn)[x], of(obj_Spawn)[y], obj_Player);
        view_object[0] = global.new_player;
        view_hborder[0] = 260;
        view_vborder[0] = 200;
        effect_create_below(ef_firework, x, y, 0, c_aqua);
        instance_destroy();
    }
    effect_create_below(ef_flare, x, y, 0, 4235519);
}

EVENT(obj_Dead_Player, Collision_obj_Spawn, 0)
{
    global.new_player = instance_create(of(obj_Spawn)[x], of(obj_Spawn)[y], obj_Player);
    player_mat = instance_create(of(obj_Spawn)[x], of(obj_Spawn)[y], obj_Player_Materialise);
    view_object[0] = global.new_player;
    view_hborder[0] = 260;
    view_vborder[0] = 200;
    instance_destroy();
}
