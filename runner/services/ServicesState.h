// The services library's state: each area's own fields of one record, the library-table row that puts them
// back, what stays outside.
//
// Every area's state is a field of `g_Services`. Services_Reset (the library table's "services" row) runs
// each area's reset, which assigns the area's fields fresh, in this order:
// - http (`Http_Reset`): `g_Services.http` (http/HttpState.h: the workers, aborted and joined, then the asset
//   downloads); the library's set-up mark (`g_Services.http.opened`) is the process's: the library is set up
//   once and kept.
// - extensions (`Extensions_ResetPass`): `g_Services.extensions` (extensions/ExtensionState.h: the packages
//   and the id tables), then the library definitions (`g_Services.dll`, extensions/DllFunctions.h, each
//   library unloaded).
// - steam (`Steam_Reset`): `g_Services.steam` (steam/SteamState.h: a running client library shut down and
//   released, then the whole state assigned fresh); `g_Services.steamSettings` is handed over again by every
//   start-up's registration step.
// - net (`Network_Reset`): `g_Services.network` (net/NetworkTable.h: sockets, servers, the event map), the
//   reliable-UDP peers and messages (`g_Services.reliable`, net/ReliableUdp.h) and `g_Services.net`
//   (net/NetSupport.h: the settings and the kind of the last failure).
// - platform (`PlatformServices_Reset`): `g_Services.achievements` (platform/AchievementCache.h: the queue;
//   the shut-down saves it first), `g_Services.pauseEvent` and the script callbacks' queue
//   (`g_Services.callbacks`, platform/PlatformStep.h).
// - debugger: the link (`g_Services.debugLink`: the server, the connection, pausing) and the array handles
//   it has given out (`g_Services.debugHandles`; debugger/DebuggerState.h) are closed and dropped by the
//   shut-down step of every pass (`Debug_CloseLink`); the handles' generation only grows, so a handle of an
//   older stop never reads a newer array.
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

struct ServicesState {
    HttpState http;
    ExtensionState extensions;
    DllTable dll;
    SteamState steam;
    SteamSettings steamSettings; // handed over again by every start-up's registration
    NetworkState network;
    NetSettings net;
    ReliableUdpState reliable;
    AchievementCacheState achievements;
    PauseEventState pauseEvent;
    ScriptCallbackQueue callbacks;
    DebugLinkState debugLink;
    DebugHandleTable debugHandles;
};
extern ServicesState g_Services;

// The library's pass reset: http, extensions, steam, net and platform, each area's own reset in turn.
void Services_Reset();
