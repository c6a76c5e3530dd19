// The ready-made effects: the two effect systems, the 35 private types and one recipe per kind.
#include "runner/effects/ParticleEffects.h"

#include "runner/core/Random.h"
#include "runner/core/CoreState.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"

#include <cmath>

namespace {

// First type of each set: explosion (6), ring, ellipse, firework, smoke, smoke-up, star, spark, flare,
// cloud (3 each), rain, snow.
enum : int32_t {
    // Indices into g_Effects.effectTypes. Explosions take a pair per size, and rain and snow one
    // type each. The last index, 34, has to stay below EF_TYPE_COUNT, so a new set needs that
    // count raised too.
    SET_EXPLOSION = 0, SET_RING = 6, SET_ELLIPSE = 9, SET_FIREWORK = 12, SET_SMOKE = 15, SET_SMOKEUP = 18,
    SET_STAR = 21, SET_SPARK = 24, SET_FLARE = 27, SET_CLOUD = 30, SET_RAIN = 33, SET_SNOW = 34
};

double Rand() { return Random_Real(1.0); }

// One request, passed to every recipe below. Recipes state their values for 30 steps per second
// and convert them through speed() and life().
struct Recipe {
    int32_t system;
    float x, y;
    int32_t size; // 0 small, 1 medium, 2 large
    uint32_t colour;
    double f;     // the time factor
    // A value per size.
    template <typename T>
    T pick(T small, T medium, T large) const { return size == 0 ? small : size == 2 ? large : medium; }
    // With f at 0.5 a speed of 4 becomes 2 while a life of 20 becomes 40, so the distance covered
    // stays 80.
    float speed(double v) const { return float(v * f); }
    // Rounds to a whole step: 17 steps at f 0.8 are 21.25 and become 21.
    int32_t life(double steps) const { return int32_t(std::nearbyint(steps / f)); }
    // Valid only for sets laid out as one type per size. Explosion, rain and snow index the table
    // themselves.
    int32_t type(int32_t set) const { return g_Effects.effectTypes[set + size]; }
};

// Without a room the width and height are 0, which gives rain and snow a life of 0, and DrawSystem
// skips such particles.
int32_t RoomWidth() { return g_Instance.builtins.room ? g_Instance.builtins.room->width : 0; }
int32_t RoomHeight() { return g_Instance.builtins.room ? g_Instance.builtins.room->height : 0; }

// Two layers: twenty coloured particles flying outward, then one black particle that grows twice
// as fast. The settings belong to shared types, so each call writes them again, and live particles
// of those types are drawn with the new ones.
void Explosion(const Recipe& r)
{
    // A pair per size: large uses types 4 and 5.
    int32_t first = g_Effects.effectTypes[SET_EXPLOSION + 2 * r.size];
    int32_t second = g_Effects.effectTypes[SET_EXPLOSION + 2 * r.size + 1];
    float size = r.pick(0.1f, 0.3f, 0.4f);
    ParticleType_SetShape(first, 10);
    ParticleType_SetSize(first, size, size, r.speed(r.pick(0.05, 0.1, 0.2)), 0);
    ParticleType_SetOrientation(first, 0, 360, 0, 0, false);
    ParticleType_SetDirection(first, 0, 360, 0, 0);
    float speed = r.speed(r.pick(2, 4, 7));
    ParticleType_SetSpeed(first, speed, speed, r.speed(r.pick(-0.1, -0.18, -0.2)), 0);
    ParticleType_SetAlpha2(first, 0.6f, 0);
    ParticleType_SetLife(first, r.life(r.pick(10, 12, 15)), r.life(r.pick(15, 17, 20)));
    ParticleSystem_CreateParticlesColour(r.system, r.x, r.y, first, r.colour, 20);

    ParticleType_SetShape(second, 10);
    ParticleType_SetSize(second, size, size, r.speed(r.pick(0.1, 0.2, 0.4)), 0);
    ParticleType_SetOrientation(second, 0, 360, 0, 0, false);
    ParticleType_SetAlpha2(second, 0.8f, 0);
    int32_t life = r.life(r.pick(15, 17, 20));
    ParticleType_SetLife(second, life, life);
    // Colour 0 is black; the requested colour applies to the first layer alone.
    ParticleSystem_CreateParticlesColour(r.system, r.x, r.y, second, 0, 1);
}

void RingOrEllipse(const Recipe& r, bool ellipse)
{
    int32_t t = r.type(ellipse ? SET_ELLIPSE : SET_RING);
    ParticleType_SetShape(t, 6);
    ParticleType_SetAlpha2(t, 1, 0);
    double grow = ellipse ? r.pick(0.2, 0.35, 0.6) : r.pick(0.15, 0.25, 0.4);
    // Starts at nothing and grows. The larger sizes both grow faster and live longer.
    ParticleType_SetSize(t, 0, 0, r.speed(grow), 0);
    // Half height is what turns the ring shape into an ellipse.
    if (ellipse) ParticleType_SetScale(t, 1, 0.5f);
    ParticleType_SetLife(t, r.life(r.pick(10, 13, 18)), r.life(r.pick(12, 15, 20)));
    ParticleSystem_CreateParticlesColour(r.system, r.x, r.y, t, r.colour, 1);
}

void Firework(const Recipe& r)
{
    // Every size uses this one type, so size shows only in the values set below.
    int32_t t = g_Effects.effectTypes[SET_FIREWORK + 1];
    ParticleType_SetShape(t, 8);
    ParticleType_SetSize(t, 0.1f, 0.2f, 0, 0);
    // The low minimum speed spreads the sparks through the whole disc instead of leaving a hollow
    // ring.
    ParticleType_SetSpeed(t, r.speed(0.5), r.speed(r.pick(3, 6, 8)), 0, 0);
    ParticleType_SetDirection(t, 0, 360, 0, 0);
    ParticleType_SetAlpha2(t, 1, 0.4f);
    ParticleType_SetLife(t, r.life(r.pick(15, 20, 30)), r.life(r.pick(25, 30, 40)));
    ParticleType_SetGravity(t, r.speed(r.pick(0.1, 0.15, 0.17)), 270);
    ParticleSystem_CreateParticlesColour(r.system, r.x, r.y, t, r.colour, r.pick(75, 150, 250));
}

void Smoke(const Recipe& r, bool up)
{
    int32_t t = r.type(up ? SET_SMOKEUP : SET_SMOKE);
    ParticleType_SetShape(t, 10);
    ParticleType_SetSize(t, r.pick(0.2f, 0.4f, 0.4f), r.pick(0.4f, 0.7f, 1.0f), r.speed(-0.01), 0);
    ParticleType_SetAlpha2(t, 0.4f, 0);
    int32_t life = r.life(r.pick(25, 30, 50));
    ParticleType_SetLife(t, life, life);
    // Plain smoke gets no speed or direction here; only the rising kind is sent upward, at 90
    // degrees.
    if (up) {
        ParticleType_SetSpeed(t, r.speed(r.pick(3, 5, 6)), r.speed(r.pick(4, 6, 7)), 0, 0);
        ParticleType_SetDirection(t, 90, 90, 0, 0);
    }
    int32_t h = r.pick(5, 15, 30);
    // Each puff has its own position, so they are created one at a time. A medium cloud makes 11,
    // spread about 15 units to each side of the point.
    for (int32_t n = r.pick(6, 11, 16); n > 0; --n) {
        // Drawn in separate statements because C++ does not fix the order in which call arguments
        // are evaluated; this keeps x before y in the random sequence.
        int32_t i = Random_Int(2 * h);
        int32_t j = Random_Int(2 * h);
        ParticleSystem_CreateParticlesColour(r.system, r.x - h + i, r.y - h + j, t, r.colour, 1);
    }
}

// Star, spark and flare: one shrinking particle.
void Glint(const Recipe& r, int32_t set, int32_t shape)
{
    int32_t t = r.type(set);
    ParticleType_SetShape(t, shape);
    float big = r.pick(0.4f, 0.75f, 1.2f);
    float small = set == SET_STAR ? r.pick(0.3f, 0.75f, 1.2f) : big;
    // Shrink rate and life are matched so that the particle vanishes as it ends: for medium, 0.75
    // - 0.03 * 25 = 0. Change one and the other has to follow.
    ParticleType_SetSize(t, big, small, r.speed(r.pick(-0.02, -0.03, -0.04)), 0);
    ParticleType_SetOrientation(t, 0, 360, 0, 0, false);
    int32_t life = r.life(r.pick(20, 25, 30));
    ParticleType_SetLife(t, life, life);
    ParticleSystem_CreateParticlesColour(r.system, r.x, r.y, t, r.colour, 1);
}

void Cloud(const Recipe& r)
{
    int32_t t = r.type(SET_CLOUD);
    ParticleType_SetShape(t, 10);
    // A medium cloud is 256 units wide, and 128 high through the half scale below.
    float size = r.pick(2.0f, 4.0f, 8.0f);
    ParticleType_SetSize(t, size, size, 0, 0);
    ParticleType_SetScale(t, 1, 0.5f);
    // Fades in from nothing to 0.3 and out again, so the cloud neither pops up nor cuts off.
    ParticleType_SetAlpha3(t, 0, 0.3f, 0);
    int32_t life = r.life(100);
    ParticleType_SetLife(t, life, life);
    ParticleSystem_CreateParticlesColour(r.system, r.x, r.y, t, r.colour, 1);
}

// Rain and snow fall across the whole room; the given position is not used.
void Rain(const Recipe& r)
{
    int32_t t = g_Effects.effectTypes[SET_RAIN];
    ParticleType_SetShape(t, 3);
    ParticleType_SetSize(t, 0.2f, 0.3f, 0, 0);
    // Orientation relative to the direction of travel, so the streaks point the way they fall.
    ParticleType_SetOrientation(t, 0, 0, 0, 0, true);
    ParticleType_SetSpeed(t, r.speed(7), r.speed(7), 0, 0);
    ParticleType_SetDirection(t, 260, 260, 0, 0);
    ParticleType_SetAlpha1(t, 0.4f);
    // Long enough to cross the room: a height of 1000 gives 200 steps at speed 7, which is 1400
    // units of travel.
    int32_t life = r.life(RoomHeight() * 0.2);
    ParticleType_SetLife(t, life, life);
    // One call adds just a few drops, so lasting rain needs a call on every step.
    for (int32_t n = r.pick(2, 5, 9); n > 0; --n) {
        // Drops drift left at 260 degrees, so some start beyond the right edge to keep that side
        // covered.
        float x = float(Rand() * 1.2 * RoomWidth());
        // Starts 10 to 30 units above the room, out of sight.
        float y = float(Rand() * 20 - 30);
        ParticleSystem_CreateParticlesColour(r.system, x, y, t, r.colour, 1);
    }
}

void Snow(const Recipe& r)
{
    int32_t t = g_Effects.effectTypes[SET_SNOW];
    ParticleType_SetShape(t, 13);
    ParticleType_SetSize(t, 0.1f, 0.25f, 0, 0);
    ParticleType_SetAlpha1(t, 0.6f);
    ParticleType_SetOrientation(t, 0, 360, 0, 0, false);
    ParticleType_SetSpeed(t, r.speed(2.5), r.speed(3), 0, 0);
    ParticleType_SetDirection(t, 240, 300, 0, 20);
    // At the lowest speed of 2.5 this gives a travel of 1.25 times the room height.
    int32_t life = r.life(RoomHeight() * 0.5);
    ParticleType_SetLife(t, life, life);
    for (int32_t n = r.pick(1, 3, 7); n > 0; --n) {
        // Flakes drift both ways, so the start range passes both edges: a width of 1000 gives -60
        // to 1140.
        float x = float(Rand() * 1.2 * RoomWidth() - 60);
        float y = float(Rand() * 20 - 30);
        ParticleSystem_CreateParticlesColour(r.system, x, y, t, r.colour, 1);
    }
}

void EnsureSystem(int32_t* index, float depth)
{
    // A system that still exists keeps the depth it has; the depth is set only on a new one.
    if (ParticleSystem_Exists(*index)) return;
    *index = ParticleSystem_Create();
    ParticleSystem_SetDepth(*index, depth);
}

} // namespace

