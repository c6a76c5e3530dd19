// The gun round's impact flash: shown for one run of its frames where the round ended; it keeps the
// round's sound emitter while the impact sound plays out on it (alarm 0, set by the round) and then ends.
#include "game/objects/ImpactFlash.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Bullet_Impact, Create) { impact_flash::Start(); }
EVENT(obj_Bullet_Impact, Animation_End) { impact_flash::Shown(); }
EVENT(obj_Bullet_Impact, Alarm, 0) { impact_flash::SoundOut(); }
EVENT(obj_Bullet_Impact, Destroy) { impact_flash::Free(); }
EVENT(obj_Bullet_Impact, Room_End) { impact_flash::Free(); }
