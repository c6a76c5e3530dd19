// The player's bombs' shared record, turn and burst.
#include "game/objects/PlayerBomb.h"

#include "game/objects/ShrapnelRing.h"

#include "game/kit/Kit.h"

// Prepares a bomb, turns it by its position history and ends it in an explosion with shrapnel.
// TurnAlongPath and Burst rely on the history and the emitter that a Create such as
// SmallBombRecord sets up.
VARIABLES(IS_PLAYER_BULLET, buf_x, buf_y, bullet_damage, last_x, last_y, life_time, parsys_below, pemitt,
          start_rot, start_x, start_y);

namespace bomb {

void SmallBombRecord()
{
    FILE_NAMES(global);
    phy_bullet = 1;
    alarm[0] = -1;
    bullet_damage = 25;
    IS_PLAYER_BULLET = 0;
    start_x = x;
    start_y = y;
    start_rot = 0;
    pemitt = part_emitter_create(global.parsys_below);
    last_x = x;
    buf_x = x;
    last_y = y;
    buf_y = y;
    life_time = room_speed * 10;
}

void TurnAlongPath()
{
    // Read before the history shifts, so the angle comes from the stored positions and not from
    // the current x, y.
    phy_rotation = point_direction(buf_x, buf_y, last_x, last_y);
    last_x = buf_x;
    last_y = buf_y;
    buf_x = x;
    buf_y = y;
}

void Burst(double scale, int count, int life, double step)
{
    FILE_NAMES(global);
    Value explo = instance_create(x, y, obj_Explo_Med_1);
    WITH(explo) {
        image_xscale = scale;
        image_yscale = scale;
    }
    // pemitt is invalid from here on, so a bomb may burst once.
    part_emitter_destroy(global.parsys_below, pemitt);
    shot::ShrapnelRing(count, life, step);
}

} // namespace bomb
