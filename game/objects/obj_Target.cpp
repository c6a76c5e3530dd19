// The practice target: an objective with an arrow that shuttles between walls while the game runs and,
// shot down, switches off what its queue names and leaves a wreck.
#include "game/kit/Kit.h"
#include "game/objects/ShootingTarget.h"

VARIABLES(PAUSED, dir_right, my_health, speed_x, speed_y, target);
SCRIPTS(arw_add, obj_add);

FILE_LOCAL_BEGIN
using namespace shooting_target;
FILE_LOCAL_END;

EVENT(obj_Target, Create)
{
    event_inherited();
    obj_add(id);
    arw_add(id);
    speed_x = 0;
    speed_y = 0;
    dir_right = 1;
    my_health = 1;
    target = ds_queue_create();
}

EVENT(obj_Target, Step)
{
    if (!global.PAUSED) MoveOrTurn(!(physics_test_overlap(NextX(), NextY(), 0, obj_Blockout_Col_Parent) > 0.5));
    if (Spent()) {
        Leave();
        Signal(9);
        instance_destroy();
    }
}

EVENT(obj_Target, Destroy)
{
    Wreck(obj_Target_Dead_Small);
    ds_queue_destroy(target);
}
