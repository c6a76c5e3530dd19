// The hardware-sound table: OpenAL samples made by freealut from whole sound files, four sources each,
// with volumes that change in equal steps over a number of frames.
#include <AL/alut.h>

#include <algorithm>
#include <cstring>

#include "runner/audio/AudioState.h"
#include "runner/instance/EventRoom.h"
#include "runner/audio/SoundHardware.h"
#include "runner/audio/WaveImage.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/audio/legacy/Mp3Music.h"
#include "runner/core/Console.h"

namespace {

// Plays the older layer's sounds by hardware id, sending music names on to the music functions and
// everything else to OpenAL sources. Loading reserves a table entry, and its index is the id that
// the play, stop, test and volume calls take. A volume call only records a step and a count;
// Sound_StepHardwareVolumes later applies them to samples, while music keeps its own pair in
// g_Audio.music. The master volume multiplies the sample's own volume whenever a gain is set.
float MasterVolume()
{
    SoundHardware* h = Sound_Hardware();
    return h ? h->masterVolume : 1.0f;
}

// Reading an error also clears it in both libraries, so a report here covers what happened since
// the last read.
void ReportError()
{
    if (ALenum e = alGetError(); e != AL_NO_ERROR) Console_Output("AL Error : %08x(%d)\n", unsigned(e), int(e));
    if (ALenum e = alutGetError(); e != ALUT_ERROR_NO_ERROR) Console_Output("ALUT Error : %s\n", alutGetErrorString(e));
}

std::unique_ptr<HardwareSample> LoadSample(const uint8_t* data, size_t size)
{
    // A null result is normal, not fatal: the caller keeps the entry with an empty sample, and
    // later calls on that id find nothing to play.
    if (g_Audio.disabled || !data || !Audio_WaveImageFits(data, size)) return nullptr;
    ALuint buffer = alutCreateBufferFromFileImage(data, ALsizei(size));
    if (ALenum e = alutGetError(); e != ALUT_ERROR_NO_ERROR) {
        Console_Output("ALUT error on load %08x(%d) : %s\n", unsigned(e), int(e), alutGetErrorString(e));
        return nullptr;
    }
    if (ALenum e = alGetError(); e != AL_NO_ERROR) {
        Console_Output("AL error on load %08x(%d)\n", unsigned(e), int(e));
        return nullptr;
    }
    auto s = std::make_unique<HardwareSample>();
    s->buffer = buffer;
    // The four sources share one buffer, so overlapping plays of a sound need no second copy of
    // its data.
    alGenSources(4, s->sources);
    ReportError();
    for (ALuint source : s->sources) {
        alSourcei(source, AL_BUFFER, ALint(buffer));
        ReportError();
    }
    return s;
}

// Null covers three cases alike: an id out of range, a music entry, and an entry whose sample
// failed to load.
HardwareSample* SampleOf(int32_t id)
{
    if (id < 0 || size_t(id) >= g_Audio.legacy.hardware.size()) return nullptr;
    return g_Audio.legacy.hardware[size_t(id)].sample.get();
}

bool SamplePlaying(const HardwareSample* s)
{
    for (ALuint source : s->sources) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}

bool EndsWith(const std::string& s, const char* tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The sound is the music playing now.
bool IsCurrentMusic(const std::string& name) { return !g_Audio.music.current.empty() && g_Audio.music.current == name; }

// Steps per change: 1000 / frames per second milliseconds a frame, at least one frame.
int32_t Steps(int32_t milliseconds)
{
    int32_t fps = Event_RoomFrameRate();
    if (fps <= 0) fps = 30;
    // At 30 frames per second a frame counts as 33 ms, so 500 ms gives 15 steps. The lower bound
    // of 1 keeps the next division valid above 1000 frames per second.
    int32_t perFrame = std::max(1000 / fps, 1);
    return std::max(milliseconds / perFrame, 1);
}

} // namespace

// Takes the first entry not in use, or grows the table by one. Growth can move the entries, so
// callers keep the index and not a reference.
int32_t Sound_AllocHardwareEntry(int32_t kind)
{
    auto& table = g_Audio.legacy.hardware;
    size_t at = 0;
    while (at < table.size() && table[at].inUse) ++at;
    if (at == table.size()) table.emplace_back();
    table[at].inUse = true;
    // Both music kinds are stored as 1, which is the value the volume code tests for.
    table[at].kind = kind == 3 ? 1 : kind;
    table[at].sample.reset();
    return int32_t(at);
}

int32_t Sound_LoadWave(const uint8_t* data, size_t size, int32_t kind)
{
    int32_t id = Sound_AllocHardwareEntry(kind);
    // A music entry keeps a null sample; its id exists so that volume calls can be directed to the
    // music.
    if (g_Audio.legacy.hardware[size_t(id)].kind != 1) g_Audio.legacy.hardware[size_t(id)].sample = LoadSample(data, size);
    return id;
}

void Sound_PlayHardware(const std::string& fileName, int32_t id, bool loop)
{
    if (g_Audio.disabled) return;
    // The name is tested before the id because music has no sample to find. The comparison is
    // case-sensitive, so "A.MP3" goes on to the sample path.
    if (EndsWith(fileName, ".mp3")) return Music_PlayMP3(fileName, loop);
    if (EndsWith(fileName, ".mid") || EndsWith(fileName, ".midi")) return Music_PlayMIDI(fileName, loop);
    HardwareSample* s = SampleOf(id);
    if (!s) return;
    ALuint source = s->sources[s->nextSource];
    s->nextSource = (s->nextSource + 1) % 4; // a fifth overlapping play restarts the oldest source
    // The gain is set afresh at each play, since volume steps skip sources that are not playing.
    alSourcef(source, AL_GAIN, s->volume * MasterVolume());
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
}

void Sound_StopHardwareSound(const std::string& fileName, int32_t id)
{
    if (g_Audio.disabled) return;
    // Music is recognised by name, as there is one music state for all ids.
    if (IsCurrentMusic(fileName)) return Music_Stop();
    if (HardwareSample* s = SampleOf(id)) alSourceStopv(4, s->sources);
}

bool Sound_HardwarePlaying(const std::string& fileName, int32_t id)
{
    if (g_Audio.disabled) return false;
    if (IsCurrentMusic(fileName)) return MP3_IsPlaying();
    HardwareSample* s = SampleOf(id);
    return s && SamplePlaying(s);
}

void Sound_StopAllHardware()
{
    if (g_Audio.disabled) return;
    for (HardwareSoundEntry& e : g_Audio.legacy.hardware)
        if (e.sample) alSourceStopv(4, e.sample->sources);
    Music_Stop();
}

void Sound_SetHardwareVolume(int32_t id, double volume, int32_t milliseconds)
{
    if (g_Audio.disabled || id < 0 || size_t(id) >= g_Audio.legacy.hardware.size()) return;
    int32_t steps = Steps(milliseconds);
    if (g_Audio.legacy.hardware[size_t(id)].kind == 1) { // the music mark
        // The step is the distance still to go divided by the count: from 1.0 to 0.25 in 15 steps
        // it is -0.05 a frame. A new call replaces a change still under way, starting from the
        // volume reached so far.
        g_Audio.music.step = float((volume - g_Audio.music.volume) / steps);
        g_Audio.music.stepsLeft = steps;
        return;
    }
    HardwareSample* s = SampleOf(id);
    if (!s) return;
    s->step = float((volume - s->volume) / steps);
    s->stepsLeft = steps;
}

void Sound_StepHardwareVolumes(float masterVolume)
{
    for (HardwareSoundEntry& e : g_Audio.legacy.hardware) {
        HardwareSample* s = e.inUse ? e.sample.get() : nullptr;
        // Entries with no change pending cost no OpenAL calls.
        if (!s || s->stepsLeft <= 0) continue;
        s->volume = std::clamp(s->volume + s->step, 0.0f, 1.0f);
        --s->stepsLeft;
        for (ALuint source : s->sources) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING) alSourcef(source, AL_GAIN, s->volume * masterVolume);
        }
    }
}

void Sound_FreeHardware()
{
    for (HardwareSoundEntry& e : g_Audio.legacy.hardware)
        if (e.sample) {
            // Sources are stopped and deleted before the buffer, because OpenAL refuses to delete
            // a buffer that is still attached to a source.
            alSourceStopv(4, e.sample->sources);
            alDeleteSources(4, e.sample->sources);
            alDeleteBuffers(1, &e.sample->buffer);
        }
    g_Audio.legacy.hardware.clear();
    // Discards any error left by the deletions, so that a later check does not report it as its
    // own.
    alGetError();
}
