// The loose rocks' behaviour: a blast pushes the rock for 40 steps with a decaying force and takes its
// damage once; a rock out of health breaks into rock bits.
#include "game/kit/Kit.h"

VARIABLES(blast, blast_count, blast_damage, blast_dx, blast_dy, blast_fx, blast_fy, blast_magnitude, my_health,
          parsys_above, part_Rock_Bits);

EVENT(obj_Rock_Parent, Create)
{
    my_health = 50;
    blast = 0;
    blast_count = 0;
    blast_fx = 0;
    blast_fy = 0;
    blast_damage = 0;
    blast_dx = 0;
    blast_dy = 0;
    blast_magnitude = 0;
}

EVENT(obj_Rock_Parent, Step)
{
    if (blast > 0.5) {
        physics_apply_local_force(0, 0, blast_fx, blast_fy);
        blast_fx = blast_fx * 0.8;
        blast_fy = blast_fy * 0.8;
        blast_count += 1;
        if (blast_count == 40) {
            blast = 0;
            blast_count = 0;
        }
        my_health -= blast_damage;
        blast_damage = 0;
    }
    if (my_health <= 0) instance_destroy();
}

EVENT(obj_Rock_Parent, Destroy) { part_particles_create(global.parsys_above, x, y, global.part_Rock_Bits, 5); }

EVENT(obj_Rock_Parent, Collision, obj_Player) {}
EVENT(obj_Rock_Parent, Collision, obj_Rock_Parent) {}
EVENT(obj_Rock_Parent, Collision, obj_Blockout_Parent) {}
