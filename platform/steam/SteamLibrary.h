// Opening the client library and resolving its exports. The library is opened by the full path it is
// given, never searched for.
#pragma once
#include "platform/steam/SteamApi.h"

// The eleven exports, in the order they are looked up.
struct SteamExports {
    SteamAPI_Init_t init = nullptr; // resolved, never called
    SteamAPI_InitSafe_t initSafe = nullptr;
    SteamClient_t client = nullptr;
    SteamAPI_RunCallbacks_t runCallbacks = nullptr;
    SteamAPI_Shutdown_t shutdown = nullptr;
    SteamAPI_GetHSteamUser_t getUser = nullptr;
    SteamAPI_GetHSteamPipe_t getPipe = nullptr;
    SteamAPI_RegisterCallback_t registerCallback = nullptr;
    SteamAPI_UnregisterCallback_t unregisterCallback = nullptr;
    SteamAPI_RegisterCallResult_t registerCallResult = nullptr;
    SteamAPI_UnregisterCallResult_t unregisterCallResult = nullptr;
};

// The export names in look-up order, and the slot of each in SteamExports.
constexpr int kSteamExportCount = 11;
extern const char* const kSteamExportNames[kSteamExportCount];
void** SteamExports_Slot(SteamExports& exports, int index);

// The module, or null with *error set to the system's error number. A path that is not absolute is refused.
void* SteamLibrary_Open(const char* fullPath, int* error);
// The export's address, or null with *error set.
void* SteamLibrary_Find(void* module, const char* name, int* error);
void SteamLibrary_Close(void* module);
