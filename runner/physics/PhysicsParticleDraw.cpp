// Drawing the world's particles with a sprite frame: one textured triangle list, two triangles a particle.
#include "runner/physics/PhysicsWorld.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Colour.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Borrowed pointers and texture coordinates for one draw call; nothing here is owned.
struct Frame {
    const CSprite* sprite = nullptr;
    const TexturePageEntry* entry = nullptr;
    const Texture* texture = nullptr;
    float width = 1, height = 1; // target size (0 counts as 1)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Fails at the first missing link from sprite to frame entry to usable texture, and fills out only
// when all are there. The callers then draw nothing.
bool FrameOf(int32_t sprite, int32_t subImage, Frame* out)
{
    if (!Sprite_Exists(sprite)) return false;
    const CSprite* s = Sprite_Get(sprite);
    const TexturePageEntry* e = s ? s->GetFrameEntry(subImage) : nullptr;
    const Texture* t = e ? Texture_Get(e->texture) : nullptr;
    if (!t || !t->texture || !t->valid) return false;
    out->sprite = s, out->entry = e, out->texture = t;
    out->width = e->targetWidth ? e->targetWidth : 1;
    out->height = e->targetHeight ? e->targetHeight : 1;
    // Texel positions become fractions of the page: with sourceX 64, sourceWidth 32 and a page 256
    // wide, u runs from 0.25 to 0.375.
    out->u0 = e->sourceX * t->oneOverWidth, out->v0 = e->sourceY * t->oneOverHeight;
    out->u1 = (e->sourceX + e->sourceWidth) * t->oneOverWidth;
    out->v1 = (e->sourceY + e->sourceHeight) * t->oneOverHeight;
    return true;
}

std::vector<int32_t> Matching(const physp::ParticleSystem& particles, uint32_t mask, int32_t category)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < particles.Count(); ++i) {
        const uint32_t flags = particles.Flags(i);
        // A particle without flags passes any mask, even 0, and category 0 takes every category.
        // With mask 2, flags 0 and 6 pass and 4 does not.
        if ((flags == 0 || (flags & mask)) && (category == 0 || particles.UserData(i) == category)) out.push_back(i);
    }
    return out;
}

struct Corner {
    float x, y;
};

// Quads corner by corner (top-left, top-right, bottom-right, bottom-left) as two triangles each; the list is
// reserved at once, in runs no longer than one batch holds.
template <typename QuadOf>
void Emit(const Frame& f, const std::vector<int32_t>& which, QuadOf quadOf)
{
    static const int kOrder[6] = {0, 1, 2, 2, 3, 0};
    const float us[4] = {f.u0, f.u1, f.u1, f.u0}, vs[4] = {f.v0, f.v0, f.v1, f.v1};
    // Counted in whole quads, so no particle is split between two runs. If a batch held 6000
    // vertices, 2500 particles would go out as 1000, 1000 and 500.
    const size_t perRun = size_t(GR_MaxBatchVertices() / 6);
    const float z = g_Graphics.view.depth;
    for (size_t start = 0; start < which.size(); start += perRun) {
        const size_t n = std::min(perRun, which.size() - start);
        // 24 is the size of one vertex in bytes: x, y, z, colour, u and v at four bytes each.
        auto* v = static_cast<BatchVertex*>(GR_AllocVerts(PR_TRIANGLELIST, f.texture->texture, 24, int(n * 6)));
        // Runs already written stay; the remaining particles are left out.
        if (!v) return;
        for (size_t q = 0; q < n; ++q) {
            Corner c[4];
            uint32_t colour = 0;
            quadOf(which[start + q], c, &colour);
            for (int i = 0; i < 6; ++i) {
                const int k = kOrder[i];
                *v++ = {c[k].x, c[k].y, z, colour, us[k], vs[k]};
            }
        }
    }
}

} // namespace

void CPhysicsWorld::DrawParticles(uint32_t mask, int32_t category, int32_t sprite, int32_t subImage)
{
    Frame f;
    if (!FrameOf(sprite, subImage, &f)) return;
    const std::vector<int32_t> which = Matching(particles_, mask, category);
    if (which.empty()) return;
    const float k = PixelsPerMetre();
    const SpriteShape& shape = f.sprite->Shape();
    // The way from the particle to the quad's top-left corner: targetX 4 and xOrigin 16 give -12,
    // so a particle at 2 metres with 32 pixels per metre starts at 52.
    const float dx = float(f.entry->targetX - shape.xOrigin), dy = float(f.entry->targetY - shape.yOrigin);
    Emit(f, which, [&](int32_t i, Corner c[4], uint32_t* colour) {
        const b2Vec2 p = particles_.Position(i);
        const float x0 = p.x * k + dx, y0 = p.y * k + dy, x1 = x0 + f.width, y1 = y0 + f.height;
        c[0] = {x0, y0}, c[1] = {x1, y0}, c[2] = {x1, y1}, c[3] = {x0, y1};
        // Red goes into the lowest byte, then green, then blue: red 255, green 128 and blue 0 make
        // 33023. Alpha is passed separately.
        const physp::Colour pc = particles_.ColourOf(i);
        *colour = Colour_MakeARGB(pc.r | uint32_t(pc.g) << 8 | uint32_t(pc.b) << 16, pc.a);
    });
}

void CPhysicsWorld::DrawParticlesExt(uint32_t mask, int32_t category, int32_t sprite, int32_t subImage, float xs, float ys,
                                     float angleDeg, uint32_t colour, float alpha)
{
    Frame f;
    if (!FrameOf(sprite, subImage, &f)) return;
    const std::vector<int32_t> which = Matching(particles_, mask, category);
    if (which.empty()) return;
    const float k = PixelsPerMetre();
    // The corner offsets are the same for all particles, so they are worked out once. A negative
    // scale puts right to the left of left, which mirrors the sprite about its origin.
    const float left = -float(f.sprite->Shape().xOrigin - f.entry->targetX) * xs;
    const float top = -float(f.sprite->Shape().yOrigin - f.entry->targetY) * ys;
    const float right = left + f.width * xs, bottom = top + f.height * ys;
    const Corner offsets[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const float a = angleDeg * PHYSICS_PI / 180.0f;
    // Angles below 0.001 radians, about 0.06 degrees, skip the rotation.
    const bool turned = !(std::fabs(a) < 0.001f);
    const float ca = std::cos(a), sa = std::sin(a);
    const uint32_t vertexColour = GR_ColourWithAlpha(colour, alpha);
    Emit(f, which, [&](int32_t i, Corner c[4], uint32_t* out) {
        const b2Vec2 p = particles_.Position(i);
        const float px = p.x * k, py = p.y * k;
        for (int j = 0; j < 4; ++j) {
            float ox = offsets[j].x, oy = offsets[j].y;
            if (turned) {
                // With y growing downwards, a positive angle turns anticlockwise: at 90 degrees,
                // offset (10, 0) becomes (0, -10), above the particle. Both results are computed
                // before ox and oy change, as each needs both old values.
                const float rx = ox * ca + oy * sa, ry = oy * ca - ox * sa;
                ox = rx, oy = ry;
            }
            c[j] = {px + ox, py + oy};
        }
        *out = vertexColour;
    });
}
