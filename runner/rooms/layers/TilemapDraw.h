// Drawing tile maps and single tiles of tile sets, culled to a view.
#pragma once
#include <cstdint>

#include "runner/rooms/ViewRect.h"

struct CLayer;
struct CLayerElement;

// With a layer: at its offset plus the map's position, at the current depth; without: at x, y and depth.
void Tilemap_Draw(const ViewRect& rect, const CLayer* layer, const CLayerElement* element, float x, float y, float depth);
// One tile word of a tile set at x, y (frame taken modulo the frames per tile); false when the index is at
// or past the tile count.
bool Tileset_DrawTileData(int32_t tileset, uint32_t data, int32_t frame, float x, float y, float depth);
