// Tile maps and single tile-set tiles as textured quads: cells culled to the view by their range, written
// into the batch in runs, mirror, flip and rotate applied to the corners' texture coordinates. A trimmed
// tile-set image draws tile by tile through the background instead.
#include "runner/rooms/layers/TilemapDraw.h"

#include <algorithm>
#include <cmath>

#include "runner/assets/Background.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/TileSet.h"

namespace {

// The low 19 bits of a tile word hold the tile index; the three high bits hold its orientation.
// Index 0 means an empty cell and draws nothing.
constexpr uint32_t kIndexMask = 0x7FFFF, kMirror = 0x10000000, kFlip = 0x20000000, kRotate = 0x40000000;
// At most 10922 tiles go into one run, which is 65532 vertices, so a single allocation stays below
// 65536.
constexpr int kRunTiles = 65536 / 6;

// One corner as it is written into the batch, 24 bytes. Its size is passed to GR_AllocVerts, so
// the fields must keep the order and types the batch draws with.
struct Vertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

// Where tiles come from: the texture and the u, v of the first tile, the step between tiles and a tile's
// extent; `cropped` when the image was trimmed on its page.
struct TileSource {
    DeviceTexture* texture = nullptr;
    float u0 = 0, v0 = 0, uStep = 0, vStep = 0, uSize = 0, vSize = 0;
    bool cropped = false;
    float pageScaleX = 1, pageScaleY = 1;
};

// Handles an image placed on a texture page as well as one with a texture of its own; false means
// nothing can be drawn. A cropped result carries only the texture and the page scales. Its u and v
// fields stay 0, so it has to go to DrawCropped and not to WriteTile.
bool SourceOf(const TileSetInfo& set, TileSource* out)
{
    const CBackground* bg = set.background;
    // WriteTile and DrawCropped divide by the column count and Tilemap_Draw divides by the tile
    // size, so zero or negative values must stop here.
    if (set.tileWidth <= 0 || set.tileHeight <= 0 || set.columns <= 0) return false;
    const float tw = float(set.tileWidth), th = float(set.tileHeight), bx = float(set.borderX), by = float(set.borderY);
    if (const TexturePageEntry* e = bg->entry) {
        Texture* t = Texture_Get(e->texture);
        if (!t || !t->valid) return false;
        out->texture = t->texture;
        if (e->targetX != 0 || e->targetY != 0 || e->targetWidth != e->boundingWidth || e->targetHeight != e->boundingHeight) {
            out->cropped = true;
            out->pageScaleX = e->boundingWidth > 0 ? float(e->sourceWidth) / e->boundingWidth : 1;
            out->pageScaleY = e->boundingHeight > 0 ? float(e->sourceHeight) / e->boundingHeight : 1;
            return true;
        }
        float s = e->boundingWidth > 0 ? float(e->sourceWidth) / e->boundingWidth : 1;
        float r = e->boundingHeight > 0 ? float(e->sourceHeight) / e->boundingHeight : 1;
        // A border lies on both sides of each tile, so the step is the tile plus two borders and
        // the first tile starts one border in. With sourceX 100, scale 1, border 2 and 32 pixel
        // tiles, column 0 starts at texel 102 and column 2 at 102 + 2 * 36 = 174.
        out->u0 = (e->sourceX + s * bx) * t->oneOverWidth, out->uStep = s * (tw + 2 * bx) * t->oneOverWidth;
        out->uSize = s * tw * t->oneOverWidth;
        out->v0 = (e->sourceY + r * by) * t->oneOverHeight, out->vStep = r * (th + 2 * by) * t->oneOverHeight;
        out->vSize = r * th * t->oneOverHeight;
        return true;
    }
    Texture* t = Texture_Get(bg->texture);
    if (!t || !t->valid) return false;
    out->texture = t->texture;
    out->u0 = bx * t->oneOverWidth, out->uStep = (tw + 2 * bx) * t->oneOverWidth, out->uSize = tw * t->oneOverWidth;
    out->v0 = by * t->oneOverHeight, out->vStep = (th + 2 * by) * t->oneOverHeight, out->vSize = th * t->oneOverHeight;
    return true;
}

// Six corners of one tile: top-left, top-right, bottom-left, bottom-left, top-right, bottom-right.
void WriteTile(Vertex* v, const TileSource& src, const TileSetInfo& set, uint32_t image, uint32_t word, float x0,
               float y0, float z)
{
    const uint32_t column = image % uint32_t(set.columns), row = image / uint32_t(set.columns);
    const float x1 = x0 + float(set.tileWidth), y1 = y0 + float(set.tileHeight);
    float left = src.u0 + float(column) * src.uStep, top = src.v0 + float(row) * src.vStep;
    float right = left + src.uSize, bottom = top + src.vSize;
    // Mirror and flip must come before the quarter turn: for a tile with both mirror and rotate,
    // the other order would show a different picture.
    if (word & kMirror) std::swap(left, right);
    if (word & kFlip) std::swap(top, bottom);
    // Texture coordinates of top-left, top-right, bottom-right, bottom-left.
    float u[4] = {left, right, right, left}, w[4] = {top, top, bottom, bottom};
    if (word & kRotate) {
        // Each corner takes the coordinates of the corner before it, going clockwise.
        float uu[4] = {u[3], u[0], u[1], u[2]}, ww[4] = {w[3], w[0], w[1], w[2]};
        std::copy(uu, uu + 4, u), std::copy(ww, ww + 4, w);
    }
    const Vertex tl{x0, y0, z, 0xFFFFFFFFu, u[0], w[0]}, tr{x1, y0, z, 0xFFFFFFFFu, u[1], w[1]};
    const Vertex br{x1, y1, z, 0xFFFFFFFFu, u[2], w[2]}, bl{x0, y1, z, 0xFFFFFFFFu, u[3], w[3]};
    v[0] = tl, v[1] = tr, v[2] = bl, v[3] = bl, v[4] = tr, v[5] = br;
}

void DrawCropped(const TileSource& src, const TileSetInfo& set, uint32_t image, uint32_t word, float x, float y)
{
    const uint32_t column = image % uint32_t(set.columns), row = image / uint32_t(set.columns);
    const float tw = float(set.tileWidth), th = float(set.tileHeight);
    // Positions are worked out in untrimmed image pixels, borders included, and only then scaled
    // to page pixels.
    const float left = (float(set.borderX) + (tw + 2.0f * float(set.borderX)) * float(column)) * src.pageScaleX;
    const float top = (float(set.borderY) + (th + 2.0f * float(set.borderY)) * float(row)) * src.pageScaleY;
    const float xsign = (word & kMirror) ? -1.0f : 1.0f, ysign = (word & kFlip) ? -1.0f : 1.0f;
    const bool rotated = (word & kRotate) != 0;
    // A negative scale draws backwards from the origin, so the origin moves to the far edge: a
    // mirrored 32 pixel tile at x 64 starts at 96 and runs back to 64. With the quarter turn the
    // tile's height runs along x, so the two offsets trade places, and an unflipped tile starts at
    // x + th.
    const float px = rotated ? x + th / 2 * (1 + ysign) : x + tw / 2 * (1 - xsign);
    const float py = rotated ? y + tw / 2 * (1 - xsign) : y + th / 2 * (1 - ysign);
    // The page scale in the size and its inverse in the scale factors cancel out, so the tile
    // covers its plain pixel size on screen.
    set.background->DrawGeneral(left, top, tw * src.pageScaleX, th * src.pageScaleY, px, py, xsign / src.pageScaleX,
                                ysign / src.pageScaleY, rotated ? -90.0f : 0.0f, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                0xFFFFFF, 1.0f);
}

} // namespace

