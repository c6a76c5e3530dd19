// The services library's states: each area's own, the library-table row that puts it back, what stays.
//
// The areas' states are fields of one record, `g_Services` (the extensions, steam, net and platform areas;
// http's and the debugger's stay beside their code, below). Services_Reset (the library table's "services"
// row) runs each area's reset, which assigns the area's fields fresh, in this order:
// - http (`Http_Reset`): `g_Http` (HttpRequests.cpp: the workers, aborted and joined) and the asset
//   downloads (AssetDownload.cpp); the library's set-up mark (`g_Http.opened`) is the process's: the
//   library is set up once and kept.
// - extensions (`Extensions_ResetPass`): `g_Services.extensions` (extensions/ExtensionState.h: the packages and the
//   id tables), then the library definitions (`g_Dll`, DllFunctions.cpp, each library unloaded).
// - steam (`Steam_Reset`): `g_Services.steam` (steam/SteamState.h: a running client library shut down and
//   released, then the whole state assigned fresh); `g_Services.steamSettings` is handed over again by every
//   start-up's registration step.
// - net (`Network_Reset`): `g_Services.network` (net/NetworkTable.h: sockets, servers, the event map), the
//   reliable-UDP peers and messages (ReliableUdp.cpp) and `g_Services.net` (net/NetSupport.h: the settings
//   and the kind of the last failure).
// - platform (`PlatformServices_Reset`): `g_Services.achievements` (platform/AchievementCache.h: the queue;
//   the shut-down saves it first), `g_Services.pauseEvent` and the script callbacks' queue (`g_Services.callbacks`, platform/PlatformStep.h).
// - debugger: the link (DebugLink.cpp: the server, the connection, pausing) and the array handles it has
//   given out (DebugPacket.cpp) are closed and dropped by the shut-down step of every pass
//   (`Debug_CloseLink`); the handles' generation only grows, so a handle of an older stop never reads a
//   newer array.
//
// What stays outside them: the debugger's up-call table (`g_DebugUpCalls`, debugger/DebugStructure.h,
// filled by the wiring step), the debugger console's lock (the process's), and the test seams: the
// sockets' input (`NetSocket_SetIoTestSeam`), the broadcast address (`Net_SetBroadcastAddressTestSeam`)
// and the achievement sender (`AchievementCache_SetSendTestSeam`).
#pragma once

#include "runner/services/extensions/ExtensionState.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/platform/PlatformStep.h"
#include "runner/services/steam/SteamState.h"

struct ServicesState {
    ExtensionState extensions;
    SteamState steam;
    SteamSettings steamSettings; // handed over again by every start-up's registration
    NetworkState network;
    NetSettings net;
    AchievementCacheState achievements;
    PauseEventState pauseEvent;
    ScriptCallbackQueue callbacks;
};
extern ServicesState g_Services;

// The library's pass reset: http, extensions, steam, net and platform, each area's own reset in turn.
void Services_Reset();
