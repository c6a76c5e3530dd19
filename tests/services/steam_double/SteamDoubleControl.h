// The extra exports through which tests steer the stand-in client library.
#pragma once
#include <cstdint>

extern "C" {
// Everything back to the start: InitSafe true, logged on, user 0x1'8000'0001, app 480, nothing stored.
void SteamDouble_Reset();
// Scripted answers: InitSafe, BLoggedOn, the user's id, the app id, StoreStats, file-share result codes,
// call handles of 0 (no call made), an I/O failure for the next result queued, the result count of
// workshop queries (the last of them unreadable).
void SteamDouble_SetInitSafe(bool ok);
void SteamDouble_SetLoggedOn(bool on);
void SteamDouble_SetUser(uint64_t id);
void SteamDouble_SetAppId(uint32_t app);
void SteamDouble_SetStoreAnswer(bool ok);
void SteamDouble_SetShareResult(int32_t code);
void SteamDouble_SetQueryResults(uint32_t count);
void SteamDouble_SetZeroHandles(bool zero);
// The next `calls` asynchronous calls get their handles, every later one 0.
void SteamDouble_SetZeroHandlesAfter(int32_t calls);
void SteamDouble_FailNextResult();
// Stored data: a stat, a leaderboard and its entries, persona names, cloud files, workshop items.
void SteamDouble_SetStat(const char* name, int32_t value);
void SteamDouble_AddBoard(const char* name, uint64_t handle);
void SteamDouble_AddEntry(uint64_t board, uint64_t user, int32_t rank, int32_t score, const int32_t* words, int32_t count);
void SteamDouble_SetPersona(uint64_t user, const char* name);
void SteamDouble_PutFile(const char* name, const char* data, int32_t size);
// The stored bytes of a cloud file (null when there is none).
const char* SteamDouble_File(const char* name, int32_t* size);
void SteamDouble_SetItem(uint64_t file, uint32_t state, const char* folder);
// A notice record queued for the next SteamAPI_RunCallbacks.
void SteamDouble_Notice(int32_t callbackId, const void* record, int32_t size);
// Runs every registered call result with a handle that is not its own; gives how many were run.
int32_t SteamDouble_RunStray(uint64_t handle);
int32_t SteamDouble_RegisteredCallResults();
int32_t SteamDouble_RegisteredCallbacks();
// Every call the runner made since the last clear, one line each.
const char* SteamDouble_Log();
void SteamDouble_ClearLog();
}
