// The shapes library's one state record, `g_Shapes`: the shape table, each sprite's and background's shape by
// its index, owned here. The asset tables make a shape as they fill a slot and remove it as they empty one, so
// the table holds a shape exactly where the sprite or background table holds an entry; its pass reset follows
// theirs in the library table.
//
// The library's other state: none. (A skeleton's pose is each instance's own, CSkeletonInstance.)
#pragma once
#include <memory>
#include <vector>

#include "runner/shapes/BackgroundShape.h"
#include "runner/shapes/SpriteShape.h"

struct ShapesState {
    std::vector<std::unique_ptr<SpriteShape>> sprites;         // by sprite index, null where none
    std::vector<std::unique_ptr<BackgroundShape>> backgrounds; // by background index, null where none
};
// Never destroyed, as the asset tables whose slots it mirrors are not.
extern ShapesState& g_Shapes;
