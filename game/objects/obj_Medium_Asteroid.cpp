// The medium asteroid: five contacts break it into three little asteroids.
#include "game/kit/Kit.h"
#include "game/objects/Asteroid.h"

// Contacts, stepping and drawing go to the shared asteroid helpers, while the break-up is done
// here. Destroy also runs after the instance_destroy in Outside_Room, so leaving the room spawns
// the rocks too.
VARIABLES(a, new_rock);

EVENT(obj_Medium_Asteroid, Create) { asteroid::Create(500, 2, 5); }

EVENT(obj_Medium_Asteroid, Destroy)
{
    audio_play_sound(snd_Explosion_2, 0, 0);
    // Offsets of -10, 0 and 10 on both axes put the rocks on a diagonal through this position.
    for (a = -1; a <= 1; a += 1) {
        new_rock = instance_create(x + 10 * a, y + 10 * a, obj_Little_Asteroid);
        WITH(new_rock) { asteroid::Nudge(); }
    }
}

EVENT(obj_Medium_Asteroid, Step) { asteroid::Step(); }
EVENT(obj_Medium_Asteroid, Collision, obj_Ally_Race) { asteroid::Hit(); }
EVENT(obj_Medium_Asteroid, Collision, obj_Barrier_Parent) { asteroid::BarrierHit(); }
EVENT(obj_Medium_Asteroid, Collision, obj_Player) { asteroid::Hit(); }
EVENT(obj_Medium_Asteroid, Collision, obj_Blockout_Col_Parent) { asteroid::Hit(); }
EVENT(obj_Medium_Asteroid, Outside_Room) { instance_destroy(); }
EVENT(obj_Medium_Asteroid, Draw) { asteroid::Draw(); }
