// CD audio: every operation sends its strings in order, ignores the return codes and reads numbers from
// the 20-byte answer.
#include "runner/audio/cd/CdAudio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/mci/MciStrings.h"

namespace {
// Drives a CD through media control strings: the CD_ functions send commands with Send, and
// numbers, modes and positions come back as text in this one buffer. The next Send reuses it, so a
// pointer from Send is good only until then, and CD_Present, CD_TrackCount and CD_IsPlaying send
// too. The time format is a device setting that outlasts a command, so functions that switch to
// milliseconds go back to tmsf before they end.
char g_Answer[20]; // kept: held only while a media control call answers

const char* Send(const char* command)
{
    Mci_SendString(command, g_Answer, sizeof g_Answer);
    return g_Answer;
}
void Open() { Send("open cdaudio"); }
int32_t Number(const char* command) { return int32_t(strtol(Send(command), nullptr, 10)); }
void TmsfAfter() { Send("set cdaudio time format tmsf wait"); }
// Returned as a copy, so a later Send cannot change it.
std::string Mode() { return Send("status cdaudio mode"); }
// A two-digit field of the answer, 0 when the answer is shorter than `need`.
int32_t Field(const char* answer, size_t at, size_t need)
{
    // Callers pass need as at + 2, so both digits lie inside the text before they are read.
    if (strlen(answer) < need) return 0;
    char digits[3] = {answer[at], answer[at + 1], 0};
    return int32_t(strtol(digits, nullptr, 10));
}
}

void CD_Init()
{
    Send("close cdaudio");
    Open();
}

bool CD_Present()
{
    Open();
    return strcmp(Send("status cdaudio media present"), "true") == 0;
}

int32_t CD_TrackCount() { return CD_Present() ? Number("status cdaudio number of tracks") : 0; }
bool CD_IsPlaying() { return CD_Present() && Mode() == "playing"; }
bool CD_IsPaused()
{
    if (!CD_Present()) return false;
    std::string mode = Mode();
    // A stopped disc counts as paused too. This is not the opposite of CD_IsPlaying: with no disc
    // both are false.
    return mode == "paused" || mode == "stopped";
}

int32_t CD_CurrentTrack()
{
    Open();
    Send("set cdaudio time format tmsf wait");
    if (!CD_Present()) return 0;
    const char* at = Send("status cdaudio position");
    return Field(at, 0, 2);
}

int32_t CD_Length()
{
    Open();
    Send("set cdaudio time format ms wait");
    int32_t length = CD_Present() ? Number("status cdaudio length wait") : 0;
    TmsfAfter();
    return length;
}

int32_t CD_TrackLength(int32_t track)
{
    Open();
    // Checked before the time format changes, so this early return has nothing to restore.
    if (track <= 0 || track > CD_TrackCount()) return 0;
    Send("set cdaudio time format milliseconds wait");
    int32_t length = 0;
    if (CD_Present()) {
        char command[256];
        snprintf(command, sizeof command, "status cdaudio length track %d", track);
        length = Number(command);
    }
    TmsfAfter();
    return length;
}

int32_t CD_Position()
{
    Open();
    Send("set cdaudio time format milliseconds wait");
    int32_t at = CD_Present() ? Number("status cdaudio position") : 0;
    TmsfAfter();
    return at;
}

int32_t CD_TrackPosition()
{
    Open();
    Send("set cdaudio time format tmsf wait");
    if (!CD_Present()) return 0;
    const char* at = Send("status cdaudio position");
    // An answer of 03:02:15:40 gives minutes 2 and seconds 15, so (2 * 60 + 15) * 1000 = 135000;
    // the frames are dropped.
    return (Field(at, 3, 5) * 60 + Field(at, 6, 8)) * 1000;
}

void CD_Play(int32_t first, int32_t last)
{
    if (!CD_Present()) return;
    Send("set cdaudio time format tmsf wait");
    if (last < first) return;
    if (first < 1) first = 1;
    char command[256];
    // The end is where track last + 1 begins: on a disc of 12 tracks, 3 to 5 sends "from 3 to 6",
    // while 3 to 12 has no track 13 to name and leaves the end out.
    if (last < CD_TrackCount()) snprintf(command, sizeof command, "play cdaudio from %d to %d", first, last + 1);
    else snprintf(command, sizeof command, "play cdaudio from %d", first);
    Send(command);
}

void CD_Stop() { if (CD_Present()) Send("stop cdaudio"); }
void CD_Pause() { if (CD_Present()) Send("pause cdaudio"); }
void CD_Resume() { if (CD_Present()) Send("play cdaudio"); }

void CD_SetPosition(int32_t ms)
{
    if (!CD_Present()) return;
    Send("set cdaudio time format milliseconds wait");
    char command[256];
    // A disc that is not playing is moved with seek, which does not start playback.
    snprintf(command, sizeof command, CD_IsPlaying() ? "play cdaudio from %d" : "seek cdaudio to %d", ms);
    Send(command);
    Send("set cdaudio time format tmsf");
}

void CD_SetTrackPosition(int32_t ms)
{
    if (!CD_Present()) return;
    int32_t track = CD_CurrentTrack();
    if (track <= 0) return;
    char position[64], command[256];
    // Track 3 and 135500 ms give 3:2:15; the part below a second is lost.
    snprintf(position, sizeof position, "%d:%d:%d", track, ms / 60000, ms % 60000 / 1000);
    Send("set cdaudio time format tmsf wait");
    snprintf(command, sizeof command, CD_IsPlaying() ? "play cdaudio from %s" : "seek cdaudio to %s", position);
    Send(command);
    Send("set cdaudio time format tmsf");
}

void CD_OpenDoor()
{
    Open();
    Send("set cdaudio door open");
}

void CD_CloseDoor()
{
    Open();
    Send("set cdaudio door closed");
}
