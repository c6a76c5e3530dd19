// The ice lumps' shared events.
#include "game/objects/IceLump.h"

VARIABLES(ice_Sprite, my_parent, player_Damage, snd_emitter, thrust_Force);

namespace ice_lump {

void Create()
{
    FILE_NAMES(my_parent);
    player_Damage = 1;
    ice_Sprite = irandom(3);
    thrust_Force = 250;
    my_parent = 0;
    snd_emitter = audio_emitter_create();
    alarm[0] = 30;
}

void Step() { audio_emitter_position(snd_emitter, x, y, 0); }

void Destroy(bool largeFalloff)
{
    effect_create_above(ef_firework, x, y, 0, 16777215);
    effect_create_below(ef_explosion, x, y, 0, 16776960);
    // Freeing an emitter stops the sounds that play on it, so the shatter is played at the lump's last place
    // with the fall-off its emitter has (a new emitter's own, or the large lump's), and plays to its end.
    if (largeFalloff) {
        audio_emitter_falloff(snd_emitter, 50, 200, 1);
        audio_play_sound_at(snd_Explosion_1, x, y, 0, 50, 200, 1, 0, 1);
    } else {
        audio_play_sound_at(snd_Explosion_1, x, y, 0, 100, 100000, 1, 0, 1);
    }
    audio_emitter_free(snd_emitter);
}

void Draw() { draw_sprite_ext(sprite_index, ice_Sprite, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha); }

} // namespace ice_lump
