// The client library over the system's dynamic loader.
#include "platform/steam/SteamLibrary.h"

#include <dlfcn.h>
#include <cerrno>

// Opens a shared library by absolute path, looks up exports in it by name and closes it again. The
// names and SteamExports_Slot share one index, so entry i here must name the export kept in slot i
// there; a mismatch would compile and put an address behind the wrong function type.
const char* const kSteamExportNames[kSteamExportCount] = {
    "SteamAPI_Init",          "SteamAPI_InitSafe",          "SteamClient",
    "SteamAPI_RunCallbacks",  "SteamAPI_Shutdown",          "SteamAPI_GetHSteamUser",
    "SteamAPI_GetHSteamPipe", "SteamAPI_RegisterCallback",  "SteamAPI_UnregisterCallback",
    "SteamAPI_RegisterCallResult", "SteamAPI_UnregisterCallResult",
};

void** SteamExports_Slot(SteamExports& e, int index)
{
    void* slots[] = {&e.init,         &e.initSafe,         &e.client,
                     &e.runCallbacks, &e.shutdown,         &e.getUser,
                     &e.getPipe,      &e.registerCallback, &e.unregisterCallback,
                     &e.registerCallResult, &e.unregisterCallResult};
    return index >= 0 && index < kSteamExportCount ? static_cast<void**>(slots[index]) : nullptr;
}

void* SteamLibrary_Open(const char* fullPath, int* error)
{
    *error = 0;
    if (!fullPath || fullPath[0] != '/') { // a bare name would make the loader search its own folders
        *error = ENOENT;
        return nullptr;
    }
    errno = 0;
    void* module = dlopen(fullPath, RTLD_NOW | RTLD_LOCAL);
    // dlopen signals failure by null and need not set errno, so errno is cleared beforehand to
    // keep out a stale number, and ENOENT stands in when it is still 0.
    if (!module) *error = errno ? errno : ENOENT;
    return module;
}

void* SteamLibrary_Find(void* module, const char* name, int* error)
{
    *error = 0;
    dlerror();
    void* address = module ? dlsym(module, name) : nullptr;
    if (!address) *error = ENOENT;
    return address;
}

void SteamLibrary_Close(void* module)
{
    if (module) dlclose(module);
}
