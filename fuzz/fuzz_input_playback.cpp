// Fuzzes the input playback file: frames read from a file of any bytes, then the frame state read back as
// game code reads it, keys and buttons looked up by the values the file gave.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "runner/input/Input.h"
#include "runner/input/InputRecord.h"
#include "runner/core/ProcessState.h"
#include "runner/input/InputState.h"

namespace {
// The file is made once per process, on the first call, and its one path serves every later input.
const std::string& PlaybackPath()
{
    static std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_playback_XXXXXX").string();
        int fd = mkstemp(pattern.data());
        if (fd < 0) abort();
        // Only the unique name is needed from here on: each input opens the file again with "wb",
        // which empties it first.
        close(fd);
        return std::string(pattern);
    }();
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8 * size_t(IO_RECORD_FRAME_BYTES)) return 0;
    FILE* file = fopen(PlaybackPath().c_str(), "wb");
    if (!file) abort();
    if (size) fwrite(data, 1, size, file);
    // Closing flushes the buffered bytes, so the playback reads the whole input from disk.
    fclose(file);
    g_Process.options.playback = true;
    g_Process.options.playbackFile = PlaybackPath();
    Input_Reset();
    IO_OpenRecording();
    // Volatile, so the compiler has to keep the sums built from the lookups below.
    volatile int32_t seen = 0;
    // One update more than there are whole frames: two and a half frames of input give three
    // updates, the last on the partial frame, and an empty file still gets one.
    for (size_t frame = 0; frame <= size / size_t(IO_RECORD_FRAME_BYTES); ++frame) {
        IO_Update();
        seen = seen + IO_KeyDown(IO_GetKey()) + IO_KeyPressed(IO_GetLastKey()) + IO_KeyReleased(IO_GetLastChar());
        // Devices -1, 3, 7 and 11.
        for (int32_t device = -1; device <= 11; device += 4) {
            seen = seen + IO_ButtonDown(IO_MouseButton(device), device) + IO_ButtonPressed(IO_MouseLastButton(device), device);
            seen = seen + IO_WheelUp(device) + IO_WheelDown(device) + IO_DeviceMouseX(device);
        }
        seen = seen + int32_t(IO_GetTyped().size()) + int32_t(std::string(IO_GetString()).size());
    }
    (void)seen;
    IO_CloseRecording();
    g_Process.options.playback = false;
    g_Process.options.playbackFile.clear();
    return 0;
}
