// The old cluster bomb: breaks into five bomblets after a fuse or on touching a level piece.
#include "game/kit/Kit.h"

VARIABLES(bomblet, bx);

EVENT(obj_ClusterBomb_Old, Create) { alarm[0] = 75; }

EVENT(obj_ClusterBomb_Old, Collision, obj_Blockout_Parent) { alarm[0] = 1; }
EVENT(obj_ClusterBomb_Old, Collision, obj_Ai_Parent) {}
EVENT(obj_ClusterBomb_Old, Collision, obj_Barrier_Parent) {}

EVENT(obj_ClusterBomb_Old, Alarm, 0)
{
    show_debug_message("Cluster Bomb Popped");
    for (bx = 0; bx < 5; bx += 1) {
        show_debug_message("Making bomb :" + string(bx));
        bomblet = instance_create(x, y, obj_Bomblet);
        WITH(bomblet) {
            Value fx = fn::random(240) - 120;
            Value fy = fn::random(240) - 120;
            physics_apply_local_force(0, 0, fx, fy);
        }
    }
    instance_destroy();
}
