// The beam artillery: one skeleton emplacement whose gun bone turns to a target drawn from its list and
// holds a beam on it after crediting it with damage; a mission objective of the objective base's kind.
#include "game/kit/Kit.h"
#include "game/objects/BeamGun.h"

VARIABLES(BEAM_ON, DRAW_HEALTH, bone_map, hbar_height, hbar_inc, hbar_width, my_health, parsys_above, pemitt_spark,
          target);

EVENT(obj_Centaur_Artillery, Create)
{
    event_inherited();
    beam_gun::Create("idle");
}

EVENT(obj_Centaur_Artillery, Destroy) { part_emitter_destroy(global.parsys_above, pemitt_spark); }
EVENT(obj_Centaur_Artillery, Alarm, 3) { beam_gun::Aim(true); }
EVENT(obj_Centaur_Artillery, Alarm, 0) { beam_gun::Fire(true); }
EVENT(obj_Centaur_Artillery, Alarm, 1) { beam_gun::Hold(true); }
EVENT(obj_Centaur_Artillery, Alarm, 2) { beam_gun::Off(true); }
EVENT(obj_Centaur_Artillery, Step) { beam_gun::Sparks(); }

EVENT(obj_Centaur_Artillery, Animation_Update)
{
    beam_gun::Muzzle();
    if (!BEAM_ON || !beam_gun::TargetLive()) return;
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Gun_Base", bone_map);
    Value a = point_direction(x, y, of(target)[x], of(target)[y]) - image_angle + 180;
    ds_map_replace(bone_map, "angle", a);
    skeleton_bone_state_set("Gun_Base", bone_map);
}

EVENT(obj_Centaur_Artillery, Draw)
{
    beam_gun::DrawBeam();
    draw_self();
    if (DRAW_HEALTH) {
        Value left = x - hbar_width * 0.5, top = bbox_bottom + 2;
        draw_set_colour(255);
        draw_rectangle(left, top, left + hbar_width, top + hbar_height, false);
        draw_set_colour(65280);
        draw_rectangle(left, top, left + my_health * hbar_inc, top + hbar_height, false);
    }
}
