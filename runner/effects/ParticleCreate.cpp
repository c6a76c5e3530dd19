// Particle creation: the random ranges of the three distributions, single creation with the birth values,
// and bursts inside an emitter's region.
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/ParticleSimulation.h"
#include "runner/effects/Particles.h"

#include <cmath>
#include <cstdio>

namespace {

double Rand() { return Random_Real(1.0); }

// A gaussian draw in [-3, 3).
double GaussianDraw()
{
    // Rejection sampling: x is drawn evenly over the range and kept with probability exp(-x * x /
    // 2). A draw of 0 is nearly sure to be kept, a draw of 2 in about 14 of 100 cases. The number
    // of random draws used therefore varies from call to call.
    double x;
    do x = (Rand() - 0.5) * 6.0;
    while (!(Rand() < std::exp(-x * x / 2.0)));
    return x;
}

} // namespace

// Game code asks for the counts: a count beyond the cap is refused before anything is allocated.
bool Particle_CountAllowed(const char* builtin, int32_t count)
{
    // Zero and negative counts pass. The creation loop makes nothing for them, and a burst gives a
    // negative count its own meaning.
    if (count <= PT_MAX_CREATE_COUNT) return true;
    char message[160];
    std::snprintf(message, sizeof message, "%s :: %d particles asked for, more than the limit of %d", builtin, count,
                  PT_MAX_CREATE_COUNT);
    Error_ReportRuntime(message, false);
    return false;
}

namespace {

// Appends one particle of a valid type with its birth values.
void AppendParticle(ParticleSystem& s, int32_t typeIndex, const ParticleType& t, float x, float y)
{
    // Grows in steps of 100, so a long run of single creations does not reallocate at each one.
    // Growth moves the particles, so no pointer or reference to one may be held across this call.
    if (s.particles.size() == s.particles.capacity()) s.particles.reserve(s.particles.size() + 100);
    Particle p;
    p.alive = true;
    p.type = typeIndex;
    p.x = x, p.y = y;
    // The draws below share one random sequence, and an empty range uses none of it. Reordering
    // them changes what a given seed produces.
    p.speed = Particle_RandomRange(t.speedMin, t.speedMax, 0);
    p.direction = Particle_RandomRange(t.directionMin, t.directionMax, 0);
    p.angle = Particle_RandomRange(t.orientationMin, t.orientationMax, 0);
    // The cast cuts the fraction off: a life of 10 to 15 with a draw of 0.9 gives 14.5, stored as
    // 14.
    p.life = int32_t(Particle_RandomRange(float(t.lifeMin), float(t.lifeMax), 0));
    p.age = 0;
    p.colour = Particle_BirthColour(t);
    p.alpha = t.alphaStart;
    p.size = Particle_RandomRange(t.sizeMin, t.sizeMax, 0);
    p.startFrame = t.randomFrame ? int32_t(Random_Next() % 10000u) : 0;
    // Sets where the particle starts in its size and angle wiggle, so particles born together do
    // not pulse together.
    p.seed = int32_t(Random_Next() % 100000u);
    s.particles.push_back(p);
}

// Both console lines of creation; true when particles can be made.
bool CreationTargets(int32_t system, int32_t type, ParticleSystem** s, const ParticleType** t)
{
    *s = ParticleSystem_Get(system);
    // The system is checked first, so when both are missing just its line is printed. The type
    // pointer is not written in that case, and callers may use both pointers only after true.
    if (!*s) {
        Console_Output("part_particles_create :: particle system does not exist!\n");
        return false;
    }
    *t = ParticleType_Get(type);
    if (!*t) {
        Console_Output("part_particles_create :: particle type does not exist!\n");
        return false;
    }
    return true;
}

} // namespace

