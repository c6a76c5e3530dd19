// The definition table of library exports, loading and unloading, and the calls.
#include "runner/services/extensions/DllFunctions.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "runner/core/Console.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/services/ServicesState.h"
#include "runner/services/extensions/DllThunks.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"

namespace {

// The error codes the loading line reports: the file is refused or missing, or it is no loadable library.
constexpr int kErrorFileNotFound = 2, kErrorModuleNotLoadable = 126;

// The library is loaded with the working folder put back afterwards, so that a library changing it while
// it loads leaves no trace.
void* LoadModule(const std::string& path)
{
    std::vector<char> folder(4096);
    // When the folder cannot be read there is nothing to go back to, and the restore below is
    // skipped. Otherwise it runs whether or not the load succeeds.
    bool haveFolder = getcwd(folder.data(), folder.size()) != nullptr;
    // RTLD_NOW makes a library with unresolved functions fail here and not in the middle of a
    // later call; RTLD_LOCAL keeps its symbols from resolving those of libraries loaded after it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (haveFolder && chdir(folder.data()) != 0) Console_Output("Could not restore the working folder\n");
    return module;
}

// Export names of this platform's libraries cannot hold '@' (the linker reads it as a symbol version):
// the decorated form is looked up with '$' in its place as well.
void* FindExport(void* module, const std::string& name)
{
    // The name is tried as given first. Only a name with '@' gets a second try, so "_add@16" is
    // looked up again as "_add$16"; for other names the second lookup would be the same as the
    // first.
    if (void* address = dlsym(module, name.c_str())) return address;
    if (name.find('@') == std::string::npos) return nullptr;
    std::string platformName = name;
    for (char& c : platformName)
        if (c == '@') c = '$';
    return dlsym(module, platformName.c_str());
}

using PostEventFn = HTTP_REQ_CONTEXT* (*)(int32_t, int32_t);
using MapFromListFn = int32_t (*)(int32_t, ...);
using InsertRealFn = bool (*)(int32_t, const char*, double);
using InsertStringFn = bool (*)(int32_t, const char*, const char*);
using RegisterCallbacksFn = void (*)(PostEventFn, MapFromListFn, InsertRealFn, InsertStringFn);

// Returns false so that a check can log its message and refuse in one return statement.
bool Report(const char* format, const char* name, int32_t count = 0)
{
    Console_Output(format, name, count);
    return false;
}

// The count and kind limits: more than 16 arguments, or more than 4 of which any is a string.
bool ArgumentsAllowed(const char* functionName, int32_t argCount, const int32_t* argTypes)
{
    // Tested before the kinds are read, so the loop below never goes past 16 of them.
    if (argCount > kDllMaxArguments)
        return Report("ERROR :: DLL_Define :: function %s has too many parameters (limit 16) - has %d\n", functionName,
                      argCount);
    if (argCount < 5) return true;
    bool allReal = true;
    // Runs to the end without stopping, so the console gets one line for each argument that is not
    // a real.
    for (int32_t i = 0; i < argCount; ++i) {
        if (argTypes[i] == kDllTypeReal) continue;
        Console_Output("ERROR :: DLL_Define :: function %s has more than 4 parameters and they are not all numbers\n",
                       functionName);
        allReal = false;
    }
    return allReal;
}

} // namespace

// A relative name is taken from the game folder; one that starts with either slash is taken as it
// stands. The full path must then lie in the game folder and not be the folder itself. Null, an
// empty name and an unset game folder all give the empty string, which DLL_Define treats as a file
// not found.
std::string DLL_ResolveName(const char* dllName)
{
    const std::string& game = g_Files.gameFolder;
    if (!dllName || !*dllName || game.empty()) return "";
    std::string name = dllName;
    bool absolute = name[0] == '/' || name[0] == '\\';
    std::string full = FileName_FullPath(absolute ? name : FileName_Join(game, name));
    return FileName_InFolder(full, game) && full != game ? full : std::string();
}

