// The pods' launch.
#include "game/objects/PlayerPod.h"

// Launches a pod's projectile: LaunchAlongAim hands the pod's aim to LaunchOne and then plays the
// sound.
VARIABLES(IS_PLAYER_BULLET, fx, fy, gun_target_Angle, missile_type, my_sound, new_bullet, s_emit, start_rot);

namespace pod {

void LaunchOne(const Value& angle, const Value& fx, const Value& fy)
{
    new_bullet = instance_create(x, y, missile_type);
    WITH(new_bullet) {
        IS_PLAYER_BULLET = 1;
        // The rotation has to be set before the force, which acts in the projectile's own frame.
        phy_rotation = angle;
        start_rot = angle;
        phy_bullet = 1;
        physics_apply_local_force(x, y, fx, fy);
    }
}

void LaunchAlongAim(const Value& fx, const Value& fy)
{
    LaunchOne(gun_target_Angle, fx, fy);
    audio_play_sound_on(s_emit, my_sound, 0, 100);
}

} // namespace pod
