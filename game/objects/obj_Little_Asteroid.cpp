// The little asteroid: three contacts break it in a grey firework.
#include "game/kit/Kit.h"
#include "game/objects/Asteroid.h"

// Leaves creation, stepping, contacts and drawing to the shared asteroid code and keeps only its
// ending here. Barriers go through BarrierHit, the other contacts through Hit.
VARIABLES();

EVENT(obj_Little_Asteroid, Create) { asteroid::Create(250, 1, 3); }

EVENT(obj_Little_Asteroid, Destroy)
{
    effect_create_above(ef_firework, x, y, 0, 8421504);
    effect_create_below(ef_firework, x, y, 0, 8421376);
    audio_play_sound(snd_Explosion_1, 0, 0);
}

EVENT(obj_Little_Asteroid, Step) { asteroid::Step(); }
EVENT(obj_Little_Asteroid, Collision, obj_Ally_Race) { asteroid::Hit(); }
EVENT(obj_Little_Asteroid, Collision, obj_Barrier_Parent) { asteroid::BarrierHit(); }
EVENT(obj_Little_Asteroid, Collision, obj_Player) { asteroid::Hit(); }
EVENT(obj_Little_Asteroid, Collision, obj_Blockout_Col_Parent) { asteroid::Hit(); }
// instance_destroy runs the Destroy event, so drifting out of the room also sets off the fireworks
// and the sound.
EVENT(obj_Little_Asteroid, Outside_Room) { instance_destroy(); }
EVENT(obj_Little_Asteroid, Draw) { asteroid::Draw(); }
