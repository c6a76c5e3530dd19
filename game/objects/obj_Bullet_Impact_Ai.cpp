// The enemy shot's impact flash: shown for one run of its frames where the shot ended, with an impact
// sound of its own that plays out before it ends.
#include "game/objects/ImpactFlash.h"

#include "game/kit/Kit.h"

VARIABLES(s_emit);

EVENT(obj_Bullet_Impact_Ai, Create)
{
    impact_flash::Start();
    Value played = audio_play_sound_on(s_emit, snd_Bullet_Blockout_Impact, false, 15);
    alarm[0] = audio_is_playing(played) ? ceil(audio_sound_length(snd_Bullet_Blockout_Impact) * room_speed) + 1
                                        : Value(1);
}

EVENT(obj_Bullet_Impact_Ai, Animation_End) { impact_flash::Shown(); }
EVENT(obj_Bullet_Impact_Ai, Alarm, 0) { impact_flash::SoundOut(); }
EVENT(obj_Bullet_Impact_Ai, Destroy) { impact_flash::Free(); }
EVENT(obj_Bullet_Impact_Ai, Room_End) { impact_flash::Free(); }
