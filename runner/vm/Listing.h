// The diagnostic listing of bytecode: instruction names, type suffixes, one line per instruction.
#pragma once
#include <cstdint>
#include <string>

struct VMBuffer;

const char* VM_InstructionName(uint32_t opcode);
const char* VM_TypeSuffix(uint32_t type);
// Appends the line of the instruction at the offset and returns the offset of the next one.
int32_t VM_ListInstruction(const char* source, const VMBuffer& buffer, int32_t offset, std::string* out);
// Every instruction from offset 0 to the end.
std::string VM_ListCode(const char* source, const VMBuffer& buffer);
