// The platform-service family of built-ins: one registrar per group, run in order by InitPlatformFunctions,
// and the small argument helpers the groups share.
#pragma once
#include "runner/core/BuiltinRegistry.h"

// Registers the platform-service family: loads the achievement cache first, then every group in order.
void InitPlatformFunctions();
// The Windows 8 names (each prints that it is not supported) and the push-notification names.
void InitWin8Functions();
void InitPushFunctions();
// The family's state back to the start (the cache's queue, the pause flags, the callback queue).
void PlatformServices_Reset();
// Shut-down: the achievement cache is saved once more.
void PlatformServices_Shutdown();

// The groups, in registration order.
void Platform_RegisterAchievements();
void Platform_RegisterStubs();
void Platform_RegisterPause();
void Platform_RegisterOsInfo();
void Platform_RegisterHashes();
void Platform_RegisterDevice();
void Platform_RegisterConsoleStubs();

// A numeric argument (real, integer or boolean), and a string argument.
bool PlatformArg_IsNumber(const ScriptValue& value);
bool PlatformArg_IsString(const ScriptValue& value);

#define PLATFORM_BUILTIN(name) void name([[maybe_unused]] ScriptValue& result, CInstance*, CInstance*, [[maybe_unused]] int argc, \
                                          [[maybe_unused]] ScriptValue* args)
