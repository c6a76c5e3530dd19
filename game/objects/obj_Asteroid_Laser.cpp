// The asteroid laser: a rock beside a laser that zaps and blows it apart once the player comes near.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/AsteroidLaser.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(s_emit);

EVENT(obj_Asteroid_Laser, Create)
{
    asteroid_laser::SetUp();
    skeleton_machine::SetUpEmitter(300, 0.4, 1);
}

EVENT(obj_Asteroid_Laser, Destroy) { asteroid_laser::Destroy(); }
EVENT(obj_Asteroid_Laser, Step) { asteroid_laser::Step(true); }
EVENT(obj_Asteroid_Laser, Animation_Update) { asteroid_laser::AnimationUpdate(); }
EVENT(obj_Asteroid_Laser, Animation_End) { asteroid_laser::AnimationEnd(); }
EVENT(obj_Asteroid_Laser, Room_Start) { asteroid_laser::RoomStart(); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Asteroid_Laser, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
