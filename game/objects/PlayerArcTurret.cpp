// The plasma arc and lightning turrets' shared pieces.
#include "game/objects/PlayerArcTurret.h"

#include "game/objects/PlayerTurret.h"

// Sets up an arc turret's state and launches projectiles scattered around its aim.
VARIABLES(FIRE, IS_PLAYER_BULLET, READY, accuracy, fire_rate, fx, fy, gun_target_Angle, my_sound,
          player_gun_fire_rate, start_rot);

namespace turret {

void ArcTurretCreate()
{
    CarriedVariables();
    gun_target_Angle = 0;
    FIRE = 0;
    READY = 1;
    fire_rate = of(obj_Player_Info)[player_gun_fire_rate];
    accuracy = 16;
    Emitter();
    my_sound = snd_Gun_Fire;
}

void LaunchWithSpread(const Value& fx, const Value& fy)
{
    FILE_NAMES(other);
    IS_PLAYER_BULLET = 1;
    // irandom includes its upper bound, so accuracy 16 draws 0 to 16 and, less 8, turns the shot
    // by -8 to 8 degrees. start_rot keeps the aim without the spread.
    phy_rotation = other.gun_target_Angle + (irandom(Value(other.accuracy).Int()) - other.accuracy * 0.5);
    start_rot = other.gun_target_Angle;
    phy_bullet = 1;
    physics_apply_local_force(0, 0, fx, fy);
}

} // namespace turret
