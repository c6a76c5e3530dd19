// Recording and replaying the frame input, one fixed-size little-endian frame per step.
#include "runner/input/InputRecord.h"

#include "runner/core/Console.h"
#include "runner/files/PlainFile.h"
#include "runner/input/Input.h"
#include "runner/input/InputState.h"
#include "runner/core/ProcessState.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// Writes or reads the fields in file order; one routine for both keeps the two layouts the same.
class FrameCodec {
public:
    // The codec borrows the buffer and has no length to check against, so the caller must supply
    // room for every field it puts or gets.
    explicit FrameCodec(uint8_t* bytes) : p_(bytes) {}
    template <typename T>
    void Put(T v)
    {
        // The low byte goes first whatever the machine's own byte order. An int32_t of -2 is
        // written as FE FF FF FF.
        for (size_t i = 0; i < sizeof(T); ++i) *p_++ = uint8_t(uint64_t(v) >> (8 * i));
    }
    template <typename T>
    T Get()
    {
        uint64_t v = 0;
        // Each byte is widened before the shift, and the cast to T at the end brings the sign
        // back: FE FF FF FF read as int32_t is -2 again.
        for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(*p_++) << (8 * i);
        return T(v);
    }
    void PutBytes(const void* data, size_t n)
    {
        std::memcpy(p_, data, n);
        p_ += n;
    }
    void GetBytes(void* data, size_t n)
    {
        std::memcpy(data, p_, n);
        p_ += n;
    }
    void PutFlags(const bool* flags, size_t n)
    {
        for (size_t i = 0; i < n; ++i) *p_++ = flags[i] ? 1 : 0;
    }
    void GetFlags(bool* flags, size_t n)
    {
        for (size_t i = 0; i < n; ++i) flags[i] = *p_++ != 0;
    }

private:
    uint8_t* p_;
};

// DecodeFrame must take the fields in this same order with the same widths. Nothing in the frame
// marks where a field starts, so a change to one side shifts everything after it on the other.
void EncodeFrame(uint8_t* bytes)
{
    const IOKeys& in = g_Input.io.frame;
    const IOState& ev = g_Input.io;
    FrameCodec c(bytes);
    c.Put<uint16_t>(in.lastChar);
    // The text takes IO_TEXT_LIMIT + 1 units however short it is, with zeros after its end, which
    // keeps the frame size fixed.
    for (int32_t i = 0; i <= IO_TEXT_LIMIT; ++i) c.Put<uint16_t>(size_t(i) < in.typed.size() ? uint16_t(in.typed[size_t(i)]) : 0);
    c.Put<int32_t>(in.lastKey);
    c.Put<int32_t>(in.heldKey);
    c.PutBytes(ev.keyHeld, IO_KEY_COUNT);
    c.PutBytes(ev.keyReleased, IO_KEY_COUNT);
    c.PutBytes(ev.keyPressed, IO_KEY_COUNT);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) c.Put<int32_t>(in.mouseLastButton[d]);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) c.Put<int32_t>(in.mouseButton[d]);
    for (auto* flag : {IO_FrameButtonDown, IO_FrameButtonReleased, IO_FrameButtonPressed})
        for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d)
            for (int32_t b = 1; b <= IO_BUTTON_COUNT; ++b) c.Put<uint8_t>(flag(d, b) ? 1 : 0);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) c.Put<uint8_t>(IO_FrameWheelUp(d) ? 1 : 0);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) c.Put<uint8_t>(IO_FrameWheelDown(d) ? 1 : 0);
    c.Put<int32_t>(g_Input.io.cursorScreenX);
    c.Put<int32_t>(g_Input.io.cursorScreenY);
    c.Put<int32_t>(g_Input.io.mouseX);
    c.Put<int32_t>(g_Input.io.mouseY);
}

