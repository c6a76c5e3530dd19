// One step of a particle system: ageing with death and step spawns, motion with gravity and wobble,
// appearance (size, colour, alpha), then the emitters' streams.
#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/graphics/display/ColourHSV.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/ParticleSimulation.h"
#include "runner/effects/Particles.h"

#include <algorithm>
#include <cmath>

namespace {

// Advances a particle system by one step in four passes whose order matters. Ageing drops the dead
// and may append spawned particles, motion and appearance then treat survivors and spawns alike,
// and the emitters' streams come last, so what they add first ages in the next step. Behaviour is
// read from each particle's type by index; a particle whose type is gone still ages and dies, but
// keeps its place and look.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Particles to spawn for a count: n for n > 0, one with chance 1/n for -n.
int32_t SpawnNumber(int32_t count)
{
    if (count > 0) return count;
    if (count < 0) {
        double n = -double(count);
        // For -4, a draw of 0.2 gives 0.8, cut to 0, and spawns; 0.3 gives 1.2, cut to 1, and does
        // not. Negating as a double keeps the lowest int32_t from overflowing.
        return int32_t(Random_Real(1.0) * n) == 0 ? 1 : 0;
    }
    return 0;
}

void Spawn(int32_t system, const char* builtin, float x, float y, int32_t type, int32_t number)
{
    if (number > 0 && Particle_CountAllowed(builtin, number)) Particle_Create(system, x, y, type, number);
}

// Every particle in array order, also those appended by this pass; the dead ones then go, order kept.
void Age(int32_t system, ParticleSystem& s)
{
    // Walks by index and reads the size anew each time, because a spawn may append to this array
    // and move it.
    for (size_t i = 0; i < s.particles.size(); ++i) {
        Particle& p = s.particles[i];
        ++p.age;
        const ParticleType* t = ParticleType_Get(p.type);
        const float x = p.x, y = p.y;
        const int32_t own = p.type;
        if (p.age >= p.life) {
            p.alive = false; // p may move once particles are appended
            if (t) Spawn(system, "part_type_death", x, y, t->deathType, SpawnNumber(t->deathCount));
        } else if (t) {
            int32_t number = SpawnNumber(t->stepCount);
            // Tested only once a spawn is due, so a type with a chance count reports the error
            // just on the steps that would have spawned.
            if (number > 0 && t->stepType == own)
                Error_ReportRuntime("Error: a particle cannot spawn another of the same type", false);
            else
                Spawn(system, "part_type_step", x, y, t->stepType, number);
        }
    }
    // Removal waits for the end of the loop, as erasing inside it would shift particles still to
    // be visited.
    s.particles.erase(std::remove_if(s.particles.begin(), s.particles.end(), [](const Particle& p) { return !p.alive; }),
                      s.particles.end());
}

// The type of a run of particles, looked up again only when the index changes.
struct TypeCache {
    // The start values agree with ParticleType_Get, which gives null for -1. The pointer is kept
    // without a check, so a cache must not outlive a change to the type table; each pass makes its
    // own.
    int32_t index = -1;
    const ParticleType* type = nullptr;
    const ParticleType* Of(int32_t i)
    {
        if (i != index) index = i, type = ParticleType_Get(i);
        return type;
    }
};

// The triangle wave of a phase in [0, 4): -1 at 0, 1 at 2, back to -1 at 4.
double Triangle(double k) { return (k > 2 ? 4 - k : k) - 1; }

void Move(ParticleSystem& s)
{
    TypeCache types;
    for (Particle& p : s.particles) {
        const ParticleType* t = types.Of(p.type);
        if (!t) continue;
        p.speed = std::max(0.0f, p.speed + t->speedIncrement);
        p.direction += t->directionIncrement;
        p.angle += t->orientationIncrement;
        if (t->gravityAmount != 0) {
            // Adds gravity to the motion as vectors. The y terms are negated because angles run
            // counter-clockwise while y grows downwards. Speed 3 at 0 degrees with gravity 4 at
            // 270 gives vx 3 and vy 4, so speed 5 at about 306.87 degrees.
            double g = t->gravityAmount, gd = t->gravityDirection * kDegToRad, d = p.direction * kDegToRad;
            double vx = p.speed * std::cos(d) + g * std::cos(gd);
            double vy = -p.speed * std::sin(d) - g * std::sin(gd);
            // The rounding left by the trigonometry when gravity cancels the motion counts as none.
            if (std::fabs(vx) < 1e-6) vx = 0;
            if (std::fabs(vy) < 1e-6) vy = 0;
            double direction = p.direction;
            // With vx 0 the motion is straight up or down; when vy is 0 too, the particle stands
            // still and keeps its old direction.
            if (vx != 0) {
                double a = std::atan2(vy, vx) / kDegToRad;
                direction = a <= 0 ? -a : 360 - a;
            } else if (vy > 0) {
                direction = 270;
            } else if (vy < 0) {
                direction = 90;
            }
            // Brings the angle into 0 to 360: 450 becomes 90 and -90 becomes 270.
            direction -= 360 * std::floor(direction / 360);
            p.direction = float(direction);
            p.speed = float(std::sqrt(vx * vx + vy * vy));
        }
        // The wiggle goes into local copies and bends only this step's movement; stored in the
        // particle it would add up from step to step.
        double direction = p.direction, speed = p.speed;
        // A wave of 24 steps, shifted by the seed so that particles of one age do not sway
        // together. Age 6 with seed 2 gives 12, phase 2.0 and the full positive wiggle. The 64-bit
        // product cannot overflow.
        if (t->directionWiggle != 0) direction += t->directionWiggle * Triangle(double((p.age + 3 * int64_t(p.seed)) % 24) / 6.0);
        if (t->speedWiggle != 0) speed += t->speedWiggle * Triangle(double((p.age + 4 * int64_t(p.seed)) % 20) / 5.0);
        direction *= kDegToRad;
        p.x = float(p.x + std::cos(direction) * speed);
        p.y = float(p.y - std::sin(direction) * speed);
    }
}

void UpdateColour(Particle& p, const ParticleType& t)
{
    if (p.age > 0 && p.life > 0) {
        if (t.colourMode == 1) {
            double f = std::min(1.0, double(p.age) / p.life);
            p.colour = GR_MergeColour(uint32_t(t.colour[0]), uint32_t(t.colour[1]), f);
        } else if (t.colourMode == 2) {
            // Runs from 0 to 2 over the life, one unit for each pair of colours: at age 15 of 20
            // it is 1.5, halfway from the second colour to the third.
            double f = std::min(2.0, 2.0 * p.age / p.life);
            p.colour = f >= 1 ? GR_MergeColour(uint32_t(t.colour[1]), uint32_t(t.colour[2]), f - 1)
                              : GR_MergeColour(uint32_t(t.colour[0]), uint32_t(t.colour[1]), f);
        }
        // The other modes keep the colour they have; drawing a random one again here would make
        // the particle flicker.
        return;
    }
    p.colour = Particle_BirthColour(t);
}

void UpdateAppearance(ParticleSystem& s)
{
    TypeCache types;
    for (Particle& p : s.particles) {
        const ParticleType* t = types.Of(p.type);
        if (!t) continue;
        p.size = std::max(0.0f, p.size + t->sizeIncrement);
        UpdateColour(p, *t);
        if (p.life >= 1) {
            // Age 5 of 20 gives 0.5, an even mix of start and middle alpha; age 15 gives 1.5, an
            // even mix of middle and end.
            double f = 2.0 * p.age / p.life;
            p.alpha = float(f < 1 ? (1 - f) * t->alphaStart + f * t->alphaMiddle
                                  : (2 - f) * t->alphaMiddle + (f - 1) * t->alphaEnd);
        } else {
            p.alpha = t->alphaMiddle;
        }
    }
}

void Streams(int32_t system, ParticleSystem& s)
{
    for (size_t i = 0; i < s.emitters.size(); ++i) {
        const ParticleEmitter& e = s.emitters[i];
        if (e.inUse && e.streamCount != 0) ParticleEmitter_Burst(system, int32_t(i), e.streamType, e.streamCount);
    }
}

// One channel drawn from a range of the type, kept to its low 8 bits.
int32_t Channel(const ParticleType& t, int i)
{
    return int32_t(Particle_RandomRange(float(t.colour[i]), float(t.colour[i + 1]), 0)) & 0xFF;
}

} // namespace