double Effect_TimeFactor()
{
    double s = g_Instance.builtins.room ? g_Instance.builtins.room->speed : 0;
    if (g_Core.game.frameClockOn) s = std::trunc(g_Core.game.clock.GetFPS());
    double r = g_Instance.builtins.fps;
    // At 30 or below for either rate the values are used as written, so effects are never sped up.
    if (!(s > 30 && r > 30)) return 1;
    // While the game nearly keeps its rate the wanted rate counts: 60 wanted and 58 measured give
    // 30 / 60 = 0.5. When it lags, the measured one does: 60 and 40 give a ratio of 1.5, so 30 /
    // 40 = 0.75, and each step moves further.
    return s / r <= 1.2 ? 30 / s : 30 / r;
}

void Effect_EnsureSystems()
{
    // Larger depths are drawn first, so this system lies beneath and the negative depth below lies
    // on top.
    EnsureSystem(&g_Effects.effectBelow, g_Core.game.frameClockOn ? 50.0f : 100000.0f);
    EnsureSystem(&g_Effects.effectAbove, -100000.0f);
    // The systems are checked on every call, but the types are made once, until Effect_ForgetTypes
    // clears the flag.
    if (g_Effects.effectsMade) return;
    for (int32_t& type : g_Effects.effectTypes) type = ParticleType_Create();
    g_Effects.effectsMade = true;
}

