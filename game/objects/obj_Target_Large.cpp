// The large round target: an objective with an arrow that shuttles between solid instances and leaves a
// wreck when shot down.
#include "game/kit/Kit.h"
#include "game/objects/ShootingTarget.h"

VARIABLES(dir_right, my_health, speed_x, speed_y);
SCRIPTS(arw_add, obj_add);

FILE_LOCAL_BEGIN
using namespace shooting_target;
FILE_LOCAL_END;

EVENT(obj_Target_Large, Create)
{
    event_inherited();
    obj_add(id);
    arw_add(id);
    speed_x = 0;
    speed_y = 0;
    dir_right = 1;
    my_health = 1;
}

EVENT(obj_Target_Large, Step)
{
    MoveOrTurn(place_free(NextX(), NextY()) > 0.5);
    if (Spent()) {
        Leave();
        instance_destroy();
    }
}

EVENT(obj_Target_Large, Destroy) { Wreck(obj_Target_Dead_Large); }
