// The particle system table and the emitter slots of each system; start-up and shut-down of the module.
#include "runner/core/Console.h"
#include "runner/graphics/TextureTable.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/EffectsUpCalls.h"
#include "runner/effects/Particles.h"

#include <algorithm>
#include <iterator>

namespace {
void JoinLayer(int32_t system, ParticleSystem& s)
{
    // Without the hook the system has no layer element, which a negative layerElement stands for.
    // The depth is read here, so it must be set before joining.
    if (g_EffectsUpCalls.joinLayer) s.layerElement = g_EffectsUpCalls.joinLayer(system, s.depth);
}
void LeaveLayer(ParticleSystem& s)
{
    // The element is forgotten even when there is no hook to release it, so leaving twice does
    // nothing more.
    if (s.layerElement >= 0 && g_EffectsUpCalls.leaveLayer) g_EffectsUpCalls.leaveLayer(s.layerElement);
    s.layerElement = -1;
}
} // namespace

ParticleSystem* ParticleSystem_Get(int32_t index)
{
    auto& systems = g_Effects.systems;
    // Null for an index out of range and for the empty slot of a deleted system. Each system is
    // allocated on its own, so the pointer survives growth of the table but not deletion of the
    // system.
    return index >= 0 && size_t(index) < systems.size() ? systems[size_t(index)].get() : nullptr;
}

int32_t ParticleSystem_Create()
{
    auto& systems = g_Effects.systems;
    size_t slot = 0;
    while (slot < systems.size() && systems[slot]) ++slot;
    // The lowest empty slot is reused: with 0, 1 and 2 made and 1 deleted, the next system is 1
    // again. An index kept after deletion can therefore name a different system.
    if (slot == systems.size()) systems.emplace_back();
    systems[slot] = std::make_unique<ParticleSystem>();
    ParticleSystem_Clear(int32_t(slot));
    JoinLayer(int32_t(slot), *systems[slot]);
    return int32_t(slot);
}

void ParticleSystem_Delete(int32_t system)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    if (!s) return;
    // Must come before the reset below, since the element's number is stored in the system and
    // would be lost with it.
    LeaveLayer(*s);
    ParticleSystem_Clear(system);
    // The slot is emptied rather than erased, so the indices of the later systems do not shift.
    g_Effects.systems[size_t(system)].reset();
}

bool ParticleSystem_Exists(int32_t system) { return ParticleSystem_Get(system) != nullptr; }

void ParticleSystem_AttachLayerElements()
{
    auto& systems = g_Effects.systems;
    // Systems that already have an element are passed over, so a repeated call does not join them
    // twice.
    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i] && systems[i]->layerElement < 0) JoinLayer(int32_t(i), *systems[i]);
}

void ParticleSystem_DetachLayerElements()
{
    // The systems themselves stay, and ParticleSystem_AttachLayerElements can join them again.
    for (auto& system : g_Effects.systems)
        if (system) LeaveLayer(*system);
}

void ParticleSystem_Clear(int32_t system)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    if (!s) return;
    const int32_t element = s->layerElement; // the system keeps its place on its layer
    *s = ParticleSystem{};                   // also frees the particle and emitter arrays
    s->layerElement = element;
}

void ParticleSystem_SetDrawOrder(int32_t system, bool oldToNew)
{
    if (ParticleSystem* s = ParticleSystem_Get(system)) s->oldToNew = oldToNew;
}

void ParticleSystem_SetDepth(int32_t system, float depth)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    if (!s) return;
    s->depth = depth;
    // A system without an element just stores its depth; ParticleSystem_AttachLayerElements uses
    // it when joining later.
    if (s->layerElement < 0) return;
    LeaveLayer(*s); // to a layer of the new depth
    JoinLayer(system, *s);
}

void ParticleSystem_SetPosition(int32_t system, float x, float y)
{
    // The offset is added at drawing time, so it also moves particles that already exist, without
    // changing their stored positions.
    if (ParticleSystem* s = ParticleSystem_Get(system)) s->xOffset = x, s->yOffset = y;
}

void ParticleSystem_SetAutomaticUpdate(int32_t system, bool on)
{
    if (ParticleSystem* s = ParticleSystem_Get(system)) s->automaticUpdate = on;
}

void ParticleSystem_SetAutomaticDraw(int32_t system, bool on)
{
    if (ParticleSystem* s = ParticleSystem_Get(system)) s->automaticDraw = on;
}

