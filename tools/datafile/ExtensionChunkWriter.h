// Fixture writer for the EXTN chunk: packages of files of functions. Empty texts are written as offset 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct ExtensionFunctionDef {
    std::string name;
    int32_t id = 0;
    int32_t callingKind = 12;
    int32_t resultType = 2; // 1 string, 2 real
    std::string externalName;
    std::vector<int32_t> argTypes; // 1 string, 2 real
};

struct ExtensionFileDef {
    bool present = true; // false: offset 0
    std::string fileName;
    std::string finalFunction;
    std::string initFunction;
    int32_t kind = 1;
    std::vector<ExtensionFunctionDef> functions;
};

struct ExtensionPackageDef {
    bool present = true; // false: an empty slot
    std::string name;
    std::string extraText1, extraText2;
    std::vector<ExtensionFileDef> files;
};

ChunkWriter& writeExtensionChunk(DataFileWriter& file, const std::vector<ExtensionPackageDef>& packages);

} // namespace datafile
