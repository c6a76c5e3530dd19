// Fixture writer for the bytecode chunks: CODE (entries and their code), VARI and FUNC (the occurrence
// chains of the assembled code's named variables and functions, and the local names).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/BytecodeAssembler.h"
#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct CodeDef {
    std::string name;
    Assembler code;
    uint16_t locals = 0, arguments = 0;
    uint32_t entryOffset = 0;
};

struct BytecodeDef {
    std::vector<CodeDef> codes;
    bool older = false; // the older format: entries {name, length, code}, no counts in VARI and FUNC
    int32_t globals = 0, instances = 0, locals = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> localNames; // code name, its locals
    bool writeVariables = true, writeFunctions = true;
};

// Adds CODE, then VARI and FUNC (when asked for).
void writeBytecodeChunks(DataFileWriter& file, const BytecodeDef& def);

} // namespace datafile