void Effect_Create(bool below, int32_t kind, float x, float y, int32_t size, uint32_t colour)
{
    // Has to come first: the recipe copies a system index that this call may have just filled in.
    Effect_EnsureSystems();
    // A size other than 0 or 2 counts as medium, which keeps the type index inside its set.
    Recipe r{below ? g_Effects.effectBelow : g_Effects.effectAbove, x, y, size == 0 ? 0 : size == 2 ? 2 : 1,
             colour, Effect_TimeFactor()};
    if (!ParticleSystem_Exists(r.system)) return;
    switch (kind) {
    case 0: Explosion(r); break;
    case 1: RingOrEllipse(r, false); break;
    case 2: RingOrEllipse(r, true); break;
    case 3: Firework(r); break;
    case 4: Smoke(r, false); break;
    case 5: Smoke(r, true); break;
    case 6: Glint(r, SET_STAR, 4); break;
    case 7: Glint(r, SET_SPARK, 9); break;
    case 8: Glint(r, SET_FLARE, 8); break;
    case 9: Cloud(r); break;
    case 10: Rain(r); break;
    case 11: Snow(r); break;
    default: break;
    }
}

void Effect_Clear()
{
    // The systems and types stay, so the next effect can reuse them.
    ParticleSystem_ClearParticles(g_Effects.effectBelow);
    ParticleSystem_ClearParticles(g_Effects.effectAbove);
}

// Only the flag changes. The old indices stay in the table until Effect_EnsureSystems overwrites
// them, so that has to run before they are used again.
void Effect_ForgetTypes() { g_Effects.effectsMade = false; }
