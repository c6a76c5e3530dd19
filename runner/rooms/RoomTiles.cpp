// CRoom: editing a template's placed-instance and tile records, and the legacy tiles of a running room
// (kept in descending depth order for the room draw).
#include "runner/rooms/Room.h"

#include "runner/instance/RoomInstances.h"
#include "runner/rooms/RoomTable.h"

#include <algorithm>

namespace {
// The tile's scaled rectangle {left, top, right, bottom}, whatever the signs of its scales.
void TileRect(const RoomTile& tile, float rect[4])
{
    // A negative scale puts the far corner left of or above the origin: x 100, width 32 and xscale
    // -1 give x2 = 68, and min and max turn that into the span 68 to 100.
    float x2 = tile.x + static_cast<float>(tile.width) * tile.xscale;
    float y2 = tile.y + static_cast<float>(tile.height) * tile.yscale;
    rect[0] = std::min(tile.x, x2), rect[2] = std::max(tile.x, x2);
    rect[1] = std::min(tile.y, y2), rect[3] = std::max(tile.y, y2);
}
}

// Adds a record only; no instance is created here. The id comes from the instance subsystem's
// counter, which is moved on at once so that the id is not given out again.
int32_t CRoom::AddInstanceToTemplate(float x, float y, int32_t objectIndex)
{
    int32_t id = Room_GetLastInstanceID() + 1;
    Room_SetLastInstanceID(id);
    RoomInstanceRecord record;
    // The record holds whole pixels, and the cast drops the fraction towards zero: 10.9 becomes 10
    // and -10.9 becomes -10.
    record.x = static_cast<int32_t>(x);
    record.y = static_cast<int32_t>(y);
    record.objectIndex = objectIndex;
    record.id = id;
    record.colour = 0xFFFFFFFF;
    instanceRecords.push_back(record);
    hasRecord = true;
    return id;
}

int32_t CRoom::AddTileToTemplate(int32_t background, int32_t left, int32_t top, int32_t width_, int32_t height_,
                                 float x, float y, float depth, float xscale, float yscale, uint32_t colour_)
{
    RoomTileRecord record;
    record.x = static_cast<int32_t>(x);
    record.y = static_cast<int32_t>(y);
    record.background = background;
    record.left = left, record.top = top, record.width = width_, record.height = height_;
    // Template depths are whole numbers, so 5.5 is stored as 5, while a running room's tile keeps
    // a float depth.
    record.depth = static_cast<int32_t>(depth);
    record.id = Room_NextTileID();
    record.xscale = xscale, record.yscale = yscale;
    record.colour = colour_;
    tileRecords.push_back(record);
    hasRecord = true;
    return record.id;
}

void CRoom::ClearTemplateTiles() { tileRecords.clear(); }

// Returns the tile's index, not its id, and replaces any id the caller set. The tile goes to the
// end whatever its depth, so SortTiles is needed afterwards to restore the drawing order. Sorting
// or deleting tiles can make the index stale.
int32_t CRoom::AddTile(const RoomTile& tile)
{
    tiles.push_back(tile);
    tiles.back().id = Room_NextTileID();
    cachedTile = static_cast<int32_t>(tiles.size()) - 1;
    return cachedTile;
}

int32_t CRoom::FindTile(int32_t id)
{
    int32_t count = static_cast<int32_t>(tiles.size());
    // The cached index is only a hint. SortTiles and ReadFromBuffer do not reset it, so its range
    // and the id are both checked before it is used, and a stale one falls through to the search.
    if (cachedTile >= 0 && cachedTile < count && tiles[cachedTile].id == id) return cachedTile;
    for (int32_t i = 0; i < count; ++i)
        if (tiles[i].id == id) return cachedTile = i;
    return -1;
}

// Of the tiles at this depth that cover the point, returns the one whose centre is nearest, or -1.
// Hidden tiles count as well.
int32_t CRoom::FindTileAt(float depth, float x, float y) const
{
    int32_t best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const RoomTile& tile = tiles[i];
        // Depths are compared exactly, here and in the layer methods below, so the caller has to
        // pass the very value the tiles hold.
        if (tile.depth != depth) continue;
        float rect[4];
        TileRect(tile, rect);
        // The right and bottom edges are outside: of two tiles spanning 0 to 32 and 32 to 64, x =
        // 32 hits only the second.
        if (x < rect[0] || x >= rect[2] || y < rect[1] || y >= rect[3]) continue;
        float dx = (rect[0] + rect[2]) / 2 - x, dy = (rect[1] + rect[3]) / 2 - y;
        // Squared distance is enough for comparing. With tiles spanning 0 to 32 and 16 to 48 in
        // one row, x = 20 is 4 from the first centre and 12 from the second, so 16 beats 144. On a
        // tie the lower index stays.
        float distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) best = static_cast<int32_t>(i), bestDistance = distance;
    }
    return best;
}

void CRoom::DeleteTile(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(tiles.size())) return;
    tiles.erase(tiles.begin() + index);
    // Erasing moves the later tiles down by one, so the cached index may now name another tile.
    cachedTile = -1;
}

void CRoom::DeleteTileLayer(float depth)
{
    // remove_if keeps the remaining tiles in their order, so a sorted array stays sorted.
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), [depth](const RoomTile& t) { return t.depth == depth; }),
                tiles.end());
    cachedTile = -1;
}

// Deletes every tile of the layer under the point, where FindTileAt picks just one. The edges
// follow the same rule as there.
void CRoom::DeleteTileLayerAt(float depth, float x, float y)
{
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                               [&](const RoomTile& tile) {
                                   float rect[4];
                                   TileRect(tile, rect);
                                   return tile.depth == depth && x >= rect[0] && x < rect[2] && y >= rect[1] &&
                                          y < rect[3];
                               }),
                tiles.end());
    cachedTile = -1;
}

// The tiles stay in the array with their ids, so ShowTileLayer can bring them back.
void CRoom::HideTileLayer(float depth)
{
    for (RoomTile& tile : tiles)
        if (tile.depth == depth) tile.visible = false;
}

void CRoom::ShowTileLayer(float depth)
{
    for (RoomTile& tile : tiles)
        if (tile.depth == depth) tile.visible = true;
}

void CRoom::ShiftTileLayer(float depth, float dx, float dy)
{
    for (RoomTile& tile : tiles)
        if (tile.depth == depth) tile.x += dx, tile.y += dy;
}

// Does not sort, so the caller needs SortTiles afterwards. If `newDepth` is already in use the two
// layers merge, and later calls by depth reach both.
void CRoom::SetTileLayerDepth(float depth, float newDepth)
{
    for (RoomTile& tile : tiles)
        if (tile.depth == depth) tile.depth = newDepth;
}

// Puts the greatest depth first: {10, 5, 20} becomes {20, 10, 5}, as 20 is swapped past 5 and then
// 10. Tiles of equal depth keep their order, and indexes held from before may name other tiles.
void CRoom::SortTiles()
{
    // Insertion sort: a tile moves before the previous one while its depth is greater (stable, and a
    // single pass over an array that is already sorted).
    for (size_t i = 1; i < tiles.size(); ++i)
        for (size_t j = i; j > 0 && tiles[j].depth > tiles[j - 1].depth; --j) std::swap(tiles[j], tiles[j - 1]);
}