uint32_t Particle_BirthColour(const ParticleType& t)
{
    switch (t.colourMode) {
    case 3: {
        int32_t r = Channel(t, 0), g = Channel(t, 2), b = Channel(t, 4);
        // Red sits in the lowest byte: 255, 128, 0 packs to 255 + 32768 = 33023.
        return uint32_t(r + g * 256 + b * 65536);
    }
    case 4: {
        int32_t h = Channel(t, 0), sat = Channel(t, 2), v = Channel(t, 4);
        return Colour_HSVToRGB(h, sat, v);
    }
    case 5: return GR_MergeColour(uint32_t(t.colour[0]), uint32_t(t.colour[1]), Random_Real(1.0));
    default: return uint32_t(t.colour[0]);
    }
}

void ParticleSystem_Update(int32_t system)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    if (!s) return;
    Age(system, *s);
    Move(*s);
    UpdateAppearance(*s);
    Streams(system, *s);
}

void ParticleSystem_UpdateAll()
{
    // Deleted systems leave null slots, which are passed over along with systems that are updated
    // by hand.
    for (size_t i = 0; i < g_Effects.systems.size(); ++i) {
        const ParticleSystem* s = g_Effects.systems[i].get();
        if (s && s->automaticUpdate) ParticleSystem_Update(int32_t(i));
    }
}
