// Device start-up with freealut (or a context a test provides), the engine's start and stop, SoundTick.
#include "runner/audio/SoundHardware.h"

#include "platform/mci/MciStrings.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/audio/OggThread.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/audio/legacy/Mp3Music.h"
#include "runner/core/Console.h"

namespace {
bool g_SeamInstalled = false; // kept: test seam
ALCcontext* g_SeamContext = nullptr; // kept: test seam

void ReportError()
{
    if (ALenum error = alGetError(); error != AL_NO_ERROR) Console_Output("AL Error : %08x(%d)\n", unsigned(error), int(error));
    if (ALenum error = alutGetError(); error != ALUT_ERROR_NO_ERROR) Console_Output("ALUT Error : %s\n", alutGetErrorString(error));
}
}

void SoundHardware_TestSeam_ProvideContext(bool use, ALCcontext* context)
{
    g_SeamInstalled = use;
    g_SeamContext = use ? context : nullptr;
}

bool SoundHardware_SkipMissingCards(const char* cards)
{
    if (access(cards, F_OK) == 0 || getenv("ALSOFT_DRIVERS")) return false;
    return setenv("ALSOFT_DRIVERS", "-alsa", 0) == 0;
}

void SoundHardware::Init()
{
    if (g_Audio.disabled) return;
    started = true;
    g_Audio.music.current.clear();
    if (g_SeamInstalled) {
        alcMakeContextCurrent(g_SeamContext);
        alutInitWithoutContext(nullptr, nullptr); // freealut's file-image buffers on the given context
        ownsContext = false;
    } else {
        int argc = 0;
        char empty[] = "";
        char* argv[] = {empty};
        SoundHardware_SkipMissingCards("/dev/snd");
        ownsContext = alutInit(&argc, argv) == AL_TRUE;
    }
    // Without a device every later OpenAL call fails: said once here, the game runs on without sound.
    g_Audio.noDevice = alcGetCurrentContext() == nullptr;
    if (g_Audio.noDevice) {
        alGetError();
        ALenum error = alutGetError();
        Console_Output("No sound device could be opened (%s): the game runs without sound\n",
                       error != ALUT_ERROR_NO_ERROR ? alutGetErrorString(error) : "no current context");
        return;
    }
    ReportError();
}

void SoundHardware::Quit()
{
    if (g_Audio.disabled || !started) return;
    Audio_Shutdown();
    Sound_FreeHardware();
    MP3_Stop();
    alutExit();
    alutGetError();
    if (!ownsContext && g_SeamInstalled) alcMakeContextCurrent(nullptr);
    started = false;
}

void SoundHardware::Tick()
{
    if (g_Audio.disabled) return;
    Audio_CheckError("SoundHardware::Tick");
    Sound_StepHardwareVolumes(masterVolume);
    Music_Tick();
}

void Sound_StartHardware(bool noAudio, bool engineFlag)
{
    // A process that ends without its shut-down (a fatal error) still joins the threads and closes the device.
    static bool stopAtExit = (std::atexit(Sound_StopHardware), true);
    (void)stopAtExit;
    Sound_StopHardware();
    g_Audio.disabled = noAudio;
    g_Audio.noDevice = false;
    g_Audio.engineFlag = engineFlag;
    g_Audio.hardware.owned = std::make_unique<SoundHardware>();
    g_Audio.hardware->Init();
    Sound_FreeHardware();
    Audio_Init(g_Audio.hardware.get());
}

SoundDevice& SoundDevice::operator=(SoundDevice&& other) noexcept
{
    if (this != &other) {
        Stop();
        owned = std::move(other.owned);
    }
    return *this;
}

void SoundDevice::Stop()
{
    if (!owned) return;
    owned->Quit();
    owned.reset();
}

void Sound_StopHardware() { g_Audio.hardware.Stop(); }

void SoundTick()
{
    if (g_Audio.disabled) return;
    if (g_Audio.hardware) g_Audio.hardware->Tick();
    Audio_Tick();
}

SoundHardware* Sound_Hardware() { return g_Audio.hardware.get(); }

void Sound_ResetPass()
{
    // The device stopped, the tables emptied and the streams' threads joined (even when no device started
    // them) as the fields are taken in turn; a channel count or a debug group a game set does not reach the
    // next pass.
    g_Audio = AudioState{};
    Mci_ResetPass(); // the CD device and the music's aliases a game opened are closed with it
}
