// Drawing a particle system into the 2D vertex batch (shape quads, or sprites), the depth walk of the room
// draw pass over automatically drawn systems, and the shape textures.
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Colour.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"

#include <cmath>

namespace {

// Returned by the depth walk when no system is left, so depths at or below it are not found.
constexpr double kNoDepth = -1e9;
constexpr double kDegToRad = 0.017453292;

using QuadVertex = BatchVertex;

// Triangle wave over k from 0 to 4: 0 gives -1, 1 gives 0, 2 gives 1, 3 gives 0 again.
double Triangle(double k) { return (k > 2 ? 4 - k : k) - 1; }

// What a type draws with, looked up once per run of particles of one type.
struct TypeSource {
    // The key of the lookup: DrawSystem refreshes the other two fields when a particle's type
    // differs from this one.
    const ParticleType* type = nullptr;
    CSprite* sprite = nullptr;
    DeviceTexture* texture = nullptr;
};

void DrawShape(const ParticleSystem& s, const Particle& p, const ParticleType& t, DeviceTexture* texture, float size,
               double angle)
{
    if (!texture) return;
    // Half extents: at scale 1 and size 1 the quad is 64 units wide and high.
    double hw = 32.0 * t.xScale * size, hh = 32.0 * t.yScale * size;
    // The centre is cut to whole coordinates after the system offset is added; the corners keep
    // their fractions.
    double cx = std::trunc(double(p.x) + s.xOffset), cy = std::trunc(double(p.y) + s.yOffset);
    // Corners top-left, top-right, bottom-right, bottom-left.
    const double dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
    float px[4], py[4];
    if (std::fabs(angle) < 0.01) {
        for (int i = 0; i < 4; ++i) px[i] = float(cx + dx[i]), py[i] = float(cy + dy[i]);
    } else {
        double a = angle * kDegToRad, c = std::cos(a), sn = std::sin(a);
        for (int i = 0; i < 4; ++i) {
            // Top corners have the smaller y, so the minus sign on the sine turns positive angles
            // counter-clockwise. At 90 degrees the point (hw, 0) lands at (0, -hw), straight above
            // the centre.
            px[i] = float(cx + dx[i] * c + dy[i] * sn);
            py[i] = float(cy - dx[i] * sn + dy[i] * c);
        }
    }
    auto* v = static_cast<QuadVertex*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
    if (!v) return;
    const uint32_t colour = Colour_MakeARGB(p.colour, Colour_AlphaToByte(p.alpha));
    const float z = g_Graphics.view.depth;
    // Two triangles sharing the diagonal from top-left to bottom-right.
    const int corner[6] = {0, 1, 2, 2, 3, 0};
    const float u[4] = {0, 1, 1, 0}, tv[4] = {0, 0, 1, 1};
    for (int i = 0; i < 6; ++i) {
        int c = corner[i];
        v[i] = {px[c], py[c], z, colour, u[c], tv[c]};
    }
}

void LookUp(TypeSource& source, const ParticleType& t)
{
    source.type = &t;
    // An existing sprite wins over the shape. With no sprite and a shape out of range the texture
    // stays null, and the particle is not drawn.
    source.sprite = Sprite_Exists(t.sprite) ? Sprite_Get(t.sprite) : nullptr;
    source.texture = t.shape >= 0 && t.shape < PT_SHAPE_COUNT ? Texture_GetDeviceTexture(g_Effects.shapeTextures[t.shape])
                                                              : nullptr;
}

void DrawParticle(const ParticleSystem& s, const Particle& p, const ParticleType& t, const TypeSource& source)
{
    double angle = p.angle + (t.orientationRelative ? p.direction : 0.0f);
    // The wiggle repeats every 16 steps. With seed 0, age 0 gives minus the full wiggle, age 4
    // gives none and age 8 gives plus the full wiggle. The seed counts double here but once in the
    // size wiggle, which shifts the two against each other.
    if (t.orientationWiggle != 0) angle += t.orientationWiggle * Triangle(double((p.age + 2 * int64_t(p.seed)) % 16) * 0.25);
    float size = p.size;
    // Changes the drawn size only; the particle keeps its own. Size 1 with a wiggle of 0.2 and
    // seed 0 is drawn at 1.2 at age 8.
    if (t.sizeWiggle != 0) size = float(p.size + t.sizeWiggle * Triangle(double((int64_t(p.seed) + p.age) % 16) * 0.25));
    if (CSprite* sprite = source.sprite) {
        int32_t frames = sprite->Shape().frameCount;
        if (frames <= 0) return;
        int32_t frame = p.startFrame;
        // Stretching plays the animation once over the lifetime: 8 frames at age 15 of 30 add 4.
        // Otherwise the frame advances by one per step of age. The division relies on DrawSystem
        // having skipped lifetimes of zero or less.
        if (t.animate) frame += t.stretch ? int32_t(int64_t(frames) * p.age / p.life) : p.age;
        SpriteDraw(sprite, frame, p.x + s.xOffset, p.y + s.yOffset, t.xScale * size, t.yScale * size, float(angle),
                   p.colour, p.alpha);
        return;
    }
    DrawShape(s, p, t, source.texture, size, angle);
}

void DrawSystem(const ParticleSystem& s)
{
    bool interpolation = GR_GetInterpolation();
    // Tracks the blend mode so that it is set only on a change. It starts from normal blending,
    // which the end of this function restores for the next system.
    bool additive = false;
    TypeSource source;
    const size_t n = s.particles.size();
    for (size_t k = 0; k < n; ++k) {
        // Creation appends, so walking from the front draws older particles first and newer ones
        // over them. The other order starts at the back: of 5 particles, index 4 comes first.
        const Particle& p = s.particles[s.oldToNew ? k : n - 1 - k];
        const ParticleType* t = ParticleType_Get(p.type);
        // A particle can outlive its type, so the type is looked up again for each one.
        if (!t || p.life <= 0) continue;
        if (t->additive != additive) {
            GR_SetBlendMode(t->additive ? 1 : 0);
            additive = t->additive;
        }
        if (source.type != t) LookUp(source, *t);
        DrawParticle(s, p, *t, source);
    }
    GR_SetBlendMode(0);
    GR_SetInterpolation(interpolation);
}

bool DrawsAutomatically(const ParticleSystem* s) { return s && s->automaticDraw; }

} // namespace

