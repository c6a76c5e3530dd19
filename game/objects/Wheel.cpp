// The wheels' and buckets' shared events.
#include "game/objects/Wheel.h"

#include <cmath>

// RoomStart builds the buckets around the wheel and passes each its angle, speed and parent. From
// then on wheel and buckets turn separately, each in its own step, while the buckets read the
// wheel's AM_ON to stop and start with it. SwitchOn and SwitchOff change that flag and the sound
// together.
VARIABLES(AM_ON, PAUSED, bucket, f, parent, player_Damage, s_emit, spin_speed, start_rot, wheel_spin_sound);
SCRIPTS(draw_shadow, setup_audio);

namespace wheel {

void Create(double spin)
{
    spin_speed = spin;
    AM_ON = 1;
    setup_audio(200, 2);
    wheel_spin_sound = -4;
}

void RoomStart(double rim, const Value& bucketObject)
{
    FILE_NAMES(s_emit);
    // `angle` stays the negative of `dir`, because bodies turn clockwise and lengthdir
    // counter-clockwise. For a wheel at 0, bucket 1 sits at direction 45 with rotation -45.
    Value angle = -phy_rotation;
    Value dir = phy_rotation;
    for (f = 0; f < 8; f += 1) {
        Value px = x + lengthdir_x(rim, dir);
        Value py = y + lengthdir_y(rim, dir);
        bucket[f] = instance_create(px, py, bucketObject);
        Value made = bucket[f];
        of(made)[phy_rotation] = angle;
        of(made)[start_rot] = angle;
        of(made)[spin_speed] = spin_speed;
        of(made)[parent] = id;
        if (spin_speed > 0) of(made)[image_yscale] = -1;
        // Both angle limits are 0 with the limit switched on, so the joint leaves the bucket no
        // play against the wheel.
        physics_joint_revolute_create(id, made, px, py, 0, 0, 1, 0, 0, 1, 0);
        angle = angle - 45;
        dir = dir + 45;
    }
    wheel_spin_sound = audio_play_sound_on(s_emit, snd_Wheel_Spin, 0, 1);
}

void Step()
{
    FILE_NAMES(global);
    if (global.PAUSED > 0.5) return;
    if (std::trunc(AM_ON.Real()) > 0) phy_rotation = phy_rotation + spin_speed;
}

void SwitchOn()
{
    AM_ON = 1;
    audio_resume_sound(wheel_spin_sound);
}

void SwitchOff()
{
    AM_ON = 0;
    audio_pause_sound(wheel_spin_sound);
}

void Draw()
{
    draw_shadow();
    draw_self();
}

void Destroy()
{
    FILE_NAMES(s_emit);
    audio_emitter_free(s_emit);
}

void BucketCreate()
{
    FILE_NAMES(s_emit);
    start_rot = 0;
    spin_speed = -2;
    player_Damage = 1;
    parent = -4;
}

// A bucket whose wheel is gone holds still: nothing turns it any more.
void BucketStep()
{
    FILE_NAMES(global);
    if (global.PAUSED > 0.5) return;
    if (!instance_exists(parent)) return;
    if (of(parent)[AM_ON] > 0.5) {
        // The angle is written before it advances: a bucket placed at -45 with speed -2 gets -45
        // on its first turning step, then -47.
        phy_rotation = start_rot;
        start_rot = start_rot + spin_speed;
    }
}

} // namespace wheel
