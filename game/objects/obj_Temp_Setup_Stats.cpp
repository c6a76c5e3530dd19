// The ship set-up screen's statistics panel: armour, speed, turrets and upgrade of the chosen ship, each a
// figure shown as an attachment of the panel's skeleton.
#include "game/kit/Kit.h"

VARIABLES(ship, stats);

EVENT(obj_Temp_Setup_Stats, Create)
{
    ship = 0;
    const int figures[9][4] = {{1, 4, 1, 1}, {2, 5, 1, 1}, {1, 7, 1, 1}, {4, 5, 1, 2}, {3, 7, 1, 2},
                               {5, 3, 2, 3}, {6, 4, 1, 3}, {9, 1, 4, 5}, {7, 2, 2, 4}};
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 4; ++column) stats[row][column] = figures[row][column];
}

EVENT(obj_Temp_Setup_Stats, Alarm, 0)
{
    Value row = floor(ship);
    // Only the set-up screen's positions have figures; any other value leaves the panel as it was.
    if (!(row >= 0 && row <= 8)) return;
    skeleton_attachment_set("Armour", string(stats[row][0]));
    skeleton_attachment_set("Speed", string(stats[row][1]));
    skeleton_attachment_set("Turrets", string(stats[row][2]));
    skeleton_attachment_set("Upgrade", string(stats[row][3]));
}