void Tilemap_Draw(const ViewRect& rect, const CLayer* layer, const CLayerElement* element, float x, float y, float depth)
{
    if (!element || element->cells.empty() || element->width <= 0 || element->height <= 0) return;
    TileSetInfo set;
    TileSource src;
    if (!TileSet_Get(element->tileset, &set) || !SourceOf(set, &src)) return;
    if (layer) {
        // The position must be final before the cell range is worked out below, since the culling
        // subtracts it from the view.
        x = layer->x + element->x;
        y = layer->y + element->y;
        depth = g_Graphics.view.depth;
    }
    // Bits cleared in either mask are dropped from every cell, orientation and index bits alike; a
    // cell whose index bits all go counts as empty.
    const uint32_t mask = element->mask & g_Rooms.layers.globalTileMask;
    const int32_t tw = set.tileWidth, th = set.tileHeight;
    int32_t c0 = 0, c1 = element->width, r0 = 0, r1 = element->height;
    // A cropped source keeps the full range, so each cell of the map is visited.
    if (!src.cropped) {
        c0 = std::clamp((rect.left - int32_t(x)) / tw, 0, element->width);
        // Adding one tile makes the end exclusive and keeps a partly visible last column. With 32
        // pixel tiles, the map at 0 and a view from 100 to 200, c0 is 100 / 32 = 3 and c1 is 232 /
        // 32 = 7, so columns 3 to 6 are drawn.
        c1 = std::clamp((rect.right - int32_t(x) + tw) / tw, 0, element->width);
        r0 = std::clamp((rect.top - int32_t(y)) / th, 0, element->height);
        r1 = std::clamp((rect.bottom - int32_t(y) + th) / th, 0, element->height);
    }
    Vertex* run = nullptr;
    int32_t room = 0;
    // Cells not yet visited, the current one included. It drops for empty cells too, so it is an
    // upper bound on the tiles still to come.
    int64_t left = int64_t(c1 - c0) * int64_t(std::max(0, r1 - r0));
    for (int32_t r = r0; r < r1; ++r) {
        const uint32_t* cells = element->cells.data() + size_t(r) * size_t(element->width);
        for (int32_t c = c0; c < c1; ++c, --left) {
            const uint32_t word = cells[c] & mask;
            const uint32_t image = set.ImageOf(word & kIndexMask, element->frame);
            if ((word & kIndexMask) == 0 || image == 0) continue;
            const float tx = x + float(c * tw), ty = y + float(r * th);
            if (src.cropped) {
                DrawCropped(src, set, image, word, tx, ty);
                continue;
            }
            if (room == 0) {
                // The number of non-empty cells isn't known ahead, so room is reserved for as many
                // as could still follow, up to one full run.
                room = int32_t(std::min<int64_t>(left, kRunTiles));
                run = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, src.texture, int(sizeof(Vertex)), room * 6));
                if (!run) return;
            }
            WriteTile(run, src, set, image, word, tx, ty, depth);
            run += 6;
            --room;
        }
    }
    // Empty cells leave reserved vertices unwritten at the end of the last run; they are handed
    // back so they aren't drawn. Earlier runs were filled completely, because a new one starts
    // only when room reaches 0.
    if (room > 0) GR_UnallocVerts(room * 6);
}

bool Tileset_DrawTileData(int32_t tileset, uint32_t data, int32_t frame, float x, float y, float depth)
{
    TileSetInfo set;
    TileSource src;
    if (!TileSet_Get(tileset, &set)) return true;
    const uint32_t index = data & kIndexMask;
    // A negative tile count is taken as 0, so then even index 0 gives false. This is the only
    // false result; an unknown tile set or a missing texture gives true.
    if (index >= uint32_t(std::max(0, set.tileCount))) return false;
    if (!SourceOf(set, &src) || set.framesPerTile <= 0) return true;
    // The remainder keeps the sign of the frame, so negative frames are moved up: frame -1 of 4
    // becomes 3.
    int32_t f = frame % set.framesPerTile;
    if (f < 0) f += set.framesPerTile;
    const uint32_t image = set.ImageOf(index, f);
    if (index == 0 || image == 0) return true;
    if (src.cropped) {
        DrawCropped(src, set, image, data, x, y);
        return true;
    }
    auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, src.texture, int(sizeof(Vertex)), 6));
    if (v) WriteTile(v, src, set, image, data, x, y, depth);
    return true;
}
