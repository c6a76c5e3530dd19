// The second shield emitter: raises its shield at once, and obeys an on signal only while the shield is up
// and an off signal only while it is down.
#include "game/objects/TurretShield.h"

#include "game/kit/Kit.h"

VARIABLES(AM_ON);

EVENT(obj_Turret_Emitter_2, Create) { turret_shield::Raise(obj_Turret_Shield_2); }

EVENT(obj_Turret_Emitter_2, Alarm, 9)
{
    if (!(AM_ON > 0.5)) turret_shield::Raise(obj_Turret_Shield_2);
}

EVENT(obj_Turret_Emitter_2, Alarm, 10)
{
    if (AM_ON > 0.5) turret_shield::Drop();
}

EVENT(obj_Turret_Emitter_2, Draw)
{
    draw_self();
    draw_point_colour(x, y, 0xFF00FF);
}
