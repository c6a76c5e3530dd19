// The plasma explosion: the emitter explosion with plasma debris.
#include "game/objects/ExplosionBursts.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(part_Plasma_Bit, s_emit);
SCRIPTS(setup_audio);

EVENT(obj_Plasma_Explosion, Create)
{
    explosion::MakeEmitters();
    setup_audio(400, 1);
    audio_emitter_position(s_emit, x, y, 0);
    audio_play_sound_on(s_emit, snd_Explosion_Bomb, false, 12);
    explosion::Bursts(Value(global.part_Plasma_Bit).Real(), 8);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Plasma_Explosion, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
