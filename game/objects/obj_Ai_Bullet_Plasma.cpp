// The walking machines' plasma shot: no damage of its own; it bursts into a ring of enemy shrapnel and a
// plasma explosion where it ends.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage, new_bullet, sound_impact);

EVENT(obj_Ai_Bullet_Plasma, Create)
{
    event_inherited();
    bullet_damage = 0;
    sound_impact = snd_Impact_Plasma;
}

// Eight pieces, evenly spaced from angle 0, each pushed outward.
EVENT(obj_Ai_Bullet_Plasma, Destroy)
{
    event_inherited();
    Value angle = 0;
    for (int i = 0; i < 8; ++i) {
        new_bullet = instance_create(x, y, obj_Ai_Bomb_Shrapnel);
        of(new_bullet)[phy_rotation] = angle;
        WITH(new_bullet) { physics_apply_local_force(0, 0, 0, 5); }
        angle += 45;
    }
    instance_create(x, y, obj_Plasma_Explosion);
}

EVENT(obj_Ai_Bullet_Plasma, Draw) { draw_self(); }
