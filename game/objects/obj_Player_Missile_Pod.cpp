// The missile pod, parent of every secondary-weapon pod: an invisible instance riding on the ship that
// holds the ammunition, launches one shot in the step after the ship's fire command, and reloads for
// rocket_rate steps. Its children change the projectile and the launch force.
#include "game/objects/PlayerPod.h"
#include "game/objects/PlayerTurret.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(FIRE, HAS_BOMB, M_FIRE, M_READY, READY, bomb_count, bomb_count_max, fire_rate, gun_target_Angle,
          missile_type, mx, my, my_sound, player_gun_fire_rate, rocket_rate, s_emit, set_rot, target_Angle,
          turret_len);

EVENT(obj_Player_Missile_Pod, Create)
{
    M_READY = 1;
    M_FIRE = 0;
    HAS_BOMB = 1;
    rocket_rate = 120;
    gun_target_Angle = 0;
    set_rot = 0;
    turret_len = 0;
    target_Angle = 0;
    FIRE = 0;
    READY = 1;
    mx = 0;
    my = 0;
    fire_rate = of(obj_Player_Info)[player_gun_fire_rate];
    bomb_count = of(obj_Player_Info)[bomb_count_max];
    WITH(obj_Hud_Gun_Switch) {
        alarm[11] = 1;
    }
    missile_type = obj_Rocket_Small;
    turret::Emitter();
    my_sound = snd_Secondary_Launch;
}

EVENT(obj_Player_Missile_Pod, Destroy)
{
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Player_Missile_Pod, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
}

EVENT(obj_Player_Missile_Pod, Alarm, 1)
{
    M_READY = 1;
}

EVENT(obj_Player_Missile_Pod, Alarm, 2)
{
    pod::LaunchAlongAim(0, -18);
}

EVENT(obj_Player_Missile_Pod, Step)
{
    audio_emitter_position(s_emit, x, y, 0);
    if (M_READY && M_FIRE && HAS_BOMB) {
        alarm[2] = 1;
        M_READY = 0;
        alarm[1] = rocket_rate;
        bomb_count -= 1;
        WITH(obj_Hud_Gun_Switch) {
            alarm[11] = 1;
        }
    }
    M_FIRE = 0;
    if (bomb_count > 0)
        HAS_BOMB = 1;
    else
        HAS_BOMB = 0;
}
