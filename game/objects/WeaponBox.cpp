// The weapon boxes' pickup and the opening objects' rings.
#include "game/objects/WeaponBox.h"

#include "game/kit/Kit.h"

// Counts a picked-up weapon on obj_Player_Info and swaps the box for its opening object, which
// shows a coloured ring.
VARIABLES(bomb_type, player_gun);

namespace weapon_box {

void PickUp(bool bomb, const char* label, int32_t opening)
{
    Value count;
    if (bomb) {
        of(obj_Player_Info)[bomb_type] += 1;
        count = of(obj_Player_Info)[bomb_type];
    } else {
        of(obj_Player_Info)[player_gun] += 1;
        count = of(obj_Player_Info)[player_gun];
    }
    show_debug_message(Value(label) + string(count));
    instance_create(x, y, opening);
    instance_destroy();
}

void Ring(int64_t colour)
{
    // Relative mode makes the 0, 0 below mean the instance's own position; it is switched back so
    // that later actions are not offset too.
    action_set_relative(1);
    action_effect(ef_ring, 0, 0, 0, colour, 0);
    action_set_relative(0);
}

} // namespace weapon_box
