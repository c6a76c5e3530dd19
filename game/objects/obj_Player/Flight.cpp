// The player ship's flight: the speed cap, the touch pad's heading, the engine thrust at every exhaust,
// the turn step, the strafe kick and the exhausts' particle effects.
#include "game/objects/obj_Player/PlayerShip.h"

VARIABLES(a, boost_thrust, engine_W_x, engine_W_y, engine_x, engine_y, parsys_above, parsys_below,
          part_Puff_Smoke, part_Thrust_Col, part_Thrust_Player, part_Thrust_Player_2, pemitt_puff,
          pemitt_thrust, ship_Velocity, strafe_bottom, strafe_impulse, strafe_top, thrust_Capped,
          thrust_strength, tp_Current_Angle, turn_speed, velocity_Limit);

namespace player_ship {

void SpeedCap()
{
    using kit::fn::sqrt;
    ship_Velocity = sqrt(phy_linear_velocity_x * phy_linear_velocity_x + phy_linear_velocity_y * phy_linear_velocity_y);
    if (ship_Velocity > velocity_Limit) thrust_Capped = 1;
    else thrust_Capped = 0;
}

void HeadingSet(const Value& angle)
{
    tp_Current_Angle = angle;
    phy_rotation = tp_Current_Angle;
}

// One force of the engine's strength towards the nose at every exhaust.
void EngineThrust(const Value& scale)
{
    Value force = (thrust_strength + boost_thrust) * scale;
    for (Value i = 0; i < array_length_1d(engine_x); i += 1) physics_apply_local_force(engine_x[i], engine_y[i], 0, -force);
}

void TurnStep(const Value& sign) { phy_rotation = phy_rotation + sign * turn_speed; }

// Two impulses along the ship's own x axis, below and above the centre of mass.
void StrafeKick(const Value& side)
{
    physics_apply_local_impulse(0, strafe_bottom, side * strafe_impulse, 0);
    physics_apply_local_impulse(0, strafe_top, side * strafe_impulse, 0);
}

void TouchThrustEffect()
{
    FILE_NAMES(global);
    for (Value i = 0; i < array_length_1d(engine_x); i += 1) {
        part_emitter_region(global.parsys_below, pemitt_thrust, engine_W_x[i], engine_W_x[i], engine_W_y[i], engine_W_y[i],
                            ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt_thrust, global.part_Thrust_Player, 33);
    }
}

// Sparks at every exhaust, and a smoke puff in the first step of a thrust.
void StickThrustEffect(const InstanceVar& puff)
{
    FILE_NAMES(global);
    Value a = image_angle + 270;
    for (Value i = 0; i < array_length_1d(engine_x); i += 1) {
        part_type_direction(global.part_Thrust_Player_2, a - 40, a + 40, 0, 0);
        part_type_orientation(global.part_Thrust_Player_2, a + 90, a + 90, 0, 0, 0);
        part_emitter_region(global.parsys_below, pemitt_thrust, engine_W_x[i], engine_W_x[i], engine_W_y[i], engine_W_y[i],
                            ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt_thrust, global.part_Thrust_Col, 3);
        if (puff) {
            part_type_direction(global.part_Puff_Smoke, a - 40, a + 40, 0, 0);
            part_type_orientation(global.part_Puff_Smoke, a + 90, a + 90, 0, 0, 0);
            part_emitter_region(global.parsys_above, pemitt_puff, engine_W_x[i], engine_W_x[i], engine_W_y[i], engine_W_y[i],
                                ps_shape_ellipse, ps_distr_linear);
            part_emitter_burst(global.parsys_above, pemitt_puff, global.part_Puff_Smoke, 9);
            puff = 0;
        }
    }
}

} // namespace player_ship
