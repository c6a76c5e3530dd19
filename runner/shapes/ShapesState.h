// The shapes library's one state record, `g_Shapes`: the shape table, each sprite's and background's shape by
// its index. The shapes are the asset tables' own objects (CSprite, CBackground derive from them): each
// enters the table as the sprite or background table puts it in a slot and leaves it as it is destroyed, so
// the table holds no shape that has gone and is empty whenever the asset tables are. It needs no reset of
// its own, and has no row in the library table: the asset tables' resets empty it.
//
// The library's other state: none. (A skeleton's pose is each instance's own, CSkeletonInstance.)
#pragma once
#include <vector>

class BackgroundShape;
class SpriteShape;

struct ShapesState {
    std::vector<SpriteShape*> sprites;         // by sprite index, null where none
    std::vector<BackgroundShape*> backgrounds; // by background index, null where none
};
// Never destroyed: the shapes that leave it at the process's end may outlive any order of destruction.
extern ShapesState& g_Shapes;
