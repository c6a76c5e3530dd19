// The lightning turret: a pair of bolts a shot, pushed a little apart, the second drawing the arc to the
// first; each bolt with its own spread of up to 8 degrees either way.
#include "game/objects/PlayerArcTurret.h"
#include "game/objects/PlayerTurret.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(FIRE, M_READY, PLOT_ARC, P_GUN_ON, READY, child, fire_rate, my_sound, new_bullet_child,
          new_bullet_parent, prent, s_emit);

EVENT(obj_Player_Turret_Lightning, Create)
{
    turret::ArcTurretCreate();
}

EVENT(obj_Player_Turret_Lightning, Destroy)
{
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Player_Turret_Lightning, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
}

EVENT(obj_Player_Turret_Lightning, Alarm, 0)
{
    READY = 1;
}

EVENT(obj_Player_Turret_Lightning, Alarm, 1)
{
    M_READY = 1;
}

EVENT(obj_Player_Turret_Lightning, Begin_Step) {}

EVENT(obj_Player_Turret_Lightning, Step)
{
    if (global.P_GUN_ON) {
        if (turret::WholeSet(READY) && turret::WholeSet(FIRE)) {
            new_bullet_child = instance_create(x, y, obj_Lightning_Bullet);
            WITH(new_bullet_child) {
                turret::LaunchWithSpread(10, -30);
            }
            new_bullet_parent = instance_create(x, y, obj_Lightning_Bullet);
            WITH(new_bullet_parent) {
                turret::LaunchWithSpread(-10, -30);
            }
            of(new_bullet_parent)[child] = new_bullet_child;
            of(new_bullet_child)[prent] = new_bullet_parent;
            of(new_bullet_parent)[PLOT_ARC] = 1;
            audio_play_sound_on(s_emit, my_sound, 0, 100);
            READY = 0;
            alarm[0] = fire_rate;
        }
        FIRE = 0;
    }
    audio_emitter_position(s_emit, x, y, 0);
}

EVENT(obj_Player_Turret_Lightning, Draw_GUI)
{
    turret::DrawAimMarker();
}

EVENT(obj_Player_Turret_Lightning, Draw)
{
    turret::DrawTurret();
}
