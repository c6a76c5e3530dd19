// The command line: tokens, the option table and what each option sets.
#include "runner/shell/CommandLine.h"

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The number is read from the front of the text: "12x" gives 12, and text that starts with no
// number gives 0. Nothing is reported, so "-sleepmargin abc" stores a margin of 0 and still counts
// as given.
int32_t DecimalValue(const std::string& text) { return static_cast<int32_t>(strtol(text.c_str(), nullptr, 10)); }

// A port is decimal digits naming 0..65535 (0: any free port); anything else leaves the link off.
void TakeDebuggerPort(const std::string& text)
{
    // Stays within int32_t because a digit is added only while the port so far is at most 65535,
    // so the largest value it can reach is 655359.
    int32_t port = 0;
    bool valid = !text.empty();
    for (char c : text) {
        // Once false, valid stays false for the rest of the text. For "700001" the sixth digit
        // finds port at 70000 and refuses the text there.
        valid = valid && c >= '0' && c <= '9' && port <= 65535;
        if (valid) port = port * 10 + (c - '0');
    }
    // The loop tests the port before each digit and never after the last one, so "70000" is caught
    // only here. Empty text was refused at the start.
    valid = valid && port <= 65535;
    g_Process.options.debuggerPort = valid ? port : -1;
    // A later "-debugger" overwrites both results, so a valid port also clears the refusal left by
    // an earlier bad one.
    g_Shell.pass.refusedDebuggerPort = valid ? std::nullopt : std::optional<std::string>(text);
}

struct OptionEntry {
    const char* name;
    int values; // how many following tokens the option reads
    // Gets the address of the token after the option's name. An entry with values 0 must not read
    // through it, since that token is not its own and may not exist.
    void (*apply)(const std::string* values);
};

// Compared exactly and in this order; an unknown token is ignored.
const OptionEntry kOptions[] = {
    {"-debug", 0, [](const std::string*) {
         // Only while no data file is named: the "data.win" probe and "-game" both switch it off.
         if (g_GameFile.paths.dataFilePath.empty()) g_Process.options.debugFlags = kDebugFlagDebug;
     }},
    {"-trace", 0, [](const std::string*) { g_Process.options.trace = true; }},
    {"-ext", 0, [](const std::string*) { g_Process.options.dllCallsOff = true; }},
    {"-noerrors", 0, [](const std::string*) { g_Process.showErrors = false; }},
    {"-oldexec", 0, [](const std::string*) { g_Process.options.codeExecution = false; }},
    {"-noaudio", 0, [](const std::string*) { g_Process.options.audioOff = true; }},
    {"-inawindow", 0, [](const std::string*) { g_Process.options.inAWindow = true; }},
    {"-game", 1, [](const std::string* v) { g_GameFile.paths.dataFilePath = v[0]; }},
    {"-exit", 1, [](const std::string* v) { g_Process.options.exitGame = v[0]; }},
    {"-dir", 1, [](const std::string* v) { g_Process.options.directory = v[0]; }},
    {"-record", 1, [](const std::string* v) { g_Process.options.record = true; g_Process.options.recordFile = v[0]; }},
    {"-steam", 0, [](const std::string*) { g_Process.options.noDllBuiltins = true; }},
    {"-software", 0, [](const std::string*) { g_Process.options.softwareVertexProcessing = true; }},
    {"-intel", 0,
     [](const std::string*) { g_Process.options.intelWorkaround = g_Process.options.intelWorkaround2 = true; }},
    {"-audiodebug", 0, [](const std::string*) { g_Process.options.debugFlags |= kDebugFlagAudio; }},
    {"-networkdebug", 0, [](const std::string*) { g_Process.options.networkDebug = true; }},
    {"-vanillaGFX", 0, [](const std::string*) { g_Process.options.vanillaGraphics = true; }},
    {"-playback", 1,
     [](const std::string* v) { g_Process.options.playback = true; g_Process.options.playbackFile = v[0]; }},
    {"-output", 1, [](const std::string* v) {
         g_Process.options.outputFileOn = true;
         g_Process.options.outputFile = v[0];
         Console_SetGameOutputFile(v[0].c_str());
     }},
    {"-debugoutput", 1, [](const std::string* v) {
         g_Process.options.debugOutputFileOn = true;
         g_Process.options.debugOutputFile = v[0];
         Console_SetDebugOutputFile(v[0].c_str());
     }},
    {"-headless", 0, [](const std::string*) {
         g_Process.options.headless = true;
         g_Process.headless = true;
         // The console is switched while the parse still runs, so the line about a refused port,
         // printed at the end, already comes after the switch.
         Console_SetHeadless(true);
     }},
    {"-profiledump", 2, [](const std::string* v) {
         g_Process.options.profileDumpFile = v[0];
         g_Process.options.profileDumpSeconds = DecimalValue(v[1]);
     }},
    {"-debugger", 1, [](const std::string* v) { TakeDebuggerPort(v[0]); }},
    {"-sleepmargin", 1, [](const std::string* v) {
         g_Process.options.sleepMargin = DecimalValue(v[0]);
         // Lets a margin given as 0 be told apart from no option at all.
         g_Process.options.sleepMarginGiven = true;
     }},
    {"-multivb", 0, [](const std::string*) {
         g_Process.options.vertexBufferMethodGiven = true;
         g_Process.options.singleVertexBuffer = false;
     }},
    {"-novb", 0, [](const std::string*) {
         g_Process.options.vertexBufferMethodGiven = true;
         g_Process.options.noVertexBuffers = true;
     }},
    {"-compresstextures", 0, [](const std::string*) { g_Process.options.compressTextures = true; }},
    {"-manualvsync", 0, [](const std::string*) { g_Process.options.manualVSync = true; }},
    {"-nodirectinput", 0, [](const std::string*) { g_Process.options.noDirectInput = true; }},
};