float Particle_RandomRange(float min, float max, int32_t distribution)
{
    double range = double(max) - double(min);
    // An empty or reversed range gives min without a random draw. Written with a negation so that
    // a NaN range ends here too.
    if (!(range > 0)) return min;
    switch (distribution) {
    // Gaussian: -3 to 3 is mapped onto the range, so values gather in the middle. For 10 to 20, a
    // draw of 0 gives 15.
    case 1: return float(min + (GaussianDraw() + 3.0) / 6.0 * range);
    case 2: {
        double x = GaussianDraw();
        // Inverse gaussian: negative draws move up by 6, so values gather at both ends. For 10 to
        // 20, a draw of 0.6 gives 11, while -0.6 becomes 5.4 and gives 19.
        if (x < 0) x += 6.0;
        return float(min + x / 6.0 * range);
    }
    default: return float(min + Rand() * range);
    }
}

void Particle_Create(int32_t system, float x, float y, int32_t type, int32_t count)
{
    ParticleSystem* s;
    const ParticleType* t;
    if (!CreationTargets(system, type, &s, &t)) return;
    for (int32_t i = 0; i < count; ++i) AppendParticle(*s, type, *t, x, y);
}

void ParticleSystem_CreateParticles(int32_t system, float x, float y, int32_t type, int32_t count)
{
    if (!Particle_CountAllowed("part_particles_create", count)) return;
    Particle_Create(system, x, y, type, count);
}

void ParticleSystem_CreateParticlesColour(int32_t system, float x, float y, int32_t type, uint32_t colour,
                                          int32_t count)
{
    if (!Particle_CountAllowed("part_particles_create_colour", count)) return;
    ParticleSystem* s = ParticleSystem_Get(system);
    // Creation appends at the back, so the particles from this index on are the new ones. If the
    // type is missing nothing was added and the recolouring loop does not run.
    size_t before = s ? s->particles.size() : 0;
    Particle_Create(system, x, y, type, count);
    if (!s) return;
    for (size_t i = before; i < s->particles.size(); ++i) s->particles[i].colour = colour;
}

void ParticleEmitter_Burst(int32_t system, int32_t emitter, int32_t type, int32_t count)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    if (!s || emitter < 0 || size_t(emitter) >= s->emitters.size() || !s->emitters[size_t(emitter)].inUse) return;
    if (count < 0) {
        // A negative count is a chance rather than a number: -5 makes one particle when
        // Random_Int(5) gives 0, otherwise none. The widening to 64 bits keeps the negation of the
        // lowest int32_t from overflowing.
        if (Random_Int(-int64_t(count) > INT32_MAX ? INT32_MAX : -count) != 0) return;
        count = 1;
    }
    // The cap has to be checked before the reserve below, which would otherwise allocate for
    // whatever count was asked.
    if (count == 0 || !Particle_CountAllowed("part_emitter_burst", count)) return;
    const ParticleEmitter e = s->emitters[size_t(emitter)];
    s->particles.reserve(s->particles.size() + size_t(count));
    // Only accepted points are counted. A point outside the shape is drawn again, so the burst
    // still reaches its full count.
    for (int32_t made = 0; made < count;) {
        double u = Particle_RandomRange(0, 1, e.distribution), v = Particle_RandomRange(0, 1, e.distribution);
        // With both coordinates pushed to the ends, points would gather in the four corners.
        // Redrawing one of them evenly spreads the points along the edges. A line needs one
        // coordinate and is left out.
        if (e.distribution == 2 && e.shape != 3) {
            if (Rand() < 0.5) u = Rand();
            else v = Rand();
        }
        // The shape tests work in the unit square, before scaling to the region. For the ellipse,
        // (0.9, 0.9) gives 0.16 + 0.16 = 0.32, above 0.25, and is drawn again.
        if (e.shape == 1 && (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) > 0.25) continue;
        // Diamond: (0.7, 0.6) gives 0.2 + 0.1 = 0.3 and is kept, while (0.9, 0.9) gives 0.8 and is
        // not.
        if (e.shape == 2 && std::fabs(u - 0.5) + std::fabs(v - 0.5) > 0.5) continue;
        // Equal coordinates put the point on the line from (xMin, yMin) to (xMax, yMax).
        if (e.shape == 3) v = u;
        Particle_Create(system, float(e.xMin + (e.xMax - e.xMin) * u), float(e.yMin + (e.yMax - e.yMin) * v), type, 1);
        ++made;
    }
}
