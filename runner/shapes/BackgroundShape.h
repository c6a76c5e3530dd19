// BackgroundShape: what a background is to the instances: its size (background_width, a room's stretched
// backgrounds). CBackground (assets) is one with its image; every background of the background table stands
// in the shape table by its index (ShapeTable.h) for as long as it lives.
#pragma once
#include <cstdint>

class BackgroundShape {
public:
    BackgroundShape() = default;
    // A shape in the shape table leaves it as it goes.
    virtual ~BackgroundShape();
    BackgroundShape(const BackgroundShape&) = delete;
    BackgroundShape& operator=(const BackgroundShape&) = delete;

    int32_t width = 0, height = 0;

private:
    friend void Shapes_SetBackground(int32_t index, BackgroundShape* shape);
    int32_t tableIndex_ = -1;
};
