// The newer AI units' graphics and death layer: the idle animation cycle, the thruster exhaust that follows
// the unit's vertical motion, and at death the "die" animation, an explosion and a wreck thrown off with
// the unit's last velocity.
#include "game/kit/Kit.h"

// Death is spread over several steps: once IS_ALIVE drops, End_Step throws the wreck, while the
// unit itself stays until Animation_End sees "die" finish and destroys it. User event 9 starts
// that animation and the explosion.
VARIABLES(BODY_DROP, IS_ALIVE, PARTICLES_ON, PAUSED, dead_pulse_x, dead_pulse_y, dead_type, last_velocity_x,
          last_velocity_y, last_y, parsys_deep, part_Thrust_Col, particle_count, pemitt_thrust);
SCRIPTS(coin_flip);

EVENT(obj_Ai_Gfx, Create)
{
    event_inherited();
    pemitt_thrust = part_emitter_create(global.parsys_deep);
    skeleton_animation_set("idle0");
    PARTICLES_ON = 1;
    dead_type = obj_Dead_Pod_General;
    last_velocity_x = 0;
    last_velocity_y = 0;
    dead_pulse_x = 0;
    dead_pulse_y = 0;
    BODY_DROP = 1;
}

EVENT(obj_Ai_Gfx, Destroy)
{
    event_inherited();
    part_emitter_destroy(global.parsys_deep, pemitt_thrust);
}

EVENT(obj_Ai_Gfx, Step)
{
    event_inherited();
    if (!(fn::floor(IS_ALIVE) > 0) || global.PAUSED > 0.5 || !(PARTICLES_ON > 0.5)) return;
    // Positive while rising, since y grows downward. The last test overrides the first two: 25
    // gives 4 particles, -25 gives none, and 5 gives 2.
    Value d = last_y - y;
    if (d < 0) particle_count = 0;
    if (d > 0) particle_count = 4;
    if (d > -20 && d < 20) particle_count = 2;
    part_emitter_region(global.parsys_deep, pemitt_thrust, x - 2, x + 2, y - 2, y + 2, ps_shape_ellipse,
                        ps_distr_linear);
    part_emitter_burst(global.parsys_deep, pemitt_thrust, global.part_Thrust_Col, particle_count);
}

EVENT(obj_Ai_Gfx, End_Step)
{
    event_inherited();
    last_velocity_x = phy_linear_velocity_x;
    last_velocity_y = phy_linear_velocity_y;
    if (IS_ALIVE > 0.5 || !(fn::floor(BODY_DROP) > 0)) return;
    // End_Step keeps running while the "die" animation plays, so the flag is cleared at once to
    // leave a single wreck.
    BODY_DROP = 0;
    Value wreck = instance_create(x, y, dead_type);
    of(wreck)[image_xscale] = image_xscale;
    // Stored in the unit's fields because the WITH block reads them through other; a velocity of 3
    // becomes an impulse of 30.
    dead_pulse_x = last_velocity_x * 10;
    dead_pulse_y = last_velocity_y * 10;
    WITH(wreck) { physics_apply_impulse(x, y, other.dead_pulse_x, other.dead_pulse_y); }
}

EVENT(obj_Ai_Gfx, User, 9)
{
    skeleton_animation_set("die");
    instance_create(x, y, obj_Explo_Med_1_Light);
}

EVENT(obj_Ai_Gfx, Animation_End)
{
    if (skeleton_animation_get() == "die") {
        instance_destroy();
        return;
    }
    // irandom(3) gives 0 to 3, so this picks one of "idle1" to "idle4".
    if (coin_flip() > 0.5) skeleton_animation_set("idle" + string(irandom(3) + 1));
    else skeleton_animation_set("idle0");
}
