// The gunship's shield emitter: a hull of its own the shield never covers; its death switches the
// gunship's shield off, and it shows its discharge while the shield flashes.
#include "game/kit/Kit.h"

VARIABLES(hit, my_damage, my_health, my_parent, shield_alive, shield_count);

EVENT(obj_Drone_Gunship_Shield_Emitter, Create)
{
    my_health = 4;
    my_damage = 0;
    hit = 0;
    my_parent = 0;
}

EVENT(obj_Drone_Gunship_Shield_Emitter, Step) {}

EVENT(obj_Drone_Gunship_Shield_Emitter, End_Step)
{
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
        show_debug_message("Shiedl emitter hit and damaged.");
    }
    if (my_health <= 0) {
        if (instance_exists(my_parent)) of(my_parent)[shield_alive] = 0;
        instance_destroy();
    }
}

EVENT(obj_Drone_Gunship_Shield_Emitter, Draw)
{
    Value flash = instance_exists(my_parent) ? Value(of(my_parent)[shield_count]) : Value(0);
    if (flash > 0) {
        draw_sprite_ext(spr_Drone_Gunship_Shield_Emitter, floor(flash), x, y, image_xscale, image_yscale, image_angle,
                        image_blend, image_alpha);
    } else if (hit > 0.5) {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, 255, image_alpha);
        hit = 0;
    } else {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                        image_alpha);
    }
}

EVENT(obj_Drone_Gunship_Shield_Emitter, Destroy) {}
