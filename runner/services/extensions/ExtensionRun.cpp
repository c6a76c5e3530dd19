// Binding the packages' functions, finding and calling them, and the initialisation and finalisation
// functions of game start and end.
#include <cstring>

#include "runner/core/ErrorReport.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"
#include "runner/services/ServicesState.h"
#include "runner/services/extensions/DllFunctions.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/services/extensions/ExtensionState.h"


namespace {

void BindFunction(const std::string& folder, const CExtensionFile& file, CExtensionFunction& f)
{
    // A function with a negative id gets no slot and cannot be called by id.
    if (f.id < 0 || f.id > g_Services.extensions.highestId) return;
    size_t slot = static_cast<size_t>(f.id);
    if (file.kind == kExtensionKindIdPath) {
        g_Services.extensions.route[slot] = kExtensionRouteIdPath;
        return;
    }
    // Functions of other file kinds keep the library route with index -1, so calling them succeeds
    // and gives 0.
    if (file.kind != kExtensionKindDll) return;
    int32_t types[kDllMaxArguments] = {};
    // The chunk numbers its types differently (1 string, 2 real) from the definition table (1
    // string, 0 real). Whatever is not a string becomes a real.
    for (int32_t i = 0; i < kDllMaxArguments; ++i) types[i] = f.argTypes[i] == kExtensionTypeString ? 1 : 0;
    std::string dllName = folder + file.fileName;
    int32_t convention = f.callingKind == kExtensionCallingCdecl ? 0 : 1;
    // A failed definition stores -1, the same as an unbound slot. When two functions share an id,
    // the one bound last takes the slot.
    g_Services.extensions.dllIndex[slot] = DLL_Define(dllName.c_str(), f.externalName.c_str(), convention, f.argCount, types,
                                             f.resultType == kExtensionTypeString);
}

// Runs one initialisation or finalisation name: a script of that name first, else the package's function.
bool RunNamed(const CExtensionPackage& package, const std::string& name, const char* missingFormat)
{
    // A temporary instance for the script to run in; every path below reaches the delete at the
    // end.
    auto* instance = new CInstance(0, 0, 0, -1, false);
    bool ok = true;
    ScriptValue result = Value_MakeReal(0.0);
    int32_t script = Script_Find(name.c_str());
    if (script >= 0) {
        ok = Script_Perform(script, instance, instance, 0, &result, nullptr); // a failing run reports itself
    } else if (const CExtensionFunction* f = package.FindFunction(name.c_str())) {
        // The return value is not looked at: once the function is found the step counts as done,
        // even if its library could not be loaded.
        Extension_CallFunction(f->id, 0, nullptr, &result);
    } else {
        char text[1200];
        snprintf(text, sizeof text, missingFormat, name.c_str());
        Error_Show(text, true);
        ok = false;
    }
    Value_Free(&result);
    delete instance;
    return ok;
}

// Goes through packages and files in table order for both start and end, and stops at the first
// name that fails, so the files after it are not run. A file without a name for this phase is
// skipped.
bool RunAll(bool init)
{
    for (const auto& package : g_Services.extensions.packages) {
        if (!package) continue;
        for (const auto& file : package->files) {
            const std::string& name = init ? file->initFunction : file->finalFunction;
            if (name.empty()) continue;
            if (!RunNamed(*package, name, init ? "Could not locate initialization function %s"
                                               : "Could not locate finalization function %s"))
                return false;
        }
    }
    return true;
}

} // namespace

// The match is exact, and the first one in file order wins when a name occurs twice.
CExtensionFunction* CExtensionPackage::FindFunction(const char* functionName) const
{
    if (!functionName) return nullptr;
    for (const auto& file : files)
        for (const auto& f : file->functions)
            if (f->name == functionName) return f.get();
    return nullptr;
}

