// The shape table and the shapes' leaving it.
#include "runner/shapes/ShapeTable.h"

#include "runner/shapes/BackgroundShape.h"
#include "runner/shapes/ShapesState.h"
#include "runner/shapes/SpriteShape.h"

ShapesState& g_Shapes = *new ShapesState; // state: filled and emptied by the asset tables (ShapesState.h)

namespace {

template <class Shape>
Shape* Get(const std::vector<Shape*>& slots, int32_t index)
{
    return index >= 0 && size_t(index) < slots.size() ? slots[size_t(index)] : nullptr;
}

// Clears the slot that holds the shape (its recorded index), when it still does.
template <class Shape>
void Leave(std::vector<Shape*>& slots, int32_t index, const Shape* shape)
{
    if (index >= 0 && size_t(index) < slots.size() && slots[size_t(index)] == shape) slots[size_t(index)] = nullptr;
}

// Puts the shape in the slot: the one there before no longer has a place, and the shape leaves its old one.
// `indexOf` reaches the index a shape records of its place, which only the table writes.
template <class Shape, class IndexOf>
void Put(std::vector<Shape*>& slots, int32_t index, Shape* shape, IndexOf indexOf)
{
    if (index < 0) return;
    if (Shape* there = Get(slots, index); there && there != shape) indexOf(*there) = -1;
    if (shape) {
        Leave(slots, indexOf(*shape), shape);
        indexOf(*shape) = index;
    }
    if (size_t(index) >= slots.size()) {
        if (!shape) return;
        slots.resize(size_t(index) + 1, nullptr);
    }
    slots[size_t(index)] = shape;
}

} // namespace

void Shapes_SetSprite(int32_t index, SpriteShape* shape)
{
    Put(g_Shapes.sprites, index, shape, [](SpriteShape& s) -> int32_t& { return s.tableIndex_; });
}

SpriteShape* Shapes_Sprite(int32_t index) { return Get(g_Shapes.sprites, index); }

void Shapes_SetBackground(int32_t index, BackgroundShape* shape)
{
    Put(g_Shapes.backgrounds, index, shape, [](BackgroundShape& s) -> int32_t& { return s.tableIndex_; });
}

BackgroundShape* Shapes_Background(int32_t index) { return Get(g_Shapes.backgrounds, index); }

bool Shapes_BackgroundSize(int32_t index, int32_t* width, int32_t* height)
{
    const BackgroundShape* shape = Shapes_Background(index);
    if (!shape) return false;
    *width = shape->width;
    *height = shape->height;
    return true;
}

SpriteShape::~SpriteShape() { Leave(g_Shapes.sprites, tableIndex_, this); }

BackgroundShape::~BackgroundShape() { Leave(g_Shapes.backgrounds, tableIndex_, this); }
