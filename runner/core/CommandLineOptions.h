// The command line's settings as the parser sets them (one place for every option the runner knows).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kDebugFlagDebug = 2;       // "-debug": the debug overlay
constexpr int kDebugFlagAudio = 16;      // "-audiodebug": the audio debug display
constexpr size_t kMaxArguments = 100;    // the argument list keeps the first 100 tokens
constexpr size_t kMaxTokenLength = 4095; // a longer token is cut

struct RunnerOptions {
    std::vector<std::string> argumentList; // every token read, the program path first (parameter_string)
    std::string exitGame;                  // "-exit": the game to run when this one ends
    std::string directory;                 // "-dir": kept, nothing reads it
    std::string recordFile, playbackFile;
    std::string outputFile, debugOutputFile;
    std::string profileDumpFile;
    int32_t profileDumpSeconds = 0; // the report's period
    int32_t debuggerPort = -1;      // "-debugger <port>": opens the debugger link on 127.0.0.1 (0: any free port) and announces it there until a debugger connects
    std::string launchText;                // from a "kvplayer:" token
    int32_t debugFlags = 0;
    bool trace = false;
    bool dllCallsOff = false;              // "-ext"
    bool codeExecution = true;             // cleared by "-oldexec"
    bool audioOff = false;
    bool inAWindow = false;
    bool record = false, playback = false;
    bool noDllBuiltins = false;            // "-steam"
    bool softwareVertexProcessing = false;
    bool intelWorkaround = false, intelWorkaround2 = false;
    bool networkDebug = false;
    bool vanillaGraphics = false;
    bool outputFileOn = false, debugOutputFileOn = false;
    bool headless = false;                 // the five head-less flags are set together
    int32_t sleepMargin = 10;              // milliseconds
    bool sleepMarginGiven = false;         // given on the command line: "options.ini" does not override it
    bool vertexBufferMethodGiven = false, singleVertexBuffer = true, noVertexBuffers = false;
    bool compressTextures = false;
    bool manualVSync = false;
    bool noDirectInput = false;
};
