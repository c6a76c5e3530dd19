// Recording the frame input to a file ("-record") and replaying it ("-playback"): one 3034-byte frame per step.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

constexpr int32_t IO_RECORD_FRAME_BYTES = 3034;

// Closes the recording or playback file.
struct RecordingFileClose {
    void operator()(FILE* file) const { std::fclose(file); }
};

// The open file: written every step while recording, read every step while playing back.
struct InputRecording {
    std::unique_ptr<FILE, RecordingFileClose> file;
    bool record = false, playback = false;
};

// Opens the file the command line named ("w+b" to record, "rb" to play back; playback wins).
void IO_OpenRecording();
void IO_CloseRecording();
bool IO_Recording();
bool IO_PlayingBack();
// Appends the frame state and flushes the file.
void IO_RecordFrame();
// Reads one frame into the frame state; at the end of the file nothing is read.
void IO_PlaybackFrame();
