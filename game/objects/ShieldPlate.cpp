// The shield plate's guard positions and placement, shared by the shield unit and its test dummy.
#include "game/objects/ShieldPlate.h"

#include "game/kit/Kit.h"

// Turns the direction to the player into one of three guard positions and holds the plate there.
// ChooseGuard writes brace_pos, which ShowGuard and Aim read; Place uses the shield_ang left by
// Aim, so aiming has to come before placing.
VARIABLES(BRACE_CAN_CHANGE, brace_pos, player_pos_x, player_pos_y, shield, shield_ang);

namespace shield_plate {

void SetUp()
{
    const char* const pairs[6][2] = {{"brace0", "brace1"}, {"brace0", "brace2"}, {"brace1", "brace0"},
                                     {"brace1", "brace2"}, {"brace2", "brace0"}, {"brace2", "brace1"}};
    // A mix covers one direction of change, so the three positions need six ordered pairs.
    for (const auto& pair : pairs) skeleton_animation_mix(pair[0], pair[1], 1);
    skeleton_animation_set_ext("brace0", 1);
    skeleton_animation_set_ext("shield0", 2);
}

void ChooseGuard()
{
    FILE_NAMES(global);
    if (BRACE_CAN_CHANGE != 1) return;
    Value d = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    // Directions run counterclockwise from the right: a player straight above is at 90 and gives
    // 0, one below at 270 gives 2, and either side gives 1.
    if (d <= 30) brace_pos = 1;
    else if (d <= 130) brace_pos = 0;
    else if (d <= 210) brace_pos = 1;
    else if (d <= 330) brace_pos = 2;
    else brace_pos = 1;
    alarm[11] = 15;
}

void ShowGuard() { skeleton_animation_set_ext("brace" + string(brace_pos), 1); }

void Aim(bool facingRight)
{
    static const double right[3] = {50, 0, 310}, left[3] = {130, 180, 230};
    int pos = brace_pos.Int();
    // An unknown position leaves the previous angle in place and keeps the table lookups in range.
    if (pos < 0 || pos > 2) return;
    shield_ang = facingRight ? right[pos] : left[pos];
}

void Place()
{
    // Worked out before WITH, where x, y and shield_ang would be the plate's. The sign flips
    // because phy_rotation runs clockwise: 50 becomes -50.
    Value plateX = x + lengthdir_x(33, shield_ang), plateY = y + lengthdir_y(33, shield_ang), turn = -shield_ang;
    WITH(shield)
    {
        phy_position_x = plateX;
        phy_position_y = plateY;
        phy_rotation = turn;
    }
}

void Show(bool raised) { skeleton_animation_set_ext(raised ? "shield0" : "shield1", 2); }

} // namespace shield_plate
