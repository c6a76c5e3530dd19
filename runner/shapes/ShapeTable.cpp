// The shape table: its shapes made, found and removed by index.
#include "runner/shapes/ShapeTable.h"

#include "runner/shapes/BackgroundShape.h"
#include "runner/shapes/ShapesState.h"
#include "runner/shapes/SpriteShape.h"

// Holds sprite and background shapes in two vectors of owning slots, with shared templates for
// finding, making and removing at an index. Pointers handed out stay good while the vectors grow,
// but end once their slot is remade, removed or reset.
ShapesState& g_Shapes = *new ShapesState; // state: Shapes_Reset, and the asset tables as they fill and empty slots

namespace {

template <class Shape>
Shape* Get(const std::vector<std::unique_ptr<Shape>>& slots, int32_t index)
{
    return index >= 0 && size_t(index) < slots.size() ? slots[size_t(index)].get() : nullptr;
}

template <class Shape>
Shape& Make(std::vector<std::unique_ptr<Shape>>& slots, int32_t index)
{
    // Slots in between stay null: making index 5 in an empty table leaves 0 to 4 empty.
    if (size_t(index) >= slots.size()) slots.resize(size_t(index) + 1);
    slots[size_t(index)] = std::make_unique<Shape>();
    return *slots[size_t(index)];
}

template <class Shape>
void Remove(std::vector<std::unique_ptr<Shape>>& slots, int32_t index)
{
    // The slot is emptied, not erased, so later shapes keep their indices.
    if (index >= 0 && size_t(index) < slots.size()) slots[size_t(index)].reset();
}

} // namespace

SpriteShape& Shapes_MakeSprite(int32_t index) { return Make(g_Shapes.sprites, index); }
void Shapes_RemoveSprite(int32_t index) { Remove(g_Shapes.sprites, index); }
void Shapes_RemoveSprites() { g_Shapes.sprites.clear(); }
SpriteShape* Shapes_Sprite(int32_t index) { return Get(g_Shapes.sprites, index); }

BackgroundShape& Shapes_MakeBackground(int32_t index) { return Make(g_Shapes.backgrounds, index); }
void Shapes_RemoveBackground(int32_t index) { Remove(g_Shapes.backgrounds, index); }
void Shapes_RemoveBackgrounds() { g_Shapes.backgrounds.clear(); }
BackgroundShape* Shapes_Background(int32_t index) { return Get(g_Shapes.backgrounds, index); }

bool Shapes_BackgroundSize(int32_t index, int32_t* width, int32_t* height)
{
    const BackgroundShape* shape = Shapes_Background(index);
    // The outputs are left untouched on failure.
    if (!shape) return false;
    *width = shape->width;
    *height = shape->height;
    return true;
}

// Assigns through the reference, so g_Shapes itself stays the same object.
void Shapes_Reset() { g_Shapes = ShapesState{}; }
