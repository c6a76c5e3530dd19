// The command line: tokens, the option table and what each option sets.
#include "runner/shell/CommandLine.h"

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/shell/Options.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/ShellState.h"

#include <cstdlib>
#include <cstring>
#include <optional>

RunnerOptions g_Options; // kept: the process's command line; each parse clears what a restart's line may drop

namespace {

int32_t DecimalValue(const std::string& text) { return static_cast<int32_t>(strtol(text.c_str(), nullptr, 10)); }

// A port is decimal digits naming 0..65535 (0: any free port); anything else leaves the link off.
void TakeDebuggerPort(const std::string& text)
{
    int32_t port = 0;
    bool valid = !text.empty();
    for (char c : text) {
        valid = valid && c >= '0' && c <= '9' && port <= 65535;
        if (valid) port = port * 10 + (c - '0');
    }
    valid = valid && port <= 65535;
    g_Options.debuggerPort = valid ? port : -1;
    g_Shell.refusedDebuggerPort = valid ? std::nullopt : std::optional<std::string>(text);
}

struct OptionEntry {
    const char* name;
    int values; // how many following tokens the option reads
    void (*apply)(const std::string* values);
};

// Compared exactly and in this order; an unknown token is ignored.
const OptionEntry kOptions[] = {
    {"-debug", 0, [](const std::string*) {
         // Only while no data file is named: the "data.win" probe and "-game" both switch it off.
         if (g_Runner.dataFilePath.empty()) g_Options.debugFlags = kDebugFlagDebug;
     }},
    {"-trace", 0, [](const std::string*) { g_Options.trace = true; }},
    {"-ext", 0, [](const std::string*) { g_Options.dllCallsOff = true; }},
    {"-noerrors", 0, [](const std::string*) { g_Process.showErrors = false; }},
    {"-oldexec", 0, [](const std::string*) { g_Options.codeExecution = false; }},
    {"-noaudio", 0, [](const std::string*) { g_Options.audioOff = true; }},
    {"-inawindow", 0, [](const std::string*) { g_Options.inAWindow = true; }},
    {"-game", 1, [](const std::string* v) { g_Runner.dataFilePath = v[0]; }},
    {"-exit", 1, [](const std::string* v) { g_Options.exitGame = v[0]; }},
    {"-dir", 1, [](const std::string* v) { g_Options.directory = v[0]; }},
    {"-record", 1, [](const std::string* v) { g_Options.record = true; g_Options.recordFile = v[0]; }},
    {"-steam", 0, [](const std::string*) { g_Options.noDllBuiltins = true; }},
    {"-software", 0, [](const std::string*) { g_Options.softwareVertexProcessing = true; }},
    {"-intel", 0, [](const std::string*) { g_Options.intelWorkaround = g_Options.intelWorkaround2 = true; }},
    {"-audiodebug", 0, [](const std::string*) { g_Options.debugFlags |= kDebugFlagAudio; }},
    {"-networkdebug", 0, [](const std::string*) { g_Options.networkDebug = true; }},
    {"-vanillaGFX", 0, [](const std::string*) { g_Options.vanillaGraphics = true; }},
    {"-playback", 1, [](const std::string* v) { g_Options.playback = true; g_Options.playbackFile = v[0]; }},
    {"-output", 1, [](const std::string* v) {
         g_Options.outputFileOn = true;
         g_Options.outputFile = v[0];
         Console_SetGameOutputFile(v[0].c_str());
     }},
    {"-debugoutput", 1, [](const std::string* v) {
         g_Options.debugOutputFileOn = true;
         g_Options.debugOutputFile = v[0];
         Console_SetDebugOutputFile(v[0].c_str());
     }},
    {"-headless", 0, [](const std::string*) {
         g_Options.headless = true;
         g_Process.headless = true;
         Console_SetHeadless(true);
     }},
    {"-profiledump", 2, [](const std::string* v) {
         g_Options.profileDumpFile = v[0];
         g_Options.profileDumpSeconds = DecimalValue(v[1]);
     }},
    {"-debugger", 1, [](const std::string* v) { TakeDebuggerPort(v[0]); }},
    {"-sleepmargin", 1, [](const std::string* v) {
         g_Options.sleepMargin = DecimalValue(v[0]);
         g_Options.sleepMarginGiven = true;
     }},
    {"-multivb", 0, [](const std::string*) {
         g_Options.vertexBufferMethodGiven = true;
         g_Options.singleVertexBuffer = false;
     }},
    {"-novb", 0, [](const std::string*) {
         g_Options.vertexBufferMethodGiven = true;
         g_Options.noVertexBuffers = true;
     }},
    {"-compresstextures", 0, [](const std::string*) { g_Options.compressTextures = true; }},
    {"-manualvsync", 0, [](const std::string*) { g_Options.manualVSync = true; }},
    {"-nodirectinput", 0, [](const std::string*) { g_Options.noDirectInput = true; }},
};

// "kvplayer://some/game/" and "kvplayer:some/game/" both give the launch text "some/game".
bool TakeLaunchText(const std::string& token)
{
    const char* kLong = "kvplayer://";
    const char* kShort = "kvplayer:";
    if (token.compare(0, strlen(kShort), kShort) != 0) return false;
    size_t skip = token.compare(0, strlen(kLong), kLong) == 0 ? strlen(kLong) : strlen(kShort);
    std::string text = token.substr(skip);
    if (!text.empty() && text.back() == '/') text.pop_back();
    g_Options.launchText = text;
    return true;
}
}

std::vector<std::string> Runner_SplitCommandLine(const char* text)
{
    std::vector<std::string> tokens;
    if (!text) return tokens;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        while (*p && *p <= 32) ++p;
        if (!*p) break;
        std::string token;
        bool quoted = false;
        for (; *p && (quoted || *p > 32); ++p) {
            if (*p == '"') quoted = !quoted;
            else if (token.size() < kMaxTokenLength) token += static_cast<char>(*p);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string Runner_JoinCommandLine(const std::vector<std::string>& tokens)
{
    std::string text;
    for (const std::string& token : tokens) {
        if (!text.empty()) text += ' ';
        bool blank = token.empty();
        for (unsigned char c : token) blank = blank || c <= 32;
        if (blank) text += '"' + token + '"';
        else text += token;
    }
    return text;
}

void Runner_ParseCommandLine(const std::vector<std::string>& input)
{
    g_Options.dllCallsOff = false;
    g_Options.record = false;
    g_Options.playback = false;
    g_Options.audioOff = false;
    g_Options.inAWindow = false;
    g_Options.debugFlags = 0;
    g_Options.codeExecution = true;
    g_Options.argumentList.clear();

    std::vector<std::string> tokens = input;
    for (std::string& token : tokens)
        if (token.size() > kMaxTokenLength) token.resize(kMaxTokenLength);
    for (size_t i = 0; i < tokens.size() && g_Options.argumentList.size() < kMaxArguments; ++i)
        g_Options.argumentList.push_back(tokens[i]);

    g_Shell.refusedDebuggerPort.reset();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (TakeLaunchText(tokens[i])) continue;
        for (const OptionEntry& option : kOptions) {
            if (tokens[i] != option.name) continue;
            // An option whose value is missing at the end of the line is ignored.
            if (i + option.values < tokens.size()) option.apply(&tokens[i + 1]);
            i += option.values;
            break;
        }
    }
    if (g_Shell.refusedDebuggerPort)
        Console_Output("-debugger: \"%s\" is no port (0 to 65535); the debugger link stays off\n",
                       g_Shell.refusedDebuggerPort->c_str());
}
