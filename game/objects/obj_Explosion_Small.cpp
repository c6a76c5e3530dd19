// The emitter explosion: its animated sprite, two bursts of debris and the explosion sound, all cut when
// the animation ends. obj_Explo_Pipe takes these events.
#include "game/objects/ExplosionBursts.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(part_Explosion_Bit, s_emit);
SCRIPTS(setup_audio);

EVENT(obj_Explosion_Small, Create)
{
    explosion::MakeEmitters();
    explosion::Bursts(Value(global.part_Explosion_Bit).Real(), 5);
    setup_audio(400, 1);
    audio_emitter_position(s_emit, x, y, 0);
    audio_play_sound_on(s_emit, snd_Explosion_Bomb, false, 12);
}

EVENT(obj_Explosion_Small, Animation_End) { instance_destroy(); }

EVENT(obj_Explosion_Small, Destroy)
{
    explosion::FreeEmitters();
    if (audio_emitter_exists(s_emit)) audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Explosion_Small, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
