// Particle types, systems and emitters addressed by integer index, their per-step simulation, drawing and
// the depth queries of the room draw pass. Bad indices are ignored in silence unless a line says otherwise.
// Main thread only.
#pragma once
#include <cstdint>

// The most particles one creation call, burst or spawn may ask for; a larger count is refused with a
// runtime error and creates nothing.
constexpr int32_t PT_MAX_CREATE_COUNT = 1000000;

// Types.
int32_t ParticleType_Create();
void ParticleType_Delete(int32_t type);
bool ParticleType_Exists(int32_t type);
// Every field back to its default, except the additive flag and colour parameters 4 to 6.
void ParticleType_Clear(int32_t type);
void ParticleType_SetShape(int32_t type, int32_t shape);
void ParticleType_SetSprite(int32_t type, int32_t sprite, bool animate, bool stretch, bool randomFrame);
void ParticleType_SetSize(int32_t type, float min, float max, float increment, float wiggle);
void ParticleType_SetScale(int32_t type, float xScale, float yScale);
void ParticleType_SetLife(int32_t type, int32_t min, int32_t max);
void ParticleType_SetStep(int32_t type, int32_t count, int32_t stepType);
void ParticleType_SetDeath(int32_t type, int32_t count, int32_t deathType);
void ParticleType_SetSpeed(int32_t type, float min, float max, float increment, float wiggle);
void ParticleType_SetDirection(int32_t type, float min, float max, float increment, float wiggle);
void ParticleType_SetOrientation(int32_t type, float min, float max, float increment, float wiggle, bool relative);
void ParticleType_SetGravity(int32_t type, float amount, float direction);
void ParticleType_SetColour1(int32_t type, int32_t c1);
void ParticleType_SetColour2(int32_t type, int32_t c1, int32_t c2);
void ParticleType_SetColour3(int32_t type, int32_t c1, int32_t c2, int32_t c3);
void ParticleType_SetColourRGB(int32_t type, const int32_t ranges[6]);
void ParticleType_SetColourHSV(int32_t type, const int32_t ranges[6]);
void ParticleType_SetColourMix(int32_t type, int32_t c1, int32_t c2);
void ParticleType_SetAlpha1(int32_t type, float a);
void ParticleType_SetAlpha2(int32_t type, float a1, float a2);
void ParticleType_SetAlpha3(int32_t type, float a1, float a2, float a3);
void ParticleType_SetBlend(int32_t type, bool additive);
// Every type goes and the table is emptied; the effect types count as not made.
void ParticleType_DeleteAll();

// Systems.
int32_t ParticleSystem_Create();
void ParticleSystem_Delete(int32_t system);
bool ParticleSystem_Exists(int32_t system);
// Room start and end (newer data format): every system without a layer element gets one in the new room
// at its depth; every system's element leaves the ending room.
void ParticleSystem_AttachLayerElements();
void ParticleSystem_DetachLayerElements();
void ParticleSystem_Clear(int32_t system);
void ParticleSystem_SetDrawOrder(int32_t system, bool oldToNew);
void ParticleSystem_SetDepth(int32_t system, float depth);
void ParticleSystem_SetPosition(int32_t system, float x, float y);
void ParticleSystem_SetAutomaticUpdate(int32_t system, bool on);
void ParticleSystem_SetAutomaticDraw(int32_t system, bool on);
void ParticleSystem_ClearParticles(int32_t system);
int32_t ParticleSystem_ParticleCount(int32_t system);

// Emitters.
int32_t ParticleEmitter_Create(int32_t system); // -1 when the system is not valid
void ParticleEmitter_Delete(int32_t system, int32_t emitter);
void ParticleEmitter_DeleteAll(int32_t system);
bool ParticleEmitter_Exists(int32_t system, int32_t emitter);
void ParticleEmitter_Clear(int32_t system, int32_t emitter);
void ParticleEmitter_SetRegion(int32_t system, int32_t emitter, float xMin, float xMax, float yMin, float yMax,
                               int32_t shape, int32_t distribution);
// Prints a console line for a bad system or emitter index.
void ParticleEmitter_SetStream(int32_t system, int32_t emitter, int32_t type, int32_t count);

// Creation: console lines for a bad system or type (the type line once per particle of a burst).
float Particle_RandomRange(float min, float max, int32_t distribution);
void ParticleSystem_CreateParticles(int32_t system, float x, float y, int32_t type, int32_t count);
void ParticleSystem_CreateParticlesColour(int32_t system, float x, float y, int32_t type, uint32_t colour, int32_t count);
void ParticleEmitter_Burst(int32_t system, int32_t emitter, int32_t type, int32_t count);

// Simulation: one step of a system, and of every system with automatic update (the end-step pass).
void ParticleSystem_Update(int32_t system);
void ParticleSystem_UpdateAll();

// Drawing, whatever the automatic draw flag; and the room draw pass's depth walk over the systems that
// draw automatically (-1e9 stands for none).
void ParticleSystem_Draw(int32_t system);
void ParticleSystem_DrawIfAutomatic(int32_t system);
double ParticleSystem_MaxDepth();
double ParticleSystem_NextDepthBelow(double depth);
void ParticleSystem_DrawAtDepth(double depth);
// The shape textures (built-in images 1 to 14) and the white texture (image 0), made once the device runs.
void Particle_CreateTextures();

// Start-up (everything deleted) and shut-down (everything deleted, textures released).
void Particle_ResetAll();
void Particle_Shutdown();
