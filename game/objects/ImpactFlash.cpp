// The impact flashes' showing and ending.
#include "game/objects/ImpactFlash.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Keeps a sound emitter alive inside a flash until its sound has ended, since freeing the emitter
// would cut the sound off. Shown and SoundOut may come in either order; the later one ends the
// flash.
VARIABLES(s_emit);
SCRIPTS(setup_audio);

namespace impact_flash {

void Start()
{
    FILE_NAMES(s_emit);
    setup_audio(0, 0);
}

void Shown()
{
    FILE_NAMES(s_emit);
    if (!visible) return;
    visible = false;
    image_speed = 0;
    // A running alarm means a sound is still playing, so the hidden flash waits for SoundOut.
    if (alarm[0] <= 0) instance_destroy();
}

void SoundOut()
{
    FILE_NAMES(s_emit);
    s_emit = owned::FreeSoundEmitter(s_emit);
    if (!visible) instance_destroy();
}

void Free()
{
    FILE_NAMES(s_emit);
    s_emit = owned::FreeSoundEmitter(s_emit);
}

namespace {
// Steps until a sound started now has played out; 1 for none.
Value StepsFor(const Value& sound)
{
    if (sound == noone) return 1;
    // Half a second at a room speed of 60 gives 31 steps.
    return ceil(audio_sound_length(sound) * room_speed) + 1;
}
} // namespace

void HandOver(const Value& flash, const Value& emitter, const Value& sound)
{
    FILE_NAMES(s_emit);
    // The old emitter goes first, as the next line overwrites its only handle here.
    of(flash)[s_emit] = owned::FreeSoundEmitter(of(flash)[s_emit]);
    of(flash)[s_emit] = emitter;
    of(flash)[alarm][0] = StepsFor(sound);
}

void HoldFor(const Value& flash, const Value& sound)
{
    FILE_NAMES(s_emit);
    if (!instance_exists(flash)) return;
    Value steps = StepsFor(sound);
    // The wait is only ever lengthened, so a shorter sound cannot cut off a longer one.
    if (of(flash)[alarm][0] < steps) of(flash)[alarm][0] = steps;
}

Value KeepSound(const Value& emitter, const Value& sound)
{
    FILE_NAMES(s_emit);
    Value keeper = instance_create(x, y, obj_Bullet_Impact);
    of(keeper)[visible] = false;
    HandOver(keeper, emitter, sound);
    return keeper;
}

} // namespace impact_flash
