// The cluster bomb: harmless itself, it breaks into six bomblets thrown out in a star when it ends.
#include "game/objects/PlayerBomb.h"

#include "game/kit/Kit.h"

// The inherited Create runs first and its values are then overridden; the bomblets are made in
// Destroy, so whatever destroys the bomb also releases them.
VARIABLES(IS_PLAYER_BULLET, buf_x, buf_y, bullet_damage, last_x, last_y, new_bullet, parsys_below, pemitt, s_emit,
          start_rot, start_x, start_y);

EVENT(obj_Cluster_Bomb, Create)
{
    event_inherited();
    phy_bullet = 1;
    bullet_damage = 0;
    IS_PLAYER_BULLET = 0;
    start_x = x;
    start_y = y;
    start_rot = 0;
    // The emitter already held in pemitt is freed before the variable is reused, or its handle
    // would be lost.
    part_emitter_destroy(global.parsys_below, pemitt);
    pemitt = part_emitter_create(global.parsys_below);
    last_x = x;
    buf_x = x;
    last_y = y;
    buf_y = y;
}

EVENT(obj_Cluster_Bomb, Step) { bomb::TurnAlongPath(); }

EVENT(obj_Cluster_Bomb, Destroy)
{
    part_emitter_destroy(global.parsys_below, pemitt);
    const int n = 6;
    // Six bomblets stand 60 degrees apart: a random start of 20 gives 20, 80, 140 and so on to
    // 320.
    Value inc = Value(360) / n;
    Value angle = irandom(45);
    for (int i = 0; i < n; ++i) {
        new_bullet = instance_create(x, y, obj_Cluster_Bomblet);
        of(new_bullet)[phy_rotation] = angle;
        WITH(new_bullet) {
            IS_PLAYER_BULLET = 1;
            phy_bullet = 1;
            Value f = 150 + irandom(150);
            // The force, 150 to 300, acts along the bomblet's own axis, so its rotation must be
            // set first.
            physics_apply_local_force(0, 0, 0, -f);
        }
        angle += inc;
    }
    audio_emitter_free(s_emit);
}
