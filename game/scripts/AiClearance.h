// What the enemies' search, evasion and dodge scripts share: whether the enemy can fly to a point, that
// is, no level geometry, destructible building or no-go zone lies on the line from it to the point nor
// within 12 pixels of the point. All six tests always run; the enemy's own mask never counts.
#pragma once
#include "game/kit/Kit.h"

namespace ai_clearance {

inline bool ClearTo(const Value& px, const Value& py)
{
    static const int obstacles[] = {obj_Blockout_Parent, obj_Building_Parent, obj_Ai_No_Go};
    bool line = true, spot = true;
    for (int object : obstacles)
        if (collision_line(x, y, px, py, object, 0, 1) != noone) line = false;
    for (int object : obstacles)
        if (collision_circle(px, py, 12, object, 0, 1) != noone) spot = false;
    return line && spot;
}

} // namespace ai_clearance