void ParticleSystem_ClearParticles(int32_t system)
{
    // Swapping with an empty vector gives the memory back, which clear() would not. Emitters and
    // settings stay.
    if (ParticleSystem* s = ParticleSystem_Get(system)) std::vector<Particle>().swap(s->particles);
}

int32_t ParticleSystem_ParticleCount(int32_t system)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    return s ? int32_t(s->particles.size()) : 0;
}

namespace {
// The emitter slot of a valid system and an index inside its array (in use or not).
ParticleEmitter* EmitterSlot(int32_t system, int32_t emitter)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    if (!s || emitter < 0 || size_t(emitter) >= s->emitters.size()) return nullptr;
    // Points into the vector, so it must not be kept: creating an emitter may move the array, and
    // deleting them all frees it.
    return &s->emitters[size_t(emitter)];
}

ParticleEmitter* LiveEmitter(int32_t system, int32_t emitter)
{
    ParticleEmitter* e = EmitterSlot(system, emitter);
    return e && e->inUse ? e : nullptr;
}
} // namespace

int32_t ParticleEmitter_Create(int32_t system)
{
    ParticleSystem* s = ParticleSystem_Get(system);
    // -1 means no such system; valid indices start at 0.
    if (!s) return -1;
    size_t slot = 0;
    while (slot < s->emitters.size() && s->emitters[slot].inUse) ++slot;
    if (slot == s->emitters.size()) s->emitters.emplace_back();
    // Nothing in this function sets inUse, so a default-made emitter has to carry it as true.
    // Clearing a live emitter depends on the same default.
    s->emitters[slot] = ParticleEmitter{};
    ParticleEmitter_Clear(system, int32_t(slot));
    return int32_t(slot);
}

void ParticleEmitter_Delete(int32_t system, int32_t emitter)
{
    // The slot stays, so other emitters keep their indices, and ParticleEmitter_Create can hand it
    // out again.
    if (ParticleEmitter* e = EmitterSlot(system, emitter)) e->inUse = false;
}

void ParticleEmitter_DeleteAll(int32_t system)
{
    // Frees the slots as well, so numbering starts again from 0.
    if (ParticleSystem* s = ParticleSystem_Get(system)) std::vector<ParticleEmitter>().swap(s->emitters);
}

bool ParticleEmitter_Exists(int32_t system, int32_t emitter) { return LiveEmitter(system, emitter) != nullptr; }

void ParticleEmitter_Clear(int32_t system, int32_t emitter)
{
    if (ParticleEmitter* e = LiveEmitter(system, emitter)) *e = ParticleEmitter{};
}

void ParticleEmitter_SetRegion(int32_t system, int32_t emitter, float xMin, float xMax, float yMin, float yMax,
                               int32_t shape, int32_t distribution)
{
    ParticleEmitter* e = LiveEmitter(system, emitter);
    if (!e) return;
    // The bounds are stored as given. A burst interpolates from min to max, so reversed bounds
    // still cover the same region.
    e->xMin = xMin, e->xMax = xMax, e->yMin = yMin, e->yMax = yMax;
    e->shape = shape, e->distribution = distribution;
}

void ParticleEmitter_SetStream(int32_t system, int32_t emitter, int32_t type, int32_t count)
{
    if (!ParticleSystem_Get(system)) {
        Console_Output("part_emitter_stream :: particle system does not exist!\n");
        return;
    }
    ParticleEmitter* e = EmitterSlot(system, emitter);
    if (!e) {
        Console_Output("part_emitter_stream :: specified emitter does not exist\n");
        return;
    }
    // Also a slot not in use: it never streams until it is made again (and cleared).
    e->streamType = type;
    e->streamCount = count;
}

void Particle_ResetAll()
{
    // A new pass starts from a fresh state, without types, systems or effect systems (the assignment frees
    // the old ones); the shape textures are the device's, made at its start-up and deleted at shut-down.
    EffectsState fresh;
    // The ids are carried over before the assignment; otherwise the only record of the live
    // textures would be lost.
    std::copy(std::begin(g_Effects.shapeTextures), std::end(g_Effects.shapeTextures), fresh.shapeTextures);
    fresh.whiteTexture = g_Effects.whiteTexture;
    g_Effects = std::move(fresh);
}

void Particle_Shutdown()
{
    // Keeps the texture ids, which the loop below still needs in order to delete them.
    Particle_ResetAll();
    for (int32_t& id : g_Effects.shapeTextures) {
        Texture_Delete(id);
        // Marks the id as gone, so a later call does not pass on the number of a deleted texture.
        id = -1;
    }
    Texture_Delete(g_Effects.whiteTexture);
    g_Effects.whiteTexture = -1;
}
