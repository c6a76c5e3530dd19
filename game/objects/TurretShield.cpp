// The turret shields and their emitters: raising and dropping, and the shield's flash on a strike.
#include "game/objects/TurretShield.h"

#include "game/kit/Kit.h"

// An emitter keeps the shield it raised in `shield`, which is how Drop finds it again. On the
// shield, damage left in `child_damage` becomes `hit` in Step, and the next Draw turns `hit` into
// a flash.
VARIABLES(AM_ON, child_damage, fade_step, hit, hit_point, my_damage, parent, shield);

namespace turret_shield {

void Raise(int32_t shieldObject)
{
    shield = instance_create(x, y, shieldObject);
    of(shield)[image_angle] = image_angle;
    AM_ON = 1;
}

void Drop()
{
    WITH(shield) { instance_destroy(); }
    AM_ON = 0;
}

void Create(int32_t hitPointObject)
{
    FILE_NAMES(parent);
    my_damage = 0;
    child_damage = 0;
    hit = 0;
    image_alpha = 0;
    fade_step = 0.2;
    hit_point = instance_create(x, y, hitPointObject);
    of(hit_point)[parent] = id;
}

void Destroy()
{
    // The hit point is an instance of its own and would outlive the shield without this.
    WITH(hit_point) { instance_destroy(); }
}

void Step()
{
    if (child_damage > 0) {
        child_damage = 0;
        hit = 1;
    }
}

void Draw()
{
    if (hit > 0.5) {
        image_alpha = 1;
        hit = 0;
    } else {
        // From 1 the flash loses 0.2 a draw (0.8, 0.6, 0.4, 0.2, 0), so it is gone at the fifth
        // draw after the full one.
        image_alpha -= fade_step;
    }
    draw_self();
    draw_point_colour(x, y, 0x00FF00);
}

} // namespace turret_shield
