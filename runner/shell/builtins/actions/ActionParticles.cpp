// Particle actions over the actions' own particle system and its 16 type and 16 emitter slots, and the CD
// actions.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include <cstdio>

#include "runner/audio/cd/CdAudio.h"
#include "runner/core/ErrorReport.h"
#include "runner/effects/Particles.h"
#include "runner/shell/ShellState.h"

using namespace actions;

namespace {

// Maps small slot numbers chosen by a game onto the handles of the particle engine, and forwards
// the CD actions. The system, type and emitter handles live in one shared state in g_Shell, where
// a negative handle means that nothing is held. Slot numbers are checked by SlotOk before they
// index a table; the system and the types are then made on first use, while an emitter must be
// created by its own action before it can burst or stream.
constexpr int32_t kLinearDistribution = 0;

// Returns a reference, so assignments through it change the shared state itself.
ActionParticleState& P() { return g_Shell.actionParticles; }

// A slot number outside the tables is reported and the action does nothing.
bool SlotOk(int32_t slot)
{
    if (slot >= 0 && slot < ACTION_PARTICLE_SLOTS) return true;
    // Two integers of at most 11 characters bring the text to 70 characters, so it fits whole;
    // snprintf would cut a longer one instead of overrunning the buffer.
    char message[96];
    std::snprintf(message, sizeof message, "Particle slot %d does not exist (slots are 0 to %d).", slot,
                  ACTION_PARTICLE_SLOTS - 1);
    Error_ReportRuntime(message, false);
    return false;
}

// Makes the system on first need and returns the same one afterwards, so actions work even if the
// game never ran action_partsyst_create.
int32_t System()
{
    if (P().system < 0) P().system = ParticleSystem_Create();
    return P().system;
}

// The slot's particle type, made when the slot holds none.
int32_t TypeOf(int32_t slot)
{
    // Called for its effect alone: the system exists before any type is made. The slot must
    // already have passed SlotOk, since it is used as an index without a test.
    System();
    if (P().types[slot] < 0) P().types[slot] = ParticleType_Create();
    return P().types[slot];
}

VEXA_BUILTIN(F_SystemCreate)
{
    float depth = F(args, 0);
    // An existing system is reused, so running the action again empties it and sets its depth
    // instead of adding a second one.
    int32_t system = System();
    ParticleSystem_Clear(system);
    ParticleSystem_SetDepth(system, depth);
    // With -1 in a slot, TypeOf makes a new type at the next use, and EmitterOf reports until
    // F_EmitterCreate has filled the slot again.
    for (int32_t i = 0; i < ACTION_PARTICLE_SLOTS; ++i) P().types[i] = P().emitters[i] = -1;
}
// The slots keep their numbers.
VEXA_BUILTIN(F_SystemDestroy)
{
    if (P().system >= 0) ParticleSystem_Delete(P().system);
    // Marks the system as gone, so the next call of System() makes a new one and F_SystemClear
    // does nothing until then.
    P().system = -1;
}
VEXA_BUILTIN(F_SystemClear)
{
    // Removes the particles only: the system, types and emitters stay usable. The system is not
    // created just to be cleared.
    if (P().system >= 0) ParticleSystem_ClearParticles(P().system);
}

VEXA_BUILTIN(F_TypeCreateOld)
{
    int32_t slot = I(args, 0), shape = I(args, 1);
    float sizeMin = F(args, 2), sizeMax = F(args, 3);
    int32_t c1 = I(args, 4), c2 = I(args, 5);
    if (!SlotOk(slot)) return;
    // A type already in the slot is reused and only the settings below are changed, so what other
    // actions set on it, such as life or gravity, is kept.
    int32_t type = TypeOf(slot);
    ParticleType_SetShape(type, shape);
    ParticleType_SetSize(type, sizeMin, sizeMax, 0, 0);
    ParticleType_SetColour2(type, c1, c2);
}
VEXA_BUILTIN(F_TypeCreate)
{
    int32_t slot = I(args, 0), shape = I(args, 1), sprite = I(args, 2);
    float sizeMin = F(args, 3), sizeMax = F(args, 4), sizeIncrement = F(args, 5);
    if (!SlotOk(slot)) return;
    int32_t type = TypeOf(slot);
    ParticleType_SetShape(type, shape);
    ParticleType_SetSprite(type, sprite, true, false, false);
    // The size increment comes from the game here, where F_TypeCreateOld fixes it at 0 and so
    // keeps particles at their starting size.
    ParticleType_SetSize(type, sizeMin, sizeMax, sizeIncrement, 0);
}
// Changing colours run from the first to the second; otherwise each particle takes a mix of the two.
VEXA_BUILTIN(F_TypeColour)
{
    int32_t slot = I(args, 0), changing = I(args, 1), c1 = I(args, 2), c2 = I(args, 3);
    float a1 = F(args, 4), a2 = F(args, 5);
    if (!SlotOk(slot)) return;
    int32_t type = TypeOf(slot);
    if (changing != 0) ParticleType_SetColour2(type, c1, c2);
    else ParticleType_SetColourMix(type, c1, c2);
    // Applies to both colour modes: the alpha runs from a1 to a2 even when the colours are mixed.
    ParticleType_SetAlpha2(type, a1, a2);
}
VEXA_BUILTIN(F_TypeLife)
{
    int32_t slot = I(args, 0), min = I(args, 1), max = I(args, 2);
    // TypeOf runs only after the slot has passed, because it indexes the table and may create a
    // type.
    if (SlotOk(slot)) ParticleType_SetLife(TypeOf(slot), min, max);
}
// Friction slows the particles down: it is the speed's negative increment.
VEXA_BUILTIN(F_TypeSpeed)
{
    int32_t slot = I(args, 0);
    float speedMin = F(args, 1), speedMax = F(args, 2), dirMin = F(args, 3), dirMax = F(args, 4), friction = F(args, 5);
    if (!SlotOk(slot)) return;
    int32_t type = TypeOf(slot);
    // A friction of 0.5 is passed as an increment of -0.5. A negative friction therefore makes the
    // particles accelerate.
    ParticleType_SetSpeed(type, speedMin, speedMax, -friction, 0);
    ParticleType_SetDirection(type, dirMin, dirMax, 0, 0);
}
VEXA_BUILTIN(F_TypeGravity)
{
    int32_t slot = I(args, 0);
    float amount = F(args, 1), direction = F(args, 2);
    if (SlotOk(slot)) ParticleType_SetGravity(TypeOf(slot), amount, direction);
}
VEXA_BUILTIN(F_TypeSecondary)
{
    int32_t slot = I(args, 0), stepSlot = I(args, 1), stepCount = I(args, 2), deathSlot = I(args, 3),
            deathCount = I(args, 4);
    // All three slots are tested before the type is touched, so one bad number leaves it
    // unchanged. Testing stops at the first bad slot, which gives a single report.
    if (!SlotOk(slot) || !SlotOk(stepSlot) || !SlotOk(deathSlot)) return;
    int32_t type = TypeOf(slot);
    // The step and death types are taken as their slots hold them, without TypeOf, so they should
    // be set up before this action. Only the first slot gets a type made for it.
    ParticleType_SetStep(type, stepCount, P().types[stepSlot]);
    ParticleType_SetDeath(type, deathCount, P().types[deathSlot]);
}

VEXA_BUILTIN(F_EmitterCreate)
{
    int32_t slot = I(args, 0), shape = I(args, 1);
    float xMin = F(args, 2), xMax = F(args, 3), yMin = F(args, 4), yMax = F(args, 5);
    if (!SlotOk(slot)) return;
    int32_t system = System();
    // Repeating the action for a filled slot keeps its emitter and moves or reshapes the region,
    // so a stream set on it stays with the same emitter.
    if (P().emitters[slot] < 0) P().emitters[slot] = ParticleEmitter_Create(system);
    ParticleEmitter_SetRegion(system, P().emitters[slot], xMin, xMax, yMin, yMax, shape, kLinearDistribution);
}
VEXA_BUILTIN(F_EmitterDestroy)
{
    int32_t slot = I(args, 0);
    // Destroying an empty slot is quietly ignored; only a number outside the tables is reported.
    if (!SlotOk(slot) || P().emitters[slot] < 0) return;
    ParticleEmitter_Delete(System(), P().emitters[slot]);
    // Without this the slot would go on offering a deleted emitter to F_EmitterBurst and
    // F_EmitterStream.
    P().emitters[slot] = -1;
}

// The emitter of the slot, or -1 after the message when the slot holds none.
int32_t EmitterOf(int32_t slot)
{
    // The caller must have checked the slot with SlotOk, and must test the result for -1 before
    // using it.
    if (P().emitters[slot] >= 0) return P().emitters[slot];
    Error_ReportRuntime("The particle emitter must first be created.", false);
    return -1;
}
VEXA_BUILTIN(F_EmitterBurst)
{
    int32_t slot = I(args, 0), typeSlot = I(args, 1), number = I(args, 2);
    if (!SlotOk(slot) || !SlotOk(typeSlot)) return;
    int32_t system = System(), emitter = EmitterOf(slot);
    // Emits number particles once, at the moment of the call. F_EmitterStream takes the same
    // arguments but stores them on the emitter as a continuing output.
    if (emitter >= 0) ParticleEmitter_Burst(system, emitter, P().types[typeSlot], number);
}
VEXA_BUILTIN(F_EmitterStream)
{
    int32_t slot = I(args, 0), typeSlot = I(args, 1), number = I(args, 2);
    if (!SlotOk(slot) || !SlotOk(typeSlot)) return;
    int32_t system = System(), emitter = EmitterOf(slot);
    if (emitter >= 0) ParticleEmitter_SetStream(system, emitter, P().types[typeSlot], number);
}

// The CD actions do not use the particle state; they pass straight to the CD layer, and the two
// questions turn its answer into a real 1 or 0.
VEXA_BUILTIN(F_CdPlay) { CD_Play(I(args, 0), I(args, 1)); }
VEXA_BUILTIN(F_CdStop) { CD_Stop(); }
VEXA_BUILTIN(F_CdPause) { CD_Pause(); }
VEXA_BUILTIN(F_CdResume) { CD_Resume(); }
VEXA_BUILTIN(F_CdPresent) { SetReal(result, CD_Present() ? 1 : 0); }
VEXA_BUILTIN(F_CdPlaying) { SetReal(result, CD_IsPlaying() ? 1 : 0); }

// Colour is registered under two spellings for one function. Counts include the slot:
// F_TypeSecondary reads args 0 to 4 and is listed with 5.
const BuiltinRegistration kParticleActions[] = {
    {"action_partsyst_create", F_SystemCreate, 1, 0},
    {"action_partsyst_destroy", F_SystemDestroy, 0, 0},
    {"action_partsyst_clear", F_SystemClear, 0, 0},
    {"action_parttype_create_old", F_TypeCreateOld, 6, 0},
    {"action_parttype_create", F_TypeCreate, 6, 0},
    {"action_parttype_color", F_TypeColour, 6, 0},
    {"action_parttype_colour", F_TypeColour, 6, 0},
    {"action_parttype_life", F_TypeLife, 3, 0},
    {"action_parttype_speed", F_TypeSpeed, 6, 0},
    {"action_parttype_gravity", F_TypeGravity, 3, 0},
    {"action_parttype_secondary", F_TypeSecondary, 5, 0},
    {"action_partemit_create", F_EmitterCreate, 6, 0},
    {"action_partemit_destroy", F_EmitterDestroy, 1, 0},
    {"action_partemit_burst", F_EmitterBurst, 3, 0},
    {"action_partemit_stream", F_EmitterStream, 3, 0},
    {"action_cd_play", F_CdPlay, 2, 0},
    {"action_cd_stop", F_CdStop, 0, 0},
    {"action_cd_pause", F_CdPause, 0, 0},
    {"action_cd_resume", F_CdResume, 0, 0},
    {"action_cd_present", F_CdPresent, 0, 0},
    {"action_cd_playing", F_CdPlaying, 0, 0},
};

} // namespace

ActionTable ActionParticle_Table() { return Action_MakeTable(kParticleActions); }
