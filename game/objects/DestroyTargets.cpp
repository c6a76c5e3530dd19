// The destroy targets' shared events.
#include "game/objects/DestroyTargets.h"

// Gathers damage in my_damage, applies it at the end of the step and shows it through hit, which
// the next Draw clears.
VARIABLES(am_objective, blending, coins_carried, hit, my_damage, my_health, objective_destroy);

namespace destroy_targets {

void EndStep()
{
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    // Tested outside the damage block, so health lowered in another way also destroys the target.
    if (my_health <= 0) instance_destroy();
}

void Draw()
{
    if (hit) {
        blending = 255;
        hit = 0;
    } else {
        blending = image_blend;
    }
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, blending, image_alpha);
}

void Leave()
{
    if (am_objective) {
        // The list holds instance ids, so the entry is looked up by id.
        Value list = of(obj_Objective_Controller)[objective_destroy];
        ds_list_delete(list, ds_list_find_index(list, id));
    }
    for (Value i = 0; i < coins_carried; i += 1) instance_create(x, y, obj_Drop_Coin);
}

} // namespace destroy_targets
