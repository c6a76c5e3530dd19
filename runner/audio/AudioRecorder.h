// Recording: the capture-device list, recorders on capture devices, and delivering what they captured.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t kAudioRecordingSubtype = 73;

// A recorder stops and closes its capture device as it goes.
struct AudioRecorder {
    AudioRecorder() = default;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;
    ~AudioRecorder();

    int32_t sampleRate = 16000;
    int32_t format = 0x1101; // AL_FORMAT_MONO16
    std::string deviceName;
    bool recording = false;
    void* device = nullptr;  // the capture device
};

// The capture operations; OpenAL's unless a test installed its own.
struct AudioCaptureOps {
    const char* (*deviceNames)();   // NUL-terminated names ended by an empty one
    void* (*open)(const char* name, int32_t rate, int32_t format, int32_t samples);
    void (*start)(void* device);
    void (*stop)(void* device);
    void (*close)(void* device);
    int32_t (*waiting)(void* device); // samples ready
    void (*capture)(void* device, void* out, int32_t samples);
};
// Test seam: null puts OpenAL's capture back.
void AudioRecorder_SetCaptureTestSeam(const AudioCaptureOps* ops);

int32_t Audio_EnumerateRecorders();
int32_t Audio_GetRecorderInfo(int32_t device);
int32_t Audio_StartRecording(int32_t device);
int32_t Audio_StopRecording(int32_t recorder);
// The frame's delivery: a recorder with more than 0.1 s waiting posts it in a new buffer.
void Audio_DeliverRecordings();
// Stops and closes every recorder (the engine's reset).
void Audio_CloseRecorders();