void DecodeFrame(uint8_t* bytes)
{
    IOKeys& in = g_Input.io.frame;
    IOState& ev = g_Input.io;
    FrameCodec c(bytes);
    in.lastChar = c.Get<uint16_t>();
    in.typed.clear();
    bool ended = false;
    // The loop runs on after the text has ended, because the unused units must be consumed before
    // lastKey can be read. Once set, ended stays set, so nothing after the first zero is kept, and
    // the last unit is dropped even if it is not zero.
    for (int32_t i = 0; i <= IO_TEXT_LIMIT; ++i) {
        uint16_t unit = c.Get<uint16_t>();
        ended |= unit == 0 || i == IO_TEXT_LIMIT;
        if (!ended) in.typed.push_back(char16_t(unit));
    }
    in.lastKey = c.Get<int32_t>();
    in.heldKey = c.Get<int32_t>();
    c.GetBytes(ev.keyHeld, IO_KEY_COUNT);
    c.GetBytes(ev.keyReleased, IO_KEY_COUNT);
    c.GetBytes(ev.keyPressed, IO_KEY_COUNT);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) in.mouseLastButton[d] = c.Get<int32_t>();
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) in.mouseButton[d] = c.Get<int32_t>();
    // The accessors give back references, so the loop that reads the flags while recording can
    // assign them here.
    for (auto* flag : {IO_FrameButtonDown, IO_FrameButtonReleased, IO_FrameButtonPressed})
        for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d)
            for (int32_t b = 1; b <= IO_BUTTON_COUNT; ++b) flag(d, b) = c.Get<uint8_t>() != 0;
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) IO_FrameWheelUp(d) = c.Get<uint8_t>() != 0;
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) IO_FrameWheelDown(d) = c.Get<uint8_t>() != 0;
    g_Input.io.cursorScreenX = c.Get<int32_t>();
    g_Input.io.cursorScreenY = c.Get<int32_t>();
    // One recorded position feeds both the general mouse fields and those of device 0.
    g_Input.io.mouseX = g_Input.io.deviceX[0] = c.Get<int32_t>();
    g_Input.io.mouseY = g_Input.io.deviceY[0] = c.Get<int32_t>();
}

InputRecording& Recording() { return g_Input.devices.recording; }

} // namespace

// Any earlier file is closed first. Afterwards a flag is set only if its file is really open, so
// IO_Recording and IO_PlayingBack can be trusted without looking at the file.
void IO_OpenRecording()
{
    IO_CloseRecording();
    const RunnerOptions& line = g_Process.options;
    InputRecording& r = Recording();
    r.playback = line.playback && !line.playbackFile.empty();
    r.record = line.record && !line.recordFile.empty() && !r.playback; // playback wins
    if (!r.record && !r.playback) return;
    if (r.playback) {
        // Only a plain file is played back: a pipe or a device would hold the start (or every step) waiting.
        PlainFileRefusal why = PlainFileRefusal::None;
        int fd = PlainFile_Open(line.playbackFile, true, &why);
        // On success the stream owns the descriptor and fclose closes it too. If fdopen fails, the
        // descriptor is still ours, hence the close on the next line.
        if (fd >= 0) r.file.reset(fdopen(fd, "rb"));
        if (fd >= 0 && !r.file) close(fd);
        if (why == PlainFileRefusal::NotPlain)
            Console_Output("Playback file %s is not a plain file; there is no playback\n", line.playbackFile.c_str());
    } else {
        // This mode empties an existing file of that name.
        r.file.reset(std::fopen(line.recordFile.c_str(), "w+b"));
    }
    if (!r.file) {
        r.record = r.playback = false;
        return;
    }
    // Buffering has to be set before the first read or write on the stream. Without a buffer, each
    // frame goes straight to or from the file.
    std::setvbuf(r.file.get(), nullptr, _IONBF, 0);
}

void IO_CloseRecording()
{
    // Replacing the record destroys the old file pointer, which closes the file through
    // RecordingFileClose, and clears both flags. With nothing open this has no effect, so it may
    // be called at any time.
    Recording() = InputRecording{};
}

bool IO_Recording() { return Recording().record; }
bool IO_PlayingBack() { return Recording().playback; }

void IO_RecordFrame()
{
    if (!Recording().record || !Recording().file) return;
    uint8_t bytes[IO_RECORD_FRAME_BYTES];
    EncodeFrame(bytes);
    std::fwrite(bytes, 1, sizeof bytes, Recording().file.get());
    std::fflush(Recording().file.get());
}

void IO_PlaybackFrame()
{
    if (!Recording().playback || !Recording().file) return;
    uint8_t bytes[IO_RECORD_FRAME_BYTES];
    // Past the end every frame is empty: keys held in the last recorded frame do not stay down.
    if (std::fread(bytes, 1, sizeof bytes, Recording().file.get()) != sizeof bytes) {
        IO_Clear();
        return;
    }
    DecodeFrame(bytes);
}
