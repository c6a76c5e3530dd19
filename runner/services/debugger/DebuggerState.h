// The debugger's state: the link (the server, the connection, pausing, the console text) and the array handles
// it has given out; every shut-down closes the one and drops the other (Debug_CloseLink).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/ScriptValue.h"

class qzServer;
class qzSocket;

struct DebugLinkState {
    struct KeepAlive; // the thread that serves the debugger while the game is held up (DebugLink.cpp)
    qzServer* server = nullptr;
    bool connected = false, paused = false;
    bool framePacing = true;
    int32_t picked = -1;
    bool lastButton = false; // the left button as the last pick saw it
    // Announcing: "KVA:Ping" to the loopback address at the server's port, until a debugger connects.
    qzSocket* pingSocket = nullptr;
    int pingPort = -1;
    int64_t lastPing = 0;
    int64_t lastServed = 0;
    std::string console; // guarded by the console's lock: console lines come from any thread
    std::string errorText;
    double frameRateSum = 0;
    int32_t ticks = 0;
    KeepAlive* keepAlive = nullptr;
};

// The arrays the debugger was handed, each by its index and the generation; the generation only grows, so
// a handle of an older stop never reads a newer array.
struct DebugHandleTable {
    std::vector<ScriptValue> arrays; // each holds one reference to its array
    uint32_t generation = 1;
};
