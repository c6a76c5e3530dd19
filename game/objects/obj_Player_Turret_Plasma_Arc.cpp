// The plasma arc turret: one arc a shot, a spread of up to 8 degrees either way, at the profile's rate.
#include "game/objects/PlayerArcTurret.h"
#include "game/objects/PlayerTurret.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(FIRE, M_READY, P_GUN_ON, READY, fire_rate, my_sound, new_bullet, s_emit);

EVENT(obj_Player_Turret_Plasma_Arc, Create)
{
    turret::ArcTurretCreate();
}

EVENT(obj_Player_Turret_Plasma_Arc, Destroy)
{
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Player_Turret_Plasma_Arc, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
}

EVENT(obj_Player_Turret_Plasma_Arc, Alarm, 0)
{
    READY = 1;
}

EVENT(obj_Player_Turret_Plasma_Arc, Alarm, 1)
{
    M_READY = 1;
}

EVENT(obj_Player_Turret_Plasma_Arc, Begin_Step) {}

EVENT(obj_Player_Turret_Plasma_Arc, Step)
{
    if (global.P_GUN_ON) {
        if (turret::WholeSet(READY) && turret::WholeSet(FIRE)) {
            new_bullet = instance_create(x, y, obj_Arc);
            WITH(new_bullet) {
                turret::LaunchWithSpread(0, -100);
            }
            audio_play_sound_on(s_emit, my_sound, 0, 100);
            READY = 0;
            alarm[0] = fire_rate;
        }
        FIRE = 0;
    }
    audio_emitter_position(s_emit, x, y, 0);
}

EVENT(obj_Player_Turret_Plasma_Arc, Draw_GUI)
{
    turret::DrawAimMarker();
}

EVENT(obj_Player_Turret_Plasma_Arc, Draw)
{
    turret::DrawTurret();
}
