// The moving shooting targets' shared steps: the shuttle, the end and the wreck with its mark.
#include "game/objects/ShootingTarget.h"

// Shuttles a target along its line and handles its end. NextX and NextY give the spot a caller can
// test before telling MoveOrTurn whether it is free. sprite_num passes from target to wreck, where
// DrawWreck turns it into a sprite.
VARIABLES(dir_right, my_damage, my_health, speed_x, speed_y, sprite_num, target, temp_target);
SCRIPTS(arw_del, obj_del);

namespace shooting_target {

Value NextX() { return dir_right == 1 ? x + speed_x : x - speed_x; }
Value NextY() { return dir_right == 1 ? y + speed_y : y - speed_y; }

void MoveOrTurn(bool free)
{
    if (!free) {
        // A blocked call only flips the direction; the way back starts with the next call.
        dir_right = dir_right == 1 ? 0 : 1;
        return;
    }
    if (dir_right == 1) {
        phy_position_x += speed_x;
        phy_position_y += speed_y;
    } else {
        phy_position_x -= speed_x;
        phy_position_y -= speed_y;
    }
}

bool Spent()
{
    FILE_NAMES(my_damage, my_health);
    return my_damage >= my_health;
}

void Leave()
{
    FILE_NAMES(my_damage, my_health);
    obj_del(id);
    arw_del(id);
}

void Wreck(int32_t wreck)
{
    Value mark = sprite_num;
    Value made = instance_create(x, y, wreck);
    // Assigned after instance_create, which runs the wreck's Create, so that event cannot
    // overwrite the mark.
    of(made)[sprite_num] = mark;
}

void DrawWreck()
{
    if (sprite_num == 1) sprite_index = spr_Target_DeadBlue_Small;
    if (sprite_num == 2) sprite_index = spr_Target_DeadRed_Small;
    draw_self();
}

void Signal(int32_t n)
{
    Value queue = ds_queue_create();
    // Reading a queue empties it, so a copy is drained and then destroyed while target keeps its
    // ids for later signals.
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, n, 1);
    }
    ds_queue_destroy(queue);
}

} // namespace shooting_target
