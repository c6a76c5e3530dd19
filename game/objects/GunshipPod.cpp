// The gunship pods' damage, passed to the gunship's shield while it holds, and their drawing.
#include "game/objects/GunshipPod.h"

#include "game/kit/Kit.h"

VARIABLES(hit, my_damage, my_health, my_parent, shield_alive, shield_count, shield_current);

namespace gunship_pod {

void TakeHits(const char* hitText, const char* hullText)
{
    FILE_NAMES(my_damage);
    if (my_damage > 0) {
        show_debug_message(hitText);
        // A pod whose gunship has gone has no shield to hide behind.
        bool shielded = instance_exists(my_parent) && of(my_parent)[shield_current] > 0 && of(my_parent)[shield_alive];
        if (shielded) {
            of(my_parent)[shield_count] = 10;
            of(my_parent)[shield_current] += -my_damage;
            my_damage = 0;
            show_debug_message("Shield damaged");
        } else {
            my_health -= my_damage;
            my_damage = 0;
            hit = 1;
            show_debug_message(hullText);
        }
    }
    if (my_health <= 0) instance_destroy();
}

void Draw(double frame)
{
    if (hit > 0.5) {
        draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, 255, image_alpha);
        hit = 0;
    } else {
        draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
    }
}

} // namespace gunship_pod
