// The OS facts of the platform-service family: locale, network, focus, timer, platform codes and the
// switch between the validating and the fast built-in variants.
#include "platform/window/Window.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/Timing.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSServices.h"
#include "runner/graphics/vertexbuffer/VertexBuffer.h"
#include "runner/services/platform/OsLocale.h"
#include "runner/services/platform/PlatformBuiltins.h"

namespace {
PLATFORM_BUILTIN(F_UrlGetDomain) { Value_SetString(&result, "localhost"); }
// No adapter table is kept on this platform: the map has no adapter rows.
PLATFORM_BUILTIN(F_OsGetInfo) { Value_SetReal(&result, DS_CreateMap()); }
PLATFORM_BUILTIN(F_OsGetLanguage) { Value_SetString(&result, Platform_GetLanguage().c_str()); }
PLATFORM_BUILTIN(F_OsGetRegion) { Value_SetString(&result, Platform_GetRegion().c_str()); }
PLATFORM_BUILTIN(F_OsIsNetworkConnected) { Value_SetReal(&result, Platform_IsNetworkConnected() ? 1 : 0); }
PLATFORM_BUILTIN(F_OsPowersaveEnable) { (void)Arg_GetReal(args, 0); }
PLATFORM_BUILTIN(F_OsLockOrientation)
{
    (void)Arg_GetReal(args, 0);
    Value_SetReal(&result, 0);
}
PLATFORM_BUILTIN(F_WindowHasFocus) { Value_SetReal(&result, g_Window.focus ? 1 : 0); }
PLATFORM_BUILTIN(F_CodeIsCompiled) { Value_SetReal(&result, 1); }
PLATFORM_BUILTIN(F_GetTimer) { Value_SetReal(&result, double(Timing_Now())); }
PLATFORM_BUILTIN(F_ReturnZero) { Value_SetReal(&result, 0); }
PLATFORM_BUILTIN(F_ReturnMinusOne) { Value_SetReal(&result, -1); }
// Below 0.5 the checking variants of the grid accessors and of the vertex writers are installed, else the
// fast ones.
PLATFORM_BUILTIN(F_ReleaseMode)
{
    bool validating = Arg_GetReal(args, 0) < 0.5;
    DS_SelectGridAccessors(validating);
    VertexBuffer_SelectWriters(validating);
}

const BuiltinRegistration kOsInfo[] = {
    {"url_get_domain", F_UrlGetDomain, 0, 0},
    {"os_get_info", F_OsGetInfo, 0, 0},
    {"os_get_language", F_OsGetLanguage, 0, 0},
    {"os_get_region", F_OsGetRegion, 0, 0},
    {"os_is_network_connected", F_OsIsNetworkConnected, 0, 0},
    {"os_powersave_enable", F_OsPowersaveEnable, 1, 0},
    {"os_lock_orientation", F_OsLockOrientation, 1, 0},
    {"window_has_focus", F_WindowHasFocus, 0, 0},
    {"code_is_compiled", F_CodeIsCompiled, 0, 0},
    {"get_timer", F_GetTimer, 0, 0},
    {"Quenzel_GetTimer", F_GetTimer, 0, 0},
    {"Quenzel_GetPlatform", F_ReturnZero, 0, 0},
    {"Quenzel_GetDevice", F_ReturnMinusOne, 0, 0},
    {"Quenzel_GetCPUDetails", F_ReturnZero, 0, 0},
    {"rux_release_mode", F_ReleaseMode, 1, 1},
};
}

void Platform_RegisterOsInfo() { Code_Function_AddTable(kOsInfo); }
