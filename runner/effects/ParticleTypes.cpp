// The particle type table: lowest-free-slot creation, deletion, clearing and the setters.
#include "runner/effects/ParticleEffects.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"

// Keeps particle types in a table of owned objects, where a type's index is the handle its callers
// hold. Creation fills an empty slot or grows the table, deletion empties a slot without shifting
// the others, and the setters look a type up and do nothing when the index has none. The update
// step reads the same objects through ParticleType_Get, so a changed increment or gravity acts on
// living particles from the next step.
EffectsState g_Effects; // state: Particle_ResetAll; the shape textures are made by every start-up

// The table owns the result: the pointer survives growth of the vector, since each type is its own
// heap object, but not the deletion of its type.
ParticleType* ParticleType_Get(int32_t index)
{
    auto& types = g_Effects.types;
    return index >= 0 && size_t(index) < types.size() ? types[size_t(index)].get() : nullptr;
}

int32_t ParticleType_Create()
{
    auto& types = g_Effects.types;
    // With slots 0 and 2 filled and 1 deleted the loop stops at 1; with 0 to 2 all filled it ends
    // at 3 and the table grows by one.
    size_t slot = 0;
    while (slot < types.size() && types[slot]) ++slot;
    if (slot == types.size()) types.emplace_back();
    // All fields zero first, so the fields a clear keeps start at zero.
    types[slot] = std::make_unique<ParticleType>();
    ParticleType& t = *types[slot];
    // ParticleType_Clear carries these values over from the object it resets, so they need their
    // start values before the call.
    t.additive = false;
    t.colour[3] = t.colour[4] = t.colour[5] = 0;
    ParticleType_Clear(int32_t(slot));
    return int32_t(slot);
}

void ParticleType_Delete(int32_t type)
{
    if (!ParticleType_Get(type)) return;
    ParticleType_Clear(type);
    // The empty slot stays, so later indices still hold; a particle with this index finds no type
    // until a creation reuses the slot.
    g_Effects.types[size_t(type)].reset();
}

bool ParticleType_Exists(int32_t type) { return ParticleType_Get(type) != nullptr; }

void ParticleType_Clear(int32_t type)
{
    ParticleType* t = ParticleType_Get(type);
    if (!t) return;
    // Assigning a whole default object also resets any field added later, unless it is copied over
    // here.
    ParticleType fresh;
    fresh.additive = t->additive;
    for (int i = 3; i < 6; ++i) fresh.colour[i] = t->colour[i];
    *t = fresh;
}

void ParticleType_DeleteAll()
{
    g_Effects.types.clear();
    Effect_ForgetTypes();
}

// Declares t and returns from the enclosing function, so it fits only void functions, as a
// statement of its own and once per scope.
#define WITH_TYPE(index) \
    ParticleType* t = ParticleType_Get(index); \
    if (!t) return

void ParticleType_SetShape(int32_t type, int32_t shape)
{
    WITH_TYPE(type);
    t->shape = shape;
    t->sprite = -1;
}

void ParticleType_SetSprite(int32_t type, int32_t sprite, bool animate, bool stretch, bool randomFrame)
{
    WITH_TYPE(type);
    t->sprite = sprite;
    t->animate = animate;
    t->stretch = stretch;
    t->randomFrame = randomFrame;
}

void ParticleType_SetSize(int32_t type, float min, float max, float increment, float wiggle)
{
    WITH_TYPE(type);
    t->sizeMin = min, t->sizeMax = max, t->sizeIncrement = increment, t->sizeWiggle = wiggle;
}

void ParticleType_SetScale(int32_t type, float xScale, float yScale)
{
    WITH_TYPE(type);
    t->xScale = xScale, t->yScale = yScale;
}

void ParticleType_SetLife(int32_t type, int32_t min, int32_t max)
{
    WITH_TYPE(type);
    t->lifeMin = min, t->lifeMax = max;
}

void ParticleType_SetStep(int32_t type, int32_t count, int32_t stepType)
{
    WITH_TYPE(type);
    // A negative count is a chance: -5 spawns one particle in about one step of five.
    t->stepCount = count, t->stepType = stepType;
}

void ParticleType_SetDeath(int32_t type, int32_t count, int32_t deathType)
{
    WITH_TYPE(type);
    t->deathCount = count, t->deathType = deathType;
}

void ParticleType_SetSpeed(int32_t type, float min, float max, float increment, float wiggle)
{
    WITH_TYPE(type);
    t->speedMin = min, t->speedMax = max, t->speedIncrement = increment, t->speedWiggle = wiggle;
}

void ParticleType_SetDirection(int32_t type, float min, float max, float increment, float wiggle)
{
    WITH_TYPE(type);
    t->directionMin = min, t->directionMax = max, t->directionIncrement = increment, t->directionWiggle = wiggle;
}

void ParticleType_SetOrientation(int32_t type, float min, float max, float increment, float wiggle, bool relative)
{
    WITH_TYPE(type);
    t->orientationMin = min, t->orientationMax = max, t->orientationIncrement = increment;
    t->orientationWiggle = wiggle, t->orientationRelative = relative;
}

void ParticleType_SetGravity(int32_t type, float amount, float direction)
{
    WITH_TYPE(type);
    // An amount of 0 makes Move skip gravity altogether; the direction is in degrees, 270 pulling
    // down the screen.
    t->gravityAmount = amount, t->gravityDirection = direction;
}

namespace {
// The mode numbers must agree with UpdateColour and Particle_BirthColour. Entries from count on
// keep their old values, and values must hold at least count entries.
void SetColours(int32_t type, int32_t mode, const int32_t* values, int count)
{
    WITH_TYPE(type);
    t->colourMode = mode;
    for (int i = 0; i < count; ++i) t->colour[i] = values[i];
}
} // namespace

void ParticleType_SetColour1(int32_t type, int32_t c1) { SetColours(type, 0, &c1, 1); }

void ParticleType_SetColour2(int32_t type, int32_t c1, int32_t c2)
{
    const int32_t v[] = {c1, c2};
    SetColours(type, 1, v, 2);
}

void ParticleType_SetColour3(int32_t type, int32_t c1, int32_t c2, int32_t c3)
{
    const int32_t v[] = {c1, c2, c3};
    SetColours(type, 2, v, 3);
}

void ParticleType_SetColourRGB(int32_t type, const int32_t ranges[6]) { SetColours(type, 3, ranges, 6); }
void ParticleType_SetColourHSV(int32_t type, const int32_t ranges[6]) { SetColours(type, 4, ranges, 6); }

void ParticleType_SetColourMix(int32_t type, int32_t c1, int32_t c2)
{
    const int32_t v[] = {c1, c2};
    SetColours(type, 5, v, 2);
}

void ParticleType_SetAlpha1(int32_t type, float a) { ParticleType_SetAlpha3(type, a, a, a); }
// The middle is the mean, so 1 to 0 passes through 0.5 and fades evenly over the whole life.
void ParticleType_SetAlpha2(int32_t type, float a1, float a2) { ParticleType_SetAlpha3(type, a1, (a1 + a2) / 2, a2); }

void ParticleType_SetAlpha3(int32_t type, float a1, float a2, float a3)
{
    WITH_TYPE(type);
    t->alphaStart = a1, t->alphaMiddle = a2, t->alphaEnd = a3;
}

void ParticleType_SetBlend(int32_t type, bool additive)
{
    WITH_TYPE(type);
    t->additive = additive;
}