// "kvplayer://some/game/" and "kvplayer:some/game/" both give the launch text "some/game".
bool TakeLaunchText(const std::string& token)
{
    const char* kLong = "kvplayer://";
    const char* kShort = "kvplayer:";
    // The short prefix is also the start of the long one, so this one test turns away every other
    // token. The next line then picks the longer skip where it fits, 11 characters instead of 9.
    if (token.compare(0, strlen(kShort), kShort) != 0) return false;
    size_t skip = token.compare(0, strlen(kLong), kLong) == 0 ? strlen(kLong) : strlen(kShort);
    std::string text = token.substr(skip);
    if (!text.empty() && text.back() == '/') text.pop_back();
    g_Process.options.launchText = text;
    return true;
}
}

std::vector<std::string> Runner_SplitCommandLine(const char* text)
{
    std::vector<std::string> tokens;
    if (!text) return tokens;
    // Read as unsigned because UTF-8 bytes from 128 up would be negative in a signed char and pass
    // for blanks.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        while (*p && *p <= 32) ++p;
        // Blanks at the end of the text would otherwise add an empty token.
        if (!*p) break;
        std::string token;
        bool quoted = false;
        // Quotes may open and close inside a token: a"b c"d gives the single token ab cd, and ""
        // gives an empty one. A quote left open runs to the end of the text. Bytes past
        // kMaxTokenLength are dropped but still stepped over, so the rest of a long token does not
        // become a token of its own.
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
        // An empty token is quoted too, or it would vanish when the text is split again.
        bool blank = token.empty();
        for (unsigned char c : token) blank = blank || c <= 32;
        if (blank) text += '"' + token + '"';
        else text += token;
    }
    return text;
}

void Runner_ParseCommandLine(const std::vector<std::string>& input)
{
    g_Process.options.dllCallsOff = false;
    g_Process.options.record = false;
    g_Process.options.playback = false;
    g_Process.options.audioOff = false;
    g_Process.options.inAWindow = false;
    // Must start from 0 because "-audiodebug" adds its bit to whatever is there.
    g_Process.options.debugFlags = 0;
    g_Process.options.codeExecution = true;
    g_Process.options.argumentList.clear();

    std::vector<std::string> tokens = input;
    for (std::string& token : tokens)
        if (token.size() > kMaxTokenLength) token.resize(kMaxTokenLength);
    // kMaxArguments limits only the kept list; the option loop below still reads every token.
    for (size_t i = 0; i < tokens.size() && g_Process.options.argumentList.size() < kMaxArguments; ++i)
        g_Process.options.argumentList.push_back(tokens[i]);

    g_Shell.pass.refusedDebuggerPort.reset();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (TakeLaunchText(tokens[i])) continue;
        for (const OptionEntry& option : kOptions) {
            if (tokens[i] != option.name) continue;
            // An option whose value is missing at the end of the line is ignored.
            if (i + option.values < tokens.size()) option.apply(&tokens[i + 1]);
            // Steps over the values so that they are not read as options: in "-game -debug" the
            // second token is the file name. When values are missing, as in a closing
            // "-profiledump out.txt", the index passes the end and the loop stops.
            i += option.values;
            break;
        }
    }
    // Reported after the loop, so only the last "-debugger" on the line decides whether the
    // message appears.
    if (g_Shell.pass.refusedDebuggerPort)
        Console_Output("-debugger: \"%s\" is no port (0 to 65535); the debugger link stays off\n",
                       g_Shell.pass.refusedDebuggerPort->c_str());
}
