// The bytecode listing.
#include "runner/vm/Listing.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMCode.h"
#include "runner/instance/VariableNames.h"
#include "runner/vm/VMState.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Turns bytecode back into text, one line per instruction: offset, raw bytes in hex, name with
// type suffixes, then the operand. VM_ListCode walks the buffer by feeding each offset that
// VM_ListInstruction returns into the next call. The line is built by appending to the caller's
// string, with a running column count that PadTo uses to align the fields. Operand text needs the
// loaded program in g_VM, because strings are stored in the code as table indexes, and the name
// lookups for functions and variables.
struct Name {
    uint32_t opcode;
    const char* name;
};
const Name kNames[] = {
    {0x05, "popv"}, {0x07, "conv"}, {0x08, "mul"},    {0x09, "div"},     {0x0A, "rem"},    {0x0B, "mod"},
    {0x0C, "add"},  {0x0D, "sub"},  {0x0E, "and"},    {0x0F, "or"},      {0x10, "xor"},    {0x11, "neg"},
    {0x12, "not"},  {0x13, "shl"},  {0x14, "shr"},    {0x15, "set"},     {0x45, "pop"},    {0x80, "pushv"},
    {0x84, "push.i"}, {0x86, "dup"}, {0x99, "call"},  {0x9C, "ret"},     {0x9D, "exit"},   {0x9E, "popz"},
    {0xB6, "b"},    {0xB7, "bt"},   {0xB8, "bf"},     {0xBA, "pushenv"}, {0xBB, "popenv"}, {0xC0, "push"},
    {0xC1, "push.l"}, {0xC2, "push.g"}, {0xC3, "push.b"}, {0xD9, "call"}, {0xFF, "break"},
};

// Formats through a fixed buffer of 512 bytes, so one call adds at most 511 characters and a long
// string operand is cut there, closing quote included.
void Append(std::string* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string* out, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    *out += text;
}

// The column is the caller's own count, not the string's length, since the string may already hold
// earlier lines. A field that has passed the target gets no space.
void PadTo(std::string* out, int32_t* column, int32_t to)
{
    while (*column < to) {
        *out += ' ';
        ++*column;
    }
}

const char* StringAt(uint32_t index)
{
    return index < g_VM.program.strings.size() ? g_VM.program.strings[index].c_str() : "";
}

// Writes the operand according to type 1. The caller must have checked that the operand words lie
// within the buffer, since they are read here without a length.
void Operand(const char* source, uint32_t word, const uint32_t* operand, std::string* out)
{
    switch (VM_Type1(word)) {
    case VM_TYPE_DOUBLE: {
        double d;
        // Operands are only known to be aligned to 4 bytes, so 8-byte values are copied out rather
        // than read through a cast pointer.
        memcpy(&d, operand, 8);
        return Append(out, "%f", d);
    }
    case VM_TYPE_FLOAT: {
        float f;
        memcpy(&f, operand, 4);
        return Append(out, "%f", static_cast<double>(f));
    }
    case VM_TYPE_INT32: {
        int32_t n = static_cast<int32_t>(*operand);
        const char* name = nullptr;
        // A call operand is tried as a function number first; when the lookup refuses it, the
        // plain number is printed.
        if (VM_Opcode(word) == 0xD9 && n <= 99999 && Code_Function_GetInfo(n, &name, nullptr, nullptr, nullptr))
            return Append(out, "%s", name);
        return Append(out, "%d", n);
    }
    case VM_TYPE_INT64: {
        int64_t n;
        memcpy(&n, operand, 8);
        return Append(out, "%" PRId64, n);
    }
    case VM_TYPE_BOOL: return Append(out, "%s", *operand == 1 ? "true" : "false");
    case VM_TYPE_VALUE: {
        uint32_t v = *operand;
        // Without this flag the instance code is popped from the stack during the run, so a
        // listing cannot know whose variable it is.
        if (!(v & VM_VAR_IMMEDIATE_INSTANCE)) return Append(out, "$unknown$");
        int32_t instance = VM_Immediate(word) + ((v & VM_VAR_ADD_INSTANCE_BASE) ? VARIABLE_USER_BASE : 0);
        return Append(out, "$%s$", Variable_NameOfId(source, instance, static_cast<int32_t>(v & VM_VAR_ID_MASK)));
    }
    case VM_TYPE_STRING: return Append(out, "\"%s\"", StringAt(*operand));
    case VM_TYPE_DEBUG_STRING: return Append(out, "\"\"");
    case VM_TYPE_IMMEDIATE: return Append(out, "%d", VM_Immediate(word));
    default: return;
    }
}

} // namespace

const char* VM_InstructionName(uint32_t opcode)
{
    for (const Name& n : kNames)
        if (n.opcode == opcode) return n.name;
    return "unknown";
}

const char* VM_TypeSuffix(uint32_t type)
{
    // The mask keeps the index within the 16 entries. Types 8 to 14 have no suffix.
    static const char* const kSuffixes[16] = {".d", ".f", ".i", ".l", ".b", ".v", ".s", ".ds", "", "", "", "", "", "", "", ".e"};
    return kSuffixes[type & 0xF];
}

int32_t VM_ListInstruction(const char* source, const VMBuffer& buffer, int32_t offset, std::string* out)
{
    uint32_t word = buffer.WordAt(offset);
    int32_t size = VM_InstructionSize(word);
    // An instruction whose operand would run past the end is listed as its first word alone; the
    // size test before Operand then keeps the operand from being read.
    if (size > buffer.length - offset) size = 4;
    Append(out, "%08x : ", static_cast<unsigned>(offset));
    int32_t column = 11;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(buffer.words + offset / 4);
    for (int32_t i = 0; i < size; ++i, column += 2) Append(out, "%02x", bytes[i]);
    PadTo(out, &column, 36);
    uint32_t opcode = VM_Opcode(word);
    const char* name = VM_InstructionName(opcode);
    *out += name;
    column += static_cast<int32_t>(strlen(name));
    // These opcode bits tell how many types the name shows: push (0xC0) has bit 7 only and shows
    // type 1, conv (0x07) has neither and shows both, b (0xB6) has bit 5 and shows none.
    bool bit5 = opcode & 0x20, bit7 = opcode & 0x80;
    if (!bit5 && bit7) {
        *out += VM_TypeSuffix(VM_Type1(word));
        column += 2;
    } else if (!bit5 && !bit7) {
        *out += VM_TypeSuffix(VM_Type1(word));
        *out += VM_TypeSuffix(VM_Type2(word));
        column += 4;
    }
    PadTo(out, &column, 46);
    // Branches print their target, not their distance: one at 0x20 with a distance of -8 shows
    // 0x00000018.
    if (VM_HasOperand(word) && size > 4) Operand(source, word, buffer.words + offset / 4 + 1, out);
    else if (VM_HasOperand(word) && VM_Type1(word) == VM_TYPE_IMMEDIATE) Append(out, "%d", VM_Immediate(word));
    else if (VM_IsBranchForm(word)) Append(out, "0x%08x", static_cast<unsigned>(offset + VM_BranchBytes(word)));
    *out += "\n";
    return offset + size;
}

std::string VM_ListCode(const char* source, const VMBuffer& buffer)
{
    std::string out;
    for (int32_t offset = 0; offset < buffer.length;) offset = VM_ListInstruction(source, buffer, offset, &out);
    return out;
}
