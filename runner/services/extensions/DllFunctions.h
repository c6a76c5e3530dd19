// Functions exported by shared libraries that game code defines and calls: the definition table, loading
// (from the program folder only), the export lookup and the calls through the call forms of DllThunks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ScriptValue;

// On a function that calls a library's export: the call goes through the type the game's definition gives,
// which the library's own definition need not match to the letter (a pointer argument taken as another
// pointer type, a result the caller ignores), so clang's sanitizer check of the callee's type is off there.
#if defined(__clang__)
#define DLL_CALLS_EXPORTS __attribute__((no_sanitize("function")))
#else
#define DLL_CALLS_EXPORTS
#endif

constexpr int32_t kDllMaxArguments = 16;
constexpr int32_t kDllTypeReal = 0, kDllTypeString = 1;

struct DllFunction {
    std::string dllName;      // the resolved full path, as loaded
    void* module = nullptr;   // shared by every entry of the same library; null after DLL_Free
    std::string functionName; // the export name the caller gave
    void* address = nullptr;
    int32_t decorated = 0;    // 1: found under "_%s@%d" (the stdcall form)
    int32_t argCount = 0;
    int32_t argTypes[kDllMaxArguments] = {};
    int32_t resultType = kDllTypeReal;
};

// The definitions, by index, and whether calls are off (DLL_SetCallsOff).
// Assigning the table fresh unloads every library its entries loaded, each once, before the entries go.
struct DllTable {
    std::vector<std::unique_ptr<DllFunction>> table;
    bool callsOff = false;

    DllTable() = default;
    DllTable& operator=(DllTable&& fresh) noexcept;
};

// The index of the new entry, or -1 (the console says why). `convention` is accepted and not used: the
// export's decoration decides.
int32_t DLL_Define(const char* dllName, const char* functionName, int32_t convention, int32_t argCount,
                   const int32_t* argTypes, bool stringResult);
// The result is the real 0 unless the entry exists, takes exactly argCount arguments and is loaded.
void DLL_Call(int32_t index, int32_t argCount, const ScriptValue* args, ScriptValue* result);
// Unloads the library whose stored (resolved) name is exactly `dllName` and detaches its entries.
void DLL_Free(const char* dllName);

// "-ext": every call does nothing (definitions still succeed).
void DLL_SetCallsOff(bool off);
const DllFunction* DLL_Entry(int32_t index); // null outside the table
int32_t DLL_Count();
// Unloads every library and empties the table.
void DLL_Reset();

// The library's full path inside the program folder, or empty for a name that lies outside it.
std::string DLL_ResolveName(const char* dllName);