void ParticleSystem_Draw(int32_t system)
{
    // Draws even when automatic drawing is off, so game code can draw such a system itself.
    if (const ParticleSystem* s = ParticleSystem_Get(system)) DrawSystem(*s);
}

void ParticleSystem_DrawIfAutomatic(int32_t system)
{
    if (DrawsAutomatically(ParticleSystem_Get(system))) ParticleSystem_Draw(system);
}

double ParticleSystem_MaxDepth()
{
    double best = kNoDepth;
    for (const auto& s : g_Effects.systems)
        if (DrawsAutomatically(s.get()) && s->depth > best) best = s->depth;
    return best;
}

double ParticleSystem_NextDepthBelow(double depth)
{
    double best = kNoDepth;
    // Strictly below, so the walk moves on each time. Systems at 10, 5, 5 and -3 give 10 from the
    // maximum, then 5, then -3, then kNoDepth.
    for (const auto& s : g_Effects.systems)
        if (DrawsAutomatically(s.get()) && s->depth < depth && s->depth > best) best = s->depth;
    return best;
}

void ParticleSystem_DrawAtDepth(double depth)
{
    // Systems sharing a depth are drawn here in slot order, the higher slot over the lower.
    for (size_t i = 0; i < g_Effects.systems.size(); ++i) {
        const ParticleSystem* s = g_Effects.systems[i].get();
        if (DrawsAutomatically(s) && std::fabs(s->depth - depth) < 0.01) DrawSystem(*s);
    }
}

void Particle_CreateTextures()
{
    for (int32_t shape = 0; shape < PT_SHAPE_COUNT; ++shape) {
        // The old texture is released before its id is overwritten, so calling this again replaces
        // the set.
        Texture_Delete(g_Effects.shapeTextures[shape]);
        // Built-in texture 0 is the white one, so shape 0 takes number 1 and so on.
        g_Effects.shapeTextures[shape] = GR_CreateBuiltinTexture(shape + 1);
    }
    Texture_Delete(g_Effects.whiteTexture);
    g_Effects.whiteTexture = GR_CreateBuiltinTexture(0);
}
