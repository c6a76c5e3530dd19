// The services library's states: each area's own, the library-table row that puts it back, what stays.
//
// Each area keeps its state in its own struct beside its code; Services_Reset (the library table's
// "services" row) assigns each fresh, in this order:
// - http (`Http_Reset`): `g_Http` (HttpRequests.cpp: the workers, aborted and joined) and the asset
//   downloads (AssetDownload.cpp); the library's set-up mark (`g_Http.opened`) is the process's: the
//   library is set up once and kept.
// - extensions (`Extensions_ResetPass`): `g_Extensions` (extensions/ExtensionState.h: the packages and the
//   id tables), then the library definitions (`g_Dll`, DllFunctions.cpp, each library unloaded).
// - steam (`Steam_Reset`): `g_Steam` (steam/SteamState.h: a running client library shut down and
//   released, then the whole state assigned fresh); `g_SteamSettings` is handed over again by every
//   start-up's registration step.
// - net (`Network_Reset`): `g_Network` (net/NetworkTable.h: sockets, servers, the event map), the
//   reliable-UDP peers and messages (ReliableUdp.cpp) and `g_NetSettings` (net/NetSupport.h: the settings
//   and the kind of the last failure).
// - platform (`PlatformServices_Reset`): `g_AchievementCache` (platform/AchievementCache.h: the queue;
//   the shut-down saves it first), `g_PauseEvent` and the script callbacks' queue (platform/PlatformStep.h).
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

// The library's pass reset: http, extensions, steam, net and platform, each area's own reset in turn.
void Services_Reset();
