// The first-generation crate: pushed onto a base it restores the ship's health and adds to the score.
#include "game/kit/Kit.h"
#include "game/kit/Relative.h"

VARIABLES(blast, blast_count, blast_damage, blast_dx, blast_dy, blast_fx, blast_fy, blast_magnitude, grab_point,
          hook_point, parent_id, player_carrying, player_detach);

EVENT(obj_Crate, Create)
{
    grab_point = instance_create(x, y - 16, obj_HookPoint);
    of(grab_point)[parent_id] = id;
    of(grab_point)[hook_point] = 16;
    blast = 0;
    blast_count = 0;
    blast_dx = 0;
    blast_dy = 0;
    blast_fx = 0;
    blast_fy = 0;
    blast_magnitude = 0;
    blast_damage = 0;
}

// An explosion's push for 40 steps; its damage goes to the ship's health, once.
EVENT(obj_Crate, Step)
{
    if (!blast) return;
    physics_apply_local_force(0, 0, blast_fx, blast_fy);
    blast_fx = blast_fx * 0.8;
    blast_fy = blast_fy * 0.8;
    blast_count += 1;
    if (blast_count == 40) {
        blast = 0;
        blast_count = 0;
    }
    health -= blast_damage;
    blast_damage = 0;
}

EVENT(obj_Crate, Collision_obj_Player, 0) {}
EVENT(obj_Crate, Collision_obj_Rock_Parent, 0) {}
EVENT(obj_Crate, Collision_obj_Blockout_Parent, 0) {}

EVENT(obj_Crate, Collision_obj_Base, 0)
{
    kit::AddScore(100);
    if (instance_exists(grab_point)) WITH(grab_point) { instance_destroy(); }
    global.player_carrying = 0;
    global.player_detach = 1;
    health = 100;
    instance_create(x, y, obj_Crate_Open);
    instance_destroy();
}
