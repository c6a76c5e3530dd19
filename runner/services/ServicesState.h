// The services library's state: each area's own fields of one record, the library-table row that puts them
// back, what stays outside.
//
// The areas a pass owns are the base `ServicesPass`, which Services_Reset (the library table's "services" row)
// assigns fresh in one assignment. Its fields are taken in turn, in the order they are declared, and an area
// whose old state holds something running lets it go as its field is assigned (each area's header says how):
// - http (`g_Services.http`, http/HttpState.h): the workers aborted, all of them, then joined, then the asset
//   downloads;
// - extensions: `g_Services.extensions` (extensions/ExtensionState.h: the packages and the id tables), then
//   the library definitions (`g_Services.dll`, extensions/DllFunctions.h, each library unloaded);
// - steam (`g_Services.steam`, steam/SteamState.h): its fields in the order the client library needs, each
//   by its owner: the handlers unregistered and the leaderboard queue dropped, the run (the library's
//   shut-down), the interfaces, the library closed;
// - net: `g_Services.network` (net/NetworkTable.h: the socket table destroying each entry's socket and
//   server, then the event map), the
//   reliable-UDP peers and messages (`g_Services.reliable`, net/ReliableUdp.h) and `g_Services.net`
//   (net/NetSupport.h: the settings and the kind of the last failure);
// - platform: `g_Services.achievements` (platform/AchievementCache.h: the queue, taken under its lock; the
//   shut-down saves it first), `g_Services.pauseEvent` and the script callbacks' queue
//   (`g_Services.callbacks`, platform/PlatformStep.h, under its lock).
// Each area's own reset (Http_Reset, Extensions_ResetPass, Steam_Reset, Network_Reset,
// PlatformServices_Reset) assigns the same fields fresh, for the callers that end one area alone.
//
// Beside the pass's areas, each put back by what the field says:
// - the HTTP library's set-up mark (`g_Services.httpOpened`) is the process's: the library is set up once
//   and kept;
// - `g_Services.steamSettings` is handed over again by every start-up's registration step;
// - the debugger's link (`g_Services.debugLink`: the keep-alive thread, the announcing socket and the server,
//   each held by an owner, the connection, pausing) and the array handles it has given out
//   (`g_Services.debugHandles`; debugger/DebuggerState.h) are closed and dropped by the shut-down step of
//   every pass (`Debug_CloseLink`, which assigns the link fresh); the handles' generation only grows, so a
//   handle of an older stop never reads a newer array.
//
// What stays outside: the debugger's up-call table (`g_DebugUpCalls`, debugger/DebugStructure.h,
// filled by the wiring step), the debugger console's lock (the process's), and the test seams: the
// sockets' input (`NetSocket_SetIoTestSeam`), the broadcast address (`Net_SetBroadcastAddressTestSeam`)
// and the achievement sender (`AchievementCache_SetSendTestSeam`).
#pragma once

#include "runner/services/debugger/DebuggerState.h"
#include "runner/services/extensions/DllFunctions.h"
#include "runner/services/extensions/ExtensionState.h"
#include "runner/services/http/HttpState.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/net/ReliableUdp.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/platform/PlatformStep.h"
#include "runner/services/steam/SteamState.h"

// The pass's areas, in the order the pass reset lets them go.
struct ServicesPass {
    HttpState http;
    ExtensionState extensions;
    DllTable dll;
    SteamState steam;
    NetworkState network;
    ReliableUdpState reliable;
    NetSettings net;
    AchievementCacheState achievements;
    PauseEventState pauseEvent;
    ScriptCallbackQueue callbacks;
};

struct ServicesState : ServicesPass {
    bool httpOpened = false;     // the process's: the HTTP library is set up once
    SteamSettings steamSettings; // handed over again by every start-up's registration
    DebugLinkState debugLink;    // the shut-down's Debug_CloseLink
    DebugHandleTable debugHandles;
};
extern ServicesState g_Services;

// The library's pass reset: the pass's areas assigned fresh (http, extensions, steam, net and platform).
void Services_Reset();
