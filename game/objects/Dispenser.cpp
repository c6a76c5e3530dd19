// The dispensers' landing and pad checks.
#include "game/objects/Dispenser.h"

#include <cmath>

// Watches for a ship at rest on the landing area and for cargo on the pad. The cargo check comes
// last, so the landing test uses the previous step's result.
VARIABLES(AM_ON, HAS_URANIUM, STATE, buf_x, buf_y, check_x, check_y, player_landed);

namespace dispenser {

void BeginStep(bool whole, const Value& cargo)
{
    if (!player_landed && !HAS_URANIUM && std::trunc(Value(AM_ON).Real()) > 0) {
        Value ship = collision_rectangle(x - 32, y - 50, x, y - 44, obj_Player, false, true);
        if (ship != noone) {
            show_debug_message("Player attempting to land");
            Value px = of(ship)[x], py = of(ship)[y];
            if (whole) {
                // Whole pixels forgive small drift: 100.2 and 100.9 both read as 100.
                px = std::floor(px.Real());
                py = std::floor(py.Real());
            }
            // check_x and check_y trail by two checks: a position goes into buf first, then into
            // check, so the third check compares with the first.
            if (check_x == px && check_y == py) {
                show_debug_message("Player not moving");
                STATE = 1;
                alarm[0] = 1;
            }
            check_x = buf_x;
            check_y = buf_y;
            buf_x = px;
            buf_y = py;
        }
    }
    HAS_URANIUM = collision_rectangle(x + 16, y - 50, x + 48, y - 44, cargo, false, true) != noone ? 1 : 0;
}

} // namespace dispenser
