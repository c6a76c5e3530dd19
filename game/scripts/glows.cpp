// The additive glows drawn over bullets and blinking lights, at the caller with its current sub-image.
#include "game/kit/Kit.h"

FILE_LOCAL_BEGIN

void Glow(const Value& sprite, const Value& scale, double alpha)
{
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprite, image_index, x, y, scale, scale, 0, c_white, alpha);
    draw_set_blend_mode(bm_normal);
}
FILE_LOCAL_END;

SCRIPT(add_yellow_glow) { Glow(spr_Bullet_Glow, argument[0], 0.25); }
SCRIPT(add_blue_glow) { Glow(spr_Bullet_Glow_Blue, argument[0], 0.25); }
SCRIPT(add_red_glow) { Glow(spr_Bullet_Glow_Red, argument[0], 0.25); }
SCRIPT(add_green_glow) { Glow(spr_Bullet_Glow_Green, argument[0], 0.36); }
