// The debugger's state: the link (the server, the connection, pausing, the console text) and the array handles
// it has given out; every shut-down closes the one and drops the other (Debug_CloseLink).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/core/ScriptValue.h"

class qzServer;
class qzSocket;

struct DebugLinkState {
    struct KeepAlive; // the thread that serves the debugger while the game is held up (DebugLink.cpp)
    // Lets go of what the link owns: the keep-alive thread told to quit and joined, a socket or the server
    // deleted (which closes it).
    struct Release {
        void operator()(KeepAlive* keep) const;
        void operator()(qzSocket* socket) const;
        void operator()(qzServer* server) const;
    };
    template <class T> using Owned = std::unique_ptr<T, Release>;

    // The owners in the order a fresh link lets them go: the keep-alive thread (it serves the server), the
    // announcing socket, the server.
    Owned<KeepAlive> keepAlive;
    bool connected = false, paused = false;
    bool framePacing = true;
    int32_t picked = -1;
    bool lastButton = false; // the left button as the last pick saw it
    // Announcing: "KVA:Ping" to the loopback address at the server's port, until a debugger connects.
    Owned<qzSocket> pingSocket;
    int pingPort = -1;
    int64_t lastPing = 0;
    int64_t lastServed = 0;
    std::string console; // guarded by the console's lock: console lines come from any thread
    std::string errorText;
    double frameRateSum = 0;
    int32_t ticks = 0;
    Owned<qzServer> server;

    DebugLinkState() = default;
    DebugLinkState(DebugLinkState&&) noexcept = default;
    DebugLinkState& operator=(DebugLinkState&&) noexcept = default;
    // A link still open at the program's end goes in the same order as by a fresh link (the keep-alive thread
    // before the server it serves), not in the fields' reverse order.
    ~DebugLinkState();
};

// The arrays the debugger was handed, each by its index and the generation; the generation only grows, so
// a handle of an older stop never reads a newer array.
struct DebugHandleTable {
    std::vector<ScriptValue> arrays; // each holds one reference to its array
    uint32_t generation = 1;
};
