// Backgrounds and tiles drawn without blending where their texels are opaque. Under the normal blend mode a
// quad whose texels are opaque, as is its colour's alpha, gives every pixel the texel times the colour
// whatever the pixel held: blending multiplies the pixel by zero and the texel by one. Drawn with blending
// off it gives the same pixels, which a software rasteriser fills several times faster.
#pragma once
#include <cstdint>

struct DeviceTexture;
struct TexturePageEntry;

// A rectangle of a texture's texels, [x0, x1) x [y0, y1).
struct TexelRect {
    const DeviceTexture* texture = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Test seam: with `off` set no draw counts as opaque, so a test can draw a frame both ways.
struct OpaqueDrawTestSeam {
    bool off = false;
};
extern OpaqueDrawTestSeam g_OpaqueDrawTestSeam;

// Whether quads that sample the texels of `rect` in the device colour `argb` give the same pixels without
// blending as with it: blending on in the normal mode, the colour's alpha 255, no user shader, and the
// rectangle with one texel around it (where the sampler reaches) opaque in the texture's table.
bool OpaqueDraw_Qualifies(const TexelRect& rect, uint32_t argb);

// Blending is off while the scope lives when OpaqueDraw_Qualifies; otherwise it changes nothing.
class OpaqueDrawScope {
public:
    OpaqueDrawScope(const TexelRect& rect, uint32_t argb);
    ~OpaqueDrawScope();
    OpaqueDrawScope(const OpaqueDrawScope&) = delete;
    OpaqueDrawScope& operator=(const OpaqueDrawScope&) = delete;
    bool Unblended() const { return unblended_; }

private:
    bool unblended_ = false;
};

// The texels a part of a page entry's frame, (left, top, width, height) in frame coordinates, samples: the
// entry's whole image unless the entry is drawn one texel a frame pixel.
TexelRect OpaqueDraw_EntryPart(const TexturePageEntry* entry, float left, float top, float width, float height);
TexelRect OpaqueDraw_Entry(const TexturePageEntry* entry);
// The same for a texture of the texture table drawn whole or in part (texels of its image).
TexelRect OpaqueDraw_TexturePart(int id, float left, float top, float width, float height);
TexelRect OpaqueDraw_Texture(int id);
