// User shader programs: a vertex and a fragment program from HLSL text, linked into one GL program whose
// constants live in one register block per stage. Register writes fill the device's copy of each stage's
// registers (kept across program switches, as constant registers are); the copy reaches the program's
// uniform block before its next draw.
#pragma once
#include "platform/device/ShaderTranslate.h"

#include <string>
#include <vector>

struct DevProgram;

// Null on failure, with the failing stage (0 vertex, 1 fragment) and the compiler's message.
DevProgram* Device_CreateProgram(const char* vertexSource, size_t vertexLength, const char* fragmentSource,
                                 size_t fragmentLength, int* failedStage, std::string* message);
void        Device_ReleaseProgram(DevProgram* program);
// The constant table of a stage of the program.
const std::vector<DevShaderConstant>& Device_ProgramConstants(const DevProgram* program, bool vertex);
// Null returns drawing to the fixed-function program.
void        Device_SetProgram(DevProgram* program);
DevProgram* Device_GetProgram();
// Writes `count` registers of four 32-bit words from `start` of a stage's register copy.
void        Device_SetShaderRegisters(bool vertex, int start, const uint32_t* words, int count);
// Reads registers back from a stage's copy (tests); false outside the copy.
bool        Device_GetShaderRegisters(bool vertex, int start, uint32_t* words, int count);
