// Recorders: capture devices opened at 16 kHz mono 16-bit, their data posted each frame in new buffers.
#include "runner/audio/AudioRecorder.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncRequests.h"

namespace {
constexpr int32_t kBufferFast = 3;

// Filled by position, so the entries must keep the field order of AudioCaptureOps.
const AudioCaptureOps kOpenAl = {
    [] { return alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); },
    [](const char* name, int32_t rate, int32_t format, int32_t samples) -> void* {
        return alcCaptureOpenDevice(name, ALCuint(rate), ALCenum(format), ALCsizei(samples));
    },
    [](void* d) { alcCaptureStart(static_cast<ALCdevice*>(d)); },
    [](void* d) { alcCaptureStop(static_cast<ALCdevice*>(d)); },
    [](void* d) { alcCaptureCloseDevice(static_cast<ALCdevice*>(d)); },
    [](void* d) {
        // Starts at 0 so that a query which writes nothing counts as no samples waiting.
        ALCint samples = 0;
        alcGetIntegerv(static_cast<ALCdevice*>(d), ALC_CAPTURE_SAMPLES, 1, &samples);
        return int32_t(samples);
    },
    [](void* d, void* out, int32_t samples) { alcCaptureSamples(static_cast<ALCdevice*>(d), out, ALCsizei(samples)); },
};
const AudioCaptureOps* g_Ops = &kOpenAl; // kept: test seam (the capture device's calls)

AudioRecorder* RecorderAt(int32_t index)
{
    // Null for a slot emptied by a stop as well as for an index outside the table.
    return index >= 0 && size_t(index) < g_Audio.recorders.size() ? g_Audio.recorders[size_t(index)].get() : nullptr;
}

int32_t FindRecorder(const std::string& name)
{
    for (size_t i = 0; i < g_Audio.recorders.size(); ++i)
        if (g_Audio.recorders[i] && g_Audio.recorders[i]->deviceName == name) return int32_t(i);
    return -1;
}

}

AudioRecorder::~AudioRecorder()
{
    // The device is null when opening failed; there is nothing to stop or close then.
    if (!device) return;
    g_Ops->stop(device);
    g_Ops->close(device);
}

void AudioRecorder_SetCaptureTestSeam(const AudioCaptureOps* ops) { g_Ops = ops ? ops : &kOpenAl; }

// Rebuilds the list that device indices refer to. Audio_GetRecorderInfo and Audio_StartRecording
// read this copy, so until the first call they find no device.
int32_t Audio_EnumerateRecorders()
{
    g_Audio.recorderNames.clear();
    // The names lie one after another and an empty one ends them: "Mic", "Line", "" gives two
    // entries, the first step being 3 + 1 bytes. A null list gives none.
    for (const char* name = g_Ops->deviceNames(); name && *name; name += strlen(name) + 1)
        g_Audio.recorderNames.emplace_back(name);
    return int32_t(g_Audio.recorderNames.size());
}

int32_t Audio_GetRecorderInfo(int32_t device)
{
    int32_t count = int32_t(g_Audio.recorderNames.size());
    if (device < 0 || device > count) {
        Console_Output("audio_get_recorder_info: device %d not available\n", device);
        return -1;
    }
    // An index equal to the count gets its own message: with 2 names, 2 is reported here and 3 by
    // the test above. Both return -1.
    if (device == count) {
        Console_Output("audio_get_recorder_info: device %d no longer attached\n", device);
        return -1;
    }
    const char* none = nullptr;
    return DS_CreateMapFromList(5, "name", 0.0, g_Audio.recorderNames[size_t(device)].c_str(), "index", double(device), none,
                                "data_format", 4.0, none, "sample_rate", 16000.0, none, "channels", 0.0, none);
}

