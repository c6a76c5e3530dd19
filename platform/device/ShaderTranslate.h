// Translation of one Direct3D 9 style HLSL program (entry "main") to GLSL 3.30 core, with the constant table
// the program's registers form. Needs no GL context: the text is made here and compiled by DeviceProgram.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

enum class DevConstKind : int { Float = 0, Int = 1, Bool = 2, Sampler = 3 };

// One top-level constant of the program: register = byte offset / 16 in the stage's register block, a
// sampler's register its sampler index (sN).
struct DevShaderConstant {
    std::string  name;
    DevConstKind kind = DevConstKind::Float;
    int          registerIndex = 0;
    int          registerCount = 1;
    int          columns = 1, rows = 1;
    int          elements = 1;
    int          bytes = 0;
    bool         matrix = false;
};

struct DevShaderTranslation {
    std::string                    log;        // the compiler's info log, warnings included
    std::string                    glsl;       // empty when the translation failed
    std::vector<DevShaderConstant> constants;
    int                            registers = 0; // registers of the stage's block (0: no block)
};

// The name of the uniform block of a stage and the binding point its registers go to.
constexpr const char* kDevVertexBlock = "VertexRegisters";
constexpr const char* kDevFragmentBlock = "FragmentRegisters";
enum : int { DevBlock_Vertex = 0, DevBlock_Fragment = 1 };

// False with the message in `out->log` when the program does not compile, or compiles with warnings.
bool Device_TranslateHlsl(bool vertex, const char* source, size_t length, DevShaderTranslation* out);
