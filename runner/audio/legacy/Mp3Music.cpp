// Music files through the media control strings; only files inside the game folder or the save area open.
#include "runner/audio/legacy/Mp3Music.h"

#include "runner/audio/AudioState.h"

#include <cstdint>
#include <cstdio>
#include <strings.h>

#include "platform/mci/MciStrings.h"
#include "runner/audio/legacy/GameFolders.h"
#include "runner/core/Console.h"


namespace {

// Sends a command; on failure prints `format` with `subject` (when given) and the error text.
bool Send(const std::string& command, const char* format, const char* subject = nullptr, char* answer = nullptr,
          size_t size = 0)
{
    int error = Mci_SendString(command.c_str(), answer, size);
    if (error == kMciOk) return true;
    // The format must match the call: two %s with a subject, one without.
    if (subject) Console_Output(format, subject, Mci_ErrorText(error));
    else Console_Output(format, Mci_ErrorText(error));
    return false;
}

// The name follows the counter, so with alias at 3 the commands address "MediaFile3".
std::string Alias() { return "MediaFile" + std::to_string(g_Audio.music.alias); }

std::string Status()
{
    // Zeroed so that a failed command gives an empty mode, which matches neither "playing" nor
    // "paused".
    char answer[1024] = {};
    Send("status " + Alias() + " mode", "error getting mp3 status - %s\n", nullptr, answer, sizeof answer);
    return answer;
}

} // namespace

void MP3_Play(const std::string& file, bool loop)
{
    std::string path = Audio_GamePath(file);
    // Counts up before the path is built into commands, so every open attempt uses a new device
    // name.
    ++g_Audio.music.alias;
    if (!Audio_PathAllowed(path)) {
        Console_Output("error opening mp3 file %s - %s\n", path.c_str(), "the file lies outside the game folder and the save area");
        return;
    }
    const std::string alias = Alias();
    if (!Send("open \"" + path + "\" type mpegvideo alias " + alias, "error opening mp3 file %s - %s\n", path.c_str()))
        return;
    Send("set " + alias + " time format milliseconds", "error opening set file time format for %s - %s\n", path.c_str());
    Send("set " + alias + " seek exactly on", "error opening set file seek exactly for %s - %s\n", path.c_str());
    Send("play " + alias + (loop ? " repeat" : ""), "error playing file for %s - %s\n", path.c_str());
    // The volume belongs to the opened device, so the stored one has to be sent again for each new
    // file.
    MP3_SetVolume(g_Audio.music.volume);
}

// Counts a paused file as active, unlike MP3_IsPlaying; MP3_Stop relies on this to close paused
// music too.
bool MP3_GetStatus()
{
    std::string mode = Status();
    return strcasecmp(mode.c_str(), "playing") == 0 || strcasecmp(mode.c_str(), "paused") == 0;
}

bool MP3_IsPlaying() { return strcasecmp(Status().c_str(), "playing") == 0; }

void MP3_Stop()
{
    if (g_Audio.music.alias == 0 || !MP3_GetStatus()) return;
    const std::string alias = Alias();
    Send("seek " + alias + " to start", "error stopping mp3 file seeking - %s\n");
    Send("stop " + alias, "error stopping mp3 - %s\n");
    Send("close " + alias, "error closing mp3 - %s\n");
    // Zero makes MP3_SetVolume and a second MP3_Stop return without sending anything.
    g_Audio.music.alias = 0;
}

void MP3_SetVolume(float volume)
{
    if (g_Audio.music.alias == 0) return;
    // The device takes thousandths: 0.5 is sent as 500.
    int32_t level = int32_t(volume * 1000);
    int error = Mci_SendString(("setaudio " + Alias() + " volume to " + std::to_string(level)).c_str(), nullptr, 0);
    if (error != kMciOk) Console_Output("error setting mp3 volume to %g(%d) - %s\n", double(volume), level, Mci_ErrorText(error));
}

void Music_PlayMP3(const std::string& file, bool loop)
{
    // The old file must be stopped before MP3_Play advances the alias, since its device could not
    // be addressed afterwards.
    if (!g_Audio.music.current.empty()) Music_Stop();
    g_Audio.music.current = file.substr(0, 255);
    MP3_Play(g_Audio.music.current, loop);
}

void Music_PlayMIDI(const std::string& file, bool loop)
{
    if (!g_Audio.music.current.empty()) Music_Stop();
    g_Audio.music.current = file.substr(0, 255);
    // The replacement is made on a copy. The current name stays the MIDI one, so that stop and
    // playing tests with the sound's own file name still match.
    std::string played = g_Audio.music.current;
    if (played.size() >= 3) played.replace(played.size() - 3, 3, "mp3");
    MP3_Play(played, loop);
}

void Music_Stop()
{
    // Cleared first, so the name is gone even when MP3_Stop returns early.
    g_Audio.music.current.clear();
    MP3_Stop();
}

// Uses up one step per call: from 1.0 with a step of -0.25 and 4 steps left, the fourth call
// reaches 0. The volume keeps changing with no file open, and the next play starts from it.
void Music_Tick()
{
    if (g_Audio.music.stepsLeft <= 0) return;
    --g_Audio.music.stepsLeft;
    g_Audio.music.volume += g_Audio.music.step;
    MP3_SetVolume(g_Audio.music.volume);
}
