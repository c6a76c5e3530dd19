// The asteroids' shared events.
#include "game/objects/Asteroid.h"

#include <cmath>

// Runs an asteroid's life as self: Create sets the counters, Step pushes the rock and destroys it
// once health or hits run out, and the contact events lower hits. A hit therefore takes effect at
// the next Step.
VARIABLES(asteroid_Sprite, boost, boost_Count, boost_Limit, boost_Multiplier, hits, my_health, my_parent, normal,
          player_Damage, player_Near, player_pos_x, player_pos_y, thrust_Force, vx, vy, x_Force, y_Force);

namespace asteroid {

void Create(double thrust, double healthPoints, double hitCount)
{
    player_Damage = 3;
    asteroid_Sprite = irandom(3);
    thrust_Force = thrust;
    boost = 0;
    boost_Count = 0;
    boost_Limit = 50;
    boost_Multiplier = 100;
    my_health = healthPoints;
    hits = hitCount;
    my_parent = 0;
}

void Nudge()
{
    // Centred on zero: a thrust_Force of 10 gives -5 to 5.
    x_Force = fn::random(thrust_Force) - thrust_Force / 2;
    y_Force = fn::random(thrust_Force) - thrust_Force / 2;
    physics_apply_local_force(x, y, x_Force, y_Force);
}

void Step()
{
    boost_Count += 1;
    if (boost_Count == boost_Limit) boost = 1;
    if (boost > 0.5) {
        boost = 0;
        boost_Count = 0;
        vx = x - xprevious;
        vy = y - yprevious;
        // Pixels moved since the last step; 3 across and 4 down give 5. A rock at rest gives 0, so
        // the push below adds nothing.
        normal = std::sqrt((vx * vx + vy * vy).Real());
        physics_apply_local_force(x, y, thrust_Force * normal * boost_Multiplier, thrust_Force * normal * boost_Multiplier);
    }
    player_Near = 0;
    // player_Near is 1 beyond 600 pixels and 0 within them, so the nudge below goes to a still
    // rock with the player inside that range.
    if (point_distance(x, y, global.player_pos_x, global.player_pos_y) > 600) player_Near = 1;
    if (phy_linear_velocity_x == 0 && phy_linear_velocity_y == 0 && !(player_Near > 0.5)) Nudge();
    if (my_health <= 0 || hits <= 0) instance_destroy();
}

void Hit() { hits -= 1; }

void BarrierHit()
{
    Value name = object_get_name(other.object_index);
    if (name == "obj_Little_Asteroid" || name == "obj_Medium_Asteroid") hits -= 1;
}

void Draw() { draw_sprite_ext(sprite_index, asteroid_Sprite, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha); }

} // namespace asteroid
