// The platform-service family's registration, reset and shut-down.
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/InstanceState.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/ServicesState.h"
#include "runner/services/platform/OsLocale.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/services/platform/PlatformStep.h"

bool PlatformArg_IsNumber(const ScriptValue& value)
{
    uint32_t kind = value.Kind();
    return kind == VALUE_REAL || kind == VALUE_INT32 || kind == VALUE_INT64 || kind == VALUE_BOOL;
}

bool PlatformArg_IsString(const ScriptValue& value) { return value.Kind() == VALUE_STRING; }

void InitPlatformFunctions()
{
    g_Services.achievements.available = false;
    g_Instance.builtins.osVersion = Platform_GetOsVersion();
    Platform_RegisterAchievements();
    Platform_RegisterStubs();
    Platform_RegisterPause();
    Platform_RegisterOsInfo();
    Platform_RegisterHashes();
    Platform_RegisterDevice();
    Platform_RegisterConsoleStubs();
}

void PlatformServices_Reset()
{
    AchievementCache_Reset();
    PlatformStep_Reset();
}

void PlatformServices_Shutdown() { AchievementCache_Save(); }
