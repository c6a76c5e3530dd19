// The background music: one looping track at a time, the title, mission or briefing track, at half gain.
#include "game/kit/Kit.h"

VARIABLES(RECORD_VIDEO, music);

FILE_LOCAL_BEGIN

void Play(int32_t track)
{
    using namespace kit::vars;
    if (audio_is_playing(music)) audio_stop_sound(music);
    if (!global.RECORD_VIDEO) {
        music = audio_play_sound(track, 200, true);
        audio_sound_gain(music, audio_sound_get_gain(music) * 0.5, 1);
    }
}

FILE_LOCAL_END;

EVENT(obj_Music_Player, Create) { music = noone; }

EVENT(obj_Music_Player, User, 0) { Play(msc_Title); }
EVENT(obj_Music_Player, User, 1) { Play(msc_Mission); }
EVENT(obj_Music_Player, User, 2) { Play(msc_Briefing); }
