// Texture-page entries (the rectangle of a sprite frame, background or glyph on a page) and the textured
// quads drawn from a whole texture or from an entry: plain, extended, part, general, tiled and free corners.
// Every quad goes into the vertex batch as 24-byte vertices at the current 2D depth. Angles are radians.
#pragma once
#include <cstddef>
#include <cstdint>

struct DeviceTexture;

// The 22-byte TPAG record (11 little-endian int16), plus the entry's handle in the entry table.
struct TexturePageEntry {
    int16_t sourceX = 0, sourceY = 0;            // top-left of the image on the page
    int16_t sourceWidth = 0, sourceHeight = 0;   // its size on the page
    int16_t targetX = 0, targetY = 0;            // offset of the trimmed image in the full frame
    int16_t targetWidth = 0, targetHeight = 0;   // drawn size (0 is drawn, and written back, as 1)
    int16_t boundingWidth = 0, boundingHeight = 0;  // the full frame (the tiling step)
    int16_t texture = 0;                         // page number in the file; the texture id once loaded
    int32_t handle = 0;                          // see TexturePage_Handle
};

// Entry handles given to game code start here; values below it are texture ids.
enum : int32_t { TexturePage_HandleBase = 0x100000 };

// The entry of a TPAG record at a file offset, read once (the same entry for the same offset of the same
// file); null for offset 0 or a record that does not lie wholly inside the file. A different file drops
// the entries read from the last one first (run-time entries stay).
TexturePageEntry* TexturePage_FromOffset(const uint8_t* file, size_t fileSize, uint32_t offset);
// A run-time entry (whole-texture frames of sprites made by game code); stays until removed or reset.
TexturePageEntry* TexturePage_Add(const TexturePageEntry& entry);
void              TexturePage_Remove(TexturePageEntry* entry);
// Handle of an entry for game code, and the entry of a handle (null for anything else).
int32_t           TexturePage_Handle(const TexturePageEntry* entry);
TexturePageEntry* TexturePage_FromHandle(int64_t handle);
// Empties the entry table and the page list (before a data file is walked, and in tests).
void              TexturePage_Reset();

// TPAG body: u32 count, count u32 file offsets of records. False for a record outside the file.
bool TexturePage_LoadTable(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize);
// The entries of the loaded TPAG table in order (count and one entry).
size_t            TexturePage_TableCount();
TexturePageEntry* TexturePage_TableEntry(size_t index);
// TXTR body: u32 count, count u32 offsets of {u32 flags, u32 image offset}. Each page image becomes a
// texture (the loader is Texture_LoadPage unless given); then every TPAG entry's page number becomes the
// low 16 bits of that page's texture id. False for a record or image outside the file.
using TexturePageLoader = int (*)(const void* image, size_t size, uint32_t flags);
bool Texture_LoadChunk(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize,
                       TexturePageLoader loader = nullptr);
// The pages' textures keep their images in the data file's memory: before that memory goes, they drop them.
void Texture_ForgetPageImages();
// Texture ids of the pages of the last TXTR chunk.
size_t Texture_PageCount();
int    Texture_PageId(size_t page);

// Script colour 0x00BBGGRR and alpha 0..1 to a device colour 0xAARRGGBB (alpha truncated, clamped).
uint32_t GR_ColourWithAlpha(uint32_t colour, float alpha);

bool Texture_DrawSimple(int id, float x, float y);
bool TexturePageEntry_DrawSimple(TexturePageEntry* entry, float x, float y);
bool TexturePageEntry_DrawPos(TexturePageEntry* entry, float x1, float y1, float x2, float y2, float x3, float y3,
                              float x4, float y4, uint32_t colour, float alpha);
bool Texture_DrawExt(int id, float xOrigin, float yOrigin, float x, float y, float xScale, float yScale,
                     float angle, uint32_t colour, float alpha);
// Texture_DrawExt unturned, from the top-left, in opaque white, drawn by the device as a plain copy; for states
// with blending, alpha test and fog off, where both give the same pixels. False (nothing drawn) when it cannot.
bool Texture_DrawCopy(int id, float x, float y, float xScale, float yScale);
bool TexturePageEntry_DrawExt(TexturePageEntry* entry, float xOrigin, float yOrigin, float x, float y, float xScale,
                              float yScale, float angle, uint32_t colour, float alpha);
bool Texture_DrawPart(int id, float left, float top, float width, float height, float x, float y, float xScale,
                      float yScale, float angle, uint32_t colour, float alpha);
bool TexturePageEntry_DrawPart(TexturePageEntry* entry, float left, float top, float width, float height, float x,
                               float y, float xScale, float yScale, float angle, uint32_t colour, float alpha);
// Colours: top-left, top-right, bottom-right, bottom-left.
bool Texture_DrawGeneral(int id, float left, float top, float width, float height, float x, float y, float xScale,
                         float yScale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha);
bool TexturePageEntry_DrawGeneral(TexturePageEntry* entry, float left, float top, float width, float height,
                                  float x, float y, float xScale, float yScale, float angle, uint32_t c1,
                                  uint32_t c2, uint32_t c3, uint32_t c4, float alpha);
// The view rectangle is (x, y, width, height) in room coordinates.
// The view area of a tiled draw as the target shows it: its room rectangle and target pixels a room unit.
struct TiledArea {
    double x = 0, y = 0, width = 0, height = 0;
    double unitX = 1, unitY = 1;
};
// Whether the entry's tiled form, both ways, leaves no pixel of the area uncovered: its tiles abut (the entry
// untrimmed), reach a pixel past the area on every side, and each line where two meet keeps clear of the
// pixel centres, so that every centre falls in one tile whatever the driver's rounding.
bool TexturePageEntry_TiledCovers(const TexturePageEntry* entry, float x, float y, float xScale, float yScale,
                                  float viewX, float viewY, float viewWidth, float viewHeight, const TiledArea& area);
bool Texture_DrawTiled(int id, float xOrigin, float yOrigin, float x, float y, float xScale, float yScale,
                       bool tileX, bool tileY, float viewX, float viewY, float viewWidth, float viewHeight,
                       uint32_t colour, float alpha);
bool TexturePageEntry_DrawTiled(TexturePageEntry* entry, float xOrigin, float yOrigin, float x, float y,
                                float xScale, float yScale, bool tileX, bool tileY, float viewX, float viewY,
                                float viewWidth, float viewHeight, uint32_t colour, float alpha);
// One quad: corners top-left, top-right, bottom-right, bottom-left; u/v of the left/top and right/bottom
// edges; device colours per corner.
void GR_DrawQuad(DeviceTexture* texture, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                 float y4, float u0, float v0, float u1, float v1, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);
