// Extension packages of the data file: packages of files, each file a library (or another kind) whose
// functions game code calls by name like scripts, with ids callable as id + 500000.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ScriptValue;

constexpr int32_t kExtensionCallBase = 500000;
constexpr int32_t kExtensionKindDll = 1, kExtensionKindIdPath = 4;
constexpr int32_t kExtensionTypeString = 1, kExtensionTypeReal = 2;
constexpr int32_t kExtensionCallingCdecl = 12;

struct CExtensionPackage;

struct CExtensionFunction {
    std::string name;
    std::string externalName;
    int32_t callingKind = 0;
    int32_t id = 0;
    int32_t argCount = -1;
    int32_t argTypes[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    int32_t resultType = kExtensionTypeReal;
    CExtensionPackage* package = nullptr;
};

struct CExtensionConstant {
    std::string name;
    std::string value;
};

struct CExtensionFile {
    std::string fileName;
    int32_t kind = 0;
    std::string initFunction;
    std::string finalFunction;
    std::vector<std::unique_ptr<CExtensionFunction>> functions;
    std::vector<std::unique_ptr<CExtensionConstant>> constants; // never filled from the chunk
};

struct CExtensionPackage {
    std::string extraText1;
    std::string name;
    std::string extraText2;
    std::vector<std::unique_ptr<CExtensionFile>> files; // a null entry stays empty
    // The first function of that name in the package's files, or null.
    CExtensionFunction* FindFunction(const char* functionName) const;
};

// Reads the EXTN chunk body (offsets count from the start of the file) into the package table. Offsets
// outside the file and counts that run past the chunk or the file are refused: false, and the table is
// left empty.
bool Extension_Load(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize);
// Drops the "QuenzelLabs" packages, builds the id tables and binds every library function (programFolder
// ends with a separator). Always true.
bool Extension_Prepare(const std::string& programFolder);
// The id of the first function of that name (packages in table order); -1 when none.
int32_t Extension_FindFunction(const char* name);
// Gives the core the functions' names and ids as callable names (the loads and the preparation call it).
void Extension_NameFunctions();
bool Extension_CallFunction(int32_t id, int32_t argCount, const ScriptValue* args, ScriptValue* result);
bool Extension_CallById(int32_t number, int32_t argCount, const ScriptValue* args, ScriptValue* result);
// At game start and end: each file's initialisation or finalisation function; false stops the game.
bool Extension_RunInitFunctions();
bool Extension_RunFinalFunctions();

// The package table (null entries: empty or dropped packages).
const std::vector<std::unique_ptr<CExtensionPackage>>& Extension_Packages();
int32_t Extension_HighestId();
// Empties the packages and the id tables.
void Extension_Reset();
// The pass reset of the layer: the packages, then every library definition (unloaded).
void Extensions_ResetPass();