bool Extension_Prepare(const std::string& programFolder)
{
    // Leaves a null entry in place, which is why the loops over the packages test for null. It
    // comes before the naming below, which rebuilds the list so that the dropped functions are no
    // longer callable by name.
    for (auto& package : g_Services.extensions.packages)
        if (package && package->name == "QuenzelLabs") package.reset(); // dropped
    Extension_NameFunctions();
    // The highest id has to be known before anything is bound, because BindFunction writes
    // straight into the slot of an id. Ids 3 and 7 give tables of 8 slots; with no functions at
    // all there is still slot 0.
    int32_t highest = 0;
    for (const auto& package : g_Services.extensions.packages)
        if (package)
            for (const auto& file : package->files)
                for (const auto& f : file->functions)
                    if (f->id > highest) highest = f->id;
    g_Services.extensions.highestId = highest;
    g_Services.extensions.dllIndex.assign(static_cast<size_t>(highest) + 1, -1);
    g_Services.extensions.route.assign(static_cast<size_t>(highest) + 1, kExtensionRouteDll);
    for (const auto& package : g_Services.extensions.packages) {
        if (!package) continue;
        for (const auto& file : package->files)
            for (const auto& f : file->functions) {
                // A pointer back without ownership; the package outlives its functions because it
                // owns the files that hold them.
                f->package = package.get();
                BindFunction(programFolder, *file, *f);
            }
    }
    return true;
}

// Answers from the core's name list and not from the packages, so it knows only what
// Extension_NameFunctions last put there.
int32_t Extension_FindFunction(const char* name) { return Names_FindExtensionFunction(name); }

void Extension_NameFunctions()
{
    // Cleared first because this runs both after a load and in the preparation; otherwise the
    // names of the earlier run would remain.
    Names_ClearExtensionFunctions();
    for (const auto& package : g_Services.extensions.packages)
        if (package)
            for (const auto& file : package->files)
                for (const auto& f : file->functions) Names_AddExtensionFunction(f->name.c_str(), f->id);
}

bool Extension_CallFunction(int32_t id, int32_t argCount, const ScriptValue* args, ScriptValue* result)
{
    // The size test covers the time before Extension_Prepare, when the route table is still empty.
    // False means that the id leads nowhere and the result was not written; true means only that
    // it had a route, not that an export ran.
    if (id < 0 || id > g_Services.extensions.highestId || static_cast<size_t>(id) >= g_Services.extensions.route.size()) return false;
    size_t slot = static_cast<size_t>(id);
    switch (g_Services.extensions.route[slot]) {
    case kExtensionRouteDll:
        DLL_Call(g_Services.extensions.dllIndex[slot], argCount, args, result);
        return true;
    case kExtensionRouteIdPath:
        // The id path takes the id itself, which lies below the call base: nothing runs.
        Extension_CallById(id, argCount, args, result);
        return true;
    default:
        return false;
    }
}

bool Extension_CallById(int32_t number, int32_t argCount, const ScriptValue* args, ScriptValue* result)
{
    // Numbers below the base are not extension calls, and the result is left alone. 500012 calls
    // the function with id 12.
    if (number < kExtensionCallBase) return false;
    return Extension_CallFunction(number - kExtensionCallBase, argCount, args, result);
}

bool Extension_RunInitFunctions() { return RunAll(true); }
bool Extension_RunFinalFunctions() { return RunAll(false); }

const std::vector<std::unique_ptr<CExtensionPackage>>& Extension_Packages() { return g_Services.extensions.packages; }
int32_t Extension_HighestId() { return g_Services.extensions.highestId; }

void Extension_Reset()
{
    g_Services.extensions = ExtensionState{};
    // The names go together with the packages, or the core would still offer ids that have no
    // function.
    Names_ClearExtensionFunctions();
}

void Extensions_ResetPass()
{
    // The packages go first because their dllIndex slots refer to entries of the definition table.
    // DLL_Reset then also drops what scripts defined through external_define.
    Extension_Reset();
    DLL_Reset();
}
