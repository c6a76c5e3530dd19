// Audio test support: a loopback OpenAL device the tests render from, a game file of sounds, tones,
// console capture, and bounded waits for the streaming threads.
#pragma once
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/OggThread.h"
#include "runner/audio/SoundHardware.h"
#include "runner/core/Console.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/instance/AsyncRequests.h"
#include "tools/datafile/DataFileWriter.h"
#include "tools/datafile/SoundChunkWriter.h"
#include "tools/datafile/ToneWriter.h"

namespace audiotest {

constexpr int32_t kRate = 22050; // the loopback device's rate: tones at it play sample for sample

// The console lines of the test, with whether each came from the test's own (main) thread.
class ConsoleLines {
public:
    ConsoleLines() : main_(std::this_thread::get_id())
    {
        Console_SetListenerTestSeam([](const char* text, void* user) { static_cast<ConsoleLines*>(user)->Add(text); }, this);
    }
    ~ConsoleLines() { Console_SetListenerTestSeam(nullptr, nullptr); }
    std::string text()
    {
        std::lock_guard<std::mutex> g(m_);
        return text_;
    }
    bool has(const std::string& s) { return text().find(s) != std::string::npos; }
    size_t count(const std::string& s)
    {
        std::string t = text();
        size_t n = 0;
        for (size_t at = t.find(s); at != std::string::npos; at = t.find(s, at + 1)) ++n;
        return n;
    }
    bool allOnMainThread()
    {
        std::lock_guard<std::mutex> g(m_);
        return offMain_ == 0;
    }
    void clear()
    {
        std::lock_guard<std::mutex> g(m_);
        text_.clear();
    }

private:
    void Add(const char* s)
    {
        std::lock_guard<std::mutex> g(m_);
        text_ += s;
        if (std::this_thread::get_id() != main_) ++offMain_;
    }
    std::thread::id main_;
    std::mutex m_;
    std::string text_;
    int offMain_ = 0;
};

// Polls `done` every millisecond for at most `seconds`; the tests never wait longer.
inline bool WaitFor(const std::function<bool()>& done, double seconds = 3.0)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A loopback device (stereo 16-bit at kRate) whose context the engine starts on.
class Loopback {
public:
    Loopback()
    {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device_ = open ? open(nullptr) : nullptr;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                     ALC_FREQUENCY, kRate, ALC_MONO_SOURCES, 255, 0};
        context_ = device_ ? alcCreateContext(device_, attributes) : nullptr;
    }
    ~Loopback()
    {
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }
    bool ok() const { return context_ != nullptr && render_ != nullptr; }
    ALCcontext* context() const { return context_; }
    // Renders `frames` stereo frames; answers them interleaved.
    std::vector<int16_t> render(int32_t frames)
    {
        std::vector<int16_t> out(size_t(frames) * 2);
        render_(device_, out.data(), frames);
        return out;
    }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

// A game file's SOND and AUDO, read straight into the engine.
struct SoundFile {
    std::vector<uint8_t> bytes;
    AudioChunk sond, audo;
};

inline SoundFile BuildSounds(const std::vector<datafile::SoundDef>& sounds, const std::vector<datafile::AudioEntryDef>& entries)
{
    datafile::DataFileWriter w;
    datafile::writeSoundChunk(w, sounds);
    datafile::writeAudioChunk(w, entries);
    SoundFile f;
    f.bytes = w.build();
    // Walk the FORM's chunks for the two bodies.
    size_t at = 8;
    while (at + 8 <= f.bytes.size()) {
        std::string tag(reinterpret_cast<const char*>(&f.bytes[at]), 4);
        uint32_t size = uint32_t(f.bytes[at + 4]) | uint32_t(f.bytes[at + 5]) << 8 | uint32_t(f.bytes[at + 6]) << 16 |
                        uint32_t(f.bytes[at + 7]) << 24;
        AudioChunk c{f.bytes.data(), f.bytes.size(), at + 8, size};
        if (tag == "SOND") f.sond = c;
        if (tag == "AUDO") f.audo = c;
        at += 8 + size;
    }
    return f;
}

inline bool LoadSounds(const SoundFile& f)
{
    return Audio_Load(f.sond) && Audio_WAVs(f.audo, f.bytes.data(), f.bytes.size(), 0);
}

// Engine on a loopback context (or on no device at all with `noDevice`), torn down after each test.
class AudioTest : public ::testing::Test {
protected:
    void StartEngine(bool noAudio = false, bool noDevice = false)
    {
        if (!noDevice) {
            ASSERT_TRUE(loopback_.ok());
        }
        SoundHardware_TestSeam_ProvideContext(true, noDevice ? nullptr : loopback_.context());
        Sound_StartHardware(noAudio, true);
    }
    void TearDown() override
    {
        Sound_ResetPass();
        SoundHardware_TestSeam_ProvideContext(false, nullptr);
    }
    // The stream channel of a source (its thread started).
    SOggChannel* Channel(int32_t source) { return COggAudio_FindChannel(source); }
    bool ChannelActive(int32_t source)
    {
        int32_t channel = 0;
        COggThread* thread = COggAudio_GetThread(source, &channel);
        return thread && thread->ChannelActive(channel);
    }
    // The cycles the source's streaming thread has begun.
    uint32_t StreamCycles(int32_t source)
    {
        int32_t channel = 0;
        COggThread* thread = COggAudio_GetThread(source, &channel);
        if (!thread) return 0;
        std::lock_guard<std::mutex> guard(thread->lock);
        return thread->cycles;
    }
    // What a failed render needs to be read: the channel and its source's queue; what its thread logged is
    // printed to the console as the message is made.
    std::string StreamState(int32_t source)
    {
        ALint state = 0, queued = 0, processed = 0;
        ALuint s = g_Audio.sources[size_t(source)];
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        alGetSourcei(s, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(s, AL_BUFFERS_PROCESSED, &processed);
        const char* names[] = {"initial", "playing", "paused", "stopped"};
        bool known = state >= AL_INITIAL && state <= AL_STOPPED;
        std::string text = std::string("channel ") + (ChannelActive(source) ? "active" : "idle") + ", source " +
                           (known ? names[state - AL_INITIAL] : "in no state") + ", " + std::to_string(queued) +
                           " buffers queued, " + std::to_string(processed) + " processed";
        int32_t channel = 0;
        if (COggThread* thread = COggAudio_GetThread(source, &channel)) thread->FlushLog();
        return text;
    }
    // Renders 10 ms at a time from the moment the stream plays, each render once the streaming thread has
    // refilled what the last one used up. The loopback device moves only as it is rendered, so these waits
    // change nothing of what it plays: they only give the thread its time. A render that did not wait for
    // the start would hear the thread's scheduling (under load a thread can wait longer than a short bound
    // for its turn, and the tone would begin that many renders late), and one that did not wait for the
    // refills would hear the queue run dry. The bound only ends a thread that never answers.
    std::vector<int16_t> RenderStreamed(int32_t source, double seconds)
    {
        constexpr double kStreamAnswer = 20.0;
        std::vector<int16_t> all;
        ALuint s = g_Audio.sources[size_t(source)];
        WaitFor([&] {
            ALint state = 0, queued = 0;
            alGetSourcei(s, AL_SOURCE_STATE, &state);
            alGetSourcei(s, AL_BUFFERS_QUEUED, &queued);
            return (state == AL_PLAYING && queued > 0) || !ChannelActive(source);
        }, kStreamAnswer);
        int32_t chunks = int32_t(seconds * 100);
        for (int32_t i = 0; i < chunks; ++i) {
            // With both blocks queued and unplayed the render goes on at once; with one, only once the thread
            // has been round a whole cycle since (it queues the next block then, unless the stream has ended):
            // rendered faster than it plays, the one block left could otherwise run dry before the thread woke.
            uint32_t since = StreamCycles(source);
            WaitFor([&] {
                ALint processed = 0, queued = 0;
                alGetSourcei(s, AL_BUFFERS_PROCESSED, &processed);
                alGetSourcei(s, AL_BUFFERS_QUEUED, &queued);
                return (processed == 0 && (queued >= 2 || StreamCycles(source) >= since + 2)) || !ChannelActive(source);
            }, kStreamAnswer);
            std::vector<int16_t> part = loopback_.render(kRate / 100);
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
    Loopback loopback_;
};

// Frames of a stereo render whose left sample is louder than `floor`: first and last such frame.
inline std::pair<int64_t, int64_t> LoudSpan(const std::vector<int16_t>& stereo, int floor = 500)
{
    int64_t first = -1, last = -1;
    for (size_t f = 0; f < stereo.size() / 2; ++f)
    {
        if (std::abs(stereo[2 * f]) <= floor) continue;
        if (first < 0) first = int64_t(f);
        last = int64_t(f);
    }
    return {first, last};
}

// The posted asynchronous events in delivery order, and their maps' entries.
struct Posted {
    int32_t subtype, map, buffer;
};
inline std::vector<Posted> PostedEvents()
{
    std::vector<Posted> out;
    for (HTTP_REQ_CONTEXT* r = Async_FirstRequest(); r; r = r->next)
        if (r->onComplete == Async_PostedEventComplete && r->userData) {
            auto* e = static_cast<PostedEvent*>(r->userData);
            out.push_back({e->subtype, e->map, e->buffer});
        }
    return out;
}
inline const ScriptValue* MapValue(int32_t map, const char* key)
{
    CDS_Map* m = DS_GetMap(map);
    if (!m) return nullptr;
    ScriptValue k = Value_MakeUndefined();
    Value_InitString(&k, key);
    MapEntry* e = m->Find(&k);
    Value_Free(&k);
    return e ? &e->value : nullptr;
}
inline double MapReal(int32_t map, const char* key)
{
    const ScriptValue* v = MapValue(map, key);
    return v && v->Kind() == VALUE_REAL ? v->real : NAN;
}
inline std::string MapText(int32_t map, const char* key)
{
    const ScriptValue* v = MapValue(map, key);
    return v && v->Kind() == VALUE_STRING && v->str ? v->str->text : "";
}

// Peak left-channel amplitude of a render.
inline int PeakLeft(const std::vector<int16_t>& stereo, size_t skipFrames = 0)
{
    int peak = 0;
    for (size_t f = skipFrames; f < stereo.size() / 2; ++f) peak = std::max(peak, std::abs(int(stereo[2 * f])));
    return peak;
}

} // namespace audiotest
