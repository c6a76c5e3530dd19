// The shield test dummy: the shield unit's plate turning to the player in three guard positions, lowered
// for 40 steps every five seconds, with no movement, gun, beam or health.
#include "game/objects/ShieldPlate.h"

#include "game/kit/Kit.h"

VARIABLES(BRACE_CAN_CHANGE, brace_pos, player_pos_x, shield, shield_ang);

EVENT(obj_Shield_Test, Create)
{
    shield_plate::SetUp();
    brace_pos = 0;
    BRACE_CAN_CHANGE = 1;
    shield = instance_create(x, y, obj_Anim_Col_Ai_Shield);
    shield_ang = 0;
    alarm[0] = room_speed * 5;
}

EVENT(obj_Shield_Test, Begin_Step)
{
    shield_plate::ChooseGuard();
    shield_plate::ShowGuard();
    bool right = x < global.player_pos_x;
    shield_plate::Aim(right);
    image_xscale = right ? 1 : -1;
    shield_plate::Place();
}

EVENT(obj_Shield_Test, Alarm, 0)
{
    shield_plate::Show(false);
    alarm[10] = 40;
    alarm[0] = room_speed * 5;
    WITH(shield) { phy_active = 0; }
}

EVENT(obj_Shield_Test, Alarm, 10)
{
    shield_plate::Show(true);
    WITH(shield) { phy_active = 1; }
}

EVENT(obj_Shield_Test, Alarm, 11) { BRACE_CAN_CHANGE = 1; }

EVENT(obj_Shield_Test, Animation_Update) {}

EVENT(obj_Shield_Test, User, 10)
{
    shield_plate::Show(false);
    alarm[10] = 40;
}
