// The enemies' motion-planning grids over the whole room: each script makes a grid of square cells of
// the size it is given, marks the cells that the level geometry of its own list covers and answers the
// grid's handle, which the caller keeps.
#include "game/kit/Kit.h"

FILE_LOCAL_BEGIN
struct Obstacle {
    int object;
    int precise;
};

template <int N> Value MakeGrid(const Value& cell, const Obstacle (&obstacles)[N])
{
    Value grid = mp_grid_create(0, 0, room_width / cell, room_height / cell, cell, cell);
    for (const Obstacle& obstacle : obstacles) mp_grid_add_instances(grid, obstacle.object, obstacle.precise);
    return grid;
}
FILE_LOCAL_END;

SCRIPT(set_pf_grid)
{
    RETURN(MakeGrid(argument[0], {{obj_Blockout_LargeSquare, 0},
                                  {obj_Blockout_Oct, 0},
                                  {obj_Blockout_Cap_Ship, 0},
                                  {obj_Blockout_Circle, 0},
                                  {obj_BlockoutRampLeft, 1},
                                  {obj_Barrier, 0},
                                  {obj_pf_tweaker, 1},
                                  {obj_pf_tweaker_small, 1},
                                  {obj_pf_tweak_circle, 1},
                                  {obj_NoDamage_Blockout, 0},
                                  {obj_Blockout_Diamond, 0},
                                  {obj_Destructable_New, 0}}));
}

SCRIPT(set_pf_basic_grid)
{
    RETURN(MakeGrid(argument[0], {{obj_Blockout_LargeSquare, 0},
                                  {obj_BlockoutRampLeft, 1},
                                  {obj_pf_tweaker, 0},
                                  {obj_pf_tweaker_small, 0},
                                  {obj_pf_tweak_circle, 0}}));
}

SCRIPT(set_trace_grid)
{
    RETURN(MakeGrid(argument[0], {{obj_Blockout_LargeSquare, 0},
                                  {obj_Blockout_Oct, 0},
                                  {obj_Blockout_Circle, 0},
                                  {obj_BlockoutRampLeft, 1},
                                  {obj_pf_tweaker, 0},
                                  {obj_pf_tweak_circle, 0},
                                  {obj_NoDamage_Blockout, 0},
                                  {obj_Blockout_Diamond, 0}}));
}
