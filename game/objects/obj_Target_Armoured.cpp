// The armoured target: an objective that, shot down, switches on what its queue names and leaves a wreck.
#include "game/kit/Kit.h"
#include "game/objects/ShootingTarget.h"

VARIABLES(my_health, target);
SCRIPTS(obj_add);

FILE_LOCAL_BEGIN
using namespace shooting_target;
FILE_LOCAL_END;

EVENT(obj_Target_Armoured, Create)
{
    event_inherited();
    obj_add(id);
    my_health = 1;
    target = ds_queue_create();
}

EVENT(obj_Target_Armoured, Step)
{
    if (!Spent()) return;
    Leave();
    Signal(10);
    instance_destroy();
}

EVENT(obj_Target_Armoured, Destroy)
{
    Wreck(obj_Target_Armoured_Dead);
    ds_queue_destroy(target);
}
