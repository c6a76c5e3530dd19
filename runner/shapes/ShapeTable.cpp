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

} // namespace

void Shapes_SetSprite(int32_t index, SpriteShape* shape)
{
    if (index < 0) return;
    if (SpriteShape* there = Get(g_Shapes.sprites, index); there && there != shape) there->tableIndex_ = -1;
    if (shape) {
        Leave(g_Shapes.sprites, shape->tableIndex_, shape);
        shape->tableIndex_ = index;
    }
    if (size_t(index) >= g_Shapes.sprites.size()) {
        if (!shape) return;
        g_Shapes.sprites.resize(size_t(index) + 1, nullptr);
    }
    g_Shapes.sprites[size_t(index)] = shape;
}

SpriteShape* Shapes_Sprite(int32_t index) { return Get(g_Shapes.sprites, index); }

void Shapes_SetBackground(int32_t index, BackgroundShape* shape)
{
    if (index < 0) return;
    if (BackgroundShape* there = Get(g_Shapes.backgrounds, index); there && there != shape) there->tableIndex_ = -1;
    if (shape) {
        Leave(g_Shapes.backgrounds, shape->tableIndex_, shape);
        shape->tableIndex_ = index;
    }
    if (size_t(index) >= g_Shapes.backgrounds.size()) {
        if (!shape) return;
        g_Shapes.backgrounds.resize(size_t(index) + 1, nullptr);
    }
    g_Shapes.backgrounds[size_t(index)] = shape;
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
