// Small script programs run as bytecode, each with a Lua script of the same statements beside it
// (bench/vm/lua): arithmetic in a loop, script calls, built-in calls, arrays filled and summed (the array
// made at its size first, or grown by the fill), a string built piece by piece and a map walked key by key.
// The bytecode is what a compiler of the game language emits for the source quoted over each builder:
// locals by push.l and the fast local store, int32 immediates against values, arrays indexed by a
// converted value.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/core/CodeObject.h"
#include "runner/core/ScriptValue.h"
#include "runner/vm/VMCode.h"
#include "tools/datafile/BytecodeAssembler.h"

namespace bench {

// One assembled piece with its own buffer and code object, its names resolved as the loaders would.
struct BenchCode {
    std::vector<uint32_t> words;
    VMBuffer buffer;
    CCode code{-1, 0};

    BenchCode(const datafile::Assembler& a, const char* name);
    ~BenchCode() { code.codeBuffer = nullptr; }
};

// A program: its main code, the scripts it calls and the result it must leave.
struct ScriptProgram {
    std::string name;
    std::unique_ptr<BenchCode> main;
    std::vector<std::unique_ptr<BenchCode>> scripts;
    double expected = 0;      // the real it returns
    std::string expectedText; // or, when not empty, the text
    int32_t mapHandle = -1;   // the map the walk reads (made before the run)

    ScriptProgram() = default;
    ScriptProgram(const ScriptProgram&) = delete;
    ScriptProgram& operator=(const ScriptProgram&) = delete;
    ~ScriptProgram(); // empties the script table and destroys the map
    // Runs the program once; aborts with a line on stderr when its result is not the expected one.
    void Run();
};

// The programs by name: "arith", "calls", "builtins", "array_presized", "array_growing", "string_build",
// "map_walk". Sets up the interpreter's tables (variables, built-ins, scripts) for them first.
std::unique_ptr<ScriptProgram> MakeScriptProgram(const std::string& name);
const std::vector<std::string>& ScriptProgramNames();

// The bench's built-ins (max2 and the data structures'), registered once for the process.
int32_t BenchBuiltin_Max2();

} // namespace bench
