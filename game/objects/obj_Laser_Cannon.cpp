// The laser cannon of an artillery base: runs the beam cycle and turns its whole body toward the target, a
// degree a step; it lives as long as its base.
#include "game/kit/Kit.h"
#include "game/objects/BeamGun.h"

VARIABLES(angle_to_target, parsys_above, pemitt_spark, target);

EVENT(obj_Laser_Cannon, Create)
{
    event_inherited();
    beam_gun::Create("gun_idle");
    // Held still until the first aim gives it a goal.
    angle_to_target = phy_rotation;
}

EVENT(obj_Laser_Cannon, Destroy) { part_emitter_destroy(global.parsys_above, pemitt_spark); }

EVENT(obj_Laser_Cannon, Alarm, 3)
{
    beam_gun::Aim(false);
    if (beam_gun::TargetLive()) angle_to_target = 90 - point_direction(x, y, of(target)[x], of(target)[y]);
}

EVENT(obj_Laser_Cannon, Alarm, 0) { beam_gun::Fire(false); }
EVENT(obj_Laser_Cannon, Alarm, 1) { beam_gun::Hold(false); }
EVENT(obj_Laser_Cannon, Alarm, 2) { beam_gun::Off(false); }

EVENT(obj_Laser_Cannon, Step)
{
    beam_gun::Sparks();
    if (phy_rotation < angle_to_target) phy_rotation += 1;
    if (phy_rotation > angle_to_target) phy_rotation -= 1;
}

EVENT(obj_Laser_Cannon, Animation_Update) { beam_gun::Muzzle(); }

EVENT(obj_Laser_Cannon, Draw)
{
    beam_gun::DrawBeam();
    draw_self();
}
