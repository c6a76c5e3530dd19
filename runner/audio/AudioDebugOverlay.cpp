// Drawing the source lines and the sync-group panel through the overlay's canvas.
#include "runner/audio/AudioDebugOverlay.h"

#include <AL/al.h>

#include <cstdarg>
#include <cstdio>

#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/OggSyncGroup.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/graphics/overlay/DebugOverlay.h"

namespace {
// Draws audio diagnostics by querying OpenAL and the sync groups at the moment of drawing.
// Audio_DrawDebugOverlay wraps the real overlay calls in a canvas and hands it to one of two
// views: a row per playing source, or the channels of the group kept in g_Audio.ogg.debugGroup.
// Both views go through the canvas, with Print for text and Bars for queued buffers, so they can
// draw on another canvas just as well. Audio_SetDebug and Audio_SyncGroupDebug only write the
// caller's flags word and the chosen group.
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFF0000FF, kBlack = 0xFF000000, kSourceOutline = 0x0FF00000;

// The attribute lets the compiler check the arguments against the format, which is parameter 6,
// with the values starting at 7.
void Print(const DebugOverlayCanvas& c, float x, float y, uint32_t outline, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void Print(const DebugOverlayCanvas& c, float x, float y, uint32_t outline, uint32_t colour, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut off, and the result is still terminated.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    c.DebugOverlay_Printf(c.user, x, y, outline, colour, text);
}

// One white bar per queued buffer, the first with a marker at `marker` pixels.
void Bars(const DebugOverlayCanvas& c, float x, float y, ALint queued, float marker, bool numbered)
{
    // Each bar is 100 pixels wide with a gap of 5, so bar 2 starts 210 pixels to the right of bar
    // 0. A queue of 0 draws nothing, not even the marker.
    for (ALint b = 0; b < queued; ++b, x += 105) {
        c.DebugOverlay_DrawRect(c.user, x, y, 100, c.lineHeight, kWhite);
        if (b == 0) c.DebugOverlay_DrawRect(c.user, x + marker, y, 1, c.lineHeight, kRed);
        if (numbered) Print(c, x + 40, y, kSourceOutline, kRed, "%d", b);
    }
}
}

void Audio_SetDebug(bool on, uint32_t* flags) { *flags = on ? kDebugOverlayAudio : 0; }

void Audio_SyncGroupDebug(int32_t group, uint32_t* flags)
{
    *flags = group == -1 ? 0 : kDebugOverlaySyncGroup;
    // Stored for -1 as well, which is the value that makes Audio_DrawSyncGroupDebug draw nothing.
    g_Audio.ogg.debugGroup = group;
}

void Audio_DebugOverlay(const DebugOverlayCanvas& c)
{
    float w3 = c.DebugOverlay_TextWidth(c.user, "MMM");
    float w5 = c.DebugOverlay_TextWidth(c.user, "MMMMM");
    float w8 = c.DebugOverlay_TextWidth(c.user, "MMMMMMMM");
    float y = 100;
    for (ALuint source : g_Audio.sources) {
        ALint state = 0, buffer = 0, processed = 0, queued = 0, offset = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Skipped sources do not advance y, so the rows of the playing ones stay packed.
        if (state != AL_PLAYING) continue;
        ALfloat gain = 0;
        alGetSourcei(source, AL_BUFFER, &buffer);
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcef(source, AL_GAIN, &gain);
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        float x = 10;
        Print(c, x, y, kSourceOutline, kWhite, "%d", int(source));
        // x is advanced inside the argument, so each column starts where the widths added so far
        // end; reordering these calls shifts the columns after them.
        Print(c, x += w8, y, kSourceOutline, kWhite, "%d", int(buffer));
        Print(c, x += w8, y, kSourceOutline, kWhite, "%d", int(processed));
        Print(c, x += w3, y, kSourceOutline, kWhite, "%d", int(queued));
        // Shown as an integer with 65536 for full gain, so 0.5 prints as 32768.
        Print(c, x += w3, y, kSourceOutline, kWhite, "%d", int(gain * 65536));
        Print(c, x += w5, y, kSourceOutline, kWhite, "%08x", unsigned(offset));
        ALint bits = 0, channels = 0, size = 0;
        alGetBufferi(ALuint(buffer), AL_BITS, &bits);
        alGetBufferi(ALuint(buffer), AL_CHANNELS, &channels);
        alGetBufferi(ALuint(buffer), AL_SIZE, &size);
        // The offset counts sample frames, so bytes per sample and channels turn it into a byte
        // position, scaled to the 100-pixel bar. In a 16-bit stereo buffer of 16384 bytes, offset
        // 2048 gives 2048 * 100 * 2 * 2 / 16384 = 50. The size test avoids a division by zero when
        // the query returned nothing.
        float marker = size > 0 ? float(double(offset) * 100 * (bits / 8) * channels / size) : 0.0f;
        Bars(c, x += w8, y, queued, marker, true);
        y += c.lineHeight;
    }
    alGetError(); // a source without a buffer answers the buffer queries with an error
}

void Audio_DrawSyncGroupDebug(const DebugOverlayCanvas& c)
{
    int32_t debug = g_Audio.ogg.debugGroup;
    if (debug == -1) return;
    int32_t used = COggAudio_SyncGroupSlotsUsed();
    COggSyncThread* g = COggAudio_SyncGroup(debug);
    if (!g) {
        // An empty or invalid group still shows how many slots are in use.
        Print(c, 10, 100, kBlack, kWhite, "Audio Sync Count %d", used);
        return;
    }
    Print(c, 10, 100, kBlack, kWhite, "Audio Sync Count %d Debug %d, %d channels, %d fails", used, debug, g->soundCount, g->fails);
    float y = 100 + 2 * c.lineHeight;
    // These starting values stand if a query fails, and the panel then treats the source as not
    // yet started.
    ALint queued = 0, offset = 0, state = AL_INITIAL;
    alGetSourcei(g->source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(g->source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcei(g->source, AL_SOURCE_STATE, &state);
    const AudioSoundAsset* first = g->channels.empty() ? nullptr : g->channels[0]->current;
    int32_t channels = first ? first->channels : 1;
    // Here 100 pixels stand for 16384 bytes of 16-bit samples, with the channel count taken from
    // the first channel's sound, or 1 without one. Stereo at offset 1024 puts the marker at 1024 *
    // 100 * 2 * 2 / 16384 = 25.
    Bars(c, 10, y, queued, float(double(offset) * 100 * 2 * channels / 16384), false);
    Print(c, 10, y, kBlack, kWhite, "%d buffers queued", int(queued));
    y += 2 * c.lineHeight;
    // Both limits are needed: soundCount says how many channels to show, and the vector's size
    // keeps the index valid.
    for (int32_t j = 0; j < g->soundCount && j < int32_t(g->channels.size()); ++j, y += c.lineHeight) {
        SOggChannel& ch = *g->channels[size_t(j)];
        AudioSoundAsset* s = ch.current;
        // Drawing can change the sound here, because an unknown sample rate is probed first. If it
        // is still unknown afterwards, the line prints 44100.
        if (s && s->sampleRate <= 0) COggAudio_ProbeSound(s);
        // The decoder is asked only once the source has left its initial state and the channel has
        // a nonzero state; otherwise the total is 0.
        long long total = state != AL_INITIAL && ch.state != 0 ? (long long)ov_pcm_total(&ch.decoder, -1) : 0;
        long long count = ch.sampleCount;
        // The group's position wrapped to this channel's own length: position 250000 with a count
        // of 100000 gives 50000. A count of 0 would divide by zero, hence the test.
        long long sync = count > 0 ? (long long)(g->position % count) : 0;
        uint32_t colour = s && s->gain > 0.01f ? 0xFF00FF00 : kRed;
        // A source that is not playing overrides the gain colour, so the audible or silent
        // distinction shows only while the group plays.
        if (state == AL_INITIAL) colour = 0xFF00FFFF;
        else if (state == AL_PAUSED) colour = 0xFFFF0000;
        else if (state == AL_STOPPED) colour = 0xFFFF00FF;
        Print(c, 10, y, kBlack, colour, "Channel %d : %s : %lld bytes %d channels %d hz synclen %lld (%lld)", j,
              s && !s->fileName.empty() ? s->fileName.c_str() : "NULL", total, s ? s->channels : 1,
              s ? (s->sampleRate > 0 ? s->sampleRate : 44100) : 44100, count, sync);
    }
}

void Audio_DrawDebugOverlay(bool syncGroup)
{
    DebugOverlayCanvas canvas;
    canvas.DebugOverlay_Printf = [](void*, float x, float y, uint32_t outline, uint32_t colour, const char* text) {
        // The text goes in as an argument, so a percent sign in a file name is not read as a
        // conversion.
        DebugOverlay_Printf(x, y, outline, colour, "%s", text);
    };
    canvas.DebugOverlay_DrawRect = [](void*, float x, float y, float w, float h, uint32_t colour) {
        DebugOverlay_DrawRect(x, y, w, h, colour);
    };
    canvas.DebugOverlay_TextWidth = [](void*, const char* text) { return DebugOverlay_TextWidth(text, 2048); };
    canvas.lineHeight = g_DebugOverlay.lineHeight;
    if (syncGroup) Audio_DrawSyncGroupDebug(canvas);
    else Audio_DebugOverlay(canvas);
}
