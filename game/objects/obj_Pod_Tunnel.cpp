// One end of a pair of pod tunnels: a miner pod that comes close to a switched-on tunnel is moved to the
// partner tunnel; on request the tunnel tests whether the path grid reaches its defend point.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, HAS_DEFEND_POINT, STATE, check_area, check_path, defend_point, incoming_obj, partner, path_grid);

EVENT(obj_Pod_Tunnel, Create)
{
    partner = noone;
    HAS_DEFEND_POINT = 0;
    defend_point = noone;
    AM_ON = 1;
    incoming_obj = noone;
    check_area = 12;
    // The path test deletes the last test's path first: no path until the first test.
    check_path = noone;
}

EVENT(obj_Pod_Tunnel, Step)
{
    // A partner that names no instance reads as switched off.
    if (!(AM_ON == 1 && instance_exists(partner) && of(partner)[AM_ON] > 0.5)) return;
    Value pod = collision_circle(x, y, check_area, obj_Miner_Pod, false, true);
    if (pod != noone && pod != incoming_obj) {
        of(partner)[incoming_obj] = pod;
        of(pod)[phy_position_x] = of(partner)[x];
        of(pod)[phy_position_y] = of(partner)[y];
        of(pod)[STATE] = 0;
    }
}

EVENT(obj_Pod_Tunnel, User, 0)
{
    // The previous test's path is deleted first: nothing uses it again. A defend point that names no
    // instance has no position to reach, so the test finds no path.
    if (path_exists(check_path)) path_delete(check_path);
    check_path = noone;
    check_path = path_add();
    HAS_DEFEND_POINT = 0;
    if (instance_exists(defend_point) &&
        mp_grid_path(global.path_grid, check_path, x, y, of(defend_point)[x], of(defend_point)[y], true))
        HAS_DEFEND_POINT = 1;
}

EVENT(obj_Pod_Tunnel, Draw)
{
    image_blend = HAS_DEFEND_POINT ? 16777215 : 255;
    draw_self();
}