// The entry joins the table only after the limits, the load and the export lookup have all
// succeeded, so a refused definition leaves the table as it was and uses up no index.
DLL_CALLS_EXPORTS int32_t DLL_Define(const char* dllName, const char* functionName, int32_t, int32_t argCount, const int32_t* argTypes,
                   bool stringResult)
{
    if (!functionName) functionName = "";
    if (argCount < 0) argCount = 0;
    if (!ArgumentsAllowed(functionName, argCount, argTypes)) return -1;

    std::string resolved = DLL_ResolveName(dllName);
    void* module = nullptr;
    bool fresh = false;
    // The last matching entry decides. After DLL_Free the older entries keep a null module while a
    // new definition appends a loaded one; stopping at the first match would open the library
    // again and add a reference that the single dlclose per library would not release.
    for (const auto& entry : g_Services.dll.table)
        if (!resolved.empty() && entry->dllName == resolved) module = entry->module;
    if (!module) {
        int code = kErrorFileNotFound;
        if (!resolved.empty() && access(resolved.c_str(), R_OK) == 0) {
            module = LoadModule(resolved);
            fresh = true;
            code = kErrorModuleNotLoadable;
        }
        if (!module) {
            Console_Output("LoadLibraryA failed with error code %d\n", code);
            return -1;
        }
    }

    auto entry = std::make_unique<DllFunction>();
    entry->dllName = resolved;
    entry->module = module;
    entry->functionName = functionName;
    entry->address = FindExport(module, functionName);
    if (!entry->address) {
        int32_t bytes = 0;
        // The decorated name carries the size of the arguments in bytes, 8 for a real and 4 for a
        // string. A function f taking a real and a string is looked up as "_f@12", then as
        // "_f$12".
        for (int32_t i = 0; i < argCount; ++i) bytes += argTypes[i] == kDllTypeString ? 4 : 8;
        char decorated[1100];
        snprintf(decorated, sizeof decorated, "_%s@%d", functionName, bytes);
        entry->address = FindExport(module, decorated);
        entry->decorated = 1;
    }
    if (!entry->address) {
        // A module found through an earlier entry stays open, because that entry still calls into
        // it.
        if (fresh) dlclose(module); // no entry holds it
        return -1;
    }
    entry->argCount = argCount;
    for (int32_t i = 0; i < argCount; ++i) entry->argTypes[i] = argTypes[i] == kDllTypeString ? 1 : 0;
    entry->resultType = stringResult ? kDllTypeString : kDllTypeReal;
    // Taken before the move, which empties `entry`. The pointer stays good when the vector grows,
    // since the vector holds only the owning pointers.
    DllFunction* defined = entry.get();
    g_Services.dll.table.push_back(std::move(entry));

    // An export whose given name contains this text is called at once, while it is being defined,
    // and receives the host functions through which the library can post events and fill maps.
    if (strstr(functionName, "RegisterCallbacks")) {
        reinterpret_cast<RegisterCallbacksFn>(defined->address)(Async_PostEvent, DS_CreateMapFromList,
                                                                DS_MapInsertReal, DS_MapInsertString);
    }
    return static_cast<int32_t>(g_Services.dll.table.size()) - 1;
}

void DLL_Call(int32_t index, int32_t argCount, const ScriptValue* args, ScriptValue* result)
{
    // Set before any test, so each refusal below leaves a real 0 in the result.
    Value_SetReal(result, 0.0);
    const DllFunction* f = DLL_Entry(index);
    if (!f || argCount != f->argCount || !f->module || g_Services.dll.callsOff) return;
    double doubles[kDllMaxArguments] = {};
    void* pointers[kDllMaxArguments] = {};
    // The arrays are filled from the kinds of the values passed, while the form chosen below picks
    // a slot by the kinds declared. A number passed where a string was declared therefore reaches
    // the export as a null pointer.
    for (int32_t i = 0; i < argCount && i < kDllMaxArguments; ++i) {
        memcpy(&doubles[i], &args[i].real, sizeof(double));
        uint32_t kind = args[i].Kind();
        if (kind == VALUE_STRING) pointers[i] = const_cast<char*>(Value_GetStringText(&args[i]));
        else if (kind == VALUE_PTR) pointers[i] = args[i].ptr;
    }
    // Above 4 arguments DLL_Define has accepted only reals, so these forms need no pointers.
    bool reals = argCount > 4;
    if (f->decorated) reals ? DLL_CallStdcallReals(*f, doubles, result) : DLL_CallStdcall(*f, doubles, pointers, result);
    else reals ? DLL_CallCdeclReals(*f, doubles, result) : DLL_CallCdecl(*f, doubles, pointers, result);
}

void DLL_Free(const char* dllName)
{
    if (!dllName) return;
    void* freed = nullptr;
    // All entries of a library share one dlopen reference, so only the first match closes it and
    // the rest are just detached. The entries stay in the table: removing them would shift the
    // indexes that scripts and the extension tables hold.
    for (auto& entry : g_Services.dll.table) {
        if (!entry->module || entry->dllName != dllName) continue;
        if (!freed) {
            freed = entry->module;
            dlclose(freed);
        }
        entry->module = nullptr;
    }
}

void DLL_SetCallsOff(bool off) { g_Services.dll.callsOff = off; }

// The table keeps ownership. The pointer survives later definitions but not a reset.
const DllFunction* DLL_Entry(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(g_Services.dll.table.size())) return nullptr;
    return g_Services.dll.table[static_cast<size_t>(index)].get();
}

int32_t DLL_Count() { return static_cast<int32_t>(g_Services.dll.table.size()); }

DllTable& DllTable::operator=(DllTable&& fresh) noexcept
{
    // Without this test a self-assignment would close the libraries and keep entries that still
    // point to them.
    if (this == &fresh) return *this;
    std::vector<void*> closed;
    for (auto& entry : table) {
        if (!entry->module) continue;
        bool seen = false;
        // Entries that share a library hold the same handle: for modules A, A, B there are two
        // dlclose calls. This has to happen before the move below, which destroys the entries and
        // with them the handles.
        for (void* m : closed) seen = seen || m == entry->module;
        if (!seen) {
            dlclose(entry->module);
            closed.push_back(entry->module);
        }
    }
    table = std::move(fresh.table);
    callsOff = fresh.callsOff;
    return *this;
}

// The fresh table also has callsOff at false, so a reset turns calls back on.
void DLL_Reset() { g_Services.dll = DllTable{}; }