int32_t Audio_StartRecording(int32_t device)
{
    int32_t count = int32_t(g_Audio.recorderNames.size());
    if (device < 0 || device > count) {
        Console_Output("audio_start_recording: device %d out of range\n", device);
        return -1;
    }
    if (device == count) {
        Console_Output("audio_start_recording: device %d not available\n", device);
        return -1;
    }
    const std::string name = g_Audio.recorderNames[size_t(device)];
    // Recorders are matched by device name, not by index, because a new enumeration can change the
    // order of the list.
    int32_t slot = FindRecorder(name);
    if (slot >= 0 && g_Audio.recorders[size_t(slot)]->recording) {
        Console_Output("audio_start_recording: device %d already recording\n", device);
        return -1;
    }
    if (slot < 0) {
        auto& table = g_Audio.recorders;
        // The first empty slot is reused and the table grows only when there is none. With slot 0
        // taken and slot 1 empty, the new recorder gets 1.
        size_t free = 0;
        while (free < table.size() && table[free]) ++free;
        if (free == table.size()) table.emplace_back();
        auto r = std::make_unique<AudioRecorder>();
        r->deviceName = name;
        // Asks for a capture buffer of 32000 samples, which is 2 seconds at 16000 Hz.
        r->device = g_Ops->open(name.c_str(), r->sampleRate, r->format, 32000);
        Audio_CheckError("alcCaptureOpenDevice");
        if (!r->device) {
            Console_Output("audio_start_recording : Unable to open recording device '%s'\n", name.c_str());
            // The record goes away here with a null device, so its destructor makes no capture
            // calls; the empty slot stays for the next start.
            return -1;
        }
        table[free] = std::move(r);
        slot = int32_t(free);
    }
    AudioRecorder* r = g_Audio.recorders[size_t(slot)].get();
    g_Ops->start(r->device);
    Audio_CheckError("alcCaptureStart");
    r->recording = true;
    // The recorder's slot, not the device index. Audio_StopRecording takes this number and the
    // recording events carry it as channel_index.
    return slot;
}

int32_t Audio_StopRecording(int32_t recorder)
{
    AudioRecorder* r = RecorderAt(recorder);
    if (!r || !r->recording) {
        Console_Output("audio_stop_recording : recorder %d is not currently recording\n", recorder);
        return -1;
    }
    // Destroying the record stops and closes the device, so samples not yet delivered are lost.
    // The slot itself stays, which keeps the indices of the other recorders unchanged.
    g_Audio.recorders[size_t(recorder)].reset();
    return 0;
}

void Audio_DeliverRecordings()
{
    for (size_t i = 0; i < g_Audio.recorders.size(); ++i) {
        AudioRecorder* r = g_Audio.recorders[i].get();
        if (!r || !r->recording) continue;
        int32_t samples = g_Ops->waiting(r->device);
        // At 16000 Hz the limit is 1600: exactly 1600 samples keep waiting, 1601 are delivered.
        // The upper bound keeps the doubling below within 32 bits.
        if (samples <= r->sampleRate / 10 || samples > INT32_MAX / 2) continue;
        // Mono 16-bit samples take 2 bytes each, so 1601 samples need 3202 bytes.
        int32_t bytes = samples * 2;
        int32_t index = Buffer_Create(bytes, kBufferFast, 1);
        IBuffer* buffer = Buffer_Get(index);
        // Nothing has been captured yet at this point, so the samples stay in the device and the
        // next frame tries again.
        if (!buffer) continue;
        g_Ops->capture(r->device, buffer->data, samples);
        // The used size never exceeds the size the buffer really has.
        buffer->usedSize = bytes < buffer->size ? bytes : buffer->size;
        const char* none = nullptr;
        Async_PostEventWithBuffer(DS_CreateMapFromList(3, "buffer_id", double(index), none, "channel_index", double(i), none,
                                                       "data_len", double(bytes), none),
                                  index, kAudioRecordingSubtype);
    }
}

void Audio_CloseRecorders()
{
    g_Audio.recorders.clear();
    g_Audio.recorderNames.clear();
}
