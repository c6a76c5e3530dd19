// BackgroundShape: what a background is to the instances: its size (background_width, a room's stretched
// backgrounds). The shape table owns it (ShapeTable.h); CBackground (assets), the background with its image,
// reaches it by its index.
#pragma once
#include <cstdint>

struct BackgroundShape {
    int32_t width = 0, height = 0;
};
