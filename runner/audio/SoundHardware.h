// The sound back end: opens the OpenAL device and context at the sounds prepare step, starts the audio
// engine on it, drives it once per frame (SoundTick) and releases everything at the end of the run.
#pragma once
#include <AL/alc.h>

#include <memory>

struct SoundHardware {
    float masterVolume = 1.0f;
    bool started = false;
    bool ownsContext = false; // alutInit made the context (else a test provided it)

    void Init();
    void Quit();
    void Tick();
};

// The device's owner (`g_Audio.hardware`): letting a device go, by Sound_StopHardware or by the record
// assigned fresh, quits it first while the record still names it, so that the engine's shut-down the quit
// runs finds the device and the tables as they were. The process's end frees it without the quit: the exit
// handler Sound_StartHardware installs has stopped it by then.
struct SoundDevice {
    std::unique_ptr<SoundHardware> owned;

    SoundDevice() = default;
    SoundDevice(SoundDevice&&) noexcept = default;
    SoundDevice& operator=(SoundDevice&& other) noexcept;
    ~SoundDevice() = default;
    void Stop();
    SoundHardware* get() const { return owned.get(); }
    SoundHardware* operator->() const { return owned.get(); }
    explicit operator bool() const { return owned != nullptr; }
};

// The sounds prepare step: the back end, then the engine. `noAudio` is "-noaudio"; `engineFlag` the
// options' audio-engine bit.
void Sound_StartHardware(bool noAudio, bool engineFlag);
// The end of the run: the engine's shut-down (its threads joined), then the device and context.
void Sound_StopHardware();
// Once per frame from the main loop.
void SoundTick();
SoundHardware* Sound_Hardware(); // null before the start and after the stop

// Test seam: the next starts use this context (already made current by the test, or null for a run
// with no device) instead of opening the default device. Installed only by tests; `use` false removes it.
void SoundHardware_TestSeam_ProvideContext(bool use, ALCcontext* context);
// On a machine with no sound cards (no `cards` folder, /dev/snd), the sound library is told not to try
// its ALSA back-end, whose system library would fill the console with its own errors; a driver list the
// user gave (ALSOFT_DRIVERS) wins. True when it was told.
bool SoundHardware_SkipMissingCards(const char* cards);

// Per-pass reset: `g_Audio` assigned fresh, which stops the back end and empties the sound tables, the
// streams' threads joined (AudioState.h), then the media control strings' state; the next voice id is kept.
void Sound_ResetPass();
