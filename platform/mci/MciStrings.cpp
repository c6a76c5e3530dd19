// The in-memory interpreter of media control strings.
#include "platform/mci/MciStrings.h"

#include <algorithm>
#include <cstring>

// One record shared by the whole interface: Mci_SendString reads and changes it, and the two reset
// functions replace it.
MciState g_Mci; // state: Sound_ResetPass (Mci_Reset)

namespace {

bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// Cuts the text to size - 1 characters so that the terminating zero fits: "not ready" into 5 bytes
// becomes "not ". A null or zero-sized buffer is left alone.
void Copy(const std::string& text, char* answer, size_t size)
{
    if (!answer || size == 0) return;
    size_t n = std::min(text.size(), size - 1);
    memcpy(answer, text.data(), n);
    answer[n] = 0;
}

// The alias a MediaFile command names (its second word), or "".
std::string AliasOf(const std::string& command)
{
    // "play MediaFile3 from 0" gives "MediaFile3"; with no later space the alias runs to the end
    // of the command.
    size_t at = command.find("MediaFile");
    if (at == std::string::npos) return "";
    size_t end = command.find(' ', at);
    return command.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

bool IsOpen(const std::string& alias)
{
    for (const std::string& a : g_Mci.openAliases)
        if (a == alias) return true;
    return false;
}

// The answers of the built-in devices: a CD device with no drive behind it, and media files that cannot
// be opened (there is no decoder behind the aliases).
int Interpret(const std::string& c, std::string& answer)
{
    if (c == "open cdaudio") {
        g_Mci.cdOpen = true;
        return kMciOk;
    }
    if (c == "close cdaudio") {
        g_Mci.cdOpen = false;
        return kMciOk;
    }
    // The exact status queries must come before the prefix tests below, which would answer them
    // with kMciNoDevice.
    if (c == "status cdaudio media present") {
        answer = "false";
        return kMciOk;
    }
    if (c == "status cdaudio mode") {
        answer = "not ready";
        return kMciOk;
    }
    if (StartsWith(c, "status cdaudio") || StartsWith(c, "set cdaudio") || StartsWith(c, "play cdaudio") ||
        StartsWith(c, "seek cdaudio") || StartsWith(c, "stop cdaudio") || StartsWith(c, "pause cdaudio"))
        return kMciNoDevice;
    std::string alias = AliasOf(c);
    if (!alias.empty()) {
        // Opening a media file fails here, so an alias becomes open only through a scripted answer
        // in Mci_SendString.
        if (StartsWith(c, "open ")) return kMciNoDevice;
        if (!IsOpen(alias)) return kMciNoDevice;
        // Removes every equal entry, so one close undoes repeated opens of the same alias.
        if (StartsWith(c, "close ")) std::erase(g_Mci.openAliases, alias);
        if (StartsWith(c, "status ")) answer = "stopped";
        return kMciOk;
    }
    return kMciUnknownCommand;
}

} // namespace

int Mci_SendString(const char* command, char* answer, size_t answerSize)
{
    // A null command is treated as an empty one: it is logged and, unless scripted, ends as
    // kMciUnknownCommand.
    std::string c = command ? command : "";
    g_Mci.log.push_back(c);
    Copy("", answer, answerSize);
    for (const MciScripted& s : g_Mci.script)
        if (s.command == c) {
            Copy(s.answer, answer, answerSize);
            // A scripted success must update the alias list too, since later unscripted commands
            // are checked against it: after a scripted open of MediaFile1, "status MediaFile1
            // mode" reaches Interpret and answers "stopped".
            if (s.error == kMciOk && StartsWith(c, "open ") && !AliasOf(c).empty()) g_Mci.openAliases.push_back(AliasOf(c));
            if (s.error == kMciOk && StartsWith(c, "close ")) std::erase(g_Mci.openAliases, AliasOf(c));
            return s.error;
        }
    std::string text;
    int error = Interpret(c, text);
    Copy(text, answer, answerSize);
    return error;
}

const char* Mci_ErrorText(int code)
{
    switch (code) {
    case kMciOk: return "The specified command was carried out.";
    case kMciUnknownCommand: return "The specified command is not recognized.";
    case kMciNoDevice: return "The specified device is not open or is not recognized.";
    default: return "Unknown error.";
    }
}

// Drops the scripted answers as well, unlike Mci_ResetPass.
void Mci_Reset() { g_Mci = MciState{}; }

void Mci_ResetPass()
{
    // The script is moved out first because the assignment below clears the whole record.
    std::vector<MciScripted> script = std::move(g_Mci.script);
    g_Mci = MciState{};
    g_Mci.script = std::move(script);
}

void Mci_TestSeam_Answer(const std::string& command, const std::string& answer, int error)
{
    g_Mci.script.push_back({command, answer, error});
}
